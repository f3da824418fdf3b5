/// Makes isolated footings, strip footings, pits, openings and tower-crane footings known to the floor
/// files and the member manager.
#pragma once

namespace kestrane {

void RegisterFootingKinds();

} // namespace kestrane
