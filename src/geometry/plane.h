/// Distances, sides, projections and transforms of single points, in millimetres. The functions read x and y
/// and build points with z = 0 unless they say otherwise.
#pragma once

#include "geometry/angles.h"
#include "geometry/point.h"
#include "geometry/tolerances.h"

namespace kestrane {

/// The usual slack of point, end and on-segment tests.
inline constexpr double kLengthTolerance = tolerance::kDrawing;

/// Whether a measure or comparison takes z into account.
enum class Measure { InPlane, InSpace };

/// The side of a directed line.
enum class LineSide { Left = -1, On = 0, Right = 1 };

/// -1 left, 0 on the line, 1 right.
constexpr int SideSign(LineSide side)
{
    return static_cast<int>(side);
}

struct LineSegment {
    UcPoint start;
    UcPoint end;
};

UcPoint GetPolarPoint(const UcPoint& base, double angle, double distance);
/// Halfway between the points, z included.
UcPoint GetMidPoint(const UcPoint& p, const UcPoint& q);
double GetDistance(const UcPoint& p, const UcPoint& q, Measure measure = Measure::InPlane);
bool IsValidPoint(const UcPoint& p);
/// A square test: every coordinate differs by less than the tolerance.
bool IsSamePoint(const UcPoint& p, const UcPoint& q, double tolerance = kLengthTolerance,
                 Measure measure = Measure::InPlane);
/// The same two ends, in either order.
bool IsSameSegment(const UcPoint& a1, const UcPoint& a2, const UcPoint& b1, const UcPoint& b2,
                   double tolerance = kLengthTolerance);

/// A positive distance moves to the left; 0 keeps the ends, z included.
LineSegment OffsetSegment(const UcPoint& start, const UcPoint& end, double distance);
/// Lengthens both ends; a negative distance shortens.
LineSegment ExtendSegment(const UcPoint& start, const UcPoint& end, double distance);
/// The point at 1/n of the way from `p` to `q`; a negative n measures from `q`, and 0 gives `p`.
UcPoint GetDivisionPoint(const UcPoint& p, const UcPoint& q, double n);
/// The point at `distance` from `base` in the direction of `target`.
UcPoint GetPointTowards(const UcPoint& target, const UcPoint& base, double distance);
/// The point on the corner's bisector that lies `distance` from both legs.
UcPoint GetCornerOffsetPoint(const UcPoint& vertex, const UcPoint& p, const UcPoint& q, double distance);

/// `On` while the line's length times the point's distance from it is at most 0.1.
LineSide GetPointSide(const UcPoint& start, const UcPoint& end, const UcPoint& point);
/// The foot on the infinite line through `a` and `b`, with the z of `a`.
UcPoint ProjectPointOnLine(const UcPoint& p, const UcPoint& a, const UcPoint& b);
/// The plane distance from `p` to the infinite line through `a` and `b`.
double GetDistanceToLine(const UcPoint& p, const UcPoint& a, const UcPoint& b);

struct NearestPoint {
    UcPoint point;
    double distance = 0;
};
/// Works in space.
NearestPoint GetNearestPointOnSegment(const UcPoint& p, const UcPoint& a, const UcPoint& b);
/// From `p` to `q`, in space.
UcVector GetUnitVector(const UcPoint& p, const UcPoint& q);
/// Counter-clockwise points of the plan give +z.
UcVector GetPlaneNormal(const UcPoint& p1, const UcPoint& p2, const UcPoint& p3);

/// True for a degenerate triangle too.
bool IsTriangleCCW(const UcPoint& p1, const UcPoint& p2, const UcPoint& p3);
/// Whether the path p, vertex, q has no corner at `vertex`.
bool IsCollinearVertex(const UcPoint& vertex, const UcPoint& p, const UcPoint& q,
                       double tolerance = kLengthTolerance, double angleTolerance = kAngleTolerance);
/// The linear value at `position` between `startValue` (at 0) and `endValue` (at `length`).
double InterpolateValue(double length, double startValue, double endValue, double position);

/// Keeps z.
[[nodiscard]] UcPoint ScalePoint(const UcPoint& p, const UcPoint& base, double scaleX, double scaleY);
/// Keeps z.
[[nodiscard]] UcPoint RotatePoint(const UcPoint& p, const UcPoint& center, double angle);
/// Reflects across the line through `a` and `b`; z becomes 0.
[[nodiscard]] UcPoint MirrorPoint(const UcPoint& p, const UcPoint& a, const UcPoint& b);

} // namespace kestrane
