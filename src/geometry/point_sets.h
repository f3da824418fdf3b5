/// Sets of points: ordered, projected on a line, and enclosed.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

/// Nearest first; ties keep their order.
void SortPointsByDistance(PointList& points, const UcPoint& reference);
/// Counter-clockwise about `center` from the direction of `reference`; ties keep their order.
void SortPointsByAngle(PointList& points, const UcPoint& center, const UcPoint& reference);
/// `SortPointsByDistance` without repeats.
void SortDistinctPoints(PointList& points, const UcPoint& reference, double tolerance = kLengthTolerance);

/// The distinct feet on the line through `a` and `b`, by distance from `a`.
PointList ProjectPointsOnLine(PointSpan points, const UcPoint& a, const UcPoint& b,
                              double tolerance = kLengthTolerance);
/// The same, with `a` and `b` among them when `withEnds` is set.
PointList ProjectPointsWithEnds(PointSpan points, const UcPoint& a, const UcPoint& b, bool withEnds,
                                double tolerance = kLengthTolerance);
/// The segment grown over the feet of all points, then moved out to the farthest point on `side`.
LineSegment FitSegmentToPoints(PointSpan points, const UcPoint& start, const UcPoint& end,
                               LineSide side = LineSide::On);
/// The four corners of the enclosing rectangle along the longest segment; empty when no segment has a length.
PointList GetAlignedBoundingRect(PointSpan points);

} // namespace kestrane
