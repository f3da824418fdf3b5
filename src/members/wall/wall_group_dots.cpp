// Where the bars of an added-bar group stand in plan: along both faces and across the ends of the piece the
// group takes at a junction or a wall end; and the lines of the bars round an opening for its preview.

#include "geometry/offset.h"
#include "geometry/plane.h"
#include "geometry/poly_set.h"
#include "members/wall/rb_wall.h"

namespace kestrane {

namespace {

constexpr double kSameDot = 0.1;
/// An inset of this stands for half the group's bar diameter.
constexpr double kHalfDiameter = -1;
// Sine and cosine of 45 degrees: a diagonal length of 600 gives offsets of 424 in x and y, so the
// bar reaches 600 to each side of the corner.
constexpr double kHalfDiagonal = 0.70710678118;

struct PieceCorners {
    UcPoint a0, a1, b0, b1;
};

PieceCorners CornersOf(const UcDblLine& lines)
{
    return {lines.first.start, lines.first.end, lines.second.start, lines.second.end};
}

UcPoint Plane(const UcPoint& p)
{
    return {p.x, p.y, 0};
}

/// `n` dots from `from` to `to`, both ends included; one dot lies halfway.
void AddRow(PointList& out, const UcPoint& from, const UcPoint& to, int n, bool unique)
{
    const auto add = [&](const UcPoint& p) {
        if (!unique || !FindPointInList(out, p, kSameDot))
            out.Add(p);
    };
    // One dot is handled apart because the fractions below divide by `n - 1`; three dots fall at
    // 0, 0.5 and 1.
    if (n == 1) {
        add(GetMidPoint(from, to));
        return;
    }
    for (int j = 0; j < n; ++j)
        add(from + (to - from) * (double(j) / (n - 1)));
}

/// The dots between the ends of a row of `n`, without its two ends.
void AddInnerDots(PointList& out, const UcPoint& from, const UcPoint& to, int n, bool unique)
{
    // Four dots leave those at 1/3 and 2/3; with two or fewer there is nothing between the ends.
    for (int j = 1; j + 1 < n; ++j) {
        const UcPoint p = from + (to - from) * (double(j) / (n - 1));
        if (!unique || !FindPointInList(out, p, kSameDot))
            out.Add(p);
    }
}

// A negative count reads as 2: the corner dots alone on a face, and nothing extra across an end,
// since AddInnerDots leaves out the two ends.
int JunctionSide(int count)
{
    return count < 0 ? 2 : count;
}

} // namespace

const WallBarZone* WallBarZoneList::FindByGroup(const WallBarGroup* group) const
{
    for (const WallBarZone& zone : *this) {
        if (zone.face == 1 && zone.GetCategory() == 0 && zone.group == group)
            return &zone;
    }
    return nullptr;
}

// Turns the counts by a quarter: the pair 1 and 2 changes places with the pair 3 and 4, and the
// two directions undo each other. Counts 5, 4, 3, 2 turned by 1 become 3, 2, 4, 5; a direction
// other than 1 or -1 changes nothing. `source` has to be a different group, because `count1` is
// overwritten before all of the source counts are read.
int WallBarGroup::TurnCounts(const WallBarGroup& source, int direction)
{
    const std::array before{count1, count2, count3, count4};
    if (direction == 1) {
        count1 = source.count3;
        count2 = source.count4;
        count3 = source.count2;
        count4 = source.count1;
    } else if (direction == -1) {
        count1 = source.count4;
        count2 = source.count3;
        count3 = source.count1;
        count4 = source.count2;
    }
    return before != std::array{count1, count2, count3, count4} ? 1 : 0;
}

int WallBarGroup::TurnCountsToward(const WallBarGroup& source, const UcDblLine& lines,
                                   const LineSegment& segment, WallBarGroup& target)
{
    const UcCurve centre = lines.GetCenterCurve();
    const bool across = GetPointSide(centre.start, centre.end, segment.start) == LineSide::Right &&
                        GetPointSide(centre.start, centre.end, segment.end) == LineSide::Left;
    return target.TurnCounts(source, across ? 1 : -1);
}

// The dots come out in a fixed order: the second line's row, the first line's row, then the inner
// dots at the start and at the far end. CopyJunctionEnds uses a dot's position in this list as the
// index into `ends`, so a changed order would hand bar ends to the wrong bars.
void RbWall::GetGroupBarPoints(PointList& out, const WallPiece& piece, const WallBarGroup& group,
                               double inset)
{
    PieceCorners c = CornersOf(piece.lines);
    if (inset != 0) {
        // The ring runs round the piece, so its third corner is `b1` and its fourth `b0`, which is
        // why the indices 3 and 2 swap when the corners are read back. An offset that leaves fewer
        // than four points is dropped and the dots stay on the unshifted corners.
        const PointList ring{Plane(c.a0), Plane(c.a1), Plane(c.b1), Plane(c.b0), Plane(c.a0)};
        const PointList moved = OffsetPolyline(ring, inset);
        if (moved.GetCount() >= 4)
            c = {moved[0], moved[1], moved[3], moved[2]};
    }
    const int faceB = JunctionSide(group.count1);
    const int faceA = JunctionSide(group.count2);
    const int start = JunctionSide(group.count3);
    const int far = JunctionSide(group.count4);
    if (faceB != 0) {
        // A `count3` of 1 puts a single row halfway between the faces; the other face's row is
        // then skipped below.
        if (start == 1)
            AddRow(out, GetMidPoint(c.b0, c.a0), GetMidPoint(c.b1, c.a1), faceB, true);
        else
            AddRow(out, c.b0, c.b1, faceB, true);
    }
    if (faceA != 0 && start != 1)
        AddRow(out, c.a0, c.a1, faceA, true);
    if (start != 0)
        AddInnerDots(out, c.b0, c.a0, start, true);
    if (far != 0)
        AddInnerDots(out, c.b1, c.a1, far, true);
}

void RbWall::GetEndGroupBarPoints(PointList& out, const WallPiece& piece, const WallBarGroup& group,
                                  double inset, int side)
{
    const PieceCorners c = CornersOf(piece.lines);
    LineSegment first = ExtendSegment(c.a0, c.b0, -inset);
    LineSegment last = ExtendSegment(c.a1, c.b1, -inset);
    // Only the cross line on the side of the group is shifted by the inset. With a `count1` of 1
    // the other line is laid on it, so the whole group stands on one line across the wall.
    if (side == -1) {
        first = OffsetSegment(first.start, first.end, -inset);
        if (group.count1 == 1)
            last = first;
    } else {
        last = OffsetSegment(last.start, last.end, inset);
        if (group.count1 == 1)
            first = last;
    }
    const UcPoint a0 = first.start, b0 = first.end, a1 = last.start, b1 = last.end;
    // With both counts 1 the two cross lines coincide, so the point halfway from `b0` to `a1` is
    // the middle of that line.
    if (group.count4 * group.count1 == 1) {
        out.Add(GetMidPoint(b0, a1));
        return;
    }
    for (auto [from, to, n] : {std::tuple{b0, b1, group.count1}, std::tuple{a0, a1, group.count2}}) {
        if (group.count1 == 1)
            out.Add(from);
        else if (n > 1)
            AddRow(out, from, to, n, false);
    }
    const LineSegment startLine{a0, b0};
    const LineSegment farLine{a1, b1};
    // `count4` goes with the cross line shifted by the inset above and `count3` with the other, so
    // the two swap with `side`.
    const LineSegment& third = side == 1 ? startLine : farLine;
    const LineSegment& fourth = side == 1 ? farLine : startLine;
    if (group.count3 > 2)
        AddInnerDots(out, third.start, third.end, group.count3, false);
    if (group.count4 > 2)
        AddInnerDots(out, fourth.start, fourth.end, group.count4, false);
}

PointList RbWall::GetCrossingDots(const WallPiece& piece, double inset)
{
    PointList out;
    const WallJunction* junction = FindJunctionOfGroup(piece.group);
    if (!junction || !vertZones.FindByGroup(&junction->group) || junction->group.count1 <= 0)
        return out;
    const WallBarGroup& group = junction->group;
    GetGroupBarPoints(out, piece, group, inset == kHalfDiameter ? group.barSize.diameter / 2.0 : inset);
    return out;
}

PointList RbWall::GetEndGroupDots(const WallPiece& piece, double inset)
{
    PointList out;
    const WallBarGroup* group = piece.group;
    if (!group || !vertZones.FindByGroup(group) || group->count1 <= 0)
        return out;
    GetEndGroupBarPoints(out, piece, *group, inset == kHalfDiameter ? group->barSize.diameter / 2.0 : inset,
                         group == &endBarsStart ? -1 : 1);
    return out;
}

int RbWall::GetOpeningBarPreview(const WallOpeningBarRequest& request, UcPolySet& out) const
{
    out.Clear();
    const double left = request.start;
    const double right = request.end;
    const double low = request.bottom;
    const double high = request.bottom + request.height;
    const double cv = GetEndCover(0);
    // The tag travels in the z of the first point and tells the bars apart in the set: 0 and 1 for
    // top and bottom, 2 and 3 for left and right, 4 to 7 for the diagonals.
    const auto line = [&out](UcPoint a, const UcPoint& b, int tag) {
        a.z = tag;
        out.AddPolyline(PointList{a, b});
    };
    // A given length is measured from the bar's left end; otherwise the bar passes the far side by
    // the extension. An opening from 1000 to 2000 with an extension of 500 gives a bar from 500 to
    // 2500, and with a length of 1200 one from 500 to 1700.
    const auto across = [&](double from, double fixed) {
        return request.horzLength > 0 ? from + request.horzLength : fixed + request.horzExtension;
    };
    if (request.top)
        line({left - request.horzExtension, high + cv, 0},
             {across(left - request.horzExtension, right), high + cv, 0}, 0);
    if (request.bottomBar)
        line({left - request.horzExtension, low - cv, 0},
             {across(left - request.horzExtension, right), low - cv, 0}, 1);
    const auto down = [&](double x, int tag) {
        const double from = high + request.vertExtension;
        const double to = request.vertLength > 0 ? from - request.vertLength : low - request.vertExtension;
        line({x, from, 0}, {x, to, 0}, tag);
    };
    if (request.left)
        down(left - cv, 2);
    if (request.right)
        down(right + cv, 3);
    const double d = request.diagonalLength * kHalfDiagonal;
    const auto diagonal = [&](const UcPoint& p, const UcPoint& q, double shift, int tag) {
        const LineSegment moved = OffsetSegment(p, q, shift);
        line(moved.start, moved.end, tag);
    };
    // Each diagonal is drawn from left to right, which puts the opening below the two upper bars
    // and above the two lower ones; hence the opposite signs of the shift.
    if (request.upperDiagonals) {
        diagonal({left - d, high - d, 0}, {left + d, high + d, 0}, cv, 4);
        diagonal({right - d, high + d, 0}, {right + d, high - d, 0}, cv, 5);
    }
    if (request.lowerDiagonals) {
        diagonal({left - d, low + d, 0}, {left + d, low - d, 0}, -cv, 6);
        diagonal({right - d, low - d, 0}, {right + d, low + d, 0}, -cv, 7);
    }
    return out.GetCount();
}

// Junctions met by other walls.

WallJunction* RbWall::FindJunctionAtPoint(const UcPoint& p, double tolerance)
{
    std::vector<int> types;
    const WallPieceList pieces = GetCrossingPieces(types, 0, -999);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // The junction's corner, or any point of it: the walls that meet there measure it from their own
        // faces and paths.
        const UcDblLine& lines = pieces[i].lines;
        if (types[i] == 0 &&
            (IsSamePoint(lines.first.start, p, tolerance) || lines.ContainsPoint(p, tolerance)))
            return pieces[i].junction;
    }
    return nullptr;
}

WallJunction* RbWall::FindJunctionAtZoneStart(const WallBarZone& zone)
{
    return FindJunctionAtStation(GetVertZoneRange(zone).first);
}

WallJunction* RbWall::FindJunctionAtZoneEnd(const WallBarZone& zone)
{
    return FindJunctionAtStation(GetVertZoneRange(zone).second);
}

// The junction is matched by address: null or a junction of another wall gives an empty result,
// which ShareJunctionBars relies on when a group has no junction.
std::optional<UcDblLine> RbWall::GetJunctionLinesOf(const WallJunction* junction, int mode)
{
    for (int i = 0; i < junctions.GetCount(); ++i) {
        if (&junctions[i] == junction)
            return GetJunctionLines(i, mode);
    }
    return {};
}

bool RbWall::CopyJunctionEnds(const WallBarGroup& group, RbWall& other, WallBarGroup& otherGroup)
{
    const WallJunction* own = FindJunctionOfGroup(&group);
    const WallJunction* theirs = other.FindJunctionOfGroup(&otherGroup);
    if (!own || !theirs)
        return false;
    const UcDblLine s1 = GetJunctionStrip(*own);
    const UcDblLine s2 = other.GetJunctionStrip(*theirs);
    // The turn and the resizing have to come before the dots are paired, since the other group's
    // dots are laid out from its new counts and then index its `ends`.
    if (WallBarGroup::TurnCountsToward(group, s1, {s2.first.start, s2.first.end}, otherGroup))
        ResizeGroupEnds(otherGroup);
    PointList mine;
    PointList others;
    GetGroupBarPoints(mine, WallPiece{s1}, group, 0);
    other.GetGroupBarPoints(others, WallPiece{s2}, otherGroup, 0);
    // Bars are paired by place, not by index, as the two walls may number the same bars
    // differently. A dot without a partner within the tolerance leaves the other group's end as it
    // is.
    for (int i = 0; i < mine.GetCount() && i < group.ends.GetCount(); ++i) {
        const std::optional<int> at = FindPointInList(others, mine[i], kSameDot);
        if (at && otherGroup.ends.IsValidIndex(*at))
            otherGroup.ends[*at] = group.ends[i];
    }
    return true;
}

void RbWall::ShareJunctionBars(const WallEditContext& context)
{
    if (wallPath.IsEmpty())
        BuildWallPath(wallPath);
    const UcArrayTemplate<RbWall*> neighbours = FindNeighbourRbWalls(context);
    for (const WallBarZone& zone : vertZones) {
        if (!zone.group || zone.group->GetBarNumber() <= 0 || zone.IsKind(WallBarKind::Dowel))
            continue;
        const WallJunction* junction = FindJunctionOfGroup(zone.group);
        const std::optional<UcDblLine> lines = GetJunctionLinesOf(junction, 100);
        if (!lines)
            continue;
        const UcPoint at = GetPathPoint(wallPath, lines->first.start.x);
        for (RbWall* other : neighbours) {
            WallJunction* met = other->FindJunctionAtPoint(at, 2);
            if (!met)
                continue;
            // The diameter is passed on even if the ends can't be copied; the grade of the other
            // group stays.
            met->group.barSize.diameter = zone.group->barSize.diameter;
            CopyJunctionEnds(*zone.group, *other, met->group);
        }
    }
}

bool AnyWallHasOpenings(std::span<RbObject* const> objects)
{
    for (RbObject* object : objects) {
        // Null entries and objects of another type both fail the cast and are passed over.
        const auto* wall = dynamic_cast<const RbWall*>(object);
        if (wall && std::ranges::any_of(wall->junctions, [](const WallJunction& j) { return j.IsOpening(); }))
            return true;
    }
    return false;
}

} // namespace kestrane
