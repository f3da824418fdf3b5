/// The centre line of a bar in space, with its sharp corners replaced by bends.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

/// Segments shorter than `bendRadius` are dropped first. The bends advance in steps of about the bar's
/// `radius`. Empty for fewer than two points.
PointList RoundTubePath(PointSpan corners, double radius, double bendRadius);

} // namespace kestrane
