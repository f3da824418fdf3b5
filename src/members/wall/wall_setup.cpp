// A wall rebar object set up from its chain of walls: the joints and crossings become junctions, the end
// groups get their bars, and the level lines and tiers start over.

#include "geometry/angles.h"
#include "geometry/box_grid.h"
#include "geometry/extents.h"
#include "geometry/rounding.h"
#include "members/column/qo_column.h"
#include "members/wall/rb_wall.h"
#include "members/wall/wall_chains.h"
#include "members/wall/wall_list_queries.h"
#include "model/floor_object.h"
#include "model/refresh_pass.h"
#include "schedule/member_schedules.h"
#include "settings/std_settings_db.h"

#include <cmath>
#include <numbers>

namespace kestrane {

namespace {

// Distance within which ends, columns and crossing walls count as touching.
constexpr double kEndTolerance = 1;
// Tighter than the end tolerance, as it decides whether two lines are the same one, not whether
// they meet.
constexpr double kSameCurve = 0.1;
// The crossing wall's face is lengthened by this much before its start is tested, so that the
// start lies well off the chain's line and its side can be told.
constexpr double kAllowanceReach = 1000;
/// A crossing within this of a right angle keeps its allowance.
constexpr double kSkewAngle = 3 * kDegree;
/// Wall option 14 asks for this many bars per face beside a free end, in a zone of `kEndZoneWidth`.
constexpr int kEndBarsBySpacing = 2;
constexpr int kEndZoneWidth = 100;
/// Wall option 8: 0 the larger vertical bar, 1 one size up, else a diameter.
constexpr int kCrossBarUp = 1;
constexpr int kCrossBarSame = 0;

int LayerCount(bool single)
{
    return single ? 1 : 2;
}

// Both the kind and the real type must fit, which is what lets WallsOf use a static cast.
bool IsWall(const QoObject* member)
{
    return member && member->GetKind() == MemberKind::Wall && dynamic_cast<const QoWall*>(member);
}

// The first column in list order wins. Entries that are not columns are passed over.
const QoColumn* FindColumnAt(const MemberList& columns, const UcPoint& p)
{
    for (const QoObject* member : columns) {
        const auto* column = dynamic_cast<const QoColumn*>(member);
        if (column && column->ContainsPoint(p, kEndTolerance) != 0)
            return column;
    }
    return nullptr;
}

} // namespace

namespace {

// The boxes keep the order of the walls, so a number found in the index is also the wall's place
// in the array.
std::vector<Extents> WallBoxes(const QoWallPtrArray& walls)
{
    std::vector<Extents> boxes;
    boxes.reserve(static_cast<std::size_t>(walls.GetCount()));
    for (const QoWall* wall : walls)
        boxes.push_back(wall->GetExtents());
    return boxes;
}

} // namespace

QoWallPtrArray WallsOf(MemberSpan members)
{
    QoWallPtrArray walls;
    for (QoObject* member : members) {
        if (IsWall(member))
            walls.Add(static_cast<QoWall*>(member));
    }
    return walls;
}

// index_ is built from walls_, so walls_ has to stay declared ahead of it in the class.
WallBoxIndex::WallBoxIndex(MemberSpan members) : walls_(WallsOf(members)), index_(WallBoxes(walls_)) {}

// During a refresh pass the index is shared and local stays untouched; otherwise it is built in
// local. The reference may therefore point into the caller's optional, which must outlive its use.
const WallBoxIndex& GetFloorWallIndex(const FloorObject& floor, std::optional<WallBoxIndex>& local)
{
    if (RefreshPass* pass = RefreshPass::Current())
        return pass->Shared<WallBoxIndex>(floor, [&floor] { return WallBoxIndex(floor.GetMembers()); });
    return local.emplace(floor.GetMembers());
}

// Compares boxes, not outlines: a wall returned here may still miss the chain, and the caller has
// to test the real faces.
QoWallPtrArray WallBoxIndex::FindNear(const Extents& box, double tolerance) const
{
    std::vector<int> found;
    index_.FindOverlapping(box, tolerance, found);
    QoWallPtrArray near;
    for (const int i : found)
        near.Add(walls_[i]);
    return near;
}

// Steps depend on their order: members, then the schedule, then the path, the junctions on it, and
// last the zones laid between them. A false return can come after the members have been replaced,
// so the object is then not fit for use.
bool RbWall::SetupFromMembers(const MemberGroup& chain, MemberList* leftOver, const WallEditContext& context)
{
    if (leftOver)
        leftOver->RemoveAll();
    QoWallPtrArray walls;
    for (QoObject* member : chain.members) {
        if (auto* wall = dynamic_cast<QoWall*>(member))
            walls.Add(wall);
    }
    if (walls.IsEmpty())
        return false;
    // The walls join one after another; those from the first that does not join make a chain of their own.
    UcDblLine chainLine = walls[0]->faces;
    UcDblLineArray joints;
    ClearMembers();
    AddMember(walls[0]);
    for (int i = 1; i < walls.GetCount(); ++i) {
        // A join yields the two curves of the joint. They are kept until the path exists, as the
        // junctions are made after it.
        const std::optional<std::array<UcCurve, 2>> gap = chainLine.Join(walls[i]->faces);
        if (!gap) {
            // Everything from the first failure goes over, even walls that would join later. If
            // wall 3 of 0 to 4 fails, the object keeps 0 to 2 and leftOver gets 3 and 4. Without a
            // leftOver list the rest is dropped.
            for (int k = i; k < walls.GetCount() && leftOver; ++k)
                leftOver->Add(walls[k]);
            break;
        }
        joints.Add({(*gap)[0], (*gap)[1]});
        AddMember(walls[i]);
    }
    const QoWall& first = *walls[0];
    // The first wall's name and floor choose the schedule entry for the whole chain.
    if (!LoadScheduleType(first.GetName(), first.GetFloor()) || (!scheduleRebar && !balconyType))
        return false;
    // These walls get no crossing junctions and no end groups, and their part types are set from
    // their heights further down.
    const bool special = IsBalcony() || IsWallType9();
    if (!special && scheduleRebar) {
        vertFacesSame = scheduleRebar->IsVertUniform() ? 1 : 0;
        horzFacesSame = scheduleRebar->IsHorzUniform() ? 1 : 0;
    }
    if (IsBasementExteriorWall())
        sameBothFaces = 0;
    wallLines = chainLine;
    ResetLapLengths();
    junctions.RemoveAll();
    // The path and the search for neighbours both run along the members' centre as they stand.
    const std::optional<UcCurve> centre = GetChainCentreCurve();
    // Without a path there is nothing to place joints on, so they are left out and the setup goes
    // on.
    if (BuildWallPath(centre, wallPath)) {
        for (const UcDblLine& joint : joints) {
            WallJunction& junction = junctions[MakeJunction(joint, 0, 0, false)];
            junction.type = WallJunctionType::MemberJoint;
            // A joint inside the chain keeps the cover of face 0 on both sides, unlike a crossing,
            // whose sides may differ.
            junction.allowBefore = junction.allowAfter = GetFaceCover(0);
        }
    }
    if (!special) {
        const QoWallPtrArray neighbours = FindNeighbourWalls(centre, context);
        CollectCountBarGroups(chainLine, neighbours);
        for (QoWall* neighbour : neighbours)
            AddCrossingJunction(chainLine, *neighbour);
    }
    // The first related list holds the columns the chain reaches; the caller has to fill it
    // beforehand.
    const MemberList& columns = chain.related[0];
    // The empty test has to come first, as an empty path has no first or last point.
    const bool columnAtStart = !wallPath.IsEmpty() && FindColumnAt(columns, wallPath.GetFirst());
    const bool columnAtEnd = !wallPath.IsEmpty() && FindColumnAt(columns, wallPath.GetLast());
    if (!special && !IsBasementExteriorWall())
        InitEndGroups(columnAtStart, columnAtEnd);
    const double length = GetPathLength(wallPath);
    // The first line's mark lies below the storey's top by the deeper of beam and slab: 600 and
    // 150 give -600.
    levelMarks[0].Reset(length, special ? 0 : -std::max(upperBeamDepth, upperSlabThickness));
    for (int list = 1; list < kLevelLines; ++list) {
        // A length equal to the marker value kLastStation is not taken as a station if an earlier
        // mark exists; the last mark's station is kept then.
        const double at = length == LevelMarkList::kLastStation && !levelMarks[list].IsEmpty()
                              ? levelMarks[list].GetLast().station
                              : length;
        levelMarks[list] = {LevelMark{at, 0, 0}};
    }
    SplitTiers(1);
    // Overrides what the schedule set above: the two faces of a basement exterior wall are handled
    // apart.
    if (IsBasementExteriorWall())
        vertFacesSame = horzFacesSame = sameBothFaces = 0;
    // A balcony or lintel wall takes its part types from its heights before its bars are laid.
    if (special)
        ResetBalconyParts();
    RebuildZones(-1, context);
    ResetSupportBars(-1, -1);
    // Has to follow RebuildZones, since it changes the horizontal zones made there.
    if ((columnAtStart || columnAtEnd) && !horzZones.IsEmpty())
        AnchorHorzBarsInColumns(columnAtStart, columnAtEnd);
    return true;
}

// Fills both end groups from one settings bar. A missing settings table or schedule leaves the
// groups as they were.
void RbWall::InitEndGroups(bool columnAtStart, bool columnAtEnd)
{
    const StdSettingsDB* settings = GetSettings();
    if (!settings || !scheduleRebar)
        return;
    UcBarSize bar = settings->GetWallEndBarSize(GetVertBar(1));
    settings->AssignSteelGrade(bar, MemberKind::Wall, GetFloor());
    // A wall whose bars are placed by count gets no extra end bars, whatever the option says.
    const int bars = IsCountPlaced() > 0 ? 0 : settings->Get(WallOption::WallEndBarCount);
    const int layers = LayerCount(IsSingleLayer());
    for (auto [group, column] :
         {std::pair{&endBarsStart, columnAtStart}, std::pair{&endBarsEnd, columnAtEnd}}) {
        // The width of 100 applies to option value 2 at an end without a column; other cases take
        // 1.
        group->zoneWidth = bars == kEndBarsBySpacing && !column ? kEndZoneWidth : 1;
        // A value of 2 or 3 is used as it is and 1 gives 1. A value of 0 gives 1 here too, but is
        // cleared below along with the ends held by a column.
        group->count1 = group->count2 = bars >= kEndBarsBySpacing ? bars : 1;
        group->count3 = group->count4 = layers;
        group->barSize = bar;
        // A column holds the end, or the option wants no end bars.
        if (bars == 0 || column)
            group->count1 = group->count2 = 0;
    }
}

// param1 packs two end codes, the start in the tens and the end in the units. Anchoring an end
// clears its digit and sets its extension to the development length.
void RbWall::AnchorHorzBarsInColumns(bool columnAtStart, bool columnAtEnd)
{
    const StdSettingsDB* settings = GetSettings();
    if (!settings)
        return;
    const int anchorage = settings->GetBarDevLength(MemberKind::Wall, GetHorzBar(1), GetFck());
    for (WallBarZone& zone : horzZones) {
        if (columnAtStart) {
            // Keeps the units: 12 becomes 2. The lower bound turns a negative param1 into 0.
            zone.param1 = std::max(zone.param1 % 10, 0);
            zone.extStart = anchorage;
        }
        if (columnAtEnd) {
            // Keeps the tens: 12 becomes 10. With columns at both ends the value passes through 2
            // and ends at 0.
            zone.param1 = std::max(zone.param1 / 10, 0) * 10;
            zone.extEnd = anchorage;
        }
    }
}

bool RbWall::CreateFromTemplate(const RbWall& tpl, const MemberGroup& chain, MemberList* leftOver,
                                const WallEditContext& context)
{
    QoWallPtrArray walls;
    for (QoObject* member : chain.members) {
        if (auto* wall = dynamic_cast<QoWall*>(member))
            walls.Add(wall);
    }
    if (walls.IsEmpty())
        return false;
    const int fck = walls[0]->GetFck();
    const bool basement = walls[0]->IsBasementExteriorWall();
    // One object has one concrete strength and is either a basement exterior wall or not. This is
    // tested on all walls before the object is changed.
    for (const QoWall* wall : walls) {
        if (wall->GetFck() != fck || wall->IsBasementExteriorWall() != basement)
            return false;
    }
    SetFloorClass(tpl.GetFloorClass());
    spliceReset = tpl.spliceReset;
    const QoWall& first = *walls[0];
    if (IsOnFoundation()) {
        // A bottom level of 0 counts as not given, so the template's height is used even when it
        // asks for the member's own.
        footingHeight = first.GetBottomLevel() != 0 && tpl.useMemberFootingHeight ? first.GetBottomLevel()
                                                                                  : tpl.footingHeight;
    } else {
        storeyHeight = first.GetBottomLevel() != 0 && tpl.useMemberStoreyHeight
                           ? first.GetMemberStoreyHeight()
                           : tpl.storeyHeight;
        // These have to be in place before SetupFromMembers, which sets the first level line from
        // the deeper of the two.
        upperBeamDepth = tpl.upperBeamDepth;
        upperSlabThickness = tpl.upperSlabThickness;
    }
    ClearMembers();
    if (!SetupFromMembers(chain, leftOver, context))
        return false;
    // The template's face-1 splice, as the wall page sets it.
    constexpr int kSpliceRow = 16;
    // Done after the setup, which resets the lap lengths and rebuilds the zones. The gas weld goes
    // in as 4, other non-zero codes as 1, and a template without a splice passes on just its reset
    // flag.
    if (!tpl.IsSpecialWall() && tpl.spliceCode1 == kGasWeldSplice)
        SetPropertyText(kSpliceRow, QStringLiteral("4"));
    else if (!tpl.IsSpecialWall() && tpl.spliceCode1 != 0)
        SetPropertyText(kSpliceRow, QStringLiteral("1"));
    else if (tpl.spliceReset != 0)
        spliceReset = 1;
    return true;
}

// Adds a junction where another wall meets the chain, and records that wall as the start or end
// wall if it meets an end.
void RbWall::AddCrossingJunction(const UcDblLine& chainLine, QoWall& other)
{
    // Lengthened by 1 at both ends, so that a wall which stops right at the chain's face still
    // crosses it.
    UcDblLine longer = other.faces;
    longer.ExtendFaces(kEndTolerance, kEndTolerance);
    const std::optional<UcDblLine> crossing = chainLine.GetJunction(longer, kEndTolerance);
    if (!crossing)
        return;
    const auto same = [](const UcDblLine& a, const UcDblLine& b) {
        // The two lines may come in either order, since the walls can be drawn from either side.
        return (a.first.IsSameCurve(b.first, kSameCurve) && a.second.IsSameCurve(b.second, kSameCurve)) ||
               (a.first.IsSameCurve(b.second, kSameCurve) && a.second.IsSameCurve(b.first, kSameCurve));
    };
    // Two walls meeting the chain at the same place from opposite sides would give the same lines;
    // the first one keeps the junction.
    for (int i = 0; i < junctions.GetCount(); ++i) {
        if (const std::optional<UcDblLine> existing = GetJunctionLines(i);
            existing && same(*existing, *crossing))
            return;
    }
    const auto touches = [crossing](const UcPoint& p) {
        for (const UcCurve* face : {&crossing->first, &crossing->second}) {
            if (IsSamePoint(face->start, p, kEndTolerance) || IsSamePoint(face->end, p, kEndTolerance))
                return true;
        }
        return false;
    };
    // The start goes first: on a chain so short that the crossing touches both ends, it counts as
    // the start.
    const bool atStart = touches(chainLine.first.start) || touches(chainLine.second.start);
    const bool atEnd = !atStart && (touches(chainLine.first.end) || touches(chainLine.second.end));
    if (atStart) {
        FindStartJunction(other.faces);
        startWall = &other;
    } else if (atEnd) {
        FindEndJunction(other.faces);
        endWall = &other;
    }
    // The reference into junctions is held to the end of the method, so no further junction may be
    // added below this line.
    WallJunction& junction = junctions[MakeJunction(*crossing, 0, 0, false)];
    WallBarGroup& group = junction.group;
    group.zoneWidth = 0;
    // Stands as the bar if SetGroupBarFromWall returns early for want of settings or a schedule.
    group.barSize = GetVertBar(1);
    // The first two counts follow the layers of the wall met, the last two those of this wall: a
    // single-layer wall meeting a double one gives 1, 1, 2, 2.
    group.count1 = group.count2 = LayerCount(other.IsSingleLayer());
    group.count3 = group.count4 = LayerCount(IsSingleLayer());
    junction.crossWallId = other.GetId();
    SetGroupBarFromWall(junction, &other);

    UcCurve otherFace = other.faces.first;
    otherFace.Extend(kAllowanceReach, kAllowanceReach);
    // The side on which the crossing face starts decides which cover comes first along the chain:
    // on the right it is that of face 0.
    const bool right =
        GetPointSide(chainLine.first.start, chainLine.first.end, otherFace.start) == LineSide::Right;
    const int cover1 = GetFaceCover(1);
    const int cover0 = GetFaceCover(0);
    junction.allowBefore = right ? cover0 : cover1;
    junction.allowAfter = right ? cover1 : cover0;
    // A wall met at a slant needs the longer allowance across it.
    const auto skewed = [](int allowance, const UcCurve& a, const UcCurve& b, bool atFirst) {
        // The slant is measured at the end that is met, so a bent or curved wall is judged by its
        // first or last segment.
        const UcCurve sa = atFirst ? a.GetFirstSegment() : a.GetLastSegment();
        const UcCurve sb = atFirst ? b.GetFirstSegment() : b.GetLastSegment();
        const UcPoint vertex = sa.start;
        const UcPoint along = sb.end - sb.start;
        const double angle = GetVertexAngle(vertex, sa.end, vertex + along);
        // The distance from a right angle, the same for 60 and 120 degrees: 30. An allowance of 40
        // then becomes 40 / cos 30, rounded to 46, while at 88 degrees it stays 40.
        const double off = std::abs(std::numbers::pi / 2 - std::fmod(angle, std::numbers::pi));
        return off > kSkewAngle ? RoundToInt(allowance / std::cos(off)) : allowance;
    };
    // The slant changes the allowance on the outer side of an end; a crossing in the middle of the
    // chain keeps both covers.
    if (atStart)
        junction.allowBefore = skewed(junction.allowBefore, chainLine.first, other.faces.first, true);
    else if (atEnd)
        junction.allowAfter = skewed(junction.allowAfter, chainLine.first, other.faces.first, false);
}

// Finds the bar for a crossing from both walls' schedules, then gives it the steel grade of this
// floor.
void RbWall::SetGroupBarFromWall(WallJunction& junction, const QoWall* other) const
{
    const StdSettingsDB* settings = GetSettings();
    if (!scheduleRebar || !other || !settings)
        return;
    UcBarSize bar = GetVertBar(1);
    // A temporary object looks up the other wall's schedule entry, so that this object's own
    // members and type stay as they are. If no entry matches, this wall's bar is kept.
    RbWall probe;
    probe.AddMember(const_cast<QoWall*>(other));
    if (probe.MatchWallType(other->GetName(), GetFloor())) {
        // Takes this wall's bar with the larger of the two diameters: 13 here and 16 there passes
        // 16 on to the settings.
        UcBarSize larger = bar;
        larger.diameter = std::max(bar.diameter, probe.GetVertBar(1).diameter);
        bar = settings->GetWallCrossBarSize(larger);
    }
    settings->AssignSteelGrade(bar, MemberKind::Wall, GetFloor());
    junction.group.barSize = bar;
}

QoWallPtrArray RbWall::FindNeighbourWalls(const WallEditContext& context)
{
    return FindNeighbourWalls(GetChainCentreCurve(), context);
}

// Returns the walls that cross or touch the chain without lying along it. The chain must have at
// least one member, as its first wall is asked for the floor.
QoWallPtrArray RbWall::FindNeighbourWalls(const std::optional<UcCurve>& centre, const WallEditContext& context)
{
    QoWallPtrArray neighbours;
    if (!centre)
        return neighbours;
    QoWallPtrArray candidates;
    const WallBoxIndex* index = context.walls;
    const FloorObject* floor = GetFirstWall()->GetFloorObject();
    // The pass's index is taken when the context names neither an index nor a member list, so a
    // list given by the caller is not overruled by the floor's walls.
    if (RefreshPass* pass = RefreshPass::Current(); !index && !context.members && floor && pass) {
        index = &pass->Shared<WallBoxIndex>(*floor, [floor] { return WallBoxIndex(floor->GetMembers()); });
    }
    if (index) {
        // The chain's outlines hold its centre curve, arcs and all.
        Extents reach;
        for (const QoWall* wall : GetTypedMembers()) {
            const Extents box = wall->GetExtents();
            UpdateExtents(reach, std::array{box.min, box.max});
        }
        // The index narrows the choice by boxes; the tests below still run on what it returns.
        candidates = index->FindNear(reach, kEndTolerance);
    } else if (context.members) {
        candidates = WallsOf(*context.members);
    } else if (floor) {
        candidates = WallsOf(floor->GetMembers());
    }
    // Lines are passed over by the boxes of their ends; curves bulge beyond them and are always tested.
    const bool centreStraight =
        !centre->IsArc() && std::ranges::all_of(centre->vertices, [](const UcPoint& p) { return p.z == 0; });
    Extents reach = GetExtents(std::array{centre->start, centre->end});
    UpdateExtents(reach, centre->vertices);
    const auto far = [&reach](const UcDblLine& faces) {
        // Faces that are not straight are not judged by their ends, so such a wall goes on to the
        // full test.
        if (!faces.first.IsLine() || !faces.second.IsLine())
            return false;
        const Extents box =
            GetExtents(std::array{faces.first.start, faces.first.end, faces.second.start, faces.second.end});
        return box.min.x > reach.max.x + kEndTolerance || box.max.x < reach.min.x - kEndTolerance ||
               box.min.y > reach.max.y + kEndTolerance || box.max.y < reach.min.y - kEndTolerance;
    };
    for (QoWall* wall : candidates) {
        // The box test is cheap and goes first. The chain's own walls would touch the centre too
        // and have to be left out.
        if ((centreStraight && far(wall->faces)) || ContainsMember(wall))
            continue;
        // A face with the same ends as the centre runs along the chain, so touching it does not
        // make a crossing.
        const bool sameEnds = wall->faces.first.HasEnds(centre->start, centre->end, kSameCurve) ||
                              wall->faces.second.HasEnds(centre->start, centre->end, kSameCurve);
        const bool touches = CurvesCross(wall->faces.first, *centre, kEndTolerance) ||
                             CurvesCross(wall->faces.second, *centre, kEndTolerance);
        if (!sameEnds && touches)
            neighbours.Add(wall);
    }
    return neighbours;
}

// Lists the other wall rebar objects that hold a neighbour. One object may hold several of them,
// hence the unique add.
UcArrayTemplate<RbWall*> RbWall::FindNeighbourRbWalls(const WallEditContext& context)
{
    UcArrayTemplate<RbWall*> found;
    RbObjectList objects;
    // A list in the context replaces the floor's own, even if it is empty.
    if (context.rbObjects) {
        objects = RbObjectList(*context.rbObjects);
    } else if (const QoWall* first = GetFirstWall(); first && first->GetFloorObject()) {
        objects = first->GetFloorObject()->GetRbObjects();
    }
    for (const QoWall* neighbour : FindNeighbourWalls(context)) {
        for (RbObject* object : objects) {
            auto* wall = dynamic_cast<RbWall*>(object);
            if (wall && wall != this && wall->ContainsMember(neighbour))
                found.AddUnique(wall);
        }
    }
    return found;
}

// The two lists hold pointers into the walls' own groups, so they are good only as long as those
// arrays are not changed. The owner is set on the way, to lead from a group back to its wall.
void RbWall::CollectCountBarGroups(const UcDblLine& chainLine, const QoWallPtrArray& neighbours)
{
    ownCountBarGroups.RemoveAll();
    crossCountBarGroups.RemoveAll();
    for (QoWall* wall : GetTypedMembers()) {
        for (CountBarGroup& group : wall->countBarGroups) {
            group.owner = wall;
            ownCountBarGroups.Add(&group);
        }
    }
    for (QoWall* wall : neighbours) {
        UcDblLine longer = wall->faces;
        longer.ExtendFaces(kEndTolerance, kEndTolerance);
        // A neighbour may touch the centre and still form no junction with both faces; its groups
        // are not collected.
        if (!chainLine.GetJunction(longer, kEndTolerance))
            continue;
        for (CountBarGroup& group : wall->countBarGroups) {
            group.owner = wall;
            crossCountBarGroups.Add(&group);
        }
    }
}

// Returns the first match, or null. Kind digit -1 accepts any kind.
WallBarZone* RbWall::FindVertZoneAt(double station, int face, int category, int kindDigit)
{
    for (WallBarZone& zone : vertZones) {
        // Both limits are excluded: with zones 0 to 1000 and 1000 to 2000, station 1000 lies in
        // neither.
        if (zone.face == face && zone.GetCategory() == category &&
            (kindDigit == -1 || zone.GetKindDigit() == kindDigit) && zone.start < station &&
            station < zone.end)
            return &zone;
    }
    return nullptr;
}

// Joins the chosen walls to this object's own and those picked before, and accepts them if they
// form one longer chain. On false the earlier pick is unchanged.
bool RbWall::PickGroupWalls(MemberSpan chosen, const WallEditContext& context)
{
    if (chosen.empty())
        return false;
    RbObjectList objects;
    MemberList listed;
    if (const QoWall* first = GetFirstWall(); first && first->GetFloorObject()) {
        objects = first->GetFloorObject()->GetRbObjects();
        listed = first->GetFloorObject()->GetMembers();
    }
    if (context.rbObjects)
        objects = RbObjectList(*context.rbObjects);
    if (context.members)
        listed = MemberList(*context.members);
    QoWallPtrArray candidates = GetTypedMembers();
    // Picked walls are kept by id, so they are looked up again in the list; an id no longer found
    // there drops out.
    for (QoWall* wall : WallsOf(listed)) {
        if (pickedWalls.Contains(wall->GetId()) && !candidates.Contains(wall))
            candidates.Add(wall);
    }
    for (QoWall* wall : WallsOf(chosen)) {
        // Own walls, single-layer walls and walls with polyline faces cannot be picked.
        if (ContainsMemberId(wall->GetId()) || wall->IsSingleLayer() || wall->faces.HasPolylineFaces() ||
            candidates.Contains(wall))
            continue;
        const auto holder =
            std::ranges::find_if(objects, [wall](const RbObject* o) { return o->ContainsMember(wall); });
        const auto* held = holder == objects.end() ? nullptr : dynamic_cast<const RbWall*>(*holder);
        // A wall is free if no object holds it, or if a wall rebar object does whose walls are not
        // in another's pick. One held by a different kind of object is refused.
        if (holder == objects.end() || (held && !held->IsPickedByOther(objects)))
            candidates.Add(wall);
    }
    const MemberGroupLists runs = GroupWallChains(candidates, {}, {.viaColumns = false});
    // More than one run or group means that the walls do not connect. A count equal to the
    // object's own means that nothing was added.
    if (runs.size() != 1 || runs[0].GetCount() != 1 || runs[0][0].members.GetCount() == GetMemberCount())
        return false;
    pickedWalls.RemoveAll();
    // The ids of the whole run are stored, this object's own walls among them.
    for (const QoObject* wall : runs[0][0].members)
        pickedWalls.Add(wall->GetId());
    return true;
}

void RbWall::RemovePickedWalls(std::span<const MemberId> ids)
{
    // Runs backwards so that a removal does not shift the entries still to be looked at.
    for (int i = pickedWalls.GetCount() - 1; i >= 0; --i) {
        if (std::ranges::find(ids, pickedWalls[i]) != ids.end())
            pickedWalls.RemoveAt(i);
    }
}

bool RbWall::HasPickedWall(std::span<const MemberId> ids) const
{
    return std::ranges::any_of(ids, [this](const MemberId& id) { return pickedWalls.Contains(id); });
}

// True if another wall rebar object in the list has picked one of this object's walls; its own
// pick does not count.
bool RbWall::IsPickedByOther(RbObjectSpan objects) const
{
    const UcArrayTemplate<MemberId> own = GetMemberIds();
    for (const RbObject* object : objects) {
        const auto* wall = dynamic_cast<const RbWall*>(object);
        if (wall && wall != this && wall->HasPickedWall(own))
            return true;
    }
    return false;
}

// All or nothing: if one chain fails, the objects made so far are dropped, an empty list is
// returned and failed points to the first wall of the part that failed.
std::vector<std::unique_ptr<RbWall>> MakeWallRebarObjects(const MemberGroupLists& chains, const RbWall& tpl,
                                                          const MemberList& columns,
                                                          const WallEditContext& context,
                                                          const QoObject** failed)
{
    if (failed)
        *failed = nullptr;
    // In the order of the columns, so that a number from the grid leads straight back to its
    // column.
    std::vector<Extents> boxes;
    boxes.reserve(static_cast<std::size_t>(columns.GetCount()));
    for (const QoObject* column : columns)
        boxes.push_back(column->GetExtents());
    const BoxGrid index(boxes);
    // One index of the floor's walls serves every chain of the command.
    std::optional<WallBoxIndex> walls;
    WallEditContext withIndex = context;
    if (!withIndex.walls) {
        MemberList members;
        if (context.members) {
            members = MemberList(*context.members);
        } else if (!chains.empty() && !chains[0].IsEmpty() && !chains[0][0].members.IsEmpty()) {
            if (const FloorObject* floor = chains[0][0].members[0]->GetFloorObject())
                members = floor->GetMembers();
        }
        walls.emplace(members);
        // Points into the optional declared above, which lives until the method returns and so
        // outlasts every use of the context.
        withIndex.walls = &*walls;
    }
    // The walls met at joined ends are found through one index of the floor's walls for the whole command.
    const RefreshPass pass;
    std::vector<int> near;
    std::vector<std::unique_ptr<RbWall>> made;
    for (const MemberGroupList& run : chains) {
        for (int i = 0; i < run.GetCount(); ++i) {
            // A copy, because its columns are replaced and its members used up while the caller's
            // chains stay as they are.
            MemberGroup chain = run[i];
            // The chain borrows the columns that its walls reach, in the order of the list.
            Extents reach;
            for (const QoObject* wall : chain.members) {
                const Extents box = wall->GetExtents();
                UpdateExtents(reach, std::array{box.min, box.max});
            }
            chain.related[0].RemoveAll();
            index.FindOverlapping(reach, kEndTolerance, near);
            for (const int c : near)
                chain.related[0].Add(columns[c]);
            // A chain whose walls do not all join gives further objects for the rest.
            while (!chain.members.IsEmpty()) {
                // A successful setup takes at least the first wall, so the members left shrink
                // with every turn and the loop ends.
                auto object = std::make_unique<RbWall>();
                MemberList leftOver;
                if (!object->CreateFromTemplate(tpl, chain, &leftOver, withIndex)) {
                    if (failed)
                        *failed = chain.members[0];
                    return {};
                }
                made.push_back(std::move(object));
                // The columns found for the full chain stay in place and serve the remaining walls
                // too.
                chain.members = std::move(leftOver);
            }
        }
    }
    return made;
}

} // namespace kestrane
