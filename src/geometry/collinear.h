/// Points and segments on one line, and the parts that such segments share or span.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

/// A piece that a segment shares with the segment `index` of a point list.
struct SharedPiece {
    int index = 0;
    LineSegment piece;
};

/// How many segments of a list must overlap another list.
enum class OverlapOf { AnySegment, EverySegment };

/// With `sameZ` the points must also have exactly one height.
bool IsCollinear3P(const UcPoint& p, const UcPoint& q, const UcPoint& r, double tolerance = kLengthTolerance,
                   bool sameZ = false);
bool AreSegmentsCollinear(const UcPoint& a1, const UcPoint& a2, const UcPoint& b1, const UcPoint& b2,
                          double tolerance = kLengthTolerance, bool sameZ = false);

/// The common part, when it has a length.
std::optional<LineSegment> GetSharedSegment(const UcPoint& a1, const UcPoint& a2, const UcPoint& b1,
                                            const UcPoint& b2, double tolerance = kLengthTolerance);
std::optional<SharedPiece> FindOverlappingSegment(PointSpan points, const UcPoint& start, const UcPoint& end,
                                                  double tolerance = kLengthTolerance);
bool HasOverlappingSegment(PointSpan points, const UcPoint& start, const UcPoint& end,
                           double tolerance = kLengthTolerance);
/// The segment of `a` under the first segment of `b` that overlaps it.
std::optional<int> FindPolylineOverlap(PointSpan a, PointSpan b, double tolerance = kLengthTolerance);
/// Whether any or every segment of `b` shares a part with `a`.
bool DoPolylinesOverlap(PointSpan a, PointSpan b, double tolerance = kLengthTolerance,
                        OverlapOf need = OverlapOf::AnySegment);

/// The common part; segments that touch end to end share one of no length.
std::optional<LineSegment> GetSegmentOverlap(const UcPoint& a1, const UcPoint& a2, const UcPoint& b1,
                                             const UcPoint& b2, double tolerance = kLengthTolerance);
/// What two overlapping segments span together.
std::optional<LineSegment> GetSegmentUnion(const UcPoint& a1, const UcPoint& a2, const UcPoint& b1,
                                           const UcPoint& b2, double tolerance = kLengthTolerance);
double GetOverlapLength(const UcPoint& a1, const UcPoint& a2, const UcPoint& b1, const UcPoint& b2,
                        double tolerance = kLengthTolerance);

} // namespace kestrane
