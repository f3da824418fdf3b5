/*
 * Builds axis-parallel boxes from points and tests boxes and points against each other in plan.
 * Growing is plain minimum and maximum, so an empty box must start with its limits crossed for the
 * first point to set both.
 */
#include "geometry/extents.h"

#include <algorithm>

namespace kestrane {

namespace {

bool IsStrictlyBetween(double value, double a, double b, double tolerance)
{
    return value > std::min(a, b) - tolerance && value < std::max(a, b) + tolerance;
}

} // namespace

void UpdateExtents(Extents& box, const UcPoint& p)
{
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
}

void UpdateExtents(Extents& box, PointSpan points)
{
    for (const UcPoint& p : points)
        UpdateExtents(box, p);
}

Extents GetExtents(PointSpan points)
{
    Extents box;
    UpdateExtents(box, points);
    return box;
}

Extents GetPointBox(const UcPoint& center, double halfSize)
{
    // The box is flat at z 0, whatever the height of the centre.
    return {{center.x - halfSize, center.y - halfSize, 0}, {center.x + halfSize, center.y + halfSize, 0}};
}

bool IsPointInRect(const UcPoint& p, const UcPoint& corner1, const UcPoint& corner2, double tolerance)
{
    return p.x >= std::min(corner1.x, corner2.x) - tolerance &&
           p.x <= std::max(corner1.x, corner2.x) + tolerance &&
           p.y >= std::min(corner1.y, corner2.y) - tolerance &&
           p.y <= std::max(corner1.y, corner2.y) + tolerance;
}

bool DoBoxesShareArea(const Extents& a, const Extents& b, double tolerance)
{
    const double width = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
    const double height = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
    // Each direction is tested alone, since the negative overlaps of boxes apart both ways would
    // multiply to a positive area.
    return width > tolerance && height > tolerance;
}

bool DoSegmentBoxesOverlap(const UcPoint& a1, const UcPoint& a2, const UcPoint& b1, const UcPoint& b2,
                           double tolerance)
{
    // Boxes can cross with no corner of one inside the other: (0, 4)-(10, 6) and (4, 0)-(6, 10)
    // are caught here, as 4 lies between 0 and 10 both ways.
    if (IsStrictlyBetween(a1.y, b1.y, b2.y, tolerance) && IsStrictlyBetween(b1.x, a1.x, a2.x, tolerance))
        return true;
    if (IsStrictlyBetween(b1.y, a1.y, a2.y, tolerance) && IsStrictlyBetween(a1.x, b1.x, b2.x, tolerance))
        return true;
    return IsPointInRect(a1, b1, b2, tolerance) || IsPointInRect(a2, b1, b2, tolerance) ||
           IsPointInRect(b1, a1, a2, tolerance) || IsPointInRect(b2, a1, a2, tolerance);
}

} // namespace kestrane
