/*
 * Builds point lists for rectangles, regular polygons, rounded rectangles and line-end symbols. A
 * symbol is laid out on a SymbolAxis, whose points are given as distances ahead and to the left,
 * and is drawn as one unbroken line that retraces itself where needed. MakeSymbolOutline picks the
 * builder by type, and MakeArcSymbolOutline puts an arc in front of its result.
 */
#include "geometry/outlines.h"

#include "geometry/arcs.h"
#include "geometry/cleanup.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

constexpr double kDefaultShaftShare = 0.4;
constexpr double kWideHalfAngle = 30 * kDegree;
constexpr double kNarrowHalfAngle = 10 * kDegree;
// The barb angles are turns from the axis direction at the tip; being over 90 degrees, they point
// back along the shaft.
constexpr double kBarbOuterAngle = 135 * kDegree;
constexpr double kBarbInnerAngle = 145 * kDegree;
constexpr int kDotCorners = 8;

/// The axis of a symbol, on which its points are placed.
struct SymbolAxis {
    UcPoint start;
    UcPoint end;
    // Worked out from the two points above it, so it must stay declared after them.
    double angle = GetAngle(start, end);

    // Negative values go back along the axis or to its right.
    UcPoint At(const UcPoint& base, double ahead, double left) const
    {
        return GetPolarPoint(GetPolarPoint(base, angle, ahead), angle + kHalfPi, left);
    }
};

PointList MakeBlockArrow(const SymbolAxis& axis, double size)
{
    // The shaft width is the unit for the whole arrow. For size 0 and an axis of 100 it is 40: the
    // head begins 40 ahead of the start and is 3 * 40 = 120 wide.
    const double shaft = size == 0 ? kDefaultShaftShare * GetDistance(axis.start, axis.end) : size;
    const auto at = [&](double ahead, double left) {
        return axis.At(axis.start, ahead * shaft, left * shaft);
    };
    return {axis.start,  at(0, 0.5),  at(1, 0.5),  at(1, 1.5), axis.end,
            at(1, -1.5), at(1, -0.5), at(0, -0.5), axis.start};
}

// Returns to the tip after the first barb, so that the shaft and both barbs, each a thin triangle,
// form one line.
PointList MakeOpenArrow(const SymbolAxis& axis, double size)
{
    const auto barb = [&](double turn) { return GetPolarPoint(axis.end, axis.angle + turn, size); };
    return {axis.start,
            axis.end,
            barb(-kBarbOuterAngle),
            barb(-kBarbInnerAngle),
            axis.end,
            barb(kBarbOuterAngle),
            barb(kBarbInnerAngle),
            axis.end};
}

PointList MakeClosedArrow(const SymbolAxis& axis, SymbolType type, double size)
{
    // `size` is the length of the head along the axis. At size 10 the half width is about 5.77 for
    // the wide arrow and 1.76 for the others, half arrows included.
    const double halfWidth =
        size * std::tan(type == SymbolType::WideArrow ? kWideHalfAngle : kNarrowHalfAngle);
    PointList outline{axis.start, axis.end};
    // A half arrow leaves out the corner on its other side, and the point on the axis closes the
    // head there.
    if (type != SymbolType::RightHalfArrow)
        outline.Add(axis.At(axis.end, -size, halfWidth));
    outline.Add(axis.At(axis.end, -size, 0));
    if (type != SymbolType::LeftHalfArrow)
        outline.Add(axis.At(axis.end, -size, -halfWidth));
    outline.Append({axis.end, axis.start});
    return outline;
}

PointList MakeDot(const SymbolAxis& axis, double size)
{
    // The polygon has the middle of a side towards the start, at the inner radius of size / 2, so
    // the shaft meets it exactly here.
    const UcPoint rim = axis.At(axis.end, -size / 2, 0);
    PointList outline{axis.start, rim};
    outline.Append(MakeRegularPolygon(axis.end, kDotCorners, size / 2, GetAngle(axis.end, axis.start),
                                      PolygonSize::InnerRadius));
    outline.Append({rim, axis.start});
    return outline;
}

/// The points between the two corners, counter-clockwise about `center`.
void AddRoundEnd(PointList& outline, const UcPoint& center, double radius, const UcPoint& from,
                 const UcPoint& to, int steps)
{
    const double sweep = GetVertexAngle(center, from, to);
    // `steps` chords need steps - 1 points between the corners, which the caller adds itself. A
    // half circle in 4 steps gets points at 45, 90 and 135 degrees.
    for (int i = 1; i < steps; ++i)
        outline.Add(GetPolarPoint(center, GetAngle(center, from) + sweep * i / steps, radius));
}

} // namespace

PointList MakeRectPolygon(const UcPoint& corner1, const UcPoint& corner2)
{
    // Sorting the coordinates lets the corners be any two opposite ones, in either order.
    const auto [left, right] = std::minmax(corner1.x, corner2.x);
    const auto [bottom, top] = std::minmax(corner1.y, corner2.y);
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}, {left, bottom}};
}

PointList MakeRectAroundPoint(const UcPoint& center, double halfWidth, double halfHeight)
{
    const UcPoint half(halfWidth, halfHeight);
    return MakeRectPolygon(center - half, center + half);
}

// Corners lie half a step to either side of `startAngle`: four corners from angle 0 stand at 45,
// 135, 225 and 315 degrees. With an inner radius of 10 their distance from the centre is 10 / cos
// 45° = 14.14.
PointList MakeRegularPolygon(const UcPoint& center, int corners, double size, double startAngle,
                             PolygonSize sizeIs)
{
    if (corners <= 0)
        return {};
    // One or two corners enclose nothing, so they have no inner radius.
    double radius = sizeIs == PolygonSize::InnerRadius && corners > 2 ? size / std::cos(kPi / corners) : size;
    // A vanishing size puts the corners on the centre itself but keeps their count.
    if (std::abs(size) < kLengthTolerance)
        radius = 0;
    PointList outline;
    for (int i = 0; i < corners; ++i)
        outline.Add(GetPolarPoint(center, startAngle + (i + 0.5) * kTwoPi / corners, radius));
    outline.Add(outline.GetFirst());
    return outline;
}

PointList MakeSymbolOutline(const UcPoint& start, const UcPoint& end, SymbolType type, double size)
{
    const SymbolAxis axis{start, end};
    switch (type) {
    case SymbolType::Triangle:
        return {axis.At(start, 0, -size / 2), end, axis.At(start, 0, size / 2), axis.At(start, 0, -size / 2)};
    case SymbolType::BlockArrow:
        return MakeBlockArrow(axis, size);
    case SymbolType::OpenArrow:
        return MakeOpenArrow(axis, size);
    case SymbolType::WideArrow:
    case SymbolType::NarrowArrow:
    case SymbolType::RightHalfArrow:
    case SymbolType::LeftHalfArrow:
        return MakeClosedArrow(axis, type, size);
    case SymbolType::Dot:
    case SymbolType::AlternateDot:
        return MakeDot(axis, size);
    }
    // Reached by a number cast to the enum that matches none of its values.
    return {};
}

PointList MakeArcSymbolOutline(const UcPoint& start, const UcPoint& end, double bulge, SymbolType type,
                               double size)
{
    const double tangent = GetAngle(start, end) + GetBulgeSweep(bulge) / 2;
    PointList outline = MakeSymbolOutline(GetPolarPoint(end, tangent, size), end, type, size);
    // The arc's end takes the place of the symbol's first point, so that after the insertion the
    // first segment is the arc.
    outline.GetFirst() = end;
    outline.InsertAt(0, start);
    // The single bulge belongs to the first point, so it is set after `start` has been put there.
    SetBulgesAsZ(outline, {&bulge, 1});
    return outline;
}

PointList MakeRoundedRectOutline(const UcPoint& center, double halfLength, double halfHeight, double leftEnd,
                                 double rightEnd, int steps)
{
    const PointList corners = MakeRectAroundPoint(center, halfLength, halfHeight);
    PointList outline{corners[0]};
    // At zero length the left and right corners coincide, and one of each pair is enough.
    if (halfLength != 0)
        outline.Add(corners[1]);
    // When `rightEnd` equals `halfHeight`, the centre lies on the side itself and the end is a
    // half circle.
    if (rightEnd != 0)
        AddRoundEnd(outline, {corners[1].x + rightEnd - halfHeight, center.y}, halfHeight, corners[1],
                    corners[2], steps);
    outline.Add(corners[2]);
    if (halfLength != 0)
        outline.Add(corners[3]);
    if (leftEnd != 0)
        AddRoundEnd(outline, {corners[0].x - leftEnd + halfHeight, center.y}, halfHeight, corners[3],
                    corners[0], steps);
    outline.Add(corners[0]);
    RemoveDuplicatePoints(outline);
    return outline;
}

} // namespace kestrane
