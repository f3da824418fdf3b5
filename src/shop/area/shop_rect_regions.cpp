/*
 * Turns the geometry handed in for a bar area into its region and draws it. An axis with two side
 * points, two side curves or two straight edges become an axis with four corner points; two arcs,
 * a path or ready polygon sets go by way of the boundary. Draw receives just a mode, so each
 * method must store the geometry, the region mode and its flags before calling it. What depends on
 * the finished drawing, such as moving marks or a group, follows Draw.
 */
#include "shop/area/shop_rect.h"

#include "geometry/angles.h"
#include "geometry/plane.h"
#include "geometry/segments.h"
#include "shop/area/virtual_line.h"

namespace kestrane {

namespace {

/// Polylines of more than this many vertices are the extent marks of a drawing.
constexpr int kExtentMarkVertices = 20;
/// A bend this near to the bar's start is none.
constexpr double kLeastBendDistance = 50;
constexpr double kSameCurveTolerance = 1;
constexpr double kCrossingTolerance = 0.1;

/// Moves the axis sideways by `shift`, to the left for a positive one, unless the region is too narrow;
/// answers whether it moved.
bool ShiftAxis(UcPoint& start, UcPoint& end, const UcPoint& startLeft, double shift)
{
    // Both callers put the axis midway between the sides, so the left distance serves for either
    // direction. With the left corner 400 away, a shift of 399 or -399 passes and one of 400 is
    // refused, as the axis would reach the side.
    if (shift == 0 || GetDistance(startLeft, start) <= std::abs(shift))
        return false;
    const LineSegment moved = OffsetSegment(start, end, shift);
    start = moved.start;
    end = moved.end;
    return true;
}

} // namespace

void VyShopRect::SetRegionFromAxis(const UcPoint& start, const UcPoint& end, const UcPoint& rightSide,
                                   const UcPoint& leftSide)
{
    axisStart = start;
    axisEnd = end;
    // Only the distance square to the axis counts, so the side points may lie anywhere along it
    // and the region is still a rectangle. The distance has no sign: the caller decides which
    // point is the right one.
    const double right = GetDistance(rightSide, ProjectPointOnLine(rightSide, start, end));
    const double left = GetDistance(leftSide, ProjectPointOnLine(leftSide, start, end));
    const double angle = GetAngle(start, end);
    startRight = GetPolarPoint(axisStart, angle - kPi / 2, right);
    startLeft = GetPolarPoint(axisStart, angle + kPi / 2, left);
    endRight = GetPolarPoint(axisEnd, angle - kPi / 2, right);
    endLeft = GetPolarPoint(axisEnd, angle + kPi / 2, left);
    regionMode = shop_region::kPlain;

    // Entities already in the list before Draw lie below this index and are not moved.
    const int first = bars.maker.GetCount();
    Draw(1);

    // The extent marks stand where the user pointed across the bars.
    const std::optional<UcPoint> picked =
        GetLineIntersection(start, end, rightSide, leftSide, LineExtent::Infinite, kCrossingTolerance);
    if (!picked)
        return;
    // For an axis from (0,0) to (1000,0) and side points (200,-200) and (400,200), the crossing is
    // (300,0), the middle (500,0), and the marks move by -200 along the axis.
    const UcPoint shift = *picked - GetMidPoint(start, end);
    for (int i = first; i < bars.maker.GetCount(); ++i) {
        UcEnt& ent = bars.maker[i];
        const bool polyline = ent.kind == EntKind::Polyline || ent.kind == EntKind::LwPolyline;
        if (polyline && ent.points.GetCount() > kExtentMarkVertices)
            ent.Move(shift);
    }
}

void VyShopRect::SetRegionFromCurves(const std::array<UcCurve, 2>& sides, double shift,
                                     std::span<const double> bendDistances, bool sideLines)
{
    startLeft = sides[1].start;
    endLeft = sides[1].end;
    startRight = sides[0].start;
    endRight = sides[0].end;
    // On one and the same curve no side lies left or right of the other, so the reading direction
    // of the line decides the order instead.
    if (sides[0].IsSameCurve(sides[1], kSameCurveTolerance)) {
        if (IsAngleReadReversed(GetAngle(sides[0].start, sides[0].end))) {
            std::swap(startLeft, startRight);
            std::swap(endLeft, endRight);
        }
    } else if (GetPointSide(startRight, endRight, startLeft) == LineSide::Right) {
        std::swap(startLeft, startRight);
        std::swap(endLeft, endRight);
    }
    axisStart = GetMidPoint(startLeft, startRight);
    axisEnd = GetMidPoint(endLeft, endRight);
    // The direction must be settled before the shift, whose sign means left or right of the axis
    // as it runs.
    NormalizeDirection(false);
    const bool shifted = ShiftAxis(axisStart, axisEnd, startLeft, shift);

    regionMode = shop_region::kPlain;
    bentOn = 0;
    bendPositions.RemoveAll();
    const double length = GetDistance(axisStart, axisEnd);
    for (const double distance : bendDistances) {
        if (distance <= kLeastBendDistance)
            continue;
        bentOn = 1;
        // The distances are measured from the axis start, in order: a bend is kept where the bar reaches it
        // beyond the bends before it.
        const bool beyond = bendPositions.IsEmpty() || distance > bendPositions.GetLast();
        // With a length of 1000, distances of 40, 300, 200 and 1100 leave only 300: 40 is too near
        // the start, 200 is not beyond 300, and 1100 needs a length above 1050.
        if (beyond && length > distance - kLeastBendDistance)
            bendPositions.Add(distance);
    }

    Draw(1);

    if (sideLines) {
        bars.maker.current.layer = kVirtualLineLayer;
        for (const UcCurve& side : sides)
            AddVirtualLine(bars.maker, side.start, side.end);
    }
    // A shift that the region was too narrow for moves the last drawn group instead; the axis and
    // corners stay unshifted.
    if (shift != 0 && !shifted && !bars.maker.GetGroups().empty()) {
        const UcEntGroup group = bars.maker.GetGroups().back();
        const UcPoint across = GetPolarPoint({}, GetAngle(axisStart, axisEnd) + kPi / 2, shift);
        for (int i = group.first; i <= group.last && i < bars.maker.GetCount(); ++i)
            bars.maker[i].Move(across);
    }
}

void VyShopRect::SetRegionFromEdges(const std::array<UcCurve, 2>& edges, double shift)
{
    // Both edges must be arcs for a band; a mixed pair falls to the straight branch, which uses
    // just the end points.
    if (edges[0].IsArc() && edges[1].IsArc()) {
        arcStart = edges[0].start;
        arcEnd = edges[0].end;
        arcBulge = edges[0].GetBulge();
        const std::array ends{edges[1].start, edges[1].end};
        const std::array bulges{edges[1].GetBulge(), 0.0};
        boundary.AddPolyline(ends, bulges);
        regionMode = shop_region::kArcBand;
    } else {
        startLeft = edges[0].start;
        startRight = edges[0].end;
        endLeft = edges[1].start;
        endRight = edges[1].end;
        // Swapping whole edges keeps left on the left. With the first edge from (0,500) to
        // (0,-500) and the second at x = -2000, the second becomes the start and the axis runs
        // towards positive x. Both edges must run the same way, since start is paired with start.
        if (GetPointSide(startLeft, startRight, endLeft) == LineSide::Right) {
            std::swap(startLeft, endLeft);
            std::swap(startRight, endRight);
        }
        axisStart = GetMidPoint(startLeft, startRight);
        axisEnd = GetMidPoint(endLeft, endRight);
        NormalizeDirection(false);
        ShiftAxis(axisStart, axisEnd, startLeft, shift);
        regionMode = shop_region::kPlain;
    }
    sideCoverLast = sideCoverFirst = 0;
    bentOn = neckStart = neckEnd = 0;
    Draw(1);
}

bool VyShopRect::SetPolygonPath(PointSpan points, BulgeSpan bulges, int count, int places, int drawMode)
{
    // Tested before anything is stored, so a refused path leaves the area as it was.
    if (CheckTangentPath(points, bulges) == PathCheck::Fails)
        return false;
    boundary.Clear();
    boundary.AddPolyline(points, bulges);
    if (projectOn && (projectStart != 0 || projectEnd != 0)) {
        UcCurve path;
        path.SetVertices(boundary[0]);
        // The codes of the development and lap lengths stand for lengths of the bar.
        path.Extend(ResolveLength(projectStart), ResolveLength(projectEnd));
        const BulgePolyline extended = path.GetVertices();
        boundary.Clear();
        boundary.AddPolyline(extended.points, extended.bulges);
        // The lengths are now part of the boundary; left set, they would still ask for an
        // extension already made.
        projectOn = projectStart = projectEnd = 0;
    }
    barCount = std::max(count, 1);
    this->places = places;
    coverAtStart = coverAtEnd = 1;
    sideCoverLast = sideCoverFirst = 0;
    bentOn = 0;
    regionMode = shop_region::kPath;
    Draw(drawMode);
    return true;
}

void VyShopRect::SetPolygonSets(UcPolySet& outline, UcPolySet& guides, UcArrayTemplate<double>& ranges,
                                int count, int places)
{
    // The caller's sets are lent for the one drawing without copying. The second round of swaps
    // returns them and restores the area's own, so no return may come between, and a later Draw no
    // longer sees the lent sets.
    std::swap(boundary, outline);
    std::swap(guideLines, guides);
    std::swap(pieceRanges, ranges);
    regionMode = shop_region::kPath;
    this->places = places;
    barCount = std::max(count, 1);
    sideCoverLast = sideCoverFirst = 0;
    bentOn = 0;
    Draw(1);
    std::swap(boundary, outline);
    std::swap(guideLines, guides);
    std::swap(pieceRanges, ranges);
}

} // namespace kestrane
