/*
 * Turns a hoop drawn over a column's section into positions on the edges of the column type's
 * outline. A main hoop is pushed out onto the outline and its corners are split among the edges. A
 * cap hoop is only measured against the outline, which then goes through the main hoop's path in
 * its place to supply the corners.
 */
#include "schedule/column_drawn_hoops.h"

#include "geometry/angles.h"
#include "geometry/extents.h"
#include "geometry/offset.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "geometry/polyline.h"
#include "geometry/segments.h"
#include "schedule/column_type.h"

#include <algorithm>
#include <cmath>

namespace kestrane {
namespace {

/// Without a hoop edge near the outline, the hoop is taken as drawn just inside it.
constexpr double kDefaultInset = 1;
constexpr double kCrossingTolerance = 0.1;
constexpr double kRoundingStep = 10;
/// Keeps a distance of 56.999… from rounding down to 56.
constexpr double kDistanceSlack = 0.1;

/// How far inside the outline the first of the shape's edges that runs along one of its edges lies.
double InsetOf(PointSpan shape, PointSpan outline)
{
    // The first edge within reach decides for the whole hoop: one running 30 inside its outline
    // edge gives 30, whatever the later edges would give.
    for (int i = 1; i < static_cast<int>(shape.size()); ++i) {
        const UcPoint middle = GetMidPoint(shape[i - 1], shape[i]);
        if (const std::optional<int> edge = FindNearestSegment(outline, middle, kHoopEdgeReach)) {
            const UcPoint& a = outline[*edge];
            const UcPoint& b = outline[*edge + 1];
            return GetDistance(middle, ProjectPointOnLine(middle, a, b));
        }
    }
    return kDefaultInset;
}

UcPoint OutlineCentre(PointSpan outline)
{
    return GetExtents(outline).Center();
}

} // namespace

std::optional<ItemPositions> HoopFromDrawnShape(const MbColumnType& type, PointSpan outline, PointList shape)
{
    if (outline.size() < 4 || shape.GetCount() < 3)
        return std::nullopt;
    MakeCounterClockwise(shape, Closing::Close);
    // Outwards is to the right of a counter-clockwise outline.
    PointList moved = OffsetPolyline(shape, -InsetOf(shape, outline));
    const UcPoint centre = OutlineCentre(outline);
    // The drawing's outline may lie anywhere, so the points are made relative to the centre of its
    // extents before they meet the type's own outline.
    for (UcPoint& p : moved)
        p = {p.x - centre.x, p.y - centre.y, 0};
    // The closing point would otherwise count as a second corner at the same place.
    if (moved.GetCount() >= 2 && IsSamePoint(moved.GetFirst(), moved.GetLast(), kLengthTolerance))
        moved.RemoveAt(moved.GetCount() - 1);
    return type.outline.SplitPointsByOutline(moved, kHoopCornerTolerance);
}

std::optional<ItemPositions> CapHoopFromShape(const MbColumnType& type, PointSpan outline, PointList shape)
{
    if (outline.size() < 4 || shape.GetCount() < 3)
        return std::nullopt;
    const Extents box = GetExtents(outline);
    const double reach = GetDistance(box.min, box.max) / 2;
    // The shape keeps its drawn direction here, so the quarter turn that points outwards depends
    // on it: right of a counter-clockwise edge, left of a clockwise one.
    const double turn = IsPolygonCCW(shape) ? -kHalfPi : kHalfPi;
    if (!IsSamePoint(shape.GetFirst(), shape.GetLast(), kLengthTolerance))
        shape.Add(shape.GetFirst());
    std::vector<double> distances;
    for (int i = 1; i < shape.GetCount(); ++i) {
        const UcPoint middle = GetMidPoint(shape[i - 1], shape[i]);
        const UcPoint end = GetPolarPoint(middle, GetAngle(shape[i - 1], shape[i]) + turn, reach);
        const std::optional<PolylineHit> hit = FindPolylineIntersection(middle, end, outline, kCrossingTolerance);
        if (!hit)
            return std::nullopt;
        distances.push_back(GetDistance(middle, hit->point));
    }
    if (distances.empty())
        return std::nullopt;
    const auto [least, most] = std::ranges::minmax(distances);
    if (most - least > kCapHoopEvenness)
        return std::nullopt;
    const int distance = static_cast<int>(most + kDistanceSlack);
    // Integer division drops the last digit. Distances from 34 to 38.95 differ by less than 10;
    // the greatest becomes 39 and then 30.
    const int rounded = distance / static_cast<int>(kRoundingStep) * static_cast<int>(kRoundingStep);
    std::optional<ItemPositions> corners =
        HoopFromDrawnShape(type, outline, PointList(outline.begin(), outline.end()));
    // The outline lies on itself, so its inset is 0 and its corners stay put. Their distances
    // along the edges are then overwritten: in a cap hoop `seconds` holds the distance inside the
    // outline.
    if (corners) {
        for (int& second : corners->seconds)
            second = rounded;
    }
    return corners;
}

} // namespace kestrane
