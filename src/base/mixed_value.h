/// The value that a record merged from several holds where their values differ.
#pragma once

#include <type_traits>

namespace kestrane {

/// In a record merged from several: their values differ, and applying it leaves each as it is.
inline constexpr int kMixedValue = -999;

/// One field of a record merged from several: the first record's value, and `kMixedValue` once another
/// record's differs.
template <class T>
void MergeMixed(T& merged, const std::type_identity_t<T>& value, bool first)
{
    if (first)
        merged = value;
    else if (merged != value)
        merged = static_cast<T>(kMixedValue);
}

/// Applies an edited field of a merged record: a mixed one leaves the record's own value.
template <class T>
void TakeUnlessMixed(T& field, const std::type_identity_t<T>& edited)
{
    if (edited != static_cast<T>(kMixedValue))
        field = edited;
}

} // namespace kestrane
