/// Closes an outline that a user drew open, with ends that overshoot, stop short or cross another of its
/// segments. Millimetres; the points carry their bulges in z.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

/// The loop that the list's own segments close where two of them cross, or an end meets the other end or
/// a segment, within `tolerance`; of several, the one of the largest area. It replaces the points, closed on
/// its first point. False, and the points as they were, when no loop of three corners or more results.
/// Crossings are found on straight segments; the arcs between them are kept.
bool CloseLoopFromSegments(PointList& points, double tolerance);

} // namespace kestrane
