// Picked vertical-bar groups of walls moved to another floor, or each to its own again, with the member
// list's data there; the added-bar groups on the walls are drawn again for the floor with them.
#include "shop/wall/wall_vert_edits.h"

#include "shop/wall/schedule_building.h"
#include "shop/wall/shop_group_selection.h"
#include "shop/wall/vy_shop_wcross.h"
#include "shop/wall/wall_shop_settings.h"

#include "cadlink/draw_requests.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "tags/tag_marks.h"

namespace kestrane {
namespace {

/// The diameter that draws a picked added-bar group again with its own bars.
constexpr int kKeepOwnDiameter = 9999;

UcEntList CopyOf(const UcEntPtrArray& ents)
{
    // The assignment goes through the base class, so it fills just the entity array of the list.
    UcEntList list;
    static_cast<UcEntPtrArray&>(list) = ents;
    return list;
}

/// The options of the change marks, read once for a change.
struct ChangeMarks {
    // The three colours also act as switches: a mark is drawn only when its colour is above 0.
    int changeColor = GetWallOption(WallOption::WallChangeMarkColor);
    int largerColor = GetWallOption(WallOption::WallUpperSizeLargerColor);
    int narrowerColor = GetWallOption(WallOption::WallUpperSpacingNarrowerColor);
    bool listChangesOnly = GetWallOption(WallOption::WallCheckListChangesOnly) != 0;
    bool thickness = GetWallOption(WallOption::WallUpperThicknessDiffers) != 0;
};

/// What a group's layout was before the member list changed it.
struct SavedLayout {
    int gapBefore;
    int gapAfter;
    int startGap;
    int endGap;
    int spacing;
    int barCount;
    int byCount;

    // Has to be taken after ReadFromGroup and before ApplyMemberListOnFloor, which replaces these
    // values.
    explicit SavedLayout(const VyShopWallVert& w)
        : gapBefore(w.gapBeforeGroup), gapAfter(w.gapAfterGroup), startGap(w.startGroupGap),
          endGap(w.endGroupGap), spacing(w.spacing), barCount(w.barCount), byCount(w.byCount)
    {
    }

    /// Gaps that are fixed (negative) survive any change; the others when the floor was given and
    /// neither the spacing nor the count changed.
    void Restore(VyShopWallVert& w, bool floorGiven) const
    {
        // For example, gaps of -50 before and 100 after with a spacing going from 200 to 150: the
        // -50 comes back, while the gap after keeps its new value. With spacing and count
        // unchanged and a floor given, both come back.
        const bool same =
            floorGiven && w.spacing == spacing && w.barCount == barCount && w.byCount == byCount;
        if (same || gapBefore < 0)
            w.gapBeforeGroup = gapBefore;
        if (same || gapAfter < 0)
            w.gapAfterGroup = gapAfter;
        if (gapBefore < 0 && w.startHasGroup)
            w.startGroupGap = startGap;
        if (gapAfter < 0 && w.endHasGroup)
            w.endGroupGap = endGap;
    }
};

// Works on wall.maker, which must hold this one group's new drawing; `old` is the group as it was
// read, and ownFloor the floor it had before the change.
void MarkChanges(VyShopWallVert& wall, const TagRecord& old, int ownFloor, const ChangeMarks& marks)
{
    if (marks.changeColor > 0) {
        const bool changed = marks.listChangesOnly ? wall.DiffersOnFloor(ownFloor, false) != 0
                                                   : ShopGroupWeightDiffers(old, wall.maker);
        if (changed)
            SetBlockRefColor(wall.maker, marks.changeColor, 0);
        if (marks.thickness && wall.UpperFloorThicknessDiffers())
            MarkDoubleFrameTags(wall.maker, 0);
    }
    if (marks.largerColor > 0 && wall.UpperFloorDiameterLarger())
        wall.DrawUpDiaMarks(marks.largerColor, true);
    if (marks.narrowerColor > 0 && wall.UpperFloorSpacingNarrower())
        wall.DrawUpDiaMarks(marks.narrowerColor, false);
}

/// Draws the new entities and only then erases what they replace. False, with the old kept, when the host
/// refused the drawing.
bool DrawThenErase(UcCadLink& link, const UcEntList& drawn, const UcArrayTemplate<UcEntId>& replaced,
                   int changeColor)
{
    // With nothing drawn, nothing is erased either, and this does not count as a refusal.
    if (drawn.IsEmpty())
        return true;
    const std::optional<UcEntId> marker = DrawEntList(link, drawn);
    if (!marker)
        return false;
    if (changeColor > 0)
        MarkTagsAfter(link, *marker, changeColor);
    EraseEnts(link, EntSet(replaced), {.scope = EraseScope::OwningGroupsOrEntities});
    return true;
}

/// The added-bar groups picked on their own, drawn again for the floor. Answers the count-bar groups.
int ChangePickedCrossingGroups(VyShopWallVert& wall, UcCadLink& link, UcEntList& tags, int floor,
                               bool countBars, const ChangeMarks& marks, bool& refused)
{
    // Borrows the wall's maker, tag and handle lists and empties them, so it must run after the
    // wall groups are drawn and their handles used.
    if (tags.IsEmpty())
        return 0;
    wall.maker.Clear();
    wall.addedBarMaker.Clear();
    wall.addedBarHandles.RemoveAll();
    wall.crossingTags = tags;
    wall.keptTags.clear();
    for (const UcEnt& tag : wall.crossingTags) {
        // A group of its own keeps its bars and takes only the floor.
        wall.keptTags[tag.handle] = KeptCrossingTag{countBars ? 0 : kKeepOwnDiameter, nullptr};
    }
    std::vector<UcEntList> none;
    wall.DrawKeptCrossingBars(link, floor, none);
    // The flag is raised here and not lowered on success, so a refusal of an earlier step survives
    // later calls.
    if (!DrawThenErase(link, wall.addedBarMaker, wall.addedBarHandles, marks.changeColor)) {
        refused = true;
        return 0;
    }
    return countBars ? wall.addedBarHandles.GetCount() : 0;
}

} // namespace

bool ReadFloorChangeSelection(VyShopWallVert& wall, UcCadLink& link, UcEntList& picked,
                              FloorChangeSelection& lists)
{
    UcEntList rest;
    for (const UcEnt& ent : picked) {
        // Crossing tags are taken out before the wall groups are read. The two kinds need separate
        // lists because they are drawn again in different ways.
        if (!VyShopWCross::IsWallCrossTagGroup(&ent))
            rest.Add(ent);
        else if (VyShopWCross::HasBarCount(ent))
            lists.countBarTags.Add(ent);
        else
            lists.crossingTags.Add(ent);
    }
    const bool read = wall.ReadSelection(link, rest, true);
    return read || !lists.countBarTags.IsEmpty() || !lists.crossingTags.IsEmpty();
}

bool LinksToAnotherBuilding(VyShopWallVert& wall)
{
    const int current = CurrentBuildingId();
    // The links differ between the groups, so the markers are read one by one into a scratch
    // object, which leaves the merged values in `wall` alone. Markers that cannot be read have no
    // say. When the links read are the building's own, the current id becomes the common one;
    // otherwise the value stays mixed and the answer is true.
    if (wall.scheduleBuildingId == kSpotValueDiffers) {
        bool own = true;
        VyShopWallVert scratch;
        for (const UcEnt& marker : wall.selectedMarkers) {
            if (scratch.ReadFromEntity(marker))
                own = own && IsOwnLink(scratch.scheduleBuildingId, current);
        }
        if (own)
            wall.scheduleBuildingId = current;
    }
    return wall.scheduleBuildingId == kSpotValueDiffers || !IsOwnLink(wall.scheduleBuildingId, current);
}

void TakeOverBuildingLink(VyShopWallVert& wall)
{
    wall.scheduleBuildingId = CurrentBuildingId();
}

int ApplyMemberListOnFloor(VyShopWallVert& wall, int floor, bool force)
{
    if (wall.scheduleBuildingId == 0 || wall.mark.isEmpty())
        return 0;
    // For a wall on floor 5, kOwnFloor loads the data of floor 5 again, while an explicit 5
    // answers 0 unless forced.
    if (floor == kOwnFloor)
        floor = wall.floor;
    else if (floor == wall.floor && !force)
        return 0;
    // The floor and the building go in first, because the loading calls below take neither as an
    // argument and work from the object.
    wall.floor = floor;
    wall.scheduleBuildingId = CurrentBuildingId();
    wall.SetFloorData();
    wall.ResetFaceShapes(static_cast<int>(WallLayer::InnerMain));
    wall.ResetFaceShapes(static_cast<int>(WallLayer::OuterMain));
    return wall.LoadFromSchedule(true);
}

// `wall` holds the selection and is also the object into which each group is read, so its own
// values change with every pass of the loop. What must outlast the loop is put in locals or in
// `lists` first.
int ChangeFloor(VyShopWallVert& wall, UcCadLink& link, FloorChangeSelection& lists, int floor, bool force)
{
    wall.cadLink = &link;
    wall.maker.Clear();
    wall.addedBarMaker.Clear();
    wall.crossingTags.RemoveAll();
    wall.keptTags.clear();
    wall.addedBarHandles.RemoveAll();
    // Makes DrawCrossingBarsForTag use its small mode whatever mode it is given; set back to 0 at
    // the end.
    wall.addedBarModeOne = 1;
    const ChangeMarks marks;

    std::vector<UcEntList> crossingGroups;
    UcArrayTemplate<UcEntId> crossingHandles;
    UcArrayTemplate<int> kinds;
    std::vector<UcEntList> otherWalls;
    if (!wall.groups.empty())
        wall.FindNeighbourGroups(link, crossingGroups, crossingHandles, kinds, otherWalls);
    // Built once and used for each wall, including the neighbours further down.
    const BoxIndex nearby = IndexCrossingGroups(crossingGroups);

    VyShopWallVert edited;
    // A copy of the settled selection, since ReadFromGroup overwrites the wall in the loop.
    wall.MergeInto(edited, true);
    UcArrayTemplate<UcEntId> replaced;
    QoEntMake collected(&wall.maker);
    int changed = 0;
    for (std::size_t i = 0; i < wall.groups.size(); ++i) {
        UcEnt& marker = wall.selectedMarkers[static_cast<int>(i)];
        TagRecord& group = wall.groups[i];
        if (!wall.ReadFromGroup(&marker, &group))
            continue;
        // The link settled for the selection holds for each group.
        if (force)
            wall.scheduleBuildingId = edited.scheduleBuildingId;
        const int ownFloor = wall.floor;
        const SavedLayout saved(wall);
        if (ApplyMemberListOnFloor(wall, floor, force) == 0) {
            // Neither moved nor erased; the group gets the unchanged frame after the loop.
            lists.unchanged.Add(marker);
            continue;
        }
        CollectCrossingGroups(wall, crossingGroups, crossingHandles, kinds, &nearby);
        saved.Restore(wall, floor != kOwnFloor);
        // Must come before RemoveCountBarTags, which looks up the tags in crossingTags. Without
        // that removal, a count-bar group picked together with its wall would be drawn a second
        // time by ChangePickedCrossingGroups.
        wall.CollectCrossingTags();
        RemoveTagsInsideWall(wall, lists.crossingTags);
        wall.RemoveCountBarTags(lists.countBarTags);
        wall.SubtractCrossingBarsFromCount();

        wall.takeMarker = 0;
        // The tag positions are read from the old entities and put back on the new ones, so the
        // tags stay where they were placed.
        TagInfo layout(LayoutOption::Full, true);
        UcEntList drawn = CopyOf(group.ents);
        layout.ReadFromEntities(drawn, 0);
        wall.maker.Clear();
        wall.MakeDrawing(1);
        wall.pathCurve = UcCurve();
        if (wall.maker.IsEmpty()) {
            lists.unchanged.Add(marker);
            continue;
        }
        if (layout.IsValid())
            layout.RestoreLayout(wall.maker, GetTagTextAngle(wall.maker));
        MarkChanges(wall, group, ownFloor, marks);
        // Noted only once the new drawing exists, so a group that came out empty is not erased.
        replaced.Add(marker.handle);
        // The maker is cleared for the next group, so the finished drawings are gathered aside and
        // returned to it after the loop.
        collected.Append(wall.maker);
        ++changed;
    }
    wall.maker.Clear();
    wall.maker.Append(collected);

    if (changed > 0) {
        // The neighbours are not redrawn, but their diameters count for the added bars they share
        // with the moved walls.
        CollectNeighbourCrossingTags(wall, link, otherWalls, crossingGroups, crossingHandles, kinds, nearby);
        wall.DrawKeptCrossingBars(link, floor, crossingGroups);
        // Picked groups whose place the new added bars have taken leave the list, or they would be
        // drawn twice.
        RemoveTagsAtSamePoint(wall.addedBarMaker, lists.crossingTags);
        for (const UcEntId handle : wall.addedBarHandles)
            replaced.Add(handle);
        UcEntList drawn;
        drawn.Append(wall.maker);
        drawn.Append(wall.addedBarMaker);
        // Walls and added bars go in one drawing, so a refusal keeps the old state of both. The
        // colour is 0 because MarkChanges has already marked the groups.
        if (!DrawThenErase(link, drawn, replaced, 0)) {
            lists.drawRefused = true;
            changed = 0;
        }
    }
    MarkTagList(link, kUnchangedTagFrame, lists.unchanged);

    changed +=
        ChangePickedCrossingGroups(wall, link, lists.countBarTags, floor, true, marks, lists.drawRefused);
    // The answer is dropped because it is 0 for groups without a bar count.
    ChangePickedCrossingGroups(wall, link, lists.crossingTags, floor, false, marks, lists.drawRefused);
    wall.markerHandle = UcEntId();
    wall.addedBarModeOne = 0;
    return changed;
}

} // namespace kestrane
