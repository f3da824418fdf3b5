/// How far along a point list, walked from its start, a crossing line or the foot of a point lies.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

/// The length walked to the first segment that the segment `a`-`b` touches or crosses, plus the distance
/// from that segment's start to where the two lines meet; the whole length when none is crossed.
double GetPathDistanceToCrossing(const UcPoint& a, const UcPoint& b, PointSpan points,
                                 double tolerance = kLengthTolerance);
/// The length walked to the first segment whose band holds the point, plus the distance from that
/// segment's start to the point's foot on it; the whole length when no band holds it.
double GetPathDistanceToFoot(const UcPoint& p, PointSpan points, double tolerance = kLengthTolerance);

} // namespace kestrane
