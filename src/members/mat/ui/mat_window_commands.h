#pragma once

namespace kestrane {

/// The mat window for mats and for flat slabs: every way into the member manager for the two kinds opens
/// it instead. The managers of the members that only this window makes, pits, tower-crane footings, strip
/// footings and openings, say where it makes them.
void RegisterMatWindows();

} // namespace kestrane
