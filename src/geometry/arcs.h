/// Arcs as segments with a bulge: the tangent of a quarter of the sweep, positive counter-clockwise, when the
/// arc's middle lies right of the chord. An arc given by centre, start and end runs counter-clockwise.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

/// The slack, in millimetres, with which a computed point counts as an arc's end.
inline constexpr double kArcEndTolerance = 1.0;

struct BulgeSegment {
    UcPoint start;
    UcPoint end;
    double bulge = 0;
};

/// Nothing for points on a line. Equal ends stand for the full circle with `middle` opposite them.
std::optional<UcPoint> GetCircleCenter3P(const UcPoint& start, const UcPoint& middle, const UcPoint& end);
UcPoint GetBulgeMidPoint(const UcPoint& start, const UcPoint& end, double bulge);
/// Nothing for a straight segment.
std::optional<UcPoint> GetBulgeCenter(const UcPoint& start, const UcPoint& end, double bulge);
/// The signed sweep angle of a bulge.
double GetBulgeSweep(double bulge);
/// The bulge of the shorter arc; a half circle is counter-clockwise.
double GetBulgeFromCenter(const UcPoint& start, const UcPoint& end, const UcPoint& center);
/// The bulge of that one of the two arcs about `center` whose signed sweep is nearer to `sweep`.
double GetBulgeNearSweep(const UcPoint& start, const UcPoint& end, const UcPoint& center, double sweep);
/// Turns the way that leads through `middle`, with the size of the shorter arc.
double GetBulge3P(const UcPoint& start, const UcPoint& middle, const UcPoint& end);

/// Whether the direction of `p` lies within the sweep, at any distance from the centre.
bool IsPointOnArc(const UcPoint& p, const UcPoint& center, const UcPoint& start, const UcPoint& end,
                  double tolerance = kArcEndTolerance, double angleTolerance = kAngleTolerance);
bool IsPointOnBulgeArc(const UcPoint& p, const UcPoint& start, const UcPoint& end, double bulge,
                       double tolerance = kArcEndTolerance, double angleTolerance = kAngleTolerance);
/// The strict forms also want `p` on the circle.
bool IsPointOnArcStrict(const UcPoint& p, const UcPoint& center, const UcPoint& start, const UcPoint& end,
                        double tolerance, double angleTolerance = kAngleTolerance);
bool IsPointOnBulgeArcStrict(const UcPoint& p, const UcPoint& start, const UcPoint& end, double bulge,
                             double tolerance, double angleTolerance = kAngleTolerance);
/// The point of the arc's circle in the direction of `p`.
std::optional<UcPoint> ProjectPointOnBulgeArc(const UcPoint& p, const UcPoint& start, const UcPoint& end,
                                              double bulge);

/// Equal angles give the full circumference.
double GetArcLengthByAngles(double radius, double startAngle, double endAngle);
double GetArcLength(const UcPoint& center, const UcPoint& start, const UcPoint& end);
double GetSegmentLength(const UcPoint& start, const UcPoint& end, double bulge);
/// The sweep of the shorter arc over `chord`; a negative value is an arc length instead.
double GetArcAngle(double radius, double chord);
/// A distance beyond the segment runs on past its end; 0 or less gives `start`.
UcPoint GetPointAlongSegment(double distance, const UcPoint& start, const UcPoint& end, double bulge);
/// The angle in [0, π] at `vertex`, an arc standing for its tangent; 0 between two arcs.
double GetCornerAngle(const UcPoint& before, const UcPoint& vertex, const UcPoint& after, double bulgeIn,
                      double bulgeOut);
/// The concentric arc; a positive distance moves to the left. A straight segment moves in parallel.
BulgeSegment OffsetArcSegment(const UcPoint& start, const UcPoint& end, double bulge, double distance);

/// No, one or two points where the infinite line through `start` and `end` meets the circle, the one nearer
/// `start` first.
PointList IntersectLineCircle(const UcPoint& start, const UcPoint& end, const UcPoint& center, double radius);
/// No, one or two points, the one nearer `start` first. A tangent line gives its one point of contact even
/// beyond the segment.
PointList IntersectSegmentCircle(const UcPoint& start, const UcPoint& end, const UcPoint& center,
                                 double radius);
PointList IntersectSegmentArc(const UcPoint& start, const UcPoint& end, const UcPoint& center,
                              const UcPoint& arcStart, const UcPoint& arcEnd);
/// The same for an arc of either direction.
PointList IntersectSegmentBulgeArc(const UcPoint& start, const UcPoint& end, const BulgeSegment& arc);
/// The arc with its end moved along the circle to the first crossing with the segment.
std::optional<BulgeSegment> ExtendArcToLine(const BulgeSegment& arc, const UcPoint& lineStart,
                                            const UcPoint& lineEnd);

} // namespace kestrane
