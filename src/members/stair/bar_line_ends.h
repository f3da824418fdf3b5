/// Lengthening the line of a bar at its ends, as the bars of ramps are given their projections.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

/// Along its first and last segment; 0 leaves that end, a negative length shortens it. A list without
/// points is a program fault (`UcException`).
void ExtendPolylineEnds(PointList& points, double atStart, double atEnd);

} // namespace kestrane
