/// The positions of a run of bars laid along a polyline. Millimetres.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

/// How the positions of a run are shifted: not, by half a step, or doubled at a sixth of a step each way.
enum class BarStagger { None = 0, HalfStep = 1, Pairs = 2 };

/// `count` bars along the polyline (bulges in z). With a bar on both ends they share the length evenly; with
/// one end they stand `step` apart from it; with neither they stand evenly between the ends. Answers the
/// number of points.
int PlaceBarsAlongPolyline(PointSpan polyline, double step, int count, bool firstEnd, bool lastEnd,
                           BarStagger stagger, PointList& out);

} // namespace kestrane
