/// Makes mats and flat slabs known to the floor files, and lets the footings, pits and openings of a floor
/// find the mat that they sit in.
#pragma once

namespace kestrane {

void RegisterMatKinds();

} // namespace kestrane
