/*
 * Places plan points for a turned view and builds arrow polylines as single point lists.
 * Arrowheads are open strokes that pass through the tip between the two barbs, so a tip can occur
 * twice in a list. Both arrow builders share AddHead, which is given the direction in which the
 * shaft runs into the tip.
 */
#include "members/ramp/ramp_view.h"

#include "geometry/angles.h"

#include <cmath>
#include <numbers>

namespace kestrane {

namespace {

/// The barbs open this far from the shaft.
constexpr double kBarbAngle = std::numbers::pi / 8;

void AddHead(PointList& points, const UcPoint& tip, double shaftAngle, double size)
{
    // Barbs are laid out from the tip, so the shaft's direction is reversed before they are spread
    // to either side.
    const double back = shaftAngle + std::numbers::pi;
    points.Add(GetPolarPoint(tip, back + kBarbAngle, size));
    points.Add(tip);
    points.Add(GetPolarPoint(tip, back - kBarbAngle, size));
}

} // namespace

UcPoint ViewPlacement::Apply(const UcPoint& p) const
{
    // The offset comes first and the centre is not moved by it. With no offset, centre (100, 0)
    // and a quarter turn, the point (300, 0) becomes (100, 200).
    const UcPoint moved = p + offset - centre;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {centre.x + moved.x * c - moved.y * s, centre.y + moved.x * s + moved.y * c, p.z};
}

PointList ViewPlacement::Apply(PointSpan points) const
{
    PointList placed;
    for (const UcPoint& p : points)
        placed.Add(Apply(p));
    return placed;
}

PointList MakeArrowPolyline(PointSpan points, double size)
{
    PointList arrow;
    // Building the points from x and y alone drops any bulge kept in z.
    for (const UcPoint& p : points)
        arrow.Add({p.x, p.y});
    // One point has no direction for a head, so the list is returned without one.
    if (arrow.GetCount() < 2)
        return arrow;
    // Taken as a copy because AddHead appends to the same list while still using the tip.
    const UcPoint tip = arrow.GetLast();
    AddHead(arrow, tip, GetAngle(arrow[arrow.GetCount() - 2], tip), size);
    return arrow;
}

PointList MakeDoubleArrowLine(const UcPoint& a, const UcPoint& b, double size)
{
    PointList line;
    line.Add(GetPolarPoint(a, GetAngle(b, a) + std::numbers::pi + kBarbAngle, size));
    line.Add(a);
    line.Add(GetPolarPoint(a, GetAngle(b, a) + std::numbers::pi - kBarbAngle, size));
    // The tip is repeated so that the stroke returns from the second barb before the shaft leaves
    // it.
    line.Add(a);
    AddHead(line, b, GetAngle(a, b), size);
    return line;
}

} // namespace kestrane
