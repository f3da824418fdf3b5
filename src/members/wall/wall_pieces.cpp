// The wall in plan cut into pieces at its count-bar groups and junctions, trimmed by covers and allowances:
// the pieces of the ordinary bars, of the end groups, of the crossings and of the openings.

#include "base/exception.h"
#include "geometry/path.h"
#include "geometry/poly_set.h"
#include "geometry/polygon.h"
#include "geometry/rounding.h"
#include "members/wall/rb_wall.h"
#include "members/wall/wall_path.h"
#include "model/floor_object.h"

#include <algorithm>

namespace kestrane {

namespace {

/// What a count-bar span or a junction leaves of a piece is kept when longer than this.
constexpr double kCountBarRemnant = 150;
constexpr double kJunctionRemnant = 50;
/// A junction within this of a wall end lies at the end.
constexpr double kAtWallEnd = 1;
/// The end of a piece lies at a wall end within this.
constexpr double kPieceEndReach = 2;
constexpr double kPresentTolerance = 2;
/// A point within this of a count-bar outline lies on it.
constexpr double kCountBarReach = 10;
/// A count-bar group this near a piece's end stops it.
constexpr double kCountBarAtPieceEnd = 1;
// Stands for no offset given: GetCrossingPieces then skips its test for the crossing wall, and
// TrimJunctionLines takes 0 instead.
constexpr double kUnsetOffset = -999;

// Which junctions cut the wall, passed about as a plain int. GetPlanBarLine passes a literal 0 for
// AllButWindows, so the numbers must keep their meaning. AllButWindows is also the one mode in
// which count-bar spans are cut out and put back as pieces of their own.
enum PieceMode : int {
    AllButWindows = 0,
    DoorsOnly = 1,
    AllButJoints = 2,
    Inner = 3,
    AllButOpenings = 4,
};

bool IsCutBy(const WallJunction& junction, int mode, double length)
{
    switch (mode) {
    case AllButWindows:
        return junction.type != WallJunctionType::Window;
    case DoorsOnly:
        return junction.type == WallJunctionType::Door;
    case AllButJoints:
        return junction.type != WallJunctionType::MemberJoint;
    case Inner:
        // A junction that touches a wall end does not cut. With a length of 5000, those from 0 to
        // 200 and from 4800 to 5000 are passed over, while one from 2000 to 2200 cuts.
        return junction.start >= kAtWallEnd && std::abs(junction.end - length) > kAtWallEnd;
    case AllButOpenings:
        return !junction.IsOpening();
    default:
        return true;
    }
}

// Replaces each piece that the region cuts by the parts before and after it, which keep its group
// and junction. An uncut piece stays whatever its length, since the remnant test applies to cut
// parts only. A region from 400 to 900 on a piece 1000 long leaves 400 and 100: a remnant of 150
// drops the second part, one of 50 keeps both.
void CutPieces(WallPieceList& pieces, const PointList& region, double remnant)
{
    WallPieceList out;
    for (const WallPiece& piece : pieces) {
        const std::optional<DblLineCut> cut = piece.lines.CutByRegionAlongCentre(region);
        if (!cut) {
            out.push_back(piece);
            continue;
        }
        for (const UcDblLine* part : {&cut->before, &cut->after}) {
            if (part->first.GetLength() > remnant)
                out.push_back({*part, piece.group, piece.junction});
        }
    }
    pieces = std::move(out);
}

} // namespace

double RbWall::GetPieceStation(const WallPiece& piece, CurveEnd end) const
{
    const UcCurve centre = piece.lines.GetCenterCurve();
    return GetPathStation(wallPath, end == CurveEnd::Start ? centre.start : centre.end);
}

// Cuts the members' double lines first at the count-bar spans, in mode AllButWindows, and then at
// the junctions the mode selects. The spans are put back last so that no junction can divide them.
// The result need not run in order along the wall.
WallPieceList RbWall::GetPiecesBetweenJunctions(int mode, bool withCovers)
{
    WallPieceList pieces;
    for (const UcDblLine& lines : GetMemberDblLines(withCovers ? 1 : 0))
        pieces.push_back({lines});
    if (pieces.empty())
        return pieces;
    const auto spans = [this] {
        std::vector<UcDblLine> out;
        for (const CountBarGroup* group : ownCountBarGroups) {
            if (group->owner)
                out.push_back(group->owner->GetCountBarSpan(*group));
        }
        return out;
    };
    if (mode == AllButWindows) {
        for (const UcDblLine& span : spans())
            CutPieces(pieces, span.GetOutlinePoints(), kCountBarRemnant);
    }
    const double length = GetChainLength();
    for (const WallJunction& junction : junctions) {
        if (!IsCutBy(junction, mode, length))
            continue;
        const UcDblLine range =
            ClipFaces(wallLines, junction.start, junction.end, junction.start0, junction.end0);
        CutPieces(pieces, range.GetOutlinePoints(), kJunctionRemnant);
    }
    if (mode == AllButWindows) {
        for (UcDblLine span : spans()) {
            if (withCovers)
                OffsetByCovers(span);
            // Searched afresh for each span because an insertion invalidates earlier iterators.
            // When no piece starts where the span starts, `at` is the end of the list and the span
            // is appended, so a caller that needs the order along the wall has to sort, as
            // GetPlanBarLine does.
            const auto at = std::ranges::find_if(pieces, [&span](const WallPiece& piece) {
                return IsSamePoint(piece.lines.first.start, span.first.start);
            });
            pieces.insert(at, WallPiece{span});
        }
    }
    return pieces;
}

// The order of the tests decides: a count-bar group at the end gives null, then a junction gives
// its own group, and only then can an end group of the wall answer. On a wall 5000 long the start
// group needs a station of at most 2, the end group one of at least 4998.
WallBarGroup* RbWall::GetGroupAtPieceEnd(const WallPiece& piece, int side)
{
    const double station = GetPieceStation(piece, side == -1 ? CurveEnd::Start : CurveEnd::End);
    // A piece that stops at a count-bar group ends on none.
    if (FindCountBarGroupAtStation(station, kCountBarAtPieceEnd))
        return nullptr;
    if (WallJunction* junction = FindJunctionAtStation(station))
        return &junction->group;
    // An end group counts only while it has bars.
    if (side == -1 && station <= kPieceEndReach && endBarsStart.count1 > 0)
        return &endBarsStart;
    if (side != -1 && station >= GetChainLength() - kPieceEndReach && endBarsEnd.count1 > 0)
        return &endBarsEnd;
    return nullptr;
}

// Side -1 tests the start of the centre curve, 1 its end and any other value its middle, which
// tells whether the piece itself lies on a count-bar group.
const CountBarGroup* RbWall::FindCountBarAt(const UcDblLine& piece, int side) const
{
    const UcCurve centre = piece.GetCenterCurve();
    return FindCountBarGroupAtPoint(side == -1 ? centre.start : side == 1 ? centre.end : centre.GetMidPoint(),
                                    kCountBarReach);
}

// Own groups are searched before crossing ones, and the first outline with the point inside or on
// it wins.
const CountBarGroup* RbWall::FindCountBarGroupAtPoint(const UcPoint& p, double tolerance) const
{
    for (const UcArrayTemplate<CountBarGroup*>* groups : {&ownCountBarGroups, &crossCountBarGroups}) {
        for (const CountBarGroup* group : *groups) {
            if (!group->owner)
                continue;
            try {
                if (TestPointInPolygon(p, group->owner->GetCountBarOutline(*group), tolerance) !=
                    PointLocation::Outside)
                    return group;
            } catch (const UcException&) {
                // A group whose outline cannot be made is passed over.
            }
        }
    }
    return nullptr;
}

const CountBarGroup* RbWall::FindCountBarGroupAtStation(double station, double tolerance) const
{
    return wallPath.GetCount() < 2 ? nullptr
                                   : FindCountBarGroupAtPoint(GetPathPoint(wallPath, station), tolerance);
}

// Null unless the group's owner is one of this wall's own members. The middle of the group's span
// becomes a station, and the first matching zone that contains it is returned. Both bounds are
// inclusive, so at a station shared by two zones the earlier one in vertZones wins.
WallBarZone* RbWall::FindCountZoneOfGroup(const CountBarGroup& group)
{
    const QoWall* wall = group.owner;
    if (!wall || std::ranges::find(GetTypedMembers(), wall) == GetTypedMembers().end() || wallPath.GetCount() < 2)
        return nullptr;
    const double station = GetPathStation(wallPath, wall->GetCountBarSpan(group).GetMidPoint());
    for (WallBarZone& zone : vertZones) {
        if (zone.face == 1 && zone.GetCategory() == 0 && zone.IsKind(WallBarKind::Counted) &&
            zone.start <= station && station <= zone.end)
            return &zone;
    }
    return nullptr;
}

// Moves both ends of each piece, a negative distance shortening it. With a cover of 25, an end
// without a group moves by -25, one at a junction's group 400 wide by -425, and one at a count-bar
// group stays put. The wall's own end group costs only the cover when its width is not zero.
WallPieceList RbWall::GetWallPieces()
{
    WallPieceList pieces = GetPieces(AllButWindows);
    const int startCover = GetEndCover(-1);
    const int endCover = GetEndCover(1);
    // How far an end moves: beyond a group that takes room, or into a junction by its allowance.
    const auto trim = [&](WallBarGroup* group, const UcDblLine& lines, int side) -> double {
        const int cover = side == -1 ? startCover : endCover;
        WallBarGroup* endGroup = side == -1 ? &endBarsStart : &endBarsEnd;
        if (!group)
            return FindCountBarAt(lines, side) ? 0 : -cover;
        if (group->zoneWidth == 0) {
            const WallJunction* junction = FindJunctionOfGroup(group);
            return junction ? (side == -1 ? junction->allowAfter : junction->allowBefore) : 0;
        }
        if (group == endGroup)
            return -cover;
        return group->zoneWidth <= 0 ? 0 : -group->zoneWidth - cover;
    };
    for (WallPiece& piece : pieces) {
        if (FindCountBarAt(piece.lines, 0))
            continue;
        // Both distances are found before the piece changes, because the searches behind them read
        // its current ends.
        const double c = trim(GetGroupAtPieceEnd(piece, -1), piece.lines, -1);
        const double d = trim(GetGroupAtPieceEnd(piece, 1), piece.lines, 1);
        piece.lines.ExtendFaces(c, d);
    }
    return pieces;
}

// Cuts a strip as wide as the group out of the piece beside it; one piece can give two strips or
// none. On a wall 5000 long with factor 1, covers of 30 and end groups 400 wide, the strips run
// from 30 to 430 and from 4570 to 4970. Factor 0 drops these insets and asks for pieces without
// covers.
WallPieceList RbWall::GetEndPieces(int sideFactor)
{
    WallPieceList out;
    const WallPieceList pieces = GetPiecesBetweenJunctions(AllButWindows, sideFactor != 0);
    const double startInset = sideFactor * GetEndCover(-1);
    const double endInset = sideFactor * GetEndCover(1);
    for (const WallPiece& piece : pieces) {
        // An end group lies at the wall's end; a junction's group at the piece's end beside it.
        if (WallBarGroup* group = GetGroupAtPieceEnd(piece, -1); group && group->zoneWidth > 0) {
            const double from =
                (group == &endBarsStart ? 0 : GetPieceStation(piece, CurveEnd::Start)) + startInset;
            out.push_back({ClipAtStations(piece.lines, from, from + group->zoneWidth), group,
                           FindJunctionOfGroup(group)});
        }
        if (WallBarGroup* group = GetGroupAtPieceEnd(piece, 1); group && group->zoneWidth > 0) {
            const double to = (group == &endBarsEnd ? RoundToInt(GetChainLength())
                                                    : GetPieceStation(piece, CurveEnd::End)) -
                              endInset;
            out.push_back(
                {ClipAtStations(piece.lines, to - group->zoneWidth, to), group, FindJunctionOfGroup(group)});
        }
    }
    return out;
}

// Both ends normally take the junction's allowances. In a basement exterior wall the counts
// decide: with count1 and count2 below 2 the piece stays as it is; with count4 at 2 or more the
// start takes allowBefore and the end x; otherwise the end takes allowAfter, and the start takes x
// if count3 is at least 2, else allowBefore.
void RbWall::TrimJunctionLines(UcDblLine& piece, const WallJunction& junction, double x)
{
    double s = -junction.allowBefore;
    double e = -junction.allowAfter;
    if (IsBasementExteriorWall()) {
        const WallBarGroup& group = junction.group;
        if (group.count1 < 2 && group.count2 < 2)
            return;
        s = x == kUnsetOffset ? 0 : x;
        e = s;
        if (group.count4 < 2) {
            e = -junction.allowAfter;
            if (group.count3 < 2)
                s = -junction.allowBefore;
        } else {
            s = -junction.allowBefore;
        }
    }
    piece.ExtendFaces(s, e);
}

// Looks for the crossing wall by id on the floor, then by id among the context's members, and last
// by position, where the middle of the junction must lie in the faces of a neighbour's wall.
// Without members in the context only the floor can give a true answer.
bool RbWall::IsJunctionWallPresent(WallJunction& junction, const WallEditContext& context)
{
    const QoWall* first = GetFirstWall();
    const FloorObject* floor = first ? first->GetFloorObject() : nullptr;
    if (floor && floor->FindMember(junction.crossWallId))
        return true;
    if (!context.members || context.members->empty())
        return false;
    if (std::ranges::any_of(*context.members, [&junction](const QoObject* m) {
            return m && m->GetId() == junction.crossWallId;
        }))
        return true;
    const UcPoint middle =
        ClipFaces(wallLines, junction.start, junction.end, junction.start0, junction.end0).GetMidPoint();
    for (const RbWall* other : FindNeighbourRbWalls(context)) {
        for (const QoWall* wall : other->GetTypedMembers()) {
            if (wall->faces.ContainsPoint(middle, kPresentTolerance)) {
                // The junction is changed by this test: it takes over the id of the wall found at
                // its place.
                junction.crossWallId = wall->GetId();
                return true;
            }
        }
    }
    return false;
}

// `types` gains one entry per returned piece, and the skips come before both additions to keep the
// two in step. A mode divisible by 100 gives the plain faces, so 100 acts as 0 and 101 as 1. The
// offset does two jobs: unless unset it turns on the test for the crossing wall, and it is the x
// of TrimJunctionLines.
WallPieceList RbWall::GetCrossingPieces(std::vector<int>& types, int mode, double offset,
                                        const WallEditContext& context)
{
    WallPieceList out;
    for (WallJunction& junction : junctions) {
        if (junction.IsOpening())
            continue;
        if (!junction.crossWallId.IsNone() && offset != kUnsetOffset &&
            !IsJunctionWallPresent(junction, context))
            continue;
        UcDblLine piece = ClipFaces(wallLines, junction.start, junction.end, junction.start0, junction.end0);
        if (mode % 100 != 0) {
            OffsetByCovers(piece);
            TrimJunctionLines(piece, junction, offset);
        }
        if (FindCountBarAt(piece, 0))
            continue;
        out.push_back({piece, &junction.group, &junction});
        types.push_back(static_cast<int>(junction.type));
    }
    return out;
}

WallPieceList RbWall::GetOpeningPieces(int which, bool straight)
{
    WallPieceList out;
    for (WallJunction* opening : SelectCrossJunctions(which)) {
        UcDblLine piece = straight ? GetJunctionElevation(*opening)
                                   : ClipAtStations(wallLines, opening->start, opening->end);
        // These z values are the levels of the opening, not heights of the two faces:
        // GetOpeningQuads takes junctionParam2 as the top and junctionParam1 as the bottom.
        piece.first.start.z = piece.first.end.z = opening->junctionParam2;
        piece.second.start.z = piece.second.end.z = opening->junctionParam1;
        out.push_back({piece, &opening->group, opening});
    }
    return out;
}

int RbWall::GetOpeningQuads(const UcPoint& base, UcPolySet& out)
{
    int count = 0;
    for (const WallJunction* opening : SelectCrossJunctions(-1)) {
        const double left = base.x + opening->start;
        const double right = base.x + opening->end;
        const double low = base.y + opening->junctionParam1;
        const double high = base.y + opening->junctionParam2;
        out.AddQuad({left, low, 0}, {right, low, 0}, {right, high, 0}, {left, high, 0});
        ++count;
    }
    return count;
}

// Changes the pieces in place and appends two trims for each, start then end. If `trims` was empty
// on entry, piece i has its own at 2i and 2i + 1.
int RbWall::GetBarLinePieces(WallPieceList& pieces, std::vector<double>& trims)
{
    for (WallPiece& piece : pieces) {
        const auto trim = [&](int side) -> double {
            const WallBarGroup* group = GetGroupAtPieceEnd(piece, side);
            if (group && group->zoneWidth == 0) {
                const WallJunction* junction = FindJunctionOfGroup(group);
                return junction ? -(side == -1 ? junction->allowBefore : junction->allowAfter) : 0;
            }
            return -GetEndCover(side);
        };
        // Both trims must be known before the faces move, since the group is found from the
        // stations of the piece's ends.
        const double a = trim(-1);
        const double c = trim(1);
        piece.lines.ExtendFaces(a, c);
        OffsetByCovers(piece.lines);
        trims.push_back(a);
        trims.push_back(c);
    }
    return static_cast<int>(pieces.size());
}

UcCurve RbWall::GetFaceBarLine(double from, double to, bool otherSide, int line)
{
    auto [points, bulges] = SplitPathBulges(wallPath);
    ExtractPolylinePart(points, bulges, from, to);
    const bool straight = std::ranges::all_of(bulges, [](double b) { return b == 0; });
    // The test for points keeps GetFirst and GetLast from being called on an empty list.
    UcCurve curve = straight && !points.IsEmpty() ? UcCurve(points.GetFirst(), points.GetLast())
                                                  : UcCurve::Polyline(points, bulges);
    const UcDblLine& pair = line != 0 ? barLines : wallLines;
    const double half = pair.GetWidth() / 2;
    curve.Offset(otherSide ? -half : half);
    return curve;
}

// Openings do not divide the outlines, as the pieces are cut at the other junctions only.
// GetPieceOutline receives the last digit of the mode, so 12 acts as 2.
int RbWall::GetTierOutlines(const UcPoint& base, int tier, int mode, UcPolySet& out)
{
    int count = 0;
    for (const WallPiece& piece : GetPieces(AllButOpenings)) {
        const double from = GetPieceStation(piece, CurveEnd::Start);
        const double to = GetPieceStation(piece, CurveEnd::End);
        out.AddPolyline(GetPieceOutline(mode % 10, tier, base, from, to));
        ++count;
    }
    return count;
}

} // namespace kestrane
