/// The levels that a girder takes from the ramp it follows.
#pragma once

#include <span>

namespace kestrane {

class QoGirder;

/// A girder along a side of its ramp takes the ramp's levels at its two ends, one across it the level
/// where it crosses the ramp's centre line. False, the levels left alone, when the girder's floor or its
/// ramp is not found.
bool ApplyRampLevels(QoGirder& girder);
/// The same for each of `girders`, sampling each ramp once for all that follow it; the number levelled.
int ApplyRampLevels(std::span<QoGirder* const> girders);

} // namespace kestrane
