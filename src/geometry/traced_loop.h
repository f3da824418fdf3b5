/// The closed loop of points traced round a boundary. Millimetres.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

/// Drops each point within `tolerance` of the one kept before it, as where a line drawn twice leaves a step
/// of no size, and closes the loop on its first point.
PointList CloseTracedLoop(PointSpan traced, double tolerance);

} // namespace kestrane
