/*
 * Measures, turns and intersects points, lines and triangles in space, with angles in radians.
 * Rotations are carried out by a UcMatrix, and the angles of a frame are found by undoing one turn
 * after another. Intersections rest on IntersectLineTriangle: two lines are met by spanning a
 * helper plane on one of them, and the segment and self-intersection tests build on that. Several
 * steps round to four decimals first, so that noise does not decide a comparison.
 */
#include "geometry/space.h"

#include "base/rounding.h"
#include "geometry/matrix.h"

namespace kestrane {

namespace {

constexpr double kDetourLimit = 0.005;
constexpr int kAngleDecimals = 4;
constexpr double kSameDirectionDistance = 0.1;
// How far from a point the helper points are set that stand for the direction of an axis.
constexpr double kAxisStep = 10;
constexpr double kParallelDot = 1e-8;
constexpr double kBehindStart = 0.001;
constexpr double kBarycentricSlack = 0.0001;
constexpr double kSameMeeting = 0.0001;

const UcVector kAxisX{1, 0, 0};
const UcVector kAxisY{0, 1, 0};
const UcVector kAxisZ{0, 0, 1};

UcPoint RoundPoint(const UcPoint& p)
{
    return {RoundDecimal(p.x, kAngleDecimals), RoundDecimal(p.y, kAngleDecimals),
            RoundDecimal(p.z, kAngleDecimals)};
}

void TransformPointList(PointList& points, const UcMatrix& transform)
{
    for (UcPoint& p : points)
        p = transform.TransformPoint(p);
}

} // namespace

UcVector CrossProduct(const UcVector& u, const UcVector& v)
{
    return UcVector(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x);
}

bool IsOnSegmentByLength(const UcPoint& p, const UcPoint& a, const UcPoint& b)
{
    // Past an end, the detour counts double, which allows 0.0025. Beside the segment it allows far
    // more, about 0.16 at the middle of one 10 long.
    return std::abs((a - b).Length() - ((p - a).Length() + (p - b).Length())) <= kDetourLimit;
}

NearestPoint DistanceToPlane(const UcPoint& p, const UcVector& normal, const UcPoint& onPlane)
{
    const double square = normal.Dot(normal);
    // Dividing by the square of the normal means that it need not have unit length: normal (0, 0,
    // 2) through the origin and `p` at height 3 give 3 + 2 * (-6 / 4) = 0. Without a normal there
    // is no plane, and `p` is its own foot at distance 0.
    const UcPoint foot = square == 0 ? p : p + normal * (-normal.Dot(p - onPlane) / square);
    return {foot, (foot - p).Length()};
}

NearestPoint DistanceToPlane3P(const UcPoint& p, const UcPoint& a, const UcPoint& b, const UcPoint& c)
{
    // If the three points lie in one line, the normal is zero and the distance comes out as 0,
    // wherever `p` is.
    return DistanceToPlane(p, CrossProduct(b - a, c - a), a);
}

NearestPoint NearestPointOnSegment3D(const UcPoint& p, const UcPoint& a, const UcPoint& b)
{
    const UcPoint foot = GetNearestPointOnSegment(p, a, b).point;
    return {foot, GetDistance(p, foot)};
}

bool IsNearSegment(const UcPoint& p, const UcPoint& a, const UcPoint& b, double tolerance)
{
    const NearestPoint nearest = NearestPointOnSegment3D(p, a, b);
    return p == nearest.point || nearest.distance <= tolerance;
}

UcPoint RotateAboutAxis(const UcPoint& through, const UcVector& direction, const UcPoint& p, double angle)
{
    UcMatrix rotation;
    // The direction may have any length other than zero, as only the unit vector towards the
    // helper point is used.
    rotation.SetAxisRotation(through, GetUnitVector(through, through + direction * kAxisStep), angle);
    return rotation.TransformPoint(p);
}

UcPoint RotateAboutAxisXYZ(const UcPoint& center, const UcPoint& p, char axis, double angle)
{
    UcMatrix rotation;
    rotation.SetRotationXYZ(center, axis, angle);
    return rotation.TransformPoint(p);
}

UcPoint RotateAboutX(const UcPoint& center, const UcPoint& p, double angle)
{
    return RotateAboutAxisXYZ(center, p, 'X', angle);
}

UcPoint RotateAboutY(const UcPoint& center, const UcPoint& p, double angle)
{
    return RotateAboutAxisXYZ(center, p, 'Y', angle);
}

UcPoint RotateAboutZ(const UcPoint& center, const UcPoint& p, double angle)
{
    return RotateAboutAxisXYZ(center, p, 'Z', angle);
}

UcPoint RotateXYZ(const UcPoint& center, const UcPoint& p, const UcPoint& angles)
{
    // Turns about different axes do not commute, so the order X, Y, Z is part of the meaning of
    // `angles`. GetFrameAngles takes the turns off in the opposite order.
    return RotateAboutZ(center, RotateAboutY(center, RotateAboutX(center, p, angles.x), angles.y), angles.z);
}

double GetAngleBetween(const UcVector& u, const UcVector& v)
{
    // This compares the vectors themselves, not their directions; parallel vectors of different
    // lengths go on to the cosine.
    if (RoundPoint(u).IsWithin(RoundPoint(v), kSamePointTolerance))
        return 0;
    const double lengths = u.Length() * v.Length();
    // A vector without length has no direction, and dividing by it would give no number. Otherwise
    // the result lies between 0 and pi and has no sign.
    if (lengths == 0)
        return 0;
    // Rounding can carry the cosine of parallel directions just past 1, where acos has no answer.
    return std::acos(std::clamp(u.Dot(v) / lengths, -1.0, 1.0));
}

double GetSignedAngle(const UcPoint& origin, const UcPoint& a, const UcPoint& b, const UcVector& axis)
{
    const UcVector u = GetUnitVector(origin, a);
    const UcVector v = GetUnitVector(origin, b);
    if (u == UcPoint() || v == UcPoint())
        return 0;
    const double angle = GetAngleBetween(u, v);
    // The cosine does not tell which way to turn, so `a` is turned by the angle as a trial and
    // compared with `b`. If `b` lies a quarter turn the other way, the trial lands opposite `b`, 2
    // apart as unit vectors, and the angle is negated.
    const UcVector turned = GetUnitVector(origin, RotateAboutAxis(origin, axis, a, angle));
    return (turned - v).Length() <= kSameDirectionDistance ? angle : -angle;
}

double GetAxisAngle(const UcPoint& p, const UcPoint& q, const UcPoint& r, FrameAxis which)
{
    // The target point takes over the coordinate of `p` along the axis, which flattens it into the
    // plane of the turn. The Y and Z angles start from the X direction and use `q`; the X angle
    // starts from the Z direction and uses `r`.
    switch (which) {
    case FrameAxis::X:
        return GetSignedAngle(p, p + UcPoint(0, 0, kAxisStep), {p.x, r.y, r.z}, kAxisX);
    case FrameAxis::Y:
        return GetSignedAngle(p, p + UcPoint(kAxisStep, 0, 0), {q.x, p.y, q.z}, kAxisY);
    case FrameAxis::Z:
        break;
    }
    return GetSignedAngle(p, p + UcPoint(kAxisStep, 0, 0), {q.x, q.y, p.z}, kAxisZ);
}

UcPoint GetFrameAngles(const UcPoint& origin, const UcPoint& a, const UcPoint& b)
{
    // Each angle is measured after the previous turns have been undone on both points. Undoing Z
    // brings `a` into the XZ plane and undoing Y puts it on the X axis, so that only the turn of
    // `b` about X is left. For `a` at (1, 1, 0) from the origin, the Z angle is an eighth of a
    // turn and the Y angle is 0.
    const double az = GetAxisAngle(origin, a, b, FrameAxis::Z);
    const UcPoint a1 = RotateAboutZ(origin, a, -az);
    const UcPoint b1 = RotateAboutZ(origin, b, -az);
    const double ay = GetAxisAngle(origin, a1, b1, FrameAxis::Y);
    const UcPoint a2 = RotateAboutY(origin, a1, -ay);
    const UcPoint b2 = RotateAboutY(origin, b1, -ay);
    return {GetAxisAngle(origin, a2, b2, FrameAxis::X), ay, az};
}

UcPoint GetPlaneAngles(const UcPoint& a, const UcPoint& b, const UcPoint& c)
{
    // The direction from `a` to `b` serves as the X axis of the frame and the normal as its Z
    // axis.
    return GetFrameAngles(a, b, a + GetPlaneNormal(a, b, c));
}

bool IsInTriangle3D(const UcPoint& a, const UcPoint& b, const UcPoint& c, const UcPoint& p)
{
    // Writes `p` as a + u * e0 + v * e1 and checks the shares. For corners (0, 0, 0), (4, 0, 0),
    // (0, 4, 0) and `p` (1, 1, 0), t is -256 and u and v are 0.25 each, so `p` is inside. Height
    // above the plane does not show in u and v; callers pass points that already lie in it.
    const UcVector e0 = b - a;
    const UcVector e1 = c - a;
    const UcVector e2 = p - a;
    const double d00 = e0.Dot(e0);
    const double d01 = e0.Dot(e1);
    const double d11 = e1.Dot(e1);
    const double d02 = e0.Dot(e2);
    const double d12 = e1.Dot(e2);
    const double t = d01 * d01 - d00 * d11;
    // The corners lie in one line, so there is no area to be inside of, and t is a divisor below.
    if (t == 0)
        return false;
    const double u = (d12 * d01 - d02 * d11) / t;
    if (u < -kBarycentricSlack || u > 1)
        return false;
    const double v = (d02 * d01 - d12 * d00) / t;
    if (v < -kBarycentricSlack)
        return false;
    // Rounding the sum keeps points on the edge from `b` to `c` inside when it comes out a trace
    // above 1.
    return RoundDecimal(u + v, kAngleDecimals) <= 1;
}

LineTriangleMeeting IntersectLineTriangle(UcPoint p0, UcPoint p1, UcPoint a, UcPoint b, UcPoint c,
                                          Rounding rounding)
{
    // The points are parameters by value, so rounding them in place leaves those of the caller
    // alone.
    if (rounding == Rounding::FourDecimals)
        for (UcPoint* p : {&p0, &p1, &a, &b, &c})
            *p = RoundPoint(*p);
    const UcVector n = CrossProduct(b - a, c - a);
    // Corners that coincide or lie in one line span no plane. IntersectLines3D relies on this
    // answer to try its second plane.
    if (n == UcPoint())
        return {LinePlaneMeeting::NoPlane, {}};
    const double d = (p1 - p0).Dot(n);
    const double s = -(p0 - a).Dot(n);
    // The line runs parallel to the plane, and s tells whether it lies in it. Neither value is
    // scaled to unit length, so the limit also depends on the sizes of the line and the triangle.
    if (std::abs(d) < kParallelDot)
        return {s == 0 ? LinePlaneMeeting::InPlane : LinePlaneMeeting::None, {}};
    // Position along the line, 0 at p0 and 1 at p1. Values above 1 are kept: from height 4 to
    // height 2 over the plane at height 0, t is 2 and the meeting lies beyond p1. Callers that
    // mean a segment must check that themselves.
    const double t = s / d;
    if (t < 0 && -t < kBehindStart)
        return {LinePlaneMeeting::None, {}};
    const UcPoint meeting = p0 + (p1 - p0) * t;
    return {IsInTriangle3D(a, b, c, meeting) ? LinePlaneMeeting::InTriangle
                                             : LinePlaneMeeting::OutsideTriangle,
            meeting};
}

std::optional<LineSegment> IntersectTrianglePlane(const UcPoint& x, const UcPoint& y, const UcPoint& z,
                                                  const UcPoint& a, const UcPoint& b, const UcPoint& c)
{
    const UcPoint px = RoundPoint(x), py = RoundPoint(y), pz = RoundPoint(z);
    const UcPoint corners[] = {RoundPoint(a), RoundPoint(b), RoundPoint(c)};
    std::vector<UcPoint> kept;
    for (int edge = 0; edge < 3; ++edge) {
        const LineTriangleMeeting meeting =
            IntersectLineTriangle(corners[edge], corners[(edge + 1) % 3], px, py, pz);
        // The edges are treated as endless lines, which can meet the plane outside the triangle;
        // those meetings are dropped.
        if (meeting.Found() && IsInTriangle3D(corners[0], corners[1], corners[2], meeting.point))
            kept.push_back(meeting.point);
    }
    if (kept.size() < 2)
        return std::nullopt;
    const auto close = [&kept](int i, int j) { return (kept[i] - kept[j]).Length() < kSameMeeting; };
    // A plane through a corner meets both edges there and finds that point twice. One of the pair
    // has to go, or the result could be a segment from the corner to itself instead of one across
    // the triangle.
    if (kept.size() == 3) {
        if (close(0, 1))
            kept.erase(kept.begin());
        else if (close(1, 2))
            kept.erase(kept.begin() + 1);
        else if (close(0, 2))
            kept.erase(kept.begin());
    }
    return LineSegment{kept[0], kept[1]};
}

std::optional<UcPoint> IntersectLines3D(const UcPoint& p1, const UcPoint& p2, const UcPoint& q1,
                                        const UcPoint& q2)
{
    // The helper point is lifted in proportion to the length of p1-p2. If that is zero, all three
    // points coincide, neither plane exists and there is no result.
    const double half = (p2 - p1).Length() / 2;
    const UcPoint middle = GetMidPoint(p1, p2);
    // Any plane that holds p1-p2 finds the same point for lines that meet it; the second serves a segment
    // along (1, 1, 1), which the first plane would only touch.
    for (const UcPoint& lift : {UcPoint(half, half, half), UcPoint(half, -half, half)}) {
        const LineTriangleMeeting meeting =
            IntersectLineTriangle(q1, q2, p1, p2, middle + lift, Rounding::FourDecimals);
        // The first plane that exists settles the matter, even if the other line does not meet it.
        if (meeting.kind != LinePlaneMeeting::NoPlane)
            return meeting.Found() ? std::optional(meeting.point) : std::nullopt;
    }
    return std::nullopt;
}

bool DoSegmentsCross3D(const UcPoint& p1, const UcPoint& p2, const UcPoint& q1, const UcPoint& q2,
                       double tolerance)
{
    const std::optional<UcPoint> meeting = IntersectLines3D(p1, p2, q1, q2);
    // For lines that pass each other, the meeting is only where q1-q2 pierces the helper plane,
    // which may be far from p1-p2. Checking the distance to both segments rules that out, along
    // with meetings beyond their ends.
    return meeting && IsNearSegment(*meeting, p1, p2, tolerance) &&
           IsNearSegment(*meeting, q1, q2, tolerance);
}

bool HasSelfIntersection(PointSpan points, double tolerance)
{
    const int count = static_cast<int>(points.size());
    for (int i = 1; i < count; ++i)
        for (int j = 1; j < count; ++j)
            if (std::abs(i - j) > 1 &&
                DoSegmentsCross3D(points[i - 1], points[i], points[j - 1], points[j], tolerance))
                return true;
    return false;
}

void RotatePointList3D(PointList& points, const UcPoint& p1, const UcPoint& p2, double angle)
{
    UcMatrix rotation;
    // The axis runs from p1 to p2, so swapping them reverses the turn.
    rotation.SetAxisRotation(p1, GetUnitVector(p1, p2), angle);
    TransformPointList(points, rotation);
}

void RotatePointListAboutAxis(PointList& points, const UcPoint& point, int axis, double angle)
{
    // 0 stands for X and 1 for Y; every other value means Z.
    const UcVector& direction = axis == 0 ? kAxisX : axis == 1 ? kAxisY : kAxisZ;
    RotatePointList3D(points, point, point + direction, angle);
}

void RotatePointListAboutX(PointList& points, const UcPoint& point, double angle)
{
    RotatePointListAboutAxis(points, point, 0, angle);
}

void RotatePointListAboutZ(PointList& points, const UcPoint& point, double angle)
{
    RotatePointListAboutAxis(points, point, 2, angle);
}

} // namespace kestrane
