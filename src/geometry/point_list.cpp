#include "geometry/point_list.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

double GetBulgeAt(BulgeSpan bulges, std::size_t segment)
{
    return segment < bulges.size() ? bulges[segment] : 0;
}

std::optional<int> FindNearestPointIndex(const UcPoint& p, PointSpan points)
{
    if (points.empty())
        return std::nullopt;
    const auto nearest =
        std::ranges::min_element(points, {}, [&](const UcPoint& q) { return GetDistance(p, q); });
    return static_cast<int>(nearest - points.begin());
}

std::optional<int> FindPointInList(PointSpan points, const UcPoint& p, double tolerance)
{
    const auto found = std::ranges::find_if(points, [&](const UcPoint& q) {
        return std::abs(p.x - q.x) <= tolerance && std::abs(p.y - q.y) <= tolerance;
    });
    if (found == points.end())
        return std::nullopt;
    return static_cast<int>(found - points.begin());
}

bool IsSamePointList(PointSpan a, PointSpan b, double tolerance, Measure measure)
{
    const auto isInB = [&](const UcPoint& p) {
        return std::ranges::any_of(b,
                                   [&](const UcPoint& q) { return IsSamePoint(p, q, tolerance, measure); });
    };
    return a.size() == b.size() && std::ranges::all_of(a, isInB);
}

bool IsClosedPolyline(PointSpan points, double tolerance)
{
    return points.size() > 3 && IsSamePoint(points.front(), points.back(), tolerance);
}

void TranslatePointList(PointList& points, const UcPoint& offset, Measure measure)
{
    const UcPoint shift(offset.x, offset.y, measure == Measure::InSpace ? offset.z : 0);
    for (UcPoint& p : points)
        p += shift;
}

// The fixed points are copied, because callers pass points of the list itself.

void ScalePointList(PointList& points, const UcPoint& base, double scaleX, double scaleY)
{
    std::ranges::transform(points, points.begin(),
                           [=](const UcPoint& p) { return ScalePoint(p, base, scaleX, scaleY); });
}

void RotatePointList(PointList& points, const UcPoint& center, double angle)
{
    std::ranges::transform(points, points.begin(),
                           [=](const UcPoint& p) { return RotatePoint(p, center, angle); });
}

void MirrorPointList(PointList& points, const UcPoint& a, const UcPoint& b)
{
    std::ranges::transform(points, points.begin(), [=](const UcPoint& p) { return MirrorPoint(p, a, b); });
}

void ReversePointList(PointList& points)
{
    points.Reverse();
}

void SetPointListZ(PointList& points, double z)
{
    for (UcPoint& p : points)
        p.z = z;
}

void SetBulgesAsZ(PointList& points, BulgeSpan bulges)
{
    std::size_t segment = 0;
    for (UcPoint& p : points)
        p.z = GetBulgeAt(bulges, segment++);
}

BulgeList GetBulgesFromZ(PointSpan points)
{
    BulgeList bulges;
    bulges.Reserve(static_cast<int>(points.size()));
    for (const UcPoint& p : points)
        bulges.Add(p.z);
    return bulges;
}

BulgeList SplitBulgesFromZ(PointList& points)
{
    BulgeList bulges = GetBulgesFromZ(points);
    SetPointListZ(points, 0);
    return bulges;
}

bool HasArcs(BulgeSpan bulges)
{
    return std::ranges::any_of(bulges, [](double bulge) { return bulge != 0; });
}

} // namespace kestrane
