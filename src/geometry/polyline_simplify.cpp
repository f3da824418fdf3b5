/*
 * Thins a path in one pass by copying the vertices worth keeping into a new one. Each inner vertex
 * is measured against the last vertex kept, not the last one seen, so slight turns add up until
 * one is kept. Points and bulges are added in pairs, which keeps the two lists of the new path
 * equally long.
 */
#include "geometry/polyline_simplify.h"

#include "geometry/angles.h"
#include "geometry/plane.h"

#include <cmath>
#include <numbers>

namespace kestrane {

namespace {

double TurnDegrees(const UcPoint& before, const UcPoint& vertex, const UcPoint& after)
{
    // Folds the turn into 0 to 180 degrees, where 0 is straight on. Directions of 350 and 10
    // degrees differ by 340, which becomes 20.
    const double turn = std::abs(GetAngleDiff(GetAngle(before, vertex), GetAngle(vertex, after)));
    return std::min(turn, 2 * std::numbers::pi - turn) * 180 / std::numbers::pi;
}

} // namespace

BulgePolyline SimplifyPolyline(const BulgePolyline& path, double minLength, double maxTurnDegrees)
{
    const int count = path.points.GetCount();
    if (count < 3)
        return path;
    BulgePolyline out;
    out.points.Add(path.points[0]);
    out.bulges.Add(GetBulgeAt(path.bulges, 0));
    for (int i = 1; i + 1 < count; ++i) {
        // This bulge stays right after vertices are dropped, because only those between straight
        // segments are.
        const bool straightBefore = out.bulges.GetLast() == 0;
        const bool straightAfter = GetBulgeAt(path.bulges, i) == 0;
        // Refers into the growing list, so it must not be used after the `Add` below.
        const UcPoint& kept = out.points.GetLast();
        const UcPoint& vertex = path.points[i];
        const bool redundant = straightBefore && straightAfter &&
                               (GetDistance(kept, vertex) < minLength ||
                                TurnDegrees(kept, vertex, path.points[i + 1]) <= maxTurnDegrees);
        if (redundant)
            continue;
        out.points.Add(vertex);
        out.bulges.Add(GetBulgeAt(path.bulges, i));
    }
    out.points.Add(path.points[count - 1]);
    // No segment leaves the last point.
    out.bulges.Add(0);
    return out;
}

} // namespace kestrane
