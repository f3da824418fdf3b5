#include "geometry/polygon.h"

#include "geometry/extents.h"
#include "geometry/segments.h"

#include <algorithm>

namespace kestrane {

double GetPolygonArea(PointSpan points)
{
    // A fan from the first point keeps its precision at site coordinates, far from the origin.
    double area = 0;
    for (std::size_t i = 2; i < points.size(); ++i)
        area += GetTriangleArea(points[0], points[i - 1], points[i]);
    return area;
}

double GetTriangleArea(const UcPoint& p1, const UcPoint& p2, const UcPoint& p3)
{
    return ((p2.x - p1.x) * (p3.y - p1.y) - (p3.x - p1.x) * (p2.y - p1.y)) / 2;
}

bool IsPolygonCCW(PointSpan points)
{
    return GetPolygonArea(WithoutClosingPoint(points)) >= 0;
}

PointLocation TestPointInPolygon(const UcPoint& p, PointSpan points, double tolerance)
{
    const bool closed = points.size() > 2 && points.front() == points.back();
    const PointSpan corners = closed ? points.first(points.size() - 1) : points;
    if (corners.size() < 3)
        return PointLocation::Outside;
    if (FindSegmentAtPoint(p, points, tolerance))
        return PointLocation::OnOutline;
    bool inside = false;
    UcPoint previous = corners.back();
    for (const UcPoint& corner : corners) {
        if ((corner.y <= p.y) != (previous.y <= p.y) &&
            (p.y - corner.y) * (previous.x - corner.x) / (previous.y - corner.y) + corner.x > p.x)
            inside = !inside;
        previous = corner;
    }
    return inside ? PointLocation::Inside : PointLocation::Outside;
}

bool IsPointsInPolygon(PointSpan polygon, PointSpan points, int count, double tolerance)
{
    const Extents outer = GetExtents(polygon);
    const Extents inner = GetExtents(points);
    if (!IsPointInRect(inner.min, outer.min, outer.max, tolerance) ||
        !IsPointInRect(inner.max, outer.min, outer.max, tolerance))
        return false;
    const auto isOutside = [&](const UcPoint& p) {
        return TestPointInPolygon(p, polygon, tolerance) == PointLocation::Outside;
    };
    const std::size_t limit =
        count > 0 ? std::min(static_cast<std::size_t>(count), points.size()) : points.size();
    for (std::size_t i = 0; i < limit; ++i) {
        if (isOutside(points[i]) || (i > 0 && isOutside(GetMidPoint(points[i - 1], points[i]))))
            return false;
    }
    return true;
}

void MakeCounterClockwise(PointList& points, Closing closing)
{
    if (points.GetCount() < 3)
        return;
    if (!IsPolygonCCW(points))
        ReversePointList(points);
    if (closing == Closing::Close && !IsSamePoint(points.GetFirst(), points.GetLast()))
        points.Add(points.GetFirst());
}

PointSpan WithoutClosingPoint(PointSpan points, double tolerance)
{
    const bool closed = points.size() > 1 && IsSamePoint(points.front(), points.back(), tolerance);
    return closed ? points.first(points.size() - 1) : points;
}

} // namespace kestrane
