/// The sweep of a `UcBarRegion`: parallel lines cut to the region, and bars along its edges.
#include "geometry/bar_region.h"

#include "geometry/offset.h"
#include "geometry/point_sets.h"
#include "geometry/segments.h"

namespace kestrane {
namespace {

/// A narrower region takes a single bar along its middle.
constexpr double kLeastFrameWidth = 2.5;
// Keeps the top line from doubling the last bar when the limit for a further bar is smaller than
// this.
constexpr double kLeastLastGap = 1;
constexpr double kSameBarTolerance = 1;
/// How far an edge bar looks for the boundary beyond its ends: in covers, or without a cover.
constexpr double kBoundarySearchCovers = 1.5;
constexpr double kBoundarySearch = 150;
constexpr double kBoundaryVertexTolerance = 0.2;

bool IsBetweenFrameLines(const UcPoint& p, const UcDblLine& frame)
{
    // Both lines run in the direction of the bars, so between them is left of the first and right
    // of the second. A point on either line counts.
    return GetPointSide(frame.first.start, frame.first.end, p) != LineSide::Right &&
           GetPointSide(frame.second.start, frame.second.end, p) != LineSide::Left;
}

/// The first bar that runs along the edge, within `distance`. Where it does not cover all of the edge, an
/// opening interrupts it, and an edge bar would double it and cross the void.
const UcCurve* FindCoveringBar(const UcCurveArray& bars, const LineSegment& edge, double distance)
{
    const auto found = std::ranges::find_if(bars, [&](const UcCurve& bar) {
        // The distance from the edge's start is enough, as the caller passes only edges parallel
        // to the bars. The overlap must exceed the tolerance, so a bar that merely meets the edge
        // end to end does not cover it.
        return GetDistanceToLine(edge.start, bar.start, bar.end) <= distance &&
               GetBarOverlap({edge.start, edge.end}, bar) > kSameBarTolerance;
    });
    return found == bars.end() ? nullptr : &*found;
}

} // namespace

UcDblLine UcBarRegion::GetSweepFrame() const
{
    PointList points = outline_.GetPoints();
    if (points.IsEmpty())
        return {};
    const UcPoint pivot = GetExtents(points).min;
    if (angle_ != 0)
        RotatePointList(points, pivot, -angle_);
    const auto [low, high] = GetExtents(points);
    const auto lineAt = [&, low = low, high = high](double y) {
        UcCurve line({low.x, y}, {high.x, y});
        if (angle_ != 0)
            line.Rotate(pivot, angle_);
        return line;
    };
    return {lineAt(low.y + cover_), lineAt(high.y - cover_)};
}

SweptBars UcBarRegion::GenerateBars() const
{
    SweptBars bars;
    if (outline_.GetCount() < 3 || !std::ranges::all_of(outline_.GetPoints(), IsValidPoint))
        return bars;
    const UcDblLine frame = GetSweepFrame();
    const bool narrow = frame.GetWidth(true) < kLeastFrameWidth;
    if (narrow)
        ClipBarLine(bars.main, frame.GetCenterCurve(), ClipMode::Sweep);
    else if (spacing_ > 0)
        SweepLines(bars.main, frame);
    // The count is taken before edge bars can join `main`. They come last because AddEdgeBars
    // compares them with the swept bars.
    bars.sweptCount = bars.main.GetCount();
    if (narrow || spacing_ <= 0)
        return bars;

    AddEdgeBars(bars, outline_, frame);
    for (const UcRegionLoop& hole : holes_) {
        if (hole.edgeBars)
            AddEdgeBars(bars, hole, frame);
    }
    return bars;
}

void UcBarRegion::SweepLines(UcCurveArray& bars, const UcDblLine& frame) const
{
    const UcCurve& top = frame.second;
    const UcPoint step = GetPolarPoint({}, angle_ + kHalfPi, spacing_);
    // The side test alone would never end on a frame without length.
    const double mostSteps = GetDistance(frame.first.start, top.start) / spacing_ + 1;
    UcCurve line = frame.first;
    ClipBarLine(bars, line, ClipMode::Sweep);
    // In a frame 2940 high at a spacing of 200 the limit is 15.7. Step 15 lies at 3000, past the
    // top, so the last line stays at 2800 and leaves 140; the top line gets a bar if the least gap
    // is no more than that.
    for (int i = 1; i <= mostSteps; ++i) {
        // Measured from the first line and not from the one before, so that rounding does not add
        // up over many steps.
        const UcCurve next(frame.first.start + step * i, frame.first.end + step * i);
        if (GetPointSide(top.start, top.end, next.start) == LineSide::Left)
            break;
        line = next;
        ClipBarLine(bars, line, ClipMode::Sweep);
    }
    // The remainder is measured on turned coordinates, and must not miss the limit by their rounding.
    if (GetDistance(line.start, top.start) + kSamePointTolerance >= std::max(minCountGap_, kLeastLastGap))
        ClipBarLine(bars, top, ClipMode::Sweep);
}

void UcBarRegion::AddEdgeBars(SweptBars& bars, const UcRegionLoop& loop, const UcDblLine& frame) const
{
    const PointList& points = loop.GetPoints();
    for (int i = 1; i < points.GetCount(); ++i) {
        const UcPoint &a = points[i - 1], &b = points[i];
        const DirectionMatch direction = CompareDirections(GetAngle(a, b), angle_);
        // Both ends must lie on the outline as it was before openings were cut, so an edge that a
        // cut has left further in gets no bar.
        if (direction == DirectionMatch::None || !IsOnOutlinePoints(a, b))
            continue;
        // cover_ is 0 when the outline has already shrunk by it, and the edge then stays in place.
        LineSegment edge = OffsetSegment(a, b, cover_);
        if (!IsBetweenFrameLines(edge.start, frame) ||
            bars.main.IndexOfSegment(edge.start, edge.end, kSameBarTolerance) ||
            FindCoveringBar(bars.main, edge, kSameBarTolerance))
            continue;
        // GetEdgeBarEnds extends the ends backwards and forwards along angle_, so the edge has to
        // run the same way as the bars.
        if (direction == DirectionMatch::Opposite)
            std::swap(edge.start, edge.end);

        if (separateEdgeBars) {
            ClipBarLine(bars.edge, {edge.start, edge.end}, ClipMode::SeparateEdgeBar);
        } else {
            // The edge's line is stretched over the whole frame and then clipped, so the bar can
            // run on past the edge's own ends. It joins `main`, where later edges find it as a
            // covering bar.
            const UcCurve across(frame.GetEndLine(CurveEnd::Start).GetClosestPoint(edge.start),
                                 frame.GetEndLine(CurveEnd::End).GetClosestPoint(edge.end));
            ClipBarLine(bars.main, across, ClipMode::NewEdgeBar);
        }
    }
}

void UcBarRegion::ClipBarLine(UcCurveArray& bars, const UcCurve& line, ClipMode mode) const
{
    const PointList cuts = mode == ClipMode::SeparateEdgeBar
                               ? GetEdgeBarEnds(line)
                               : DropInnerCuts(DropTouchingCuts(GetLoopCuts(line)));
    for (int i = 1; i < cuts.GetCount(); ++i) {
        // Neighbouring cuts bound one piece, and its midpoint decides for the whole of it. Only
        // Outside is refused, so a piece along an edge is kept.
        const UcCurve bar(cuts[i - 1], cuts[i]);
        if (bar.GetLength() + kSamePointTolerance < options_.minBarLength ||
            Locate(bar.GetMidPoint()) == PointLocation::Outside)
            continue;
        if (mode != ClipMode::NewEdgeBar || !bars.IndexOfSegment(bar.start, bar.end, kLengthTolerance))
            bars.Add(bar);
    }
}

PointList UcBarRegion::GetLoopCuts(const UcCurve& line) const
{
    PointList cuts;
    const auto cutBy = [&](const UcRegionLoop& loop) {
        // Crossings beyond the line's ends are dropped and the others set onto the line. Sorted
        // from its start, neighbours then bound the pieces that ClipBarLine tests.
        for (const UcPoint& p : loop.IntersectLine(line.start, line.end)) {
            if (line.IsPointInBand(p, kLengthTolerance))
                cuts.Add(line.GetClosestPoint(p));
        }
    };
    cutBy(outline_);
    for (const int hole : FindLoopsNear(holeIndex_, PointList{line.start, line.end}, kLengthTolerance))
        cutBy(holes_[hole]);
    SortDistinctPoints(cuts, line.start);
    return cuts;
}

PointList UcBarRegion::GetEdgeBarEnds(const UcCurve& line) const
{
    // With the cover built into the outline, the edge before the cover is found again by
    // offsetting back outwards.
    const PointList boundary =
        appliedCover_ != 0 ? OffsetPolyline(outline_.GetPoints(), -appliedCover_) : outline_.GetPoints();
    const int cover = appliedCover_ != 0 ? appliedCover_ : cover_;
    // A cover of 30 searches 45 past either end, and no cover 150.
    const LineSegment search =
        ExtendSegment(line.start, line.end, cover != 0 ? kBoundarySearchCovers * cover : kBoundarySearch);
    const UcPoint middle = line.GetMidPoint();

    auto start = FindPolylineIntersection(middle, search.start, boundary);
    if (start && FindPointInList(boundary, start->point, kBoundaryVertexTolerance))
        start.reset();
    const auto end = FindPolylineIntersection(middle, search.end, boundary);
    return {start ? start->point : GetPolarPoint(line.start, angle_, -endExtension_),
            end ? end->point : GetPolarPoint(line.end, angle_, endExtension_)};
}

/// A bar that runs along an edge goes on unbroken where the edge turns away and leaves it inside.
PointList UcBarRegion::DropTouchingCuts(const PointList& cuts) const
{
    if (cuts.GetCount() < 3)
        return cuts;
    PointList kept{cuts.GetFirst()};
    PointLocation before = Locate(GetMidPoint(cuts[0], cuts[1]));
    for (int i = 1; i + 1 < cuts.GetCount(); ++i) {
        const PointLocation after = Locate(GetMidPoint(cuts[i], cuts[i + 1]));
        // With cuts at 0, 1000 and 3000, where the first piece runs along an edge and the second
        // lies inside, the cut at 1000 goes and one bar of 3000 remains. A cut next to an outside
        // piece stays, because the bar ends there.
        const bool alongEdge = before == PointLocation::OnOutline || after == PointLocation::OnOutline;
        if (!alongEdge || before == PointLocation::Outside || after == PointLocation::Outside)
            kept.Add(cuts[i]);
        before = after;
    }
    kept.Add(cuts.GetLast());
    return kept;
}

/// A cut with the region on both sides is only a corner or a hole's edge that the line grazes.
PointList UcBarRegion::DropInnerCuts(const PointList& cuts) const
{
    const auto inside = [&](const UcPoint& a, const UcPoint& b) {
        return Locate(GetMidPoint(a, b)) == PointLocation::Inside;
    };
    PointList kept;
    for (const UcPoint& cut : cuts) {
        // Dropping a cut merges two pieces, so the test repeats with the longer one before the new
        // cut is added. Cuts at 0, 1000 and 3000 with both pieces inside become 0 and 3000.
        while (kept.GetCount() >= 2 && inside(kept[kept.GetCount() - 2], kept.GetLast()) &&
               inside(kept.GetLast(), cut))
            kept.PopLast();
        kept.Add(cut);
    }
    return kept;
}

} // namespace kestrane
