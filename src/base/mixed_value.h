/// The value that a record merged from several holds where their values differ.
#pragma once

namespace kestrane {

/// In a record merged from several: their values differ, and applying it leaves each as it is.
inline constexpr int kMixedValue = -999;

} // namespace kestrane
