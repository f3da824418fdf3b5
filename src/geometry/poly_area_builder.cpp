/*
 * Divides an outline into areas by walking from vertex to vertex along the outline and the cut
 * lines. SetOutline comes first and puts the closed outline at `lines_[0]`; each added cut line is
 * then split where it crosses the lines already there, and splits them in turn, so that the walks
 * can change lines at shared vertices. Build walks from the outline edges, fills what is left from
 * the borders of the areas found, and falls back to a loop among the cut lines when no area came
 * out. TraceAllAreas is the exhaustive alternative. Both collect their results in `areas_`, which
 * the searches then read.
 */
#include "geometry/poly_area_builder.h"

#include "geometry/boundary_tracer.h"
#include "geometry/cleanup.h"
#include "geometry/collinear.h"
#include "geometry/crossings.h"
#include "geometry/point_sets.h"
#include "geometry/polygon.h"
#include "geometry/polygon_measures.h"

namespace kestrane {
namespace {

constexpr double kCornerTolerance = 0.01;
constexpr double kCornerAngleTolerance = 0.5 * kDegree;
constexpr double kStraightEdgeTolerance = 1;
constexpr double kSameAreaTolerance = 0.001;
/// `CopyArea` looks for the closing point from this index on.
constexpr int kFirstClosingIndex = 4;

// The list is not closed here: the edge from the last point to the first is found if the list
// repeats its first point.
bool HasEdge(PointSpan points, const UcPoint& a, const UcPoint& b)
{
    return std::ranges::adjacent_find(points, [&](const UcPoint& p, const UcPoint& q) {
               return (p == a && q == b) || (p == b && q == a);
           }) != points.end();
}

} // namespace

void UcPolyAreaBuilder::SetOutline(PointSpan outline)
{
    corners_ = PointList(outline);
    SetPointListZ(corners_, 0);
    RemoveDuplicatePoints(corners_);
    // With points on straight runs gone, a straight vertex found later in the outline is one that
    // a cut line put there. TraceAlongOutline relies on this.
    RemoveCollinearPoints(corners_, kCornerTolerance, kCornerAngleTolerance);
    MakeCounterClockwise(corners_, Closing::Close);
    lines_ = {corners_};
    touchedCorners_.RemoveAll();
}

void UcPolyAreaBuilder::AddCutLine(PointSpan line, double tolerance)
{
    if (line.size() < 2)
        return;
    PointList cut(line);
    SetPointListZ(cut, 0);
    for (UcPoint& p : cut) {
        const auto corner =
            std::ranges::find_if(corners_, [&](const UcPoint& c) { return IsSamePoint(p, c, tolerance); });
        // The snapped point takes the corner's exact coordinates, and the corner is remembered as
        // a place where a cut may leave the outline.
        if (corner != corners_.end())
            touchedCorners_.Add(p = *corner);
    }
    // Both directions are needed, since a walk can change lines where each has a vertex. In an
    // outline 100 by 50, a cut from (40, -10) to (40, 60) gives the outline (40, 0) and (40, 50),
    // and gets the same two points between its own ends.
    for (PointList& other : lines_) {
        InsertCrossings(other, cut, tolerance);
        InsertCrossings(cut, other, tolerance);
    }
    lines_.Add(std::move(cut));
}

void UcPolyAreaBuilder::AddCutSegment(const UcPoint& a, const UcPoint& b, double tolerance)
{
    AddCutLine(PointList{a, b}, tolerance);
}

void UcPolyAreaBuilder::AddCutLines(std::span<const PointList> lines, double tolerance)
{
    for (const PointList& line : lines)
        AddCutLine(line, tolerance);
}

void UcPolyAreaBuilder::InsertCrossings(PointSpan cutter, PointList& target, double tolerance)
{
    // Going backwards, an insertion at `i` shifts points already visited and leaves the indexes
    // still to come valid. The ends are copied because the list changes under them.
    for (int i = target.GetCount() - 1; i > 0; --i) {
        const UcPoint from = target[i - 1];
        const UcPoint to = target[i];
        PointList crossings = GetPolylineIntersections(to, from, cutter);
        // Nearest to `to` first, since each insertion at `i` lands before the previous one.
        // Between 0 and 100, crossings 70 and 30 give 0, 70, 100 and then 0, 30, 70, 100.
        if (crossings.GetCount() > 1)
            SortDistinctPoints(crossings, to, tolerance);
        for (const UcPoint& crossing : crossings) {
            if (crossing != from && crossing != to)
                target.InsertAt(i, crossing);
        }
    }
}

bool UcPolyAreaBuilder::Build(double tolerance)
{
    if (lines_.GetCount() < 2 || corners_.GetCount() < 3)
        return false;
    // A cut that repeats the outline divides nothing.
    if (std::any_of(lines_.begin() + 1, lines_.end(),
                    [&](const PointList& cut) { return IsSamePointList(cut, lines_[0]); }))
        return false;
    TraceAlongOutline(tolerance);
    FillGaps(tolerance);
    return !areas_.IsEmpty() || TraceIsland(tolerance);
}

void UcPolyAreaBuilder::TraceAlongOutline(double tolerance)
{
    const PointList& outline = lines_[0];
    const auto report = [&](int amount) {
        if (progress)
            progress(amount);
    };
    report(-outline.GetCount());
    for (int i = 1; i < outline.GetCount(); ++i) {
        const bool closing = i + 1 == outline.GetCount();
        if (!closing)
            report(1);
        // A walk starts where a cut can leave: at a corner a cut snapped to, or at a crossing,
        // where the outline runs straight on. The last point repeats the first, so its successor
        // is at index 1.
        const bool cutLeavesHere =
            touchedCorners_.Contains(outline[i]) ||
            IsCollinear3P(outline[i - 1], outline[i], outline[closing ? 1 : i + 1], kStraightEdgeTolerance);
        if (cutLeavesHere)
            TraceArea(outline[i - 1], outline[i], Turn::Left, tolerance);
    }
}

// The areas are counter-clockwise, so ground not yet claimed lies to the right of their edges. An
// edge that belongs to neither the outline nor another area borders such ground, and is walked
// with right turns. The count is read anew in each pass, so areas added here are searched too.
void UcPolyAreaBuilder::FillGaps(double tolerance)
{
    const double missing = GetOutlineArea(lines_[0]) - GetTotalArea();
    if (std::abs(missing) < kSameAreaTolerance)
        return;
    for (int index = 0; index < areas_.GetCount(); ++index) {
        // A copy, because TraceArea may add to `areas_` while `a` and `b` still refer to this
        // list.
        const PointList area = areas_[index];
        for (int i = 1; i < area.GetCount(); ++i) {
            const UcPoint &a = area[i - 1], &b = area[i];
            if (HasEdge(lines_[0], a, b) || FindAreaWithEdge(index, a, b))
                continue;
            if (TraceArea(a, b, Turn::Right, tolerance) &&
                std::abs(GetOutlineArea(areas_.GetLast()) - missing) < kSameAreaTolerance)
                return;
        }
    }
}

bool UcPolyAreaBuilder::TraceIsland(double tolerance)
{
    auto island = UcBoundaryTracer(tolerance).TraceSet(std::span<const PointList>(lines_).subspan(1));
    if (!island)
        return false;
    MakeCounterClockwise(*island, Closing::Close);
    // The outline still includes the island, so the areas overlap: an island of 20 by 20 in an
    // outline of 100 by 100 gives a total of 10400.
    areas_ = {*island, lines_[0]};
    return true;
}

// The same loop is met from several of its edges; TraceArea refuses the repeats through HasArea.
int UcPolyAreaBuilder::TraceAllAreas(double tolerance)
{
    for (const PointList& line : lines_) {
        for (int i = 1; i < line.GetCount(); ++i) {
            for (const Turn turn : {Turn::Left, Turn::Right}) {
                TraceArea(line[i - 1], line[i], turn, tolerance);
                TraceArea(line[i], line[i - 1], turn, tolerance);
            }
        }
    }
    return GetAreaCount();
}

std::optional<UcPoint> UcPolyAreaBuilder::FindNextVertex(const UcPoint& from, const UcPoint& at, Turn turn,
                                                         double tolerance) const
{
    PointList neighbours;
    for (const PointList& line : lines_) {
        for (int i = 1; i < line.GetCount(); ++i) {
            const bool starts = IsSamePoint(line[i - 1], at, tolerance);
            // Just one end may be at the vertex. A segment with both ends within the tolerance of
            // it leads nowhere and is passed over.
            if (starts != IsSamePoint(line[i], at, tolerance))
                neighbours.Add(starts ? line[i] : line[i - 1]);
        }
    }
    RemoveAllDuplicatePoints(neighbours, tolerance);
    // The walk must not turn back on itself, so the end of a loose line yields no next vertex.
    neighbours.RemoveIf([&](const UcPoint& p) { return IsSamePoint(p, from, tolerance); });
    if (neighbours.IsEmpty())
        return std::nullopt;
    // Angles run counter-clockwise from the way back. Arriving from the west, south is at 90
    // degrees, east at 180 and north at 270: a left turn takes the largest, a right turn the
    // smallest.
    const double sense = turn == Turn::Left ? -1 : 1;
    return *std::ranges::min_element(neighbours, {},
                                     [&](const UcPoint& p) { return sense * GetVertexAngle(at, from, p); });
}

std::optional<PointList> UcPolyAreaBuilder::TraceLoop(UcPoint from, UcPoint at, Turn turn,
                                                      double tolerance) const
{
    PointList loop{from, at};
    while (const auto next = FindNextVertex(from, at, turn, tolerance)) {
        // The loop closes when the new step meets the first segment. Three points are required
        // first, because the step right after that segment touches it anyway. The meeting point
        // replaces the start, which drops any piece of the first segment before it.
        if (loop.GetCount() >= 3 && DoSegmentsIntersect(at, *next, loop[0], loop[1], tolerance)) {
            loop[0] = GetLineIntersection(at, *next, loop[0], loop[1]).value_or(loop[0]);
            loop.Add(loop[0]);
            return loop;
        }
        // Coming back to a later point of the loop means the start will not be reached. Stopping
        // here also keeps the walk finite.
        if (loop.Contains(*next))
            break;
        loop.Add(*next);
        from = std::exchange(at, *next);
    }
    return std::nullopt;
}

bool UcPolyAreaBuilder::TraceArea(const UcPoint& from, const UcPoint& at, Turn turn, double tolerance)
{
    auto loop = TraceLoop(from, at, turn, tolerance);
    if (!loop)
        return false;
    RemoveDuplicatePoints(*loop, tolerance);
    MakeCounterClockwise(*loop, Closing::Close);
    // HasArea compares point counts, so the loop must have been closed and rid of duplicates by
    // now. The tolerance also serves as the least area worth keeping.
    if (HasArea(*loop) || GetOutlineArea(*loop) < tolerance)
        return false;
    areas_.Add(std::move(*loop));
    return true;
}

const PointList* UcPolyAreaBuilder::GetArea(int index) const
{
    return areas_.IsValidIndex(index) ? &areas_[index] : nullptr;
}

std::optional<PointList> UcPolyAreaBuilder::CopyArea(int index) const
{
    const PointList* area = GetArea(index);
    if (!area || area->IsEmpty())
        return std::nullopt;
    PointList copy;
    for (const UcPoint& p : *area) {
        // In a closed rectangle the closing point has index 4 and ends the copy. A closed triangle
        // ends at index 3, before this test applies, and is copied whole.
        if (copy.Add(p) >= kFirstClosingIndex && IsSamePoint(p, area->GetFirst()))
            break;
    }
    return copy;
}

double UcPolyAreaBuilder::GetTotalArea() const
{
    double total = 0;
    for (const PointList& area : areas_)
        total += GetOutlineArea(area);
    return total;
}

std::optional<int> UcPolyAreaBuilder::FindArea(const std::function<bool(int)>& fits) const
{
    for (int i = 0; i < areas_.GetCount(); ++i) {
        if (fits(i))
            return i;
    }
    return std::nullopt;
}

std::optional<int> UcPolyAreaBuilder::FindAreaContaining(const UcPoint& p, double tolerance) const
{
    // A point on an edge shared by two areas gives the lower index.
    return FindArea(
        [&](int i) { return TestPointInPolygon(p, areas_[i], tolerance) != PointLocation::Outside; });
}

std::optional<int> UcPolyAreaBuilder::FindAreaWithEdge(int skipped, const UcPoint& a, const UcPoint& b) const
{
    return FindArea([&](int i) { return i != skipped && HasEdge(areas_[i], a, b); });
}

std::optional<int> UcPolyAreaBuilder::FindAreaWithSegment(const UcPoint& a, const UcPoint& b,
                                                          double tolerance) const
{
    return FindArea([&](int i) { return HasOverlappingSegment(areas_[i], a, b, tolerance); });
}

std::optional<int> UcPolyAreaBuilder::FindAreaOverlapping(PointSpan points, std::span<const int> skipped,
                                                          double tolerance) const
{
    return FindArea([&](int i) {
        return std::ranges::count(skipped, i) == 0 && DoPolylinesOverlap(areas_[i], points, tolerance);
    });
}

// The start and the sense do not matter: A, B, C, A matches B, C, A, B, because the counts agree
// and each edge of the loop is found in the area.
bool UcPolyAreaBuilder::HasArea(PointSpan loop) const
{
    return std::ranges::any_of(areas_, [&](const PointList& area) {
        const auto lacksEdge = [&](const UcPoint& a, const UcPoint& b) { return !HasEdge(area, a, b); };
        return area.size() == loop.size() && std::ranges::adjacent_find(loop, lacksEdge) == loop.end();
    });
}

} // namespace kestrane
