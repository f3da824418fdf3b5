#pragma once

namespace kestrane {

/// The mat window for mats and for flat slabs: every way into the member manager for the two kinds opens
/// it instead.
void RegisterMatWindows();

} // namespace kestrane
