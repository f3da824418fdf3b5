/// Points on straight segments, and where segments, lines and point lists meet.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

/// Whether two points stand for the infinite line through them or for the segment between them.
enum class LineExtent { Infinite, Segments };

/// A point on a point list, with the index of its segment.
struct PolylineHit {
    int index = 0;
    UcPoint point;
};

/// The band test: whether `p` lies between the perpendiculars through the ends, however far from the line.
bool IsProjectionOnSegment(const UcPoint& p, const UcPoint& start, const UcPoint& end,
                           double tolerance = kLengthTolerance);
/// Compares the detour over `p` with the tolerance, so it is generous beside the middle of a long slanted
/// segment.
bool IsPointOnSegment(const UcPoint& p, const UcPoint& start, const UcPoint& end,
                      double tolerance = kLengthTolerance, Measure measure = Measure::InPlane);
/// Whether the segment meets a diagonal of the square around `p`.
bool DoesSegmentCrossSquare(const UcPoint& p, const UcPoint& start, const UcPoint& end, double halfSize);
/// The first segment that passes through the square around `p`.
std::optional<int> FindSegmentAtPoint(const UcPoint& p, PointSpan points, double halfSize);

/// Touching counts.
bool DoSegmentsIntersect(const UcPoint& a1, const UcPoint& a2, const UcPoint& b1, const UcPoint& b2,
                         double tolerance = kLengthTolerance);
bool DoPolylinesIntersect(PointSpan a, PointSpan b, double tolerance = kLengthTolerance);
bool DoesSegmentCrossPolyline(const UcPoint& start, const UcPoint& end, PointSpan points,
                              double tolerance = kLengthTolerance);
/// An end within the tolerance of the other line is preferred to the computed crossing.
std::optional<UcPoint> GetLineIntersection(const UcPoint& a1, const UcPoint& a2, const UcPoint& b1,
                                           const UcPoint& b2, LineExtent extent = LineExtent::Infinite,
                                           double tolerance = kLengthTolerance);
/// The first vertex on the segment, with the vertex's own index; failing that, the first crossing.
std::optional<PolylineHit> FindPolylineIntersection(const UcPoint& start, const UcPoint& end,
                                                    PointSpan points, double tolerance = kLengthTolerance);

} // namespace kestrane
