#include "geometry/plane.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

constexpr double kOnLineCrossProduct = 0.1;

/// Positive when `point` lies left of the line.
double CrossProduct(const UcPoint& start, const UcPoint& end, const UcPoint& point)
{
    return (point.y - start.y) * (end.x - start.x) - (end.y - start.y) * (point.x - start.x);
}

} // namespace

UcPoint GetPolarPoint(const UcPoint& base, double angle, double distance)
{
    return {base.x + distance * std::cos(angle), base.y + distance * std::sin(angle), 0};
}

UcPoint GetMidPoint(const UcPoint& p, const UcPoint& q)
{
    return (p + q) / 2;
}

double GetDistance(const UcPoint& p, const UcPoint& q, Measure measure)
{
    const UcPoint d = q - p;
    return measure == Measure::InSpace ? d.Length() : std::sqrt(d.x * d.x + d.y * d.y);
}

bool IsValidPoint(const UcPoint& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

bool IsSamePoint(const UcPoint& p, const UcPoint& q, double tolerance, Measure measure)
{
    if (measure == Measure::InSpace)
        return p.IsWithin(q, tolerance);
    return std::abs(p.x - q.x) < tolerance && std::abs(p.y - q.y) < tolerance;
}

bool IsSameSegment(const UcPoint& a1, const UcPoint& a2, const UcPoint& b1, const UcPoint& b2,
                   double tolerance)
{
    return (IsSamePoint(a1, b1, tolerance) && IsSamePoint(a2, b2, tolerance)) ||
           (IsSamePoint(a1, b2, tolerance) && IsSamePoint(a2, b1, tolerance));
}

LineSegment OffsetSegment(const UcPoint& start, const UcPoint& end, double distance)
{
    if (distance == 0)
        return {start, end};
    const double left = GetAngle(start, end) + kHalfPi;
    return {GetPolarPoint(start, left, distance), GetPolarPoint(end, left, distance)};
}

LineSegment ExtendSegment(const UcPoint& start, const UcPoint& end, double distance)
{
    const double angle = GetAngle(start, end);
    return {GetPolarPoint(start, angle, -distance), GetPolarPoint(end, angle, distance)};
}

UcPoint GetDivisionPoint(const UcPoint& p, const UcPoint& q, double n)
{
    if (n < 0)
        return GetDivisionPoint(q, p, -n);
    return GetPointTowards(q, p, n == 0 ? 0 : GetDistance(p, q) / n);
}

UcPoint GetPointTowards(const UcPoint& target, const UcPoint& base, double distance)
{
    return GetPolarPoint(base, GetAngle(base, target), distance);
}

UcPoint GetCornerOffsetPoint(const UcPoint& vertex, const UcPoint& p, const UcPoint& q, double distance)
{
    const double half = GetVertexAngle(vertex, p, q) / 2;
    return GetPolarPoint(vertex, GetAngle(vertex, p) + half, distance / std::sin(half));
}

LineSide GetPointSide(const UcPoint& start, const UcPoint& end, const UcPoint& point)
{
    const double cross = CrossProduct(start, end, point);
    if (cross > kOnLineCrossProduct)
        return LineSide::Left;
    return cross < -kOnLineCrossProduct ? LineSide::Right : LineSide::On;
}

UcPoint ProjectPointOnLine(const UcPoint& p, const UcPoint& a, const UcPoint& b)
{
    const UcPoint along(b.x - a.x, b.y - a.y, 0);
    const double squaredLength = along.Dot(along);
    return squaredLength == 0 ? a : a + along * (along.Dot(p - a) / squaredLength);
}

double GetDistanceToLine(const UcPoint& p, const UcPoint& a, const UcPoint& b)
{
    return GetDistance(p, ProjectPointOnLine(p, a, b));
}

NearestPoint GetNearestPointOnSegment(const UcPoint& p, const UcPoint& a, const UcPoint& b)
{
    const UcPoint along = b - a;
    const double squaredLength = along.Dot(along);
    const double share = squaredLength == 0 ? 0 : along.Dot(p - a) / squaredLength;
    const UcPoint nearest = share >= 1 ? b : a + along * std::max(share, 0.0);
    return {nearest, GetDistance(p, nearest, Measure::InSpace)};
}

UcVector GetUnitVector(const UcPoint& p, const UcPoint& q)
{
    UcVector direction = q - p;
    direction.Normalize();
    return direction;
}

UcVector GetPlaneNormal(const UcPoint& p1, const UcPoint& p2, const UcPoint& p3)
{
    const UcPoint u = p1 - p2;
    const UcPoint v = p2 - p3;
    UcVector normal(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x);
    normal.Normalize();
    return normal;
}

bool IsTriangleCCW(const UcPoint& p1, const UcPoint& p2, const UcPoint& p3)
{
    return CrossProduct(p1, p2, p3) >= 0;
}

bool IsCollinearVertex(const UcPoint& vertex, const UcPoint& p, const UcPoint& q, double tolerance,
                       double angleTolerance)
{
    return IsSamePoint(vertex, p, tolerance) || IsSamePoint(p, q, tolerance) ||
           std::abs(GetVertexAngle(vertex, p, q) - kPi) < angleTolerance ||
           GetPointSide(vertex, p, q) == LineSide::On;
}

double InterpolateValue(double length, double startValue, double endValue, double position)
{
    return length == 0 ? startValue : startValue + (endValue - startValue) * position / length;
}

UcPoint ScalePoint(const UcPoint& p, const UcPoint& base, double scaleX, double scaleY)
{
    return {base.x + (p.x - base.x) * scaleX, base.y + (p.y - base.y) * scaleY, p.z};
}

UcPoint RotatePoint(const UcPoint& p, const UcPoint& center, double angle)
{
    const UcPoint arm = p - center;
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    return {center.x + arm.x * cosine - arm.y * sine, center.y + arm.x * sine + arm.y * cosine, p.z};
}

UcPoint MirrorPoint(const UcPoint& p, const UcPoint& a, const UcPoint& b)
{
    const UcPoint foot = ProjectPointOnLine(p, a, b);
    return {2 * foot.x - p.x, 2 * foot.y - p.y, 0};
}

} // namespace kestrane
