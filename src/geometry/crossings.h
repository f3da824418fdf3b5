/// Crossings of segments and polylines, the edges that outlines share, and clipping by a polygon.
#pragma once

#include "geometry/segments.h"

#include <vector>

namespace kestrane {

/// Each crossing once, in the order of the list's segments, with z = 0.
PointList GetPolylineIntersections(const UcPoint& start, const UcPoint& end, PointSpan points,
                                   double tolerance = kLengthTolerance);
PointList GetBulgePolylineIntersections(const UcPoint& start, const UcPoint& end, PointSpan points,
                                        BulgeSpan bulges, double tolerance = kLengthTolerance);
/// The crossing with the first segment that has one; of two on an arc, the one nearer `start`.
std::optional<PolylineHit> GetFirstArcPolylineCrossing(const UcPoint& start, const UcPoint& end,
                                                       PointSpan points, BulgeSpan bulges,
                                                       double tolerance = kLengthTolerance);
/// The crossings of each segment of `a` with `b`; one at a vertex of `a` is listed twice.
PointList GetPolylineCrossings(PointSpan a, PointSpan b, double tolerance = kLengthTolerance);
/// The pieces that segments of `b` share with `a`, as consecutive pairs of points.
PointList GetCommonSegments(PointSpan a, PointSpan b, double tolerance = kLengthTolerance);
/// Takes the last pair and all that link up with it out of `pairs`; empty when there is no pair.
PointList ChainSegmentPairs(PointList& pairs, double tolerance = kLengthTolerance);
/// The pieces of `polyline` inside the closed `polygon` or on it; a touch gives a piece of one point.
std::vector<PointList> ClipPolylineByPolygon(PointSpan polygon, PointSpan polyline,
                                             double tolerance = kLengthTolerance);
/// The segment's new end on the infinite line; nothing when that is parallel or crosses behind `start`.
std::optional<UcPoint> ExtendSegmentEndToLine(const UcPoint& start, const UcPoint& end, const UcPoint& line1,
                                              const UcPoint& line2);

} // namespace kestrane
