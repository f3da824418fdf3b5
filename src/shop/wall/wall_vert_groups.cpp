// Drawn vertical-bar groups of walls: read back by their markers, drawn again with an edit together with
// the added bars of the crossing groups they share, and the palette's shape commands on them.
#include "shop/wall/vy_shop_wall_vert.h"

#include "shop/wall/schedule_building.h"
#include "shop/wall/shop_group_selection.h"
#include "shop/wall/vy_shop_wcross.h"

#include "base/floor_code.h"
#include "cadlink/pick_requests.h"
#include "geometry/extents.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "schedule/wall_type.h"
#include "tags/rebar_tag.h"

#include <unordered_set>

namespace kestrane {
namespace {

constexpr int kSingleLayerType = 10;
constexpr double kNeighbourMargin = 200;
/// Behind the four circles of two straight marker lines.
constexpr int kTagsAfterStraightMarkers = 4;

UcEntList CopyOf(const UcEntPtrArray& ents)
{
    UcEntList list;
    static_cast<UcEntPtrArray&>(list) = ents;
    return list;
}

} // namespace

// Fills the object from a drawn group: the settings from the marker's record, the faces from the
// group's marker lines. On false the object may already be partly overwritten, so callers skip the
// group.
bool VyShopWallVert::ReadFromGroup(const UcEnt* marker, TagRecord* group)
{
    if (!marker || !group || !group->marker)
        return false;
    UcCurve first;
    UcCurve second;
    if (!GetFaces(*group, first, second) || !ReadFromEntity(*group->marker))
        return false;
    // Set after ReadFromEntity, so that the faces as drawn hold over whatever the record gave.
    face1 = first;
    face2 = second;
    const std::vector<const UcEnt*> tags = ReadGroupTags(*group);
    // For a linked wall the member list decides; a type that is not found gives 0. An unlinked
    // wall keeps the value it was read with.
    if (scheduleBuildingId != 0) {
        const MbWallType* type = GetMemberType();
        singleWall = type && type->layerKind == kSingleLayerType ? 1 : 0;
    }
    // The first tag speaks for the group; without a readable one the version stays as it was.
    if (!tags.empty()) {
        UcSRebarTag tag;
        if (tag.ReadXData(*tags.front()))
            tagVersion = tag.headVersion;
    }
    return true;
}

bool VyShopWallVert::ReadSelection(UcCadLink& link, UcEntList& picked, bool highlight)
{
    if (!ReadGroupSelection(*this, link, picked, TagGroup::WallVertical, true))
        return false;
    if (!highlight)
        HighlightEnts(link, EntSet(selectedMarkers.GetHandles()), HighlightMode::Off);
    return true;
}

bool VyShopWallVert::AddGroupOfEntity(UcEntList& ents, const UcEnt& ent)
{
    if (!IsWallVBarTagGroup(&ent))
        return false;
    const UcEntGroup* record = ents.GetGroupRecordOf(ent);
    if (!record)
        return false;
    TagRecord group;
    // The record's last index belongs to the group.
    for (int k = record->first; k <= record->last; ++k)
        group.ents.Add(ents[k]);
    if (ReadShopBarPath(group.ents, group, true) == TagGroup::None || !ReadFromGroup(&ent, &group))
        return false;
    // selectedMarkers and groups run in parallel, marker i belonging to group i. Both are added to
    // only after the read succeeded, as the loops over them rely on equal indexes.
    selectedMarkers.Add(ent);
    groups.push_back(std::move(group));
    return true;
}

void VyShopWallVert::HideSelectedGroup(UcCadLink& link)
{
    kestrane::HideSelectedGroup(*this, link);
}

// Finds the crossing groups around the selected walls and then the other walls there, which may
// share added bars with them. False means that no crossing groups were found; true can still come
// with an empty otherWalls.
bool VyShopWallVert::FindNeighbourGroups(UcCadLink& link, std::vector<UcEntList>& crossingGroups,
                                         UcArrayTemplate<UcEntId>& handles, UcArrayTemplate<int>& kinds,
                                         std::vector<UcEntList>& otherWalls)
{
    PointList corners;
    std::unordered_set<UcEntId> noted;
    // A separate object reads the groups, so the merged values of the selection stay intact.
    VyShopWallVert reader;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (!reader.ReadFromGroup(&selectedMarkers[static_cast<int>(i)], &groups[i]))
            continue;
        for (const UcPoint& p : {reader.face1.start, reader.face1.end, reader.face2.start, reader.face2.end})
            corners.Add(p);
        noted.insert(selectedMarkers[static_cast<int>(i)].firstRelated);
    }
    if (corners.IsEmpty())
        return false;
    Extents box = GetExtents(corners);
    // Corners from (0, 0) to (4000, 200) give a box from (-200, -200) to (4200, 400), wide enough
    // to meet crossing walls that just touch the ends.
    box.min = box.min - UcPoint(kNeighbourMargin, kNeighbourMargin);
    box.max = box.max + UcPoint(kNeighbourMargin, kNeighbourMargin);
    const PointList outline = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}, box.min};
    if (FindCrossingGroupsInDrawing(link, *this, outline, crossingGroups, handles, kinds) == 0)
        return false;

    // The crossing groups are noted like the selected walls, so that their circles are not taken
    // for the markers of further walls.
    for (const UcEntList& group : crossingGroups) {
        for (const UcEnt& ent : group)
            noted.insert(ent.firstRelated);
    }
    const auto circles = SelectEntsInWindow(link, box.min, box.max, {EntKind::Circle},
                                            {.application = kTagApplication, .onlyWithXData = true});
    if (!circles)
        return true;
    UcEntPtrArray markers;
    for (const UcEnt& circle : *circles) {
        // The insert also filters repeats: a group has several circles with the same first related
        // handle, and the first one found stands for it.
        if (circle.firstRelated.IsNone() || !noted.insert(circle.firstRelated).second)
            continue;
        markers.Add(circle);
    }
    if (markers.IsEmpty())
        return true;
    // Markers, pointers and records share one index, on which the loop below depends.
    std::vector<TagRecord> records(static_cast<std::size_t>(markers.GetCount()));
    std::vector<const UcEnt*> pointers;
    for (const UcEnt& marker : markers)
        pointers.push_back(&marker);
    // Failing here costs just the neighbours; the crossing groups already found are still good,
    // hence true.
    if (!FetchEntitiesAtMarkers(link, pointers, records))
        return true;
    for (int i = markers.GetCount() - 1; i >= 0; --i) {
        TagRecord& record = records[static_cast<std::size_t>(i)];
        if (LoadShopBarPath(link, markers[i], record, true) == TagGroup::None ||
            !reader.ReadFromGroup(&markers[i], &record))
            continue;
        otherWalls.push_back(CopyOf(record.ents));
    }
    return true;
}

// Draws the selection again with the values now in the object. The new bars end up in maker and
// addedBarMaker, and the markers of the groups redrawn in `handles`, which may be null. Nothing is
// erased here; that is left to the caller.
void VyShopWallVert::RegenerateSelection(UcCadLink& link, int mode, UcArrayTemplate<UcEntId>* handles)
{
    const auto regenerate = static_cast<RegenerateMode>(mode);
    cadLink = &link;
    // One group is drawn straight from the object, which already holds its faces and the edit.
    // RedrawEach sends even a single group through the loop, where it is read again and the edit
    // applied to it.
    if (groups.size() == 1 && regenerate != RegenerateMode::RedrawEach) {
        if (regenerate == RegenerateMode::Cancel) {
            ShowPickedGroup(link, selectedMarkers[0], ShowMode::Show);
            return;
        }
        Rebuild(link, 1, false);
        // The tag stands for its group when the old drawing is erased.
        if (handles && !maker.IsEmpty())
            handles->Add(selectedMarkers[0].handle);
        return;
    }
    if (regenerate == RegenerateMode::Cancel) {
        HighlightEnts(link, EntSet(selectedMarkers.GetHandles()), HighlightMode::Off);
        return;
    }
    maker.Clear();
    addedBarMaker.Clear();
    crossingTags.RemoveAll();
    keptTags.clear();
    addedBarHandles.RemoveAll();
    // The edit is saved before the loop, because ReadFromGroup replaces the object's values with
    // those of the group.
    VyShopWallVert edited;
    MergeInto(edited, true);
    const int savedTagGroup = tagGroupOn;
    std::vector<UcEntList> crossingGroups;
    UcArrayTemplate<UcEntId> crossingHandles;
    UcArrayTemplate<int> kinds;
    std::vector<UcEntList> otherWalls;
    FindNeighbourGroups(link, crossingGroups, crossingHandles, kinds, otherWalls);
    // Each wall looks only at the crossing groups near it.
    const BoxIndex nearby = IndexCrossingGroups(crossingGroups);

    QoEntMake collected(&maker);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        UcEnt& marker = selectedMarkers[static_cast<int>(i)];
        TagRecord& group = groups[i];
        if (!ReadFromGroup(&marker, &group))
            continue;
        // Remembered between reading the group and applying the edit, to tell afterwards whether
        // the floor, mark or counting rule really changed for this group.
        const int ownFloor = floor;
        const QString ownMark = mark;
        const int ownCountWith = countWithAddedBars;
        ApplyFrom(edited, false);
        bool reloaded = false;
        // This value asks for a new link, so the member list is loaded even when floor and mark
        // are the same.
        if (scheduleBuildingId == kRelinkSchedule) {
            scheduleBuildingId = CurrentBuildingId();
            reloaded = LoadFromSchedule(true) != 0;
        } else if (scheduleBuildingId != 0 && (floor != ownFloor || mark != ownMark)) {
            reloaded = LoadFromSchedule(true) != 0;
        }
        tagGroupOn = savedTagGroup;
        CollectCrossingGroups(*this, crossingGroups, crossingHandles, kinds, &nearby);
        CollectCrossingTags();
        if (byCount == 1 && scheduleBuildingId != 0 && !crossingDots.IsEmpty()) {
            // A fresh load brings the full count, from which the crossing bars are taken once.
            // When just the counting rule changed, the count still has the earlier treatment in it
            // and must be reset first, or the bars could be taken off twice.
            if (reloaded) {
                SubtractCrossingBarsFromCount();
            } else if (countWithAddedBars != ownCountWith) {
                ResetCountFromSchedule();
                SubtractCrossingBarsFromCount();
            }
        }
        TagInfo layout(LayoutOption::Full, true);
        UcEntList drawn = CopyOf(group.ents);
        layout.ReadFromEntities(drawn, 0);
        maker.Clear();
        MakeDrawing(1);
        pathCurve = UcCurve();
        // A group that yields no drawing adds no handle, so its old drawing is not reported as
        // replaced.
        if (maker.IsEmpty())
            continue;
        if (layout.IsValid())
            layout.RestoreLayout(maker, GetTagTextAngle(maker));
        if (handles)
            handles->Add(marker.handle);
        collected.Append(maker);
    }
    maker.Append(collected);

    // The walls beside share the added bars, which take the largest diameter of them all.
    CollectNeighbourCrossingTags(*this, link, otherWalls, crossingGroups, crossingHandles, kinds, nearby);
    DrawKeptCrossingBars(link, floor, crossingGroups);
}

void CollectNeighbourCrossingTags(VyShopWallVert& wall, UcCadLink& link, std::vector<UcEntList>& otherWalls,
                                  std::vector<UcEntList>& crossingGroups, UcArrayTemplate<UcEntId>& handles,
                                  UcArrayTemplate<int>& kinds, const BoxIndex& nearby)
{
    VyShopWallVert other;
    // The link is needed by CollectCrossingTags, which skips tags without a bar count when there
    // is none.
    other.cadLink = &link;
    for (UcEntList& ents : otherWalls) {
        TagRecord record;
        record.ents = ents;
        const UcEnt* first = ents.FindEnt(0, EntKind::Circle, kTagApplication);
        if (!first || ReadShopBarPath(record.ents, record, true) == TagGroup::None ||
            !other.ReadFromGroup(first, &record))
            continue;
        CollectCrossingGroups(other, crossingGroups, handles, kinds, &nearby);
        // The lists travel to the neighbour and back, so its diameter is compared with those kept
        // so far: a wall with 13 beside one with 16 leaves 16 for the shared tag. `wall` receives
        // the tags alone; its faces and bars are untouched.
        other.crossingTags = wall.crossingTags;
        other.keptTags = wall.keptTags;
        other.CollectCrossingTags();
        wall.crossingTags = other.crossingTags;
        wall.keptTags = other.keptTags;
    }
}

// Works on entity lists rather than on a selection: the crossing groups are looked for in `out`,
// so they must be there before the call. The new drawing is added to `out`, and on false nothing
// is.
bool RedrawGroupFromList(UcCadLink& link, VyShopWallVert& wall, UcEntList& group, UcEntList& out)
{
    TagRecord record;
    record.ents = group;
    if (ReadShopBarPath(record.ents, record, true) != TagGroup::WallVertical || !record.marker ||
        !wall.ReadFromEntity(*record.marker))
        return false;
    // The faces from the marker lines as the group was drawn.
    UcCurve first;
    UcCurve second;
    // A face needs two points on each marker line.
    if (record.points1.GetCount() < 2 || record.points2.GetCount() < 2 || !GetFaces(record, first, second))
        return false;
    wall.face1 = first;
    wall.face2 = second;
    wall.cadLink = &link;
    CollectCrossingGroupsFromList(wall, out, false);
    // Both gaps start from the value for no group. Crossing groups at both ends with an equal gap
    // replace it, so 100 and 100 give 100 on both sides, while 100 and 150 leave the starting
    // value.
    wall.gapBeforeGroup = wall.gapAfterGroup = wall.GetGroupGap(kNoGroup);
    if (wall.startHasGroup && wall.endHasGroup && wall.startGroupGap == wall.endGroupGap)
        wall.gapBeforeGroup = wall.gapAfterGroup = wall.startGroupGap;
    TagInfo layout(LayoutOption::Full, false);
    // Reading starts behind the marker circles, so that they are not taken for tags.
    layout.ReadFromEntities(group, kTagsAfterStraightMarkers);
    wall.maker.Clear();
    wall.MakeDrawing(1);
    if (layout.IsValid() && !wall.maker.IsEmpty())
        layout.RestoreLayout(wall.maker, GetTagTextAngle(wall.maker));
    out.Append(wall.maker);
    return true;
}

bool ChangeWallVBarTagShape(UcCadLink& link, UcEntList& out, UcEntList& picked, bool on,
                            UcArrayTemplate<UcEntId>* handles)
{
    VyShopWallVert wall;
    if (!wall.ReadSelection(link, picked, true))
        return false;
    // Comes after the selection is read, since it works from the faces and markers found there.
    wall.FindCrossingGroups(link);
    wall.tagShape = on ? 2 : 0;
    // A single group takes the short way through Rebuild; several have the new tag shape applied
    // one by one.
    wall.RegenerateSelection(link, static_cast<int>(RegenerateMode::Redraw), handles);
    out.Append(wall.maker);
    out.Append(wall.addedBarMaker);
    return true;
}

bool ChangeWallVBarShapeType(UcCadLink& link, UcEntList& out, UcEntList& picked, int type,
                             UcArrayTemplate<UcEntId>* handles)
{
    VyShopWallVert wall;
    if (!wall.ReadSelection(link, picked, true))
        return false;
    // On the foundation floor a bottom leg becomes a footing dowel. This is decided once, from the
    // floor of the selection as a whole, and not again for each group.
    const int own = type == static_cast<int>(SpotShapeType::BottomLeg) && wall.floor == kFoundationFloor
                        ? static_cast<int>(SpotShapeType::FootingDowel)
                        : type;
    // Layers 0 to 3 are the ones MakeDrawing lays, the main and alternate bars of both faces, so
    // the two faces change together.
    for (int layer = 0; layer < 4; ++layer)
        wall.SetLayerShapeType(layer, own);
    wall.FindCrossingGroups(link);
    // RedrawEach, so that a single picked group is also read again and drawn through the loop with
    // its crossing groups.
    wall.RegenerateSelection(link, static_cast<int>(RegenerateMode::RedrawEach), handles);
    out.Append(wall.maker);
    out.Append(wall.addedBarMaker);
    return true;
}

} // namespace kestrane
