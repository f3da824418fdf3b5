// Drawn added-bar groups: read back from their marker lines, record and tag, drawn again with an edit, moved
// to another floor, and given the diameter that the wall's vertical bars ask of them.
#include "shop/wall/vy_shop_wcross.h"

#include "shop/wall/shop_group_selection.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "shop/wall/wall_shop_settings.h"

#include "geometry/plane.h"
#include "rebar/bar_context.h"
#include "rebar/bar_table.h"
#include "schedule/member_schedules.h"
#include "schedule/wall_type.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/std_settings_db.h"
#include "tags/rebar_tag.h"

namespace kestrane {
namespace {

// Diameter set for a vertical diameter of -1, and the starting size when the caller asks for small
// bars.
constexpr int kSmallAddedBar = 10;
/// An option value from which it is the diameter itself.
constexpr int kOptionIsDiameter = 9;
// Size option that leaves the bar as it was read.
constexpr int kKeepSize = 2;
// Passed as the vertical diameter, this leaves the bar size alone while the group may still move
// to another floor.
constexpr int kNoChangeDiameter = 9999;
// Stands in for the stored end-bar minimum when that is 9 or less, after rounding to a size in the
// bar table.
constexpr int kDefaultEndBarMinimum = 13;
/// The colours of a dummy group, which the bending schedule does not count.
constexpr int kDummyColor = 251;
constexpr int kDummyHatchColor = 252;
/// `ReadSelection` mode: count bars only.
constexpr int kCountBarsOnly = kSpotValueDiffers;

} // namespace

// Reads an end or crossing group from the entity's own record, or else from the record on its
// group's marker. isEnd may be null; otherwise it is false whenever the read fails.
bool VyShopWCross::ReadFromTagEntity(UcCadLink& link, const UcEnt& ent, bool* isEnd)
{
    if (isEnd)
        *isEnd = false;
    // Count bars are refused here; they are handled through tags that carry a bar count.
    if (HasBarCount(ent))
        return false;
    const auto answer = [&] {
        if (isEnd)
            *isEnd = IsEndBars();
        return true;
    };
    if (GetRecord(ent))
        return answer();
    TagRecord group;
    if (LoadGroupPaths(link, ent, group) == TagGroup::None || !group.marker || !GetRecord(*group.marker))
        return false;
    return answer();
}

// Restores the group from its drawing: faces from the marker lines, settings from the record on
// group->marker, bar size from the tag passed as marker. Note that marker and group->marker are
// two different arguments to keep apart.
bool VyShopWCross::ReadFromGroup(const UcEnt* marker, TagRecord* group)
{
    if (!marker || !group || !group->marker)
        return false;
    UcCurve first;
    UcCurve second;
    // A polyline path holds the bar positions themselves as vertices, and face2 then stays empty.
    if (group->pathKind == ShopPathKind::Polyline) {
        if (group->points1.GetCount() < 2)
            return false;
        first.SetVertices(group->points1);
    } else {
        // Count bars draw only their first line, so the second may be missing.
        if (group->points1.IsEmpty())
            return false;
        // A single point gives a curve whose two ends coincide, so the reads of start and end
        // further on still work.
        first =
            UcCurve(group->points1[0], group->points1.GetCount() > 1 ? group->points1[1] : group->points1[0]);
        if (!group->points2.IsEmpty())
            second = UcCurve(group->points2[0],
                             group->points2.GetCount() > 1 ? group->points2[1] : group->points2[0]);
    }
    if (!GetRecord(*group->marker))
        return false;
    // Set after GetRecord, so the drawn lines decide the faces, and a failed record read leaves
    // them as they were.
    face1 = first;
    face2 = second;
    // Stored items are folded into the one shape, with fields on which they disagree marked as
    // differing.
    if (!barItems.IsEmpty())
        GatherItems(GetAllItemIndices(), shape);

    PointList dots;
    bool shapeMarker = false;
    // A dot is a polyline of three points that returns to its start, so its centre is halfway
    // between the first two: (0,0), (10,0), (0,0) gives (5,0). Circles are passed over.
    for (const UcEnt& ent : group->ents) {
        if (ent.kind == EntKind::Circle)
            continue;
        if (IsShapeMarker(ent))
            shapeMarker = true;
        else if (ent.kind == EntKind::LwPolyline && ent.points.GetCount() == 3 &&
                 IsSamePoint(ent.points[0], ent.points[2]))
            dots.Add(GetMidPoint(ent.points[0], ent.points[1]));
    }
    tagShape = shapeMarker ? 1 : 0;
    // LayEndBars places its rows at negative offsets from face1. A first dot on the left means the
    // line runs the other way, and without the turn a redraw would put the bars on the wrong side.
    if (IsEndBars() && dots.GetCount() > 1 && GetPointSide(face1.start, face1.end, dots[0]) == LineSide::Left)
        face1.Reverse();
    UcMRebarTag tag;
    // The size shown in the tag wins over the one in the record; an unreadable or empty tag leaves
    // the record's size.
    if (tag.ReadFromEntity(*marker) && !tag.bars.bars.IsEmpty())
        bar = tag.bars.bars[0].barSize;
    return true;
}

// Reads the crossing group of a picked entity and appends a full redraw of it to out. The picked
// entity is also the one the bar size is read from.
bool VyShopWCross::ReadFromPickedEntity(UcCadLink& link, const UcEnt& ent, UcEntList& out)
{
    TagRecord group;
    if (LoadGroupPaths(link, ent, group) != TagGroup::WallCrossing || !group.marker)
        return false;
    if (!ReadFromGroup(&ent, &group))
        return false;
    maker.Clear();
    MakeDrawing(true);
    out.Append(maker);
    return true;
}

// Reads the picked groups into this object, first dropping from picked, in place, what is not a
// multi-bar tag. Returns false when ReadGroupSelection does.
bool VyShopWCross::ReadSelection(UcCadLink& link, UcEntList& picked, int mode)
{
    // Only tags that hold a multi-bar record are kept.
    picked.DeleteIf([](const UcEnt& ent) { return GetRebarTagKind(ent) != TagKind::Multi; });
    const auto countBarsOnly = [](const VyShopWCross& read) { return read.IsCountBars(); };
    // The plus turns the lambda into a plain function pointer, so that it can share the
    // conditional with nullptr.
    if (!ReadGroupSelection(*this, link, picked, TagGroup::WallCrossing, true,
                            mode == kCountBarsOnly ? +countBarsOnly : nullptr))
        return false;
    // Hiding is limited to a selection of exactly one group, and a mode of 0 or less hides
    // nothing.
    if (mode > 0 && groups.size() == 1)
        kestrane::HideSelectedGroup(*this, link);
    return true;
}

void VyShopWCross::RegenerateSelection(UcCadLink& link, int mode, UcArrayTemplate<UcEntId>* handles)
{
    RegenerateGroupSelection(*this, link, static_cast<RegenerateMode>(mode), handles);
}

// Moves one group of count bars to another floor and redraws it, then marks what changed according
// to the wall options. A newFloor of 0 redraws it on its own floor.
bool VyShopWCross::ChangeFloorOfGroup(UcCadLink& link, const UcEnt& tag, int newFloor,
                                      UcArrayTemplate<UcEntId>* handles)
{
    if (!HasBarCount(tag))
        return false;
    // Cleared so that the regeneration below works on this one group and not on an earlier
    // selection.
    selectedMarkers.RemoveAll();
    groups.clear();
    TagRecord group;
    if (LoadShopBarPath(link, tag, group, false) == TagGroup::None || !ReadFromGroup(&tag, &group))
        return false;
    selectedMarkers.Add(tag);
    if (newFloor == 0)
        newFloor = floor;
    // A copy is kept because group is moved away next, and the old weight is compared with the new
    // drawing further down.
    const TagRecord old = group;
    groups.push_back(std::move(group));

    const int changeColor = GetWallOption(WallOption::WallChangeMarkColor);
    const int largerColor = GetWallOption(WallOption::WallUpperSizeLargerColor);
    const int narrowerColor = GetWallOption(WallOption::WallUpperSpacingNarrowerColor);
    const bool listOnly = GetWallOption(WallOption::WallCheckListChangesOnly) != 0;
    const bool thickness = GetWallOption(WallOption::WallUpperThicknessDiffers) != 0;
    // Asked while floor still holds the old floor; after the assignment below both floors would be
    // the same and no change would show.
    const bool listChanged = listOnly && WallVBarDiffersBetweenFloors(mark, floor, newFloor) != 0;

    floor = newFloor;
    // The order matters: floor data first, then the bar and count from the list, then the drawing
    // that shows them.
    SetFloorData();
    UpdateCountBarsFromMemberDb();
    maker.Clear();
    RegenerateSelection(link, static_cast<int>(RegenerateMode::Redraw), handles);
    // A colour of 0 or less switches its mark off. The thickness frame depends on this colour too,
    // though it does not need a change to be found.
    if (changeColor > 0) {
        // With listOnly the member lists of the two floors decide; otherwise the weight of the old
        // group is set against the new drawing.
        const bool changed = listOnly ? listChanged : ShopGroupWeightDiffers(old, maker);
        if (changed)
            SetBlockRefColor(maker, changeColor, 0);
        if (thickness && UpperFloorThicknessDiffers())
            MarkDoubleFrameTags(maker, 0);
    }
    if (largerColor > 0 && UpperFloorDiameterLarger())
        DrawUpDiaMarks(largerColor, true);
    if (narrowerColor > 0 && UpperFloorSpacingNarrower())
        DrawUpDiaMarks(narrowerColor, false);
    return true;
}

// Sets the diameter of an end or crossing group from verticalDiameter, which is either a real
// diameter or one of three signals: -1, kSpotValueDiffers or kNoChangeDiameter. Returns true when
// the group was redrawn, and false when it could not be read or nothing had to change.
bool VyShopWCross::ApplyDiameterRule(UcCadLink& link, const UcEnt& tag, int verticalDiameter, int onFloor,
                                     UcArrayTemplate<UcEntId>* handles, bool small, UcEntList* ents)
{
    if (HasBarCount(tag) || GetRebarTagKind(tag) == TagKind::None)
        return false;
    selectedMarkers.RemoveAll();
    groups.clear();
    TagRecord group;
    // Entities passed by the caller are read in place of loading the group through the link. The
    // comma expression fills group.ents first, because the read on its right works from them.
    const bool loaded =
        ents ? (static_cast<UcEntPtrArray&>(group.ents) = *ents,
                ReadShopBarPath(group.ents, group, HasLine2Marker(group.ents)) != TagGroup::None)
             : LoadGroupPaths(link, tag, group) != TagGroup::None;
    if (!loaded || !ReadFromGroup(&tag, &group))
        return false;
    selectedMarkers.Add(tag);
    groups.push_back(std::move(group));
    // Floor 0 keeps the group on its own floor.
    if (onFloor == 0)
        onFloor = floor;

    const StdSettingsDB& settings = GetWallShopSettings();
    const int option = GetWallOption(IsEndBars() ? WallOption::WallEndBarSize : WallOption::WallCrossBarSize);
    UcBarSize next = bar;
    if (verticalDiameter == -1) {
        next.diameter = kSmallAddedBar;
    } else if (verticalDiameter == kSpotValueDiffers) {
        // The size comes from the wall's own entry in the member list: its inner vertical bar,
        // with the steel grade for the target floor. A mark or floor without an entry leaves the
        // size as it is.
        const MemberSchedules& schedules = GetSchedules(settings);
        memberType = schedules.walls.FindMark(mark);
        const MbWallRebar* entry = memberType ? memberType->FindRebarForFloor(onFloor, true) : nullptr;
        if (entry) {
            next = entry->GetVertInnerSize(false);
            settings.AssignSteelGrade(next, MemberKind::Wall, onFloor);
        }
    } else if (option != kKeepSize && verticalDiameter != kNoChangeDiameter) {
        // From 10 upwards the option is taken as the diameter, so 13 gives a 13 bar whatever the
        // vertical bars are.
        if (option > kOptionIsDiameter) {
            next.diameter = option;
        } else {
            // Starting from the small size lets the larger-of step below bring a thicker bar down,
            // which it could not do from the present diameter.
            if (small)
                next.diameter = kSmallAddedBar;
            const int stepped = GetBarTable().StepDiameter(verticalDiameter, 1);
            int least = 0;
            if (IsEndBars()) {
                const int stored = GetWallOption(WallOption::WallEndBarMinSize);
                // A stored minimum of 13 is used as it is, while one of 0 is replaced by the table
                // size nearest to 13.
                least = stored <= kOptionIsDiameter ? GetBarTable().GetNearestDiameter(kDefaultEndBarMinimum)
                                                    : stored;
            } else {
                least = GetWallOption(WallOption::WallCrossBarMinSize);
            }
            // Options of 1 and more follow the stepped vertical diameter; lower ones take the
            // larger of the vertical diameter and the minimum. With option 0, vertical 10 and
            // minimum 13 this gives 13.
            const int wanted = option >= 1 ? stepped : std::max(verticalDiameter, least);
            // Crossing bars do not fall below the size they start from: wanted 13 on a 16 bar
            // stays 16. End bars with option 1 or more take the wanted size even when it is
            // smaller.
            next.diameter = IsEndBars() && option >= 1 ? wanted : std::max(next.diameter, wanted);
            settings.AssignSteelGrade(next, MemberKind::Wall, onFloor);
        }
    }
    // Same floor and same diameter mean nothing to redraw; bar and floor have not been touched at
    // this point.
    if (onFloor == floor && next.diameter == bar.diameter)
        return false;
    // Size and floor go into the members first, as the resets below take neither as an argument.
    bar = next;
    floor = onFloor;
    SetFloorData();
    AdjustShapeForFloor(1);
    fck = settings.GetFck(floor, MemberKind::Wall);
    ResetShape(0, kResetShapeType, kWallMemberKind);
    ResetShape(1, kResetShapeType, kWallMemberKind);
    ResetItems();
    maker.Clear();
    RegenerateSelection(link, static_cast<int>(RegenerateMode::Redraw), handles);
    return !maker.IsEmpty();
}

// Gives the selected groups one shape type and appends the redraw to dst.
bool ChangeWallCrossShapeType(UcCadLink& link, UcEntList& dst, UcEntList& picked, int type,
                              UcArrayTemplate<UcEntId>* handles)
{
    VyShopWCross cross;
    if (!cross.ReadSelection(link, picked, 1))
        return false;
    cross.shape.type = type;
    // Stored items would win over shape when the tag is built, so they are dropped for the new
    // type to show.
    cross.barItems.RemoveAll();
    cross.RegenerateSelection(link, static_cast<int>(RegenerateMode::RedrawEach), handles);
    dst.Append(cross.maker);
    return true;
}

bool ChangeWallCrossTagShape(UcCadLink& link, UcEntList& dst, UcEntList& picked, bool on,
                             UcArrayTemplate<UcEntId>* handles)
{
    VyShopWCross cross;
    if (!cross.ReadSelection(link, picked, kCountBarsOnly))
        return false;
    // DrawTag takes any value but 0 as on, so this 2 and the 1 that ReadFromGroup sets give the
    // same tag shape.
    cross.tagShape = on ? 2 : 0;
    cross.RegenerateSelection(link, static_cast<int>(RegenerateMode::RedrawEach), handles);
    dst.Append(cross.maker);
    return true;
}

// Redraws the selected groups, recolours them and takes the bar record off their tags so that they
// are no longer counted.
bool MakeWallCrossDummy(UcCadLink& link, UcEntList& dst, UcEntList& picked, UcArrayTemplate<UcEntId>* handles)
{
    VyShopWCross cross;
    if (!cross.ReadSelection(link, picked, 1))
        return false;
    cross.RegenerateSelection(link, static_cast<int>(RegenerateMode::Redraw), handles);
    const int color =
        GetDrawingEnvironment().GetBool(DrawingOption::WallAddedBarDisplay) ? kDummyHatchColor : kDummyColor;
    UcEntList& made = cross.maker;
    for (int i = made.GetCount() - 1; i >= 0; --i) {
        UcEnt& ref = made[i];
        if (ref.kind != EntKind::Insert || !VyShopWCross::IsWallCrossTagGroup(&ref))
            continue;
        const UcEntGroup* group = made.GetGroupRecordOf(ref);
        // Without a group of at least two entities there is nothing to recolour, but the tag still
        // loses its record.
        if (group && group->last > group->first) {
            // A first entity of kind 0 skips the whole group: neither the colours nor the tag's
            // record change.
            if (VyShopWCross::GetKindOfEntity(made[group->first]) == 0)
                continue;
            // The first entity keeps its colour; last is inclusive, so the loop runs up to and
            // including it.
            for (int k = group->first + 1; k <= group->last; ++k) {
                UcEnt& ent = made[k];
                if (ent.kind == EntKind::LwPolyline || ent.kind == EntKind::Insert ||
                    ent.kind == EntKind::Hatch)
                    ent.color = color;
            }
        }
        // A crossing tag that holds no bar record is not counted; count bars keep theirs.
        ref.RemoveXData(kTagApplication, tag_key::kMultiBar);
    }
    dst.Append(made);
    return true;
}

} // namespace kestrane
