/// Geometry in space: cross products, planes, rotations about any axis, angles about an axis, and the
/// meetings of lines, planes and triangles. Millimetres and radians; a positive rotation turns right-handed
/// about the axis direction.
#pragma once

#include "geometry/plane.h"
#include "geometry/point_list.h"

namespace kestrane {

UcVector CrossProduct(const UcVector& u, const UcVector& v);

/// Whether going from `a` to `b` by way of `p` is no more than 0.005 longer than the straight way.
bool IsOnSegmentByLength(const UcPoint& p, const UcPoint& a, const UcPoint& b);
/// The foot of `p` on the plane through `onPlane` with the normal `normal` (of any length), and the distance
/// to it.
NearestPoint DistanceToPlane(const UcPoint& p, const UcVector& normal, const UcPoint& onPlane);
/// The same for the plane through three points.
NearestPoint DistanceToPlane3P(const UcPoint& p, const UcPoint& a, const UcPoint& b, const UcPoint& c);
/// The point of the segment nearest in space, and its distance from `p` in plan.
NearestPoint NearestPointOnSegment3D(const UcPoint& p, const UcPoint& a, const UcPoint& b);
/// `p` is that nearest point, or lies within `tolerance` of it in plan.
bool IsNearSegment(const UcPoint& p, const UcPoint& a, const UcPoint& b, double tolerance);

/// About the line through `through` along `direction`, which need not be of unit length.
[[nodiscard]] UcPoint RotateAboutAxis(const UcPoint& through, const UcVector& direction, const UcPoint& p,
                                      double angle);
/// About the line through `center` parallel to the axis 'X', 'Y' or 'Z'; another letter keeps the point.
[[nodiscard]] UcPoint RotateAboutAxisXYZ(const UcPoint& center, const UcPoint& p, char axis, double angle);
[[nodiscard]] UcPoint RotateAboutX(const UcPoint& center, const UcPoint& p, double angle);
[[nodiscard]] UcPoint RotateAboutY(const UcPoint& center, const UcPoint& p, double angle);
[[nodiscard]] UcPoint RotateAboutZ(const UcPoint& center, const UcPoint& p, double angle);
/// About X by `angles.x`, then about Y by `angles.y`, then about Z by `angles.z`, each through `center`.
[[nodiscard]] UcPoint RotateXYZ(const UcPoint& center, const UcPoint& p, const UcPoint& angles);

/// 0 to π; 0 for directions that agree to four decimals.
double GetAngleBetween(const UcVector& u, const UcVector& v);
/// The angle from the direction `origin`→`a` to `origin`→`b`, signed by the turn about `axis`; 0 when either
/// direction has no length.
double GetSignedAngle(const UcPoint& origin, const UcPoint& a, const UcPoint& b, const UcVector& axis);

/// Which of the three angles `GetAxisAngle` gives.
enum class FrameAxis { X = 0, Y = 1, Z = 2 };
/// About X: from +Z to `r` seen across the plane x = p.x. About Y: from +X to `q` across y = p.y. About Z:
/// from +X to `q` across z = p.z.
double GetAxisAngle(const UcPoint& p, const UcPoint& q, const UcPoint& r, FrameAxis which);
/// The rotations (x, y, z) that carry the world axes onto the frame at `origin` whose x runs toward `a` and
/// whose z leans toward `b`. A part drawn in the frame's coordinates is placed by `RotateXYZ` with them.
UcPoint GetFrameAngles(const UcPoint& origin, const UcPoint& a, const UcPoint& b);
/// The frame at `a` with x toward `b` and z along the normal of the plane `a`, `b`, `c`.
UcPoint GetPlaneAngles(const UcPoint& a, const UcPoint& b, const UcPoint& c);

/// Whether `p`, taken to lie in the triangle's plane, lies in the triangle.
bool IsInTriangle3D(const UcPoint& a, const UcPoint& b, const UcPoint& c, const UcPoint& p);

/// How a line meets the plane of a triangle.
enum class LinePlaneMeeting {
    InPlane = -2,
    NoPlane = -1,
    None = 0,
    InTriangle = 1,
    OutsideTriangle = 2,
};
struct LineTriangleMeeting {
    LinePlaneMeeting kind = LinePlaneMeeting::None;
    UcPoint point;

    /// Whether `point` is a meeting point.
    bool Found() const
    {
        return kind == LinePlaneMeeting::InTriangle || kind == LinePlaneMeeting::OutsideTriangle;
    }
};
/// Whether the five points are first rounded to four decimals.
enum class Rounding { Exact, FourDecimals };
/// The whole line through `p0` and `p1` counts, except points just behind `p0`.
LineTriangleMeeting IntersectLineTriangle(UcPoint p0, UcPoint p1, UcPoint a, UcPoint b, UcPoint c,
                                          Rounding rounding = Rounding::Exact);
/// The two points where the edges of the triangle a, b, c cross the plane of x, y, z, all rounded to four
/// decimals first; nothing when they do not.
std::optional<LineSegment> IntersectTrianglePlane(const UcPoint& x, const UcPoint& y, const UcPoint& z,
                                                  const UcPoint& a, const UcPoint& b, const UcPoint& c);
/// Where the line q1-q2 meets a plane that holds p1-p2; nothing for a line parallel to it.
std::optional<UcPoint> IntersectLines3D(const UcPoint& p1, const UcPoint& p2, const UcPoint& q1,
                                        const UcPoint& q2);
/// Whether two segments meet in space within `tolerance` (in plan) of both.
bool DoSegmentsCross3D(const UcPoint& p1, const UcPoint& p2, const UcPoint& q1, const UcPoint& q2,
                       double tolerance);
/// Whether two segments of a path that are not neighbours by index meet.
bool HasSelfIntersection(PointSpan points, double tolerance);

/// In place, about the line through `p1` toward `p2`.
void RotatePointList3D(PointList& points, const UcPoint& p1, const UcPoint& p2, double angle);
/// About the line through `point` parallel to the axis X (0), Y (1) or Z (any other value).
void RotatePointListAboutAxis(PointList& points, const UcPoint& point, int axis, double angle);
void RotatePointListAboutX(PointList& points, const UcPoint& point, double angle);
void RotatePointListAboutZ(PointList& points, const UcPoint& point, double angle);

} // namespace kestrane
