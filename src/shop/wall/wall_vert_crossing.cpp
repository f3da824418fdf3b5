// The added bars of the crossing groups on a wall: drawn again with the diameter that the wall's vertical
// bars ask of them, as the wall is drawn, and the tags of the groups kept with the wall for its floor
// changes.
#include "shop/wall/vy_shop_wall_vert.h"

#include "shop/wall/vy_shop_wcross.h"

#include "tags/tag_xdata.h"

namespace kestrane {
namespace {

constexpr double kEndTolerance = 1;

// Keeps the two lists in step: the new bars go to addedBarMaker and the handles of what they
// replace to addedBarHandles, which ChangeFloor later erases.
void TakeDrawing(VyShopWallVert& wall, VyShopWCross& cross, const UcArrayTemplate<UcEntId>& handles)
{
    wall.addedBarMaker.Append(cross.maker);
    for (const UcEntId handle : handles)
        wall.addedBarHandles.Add(handle);
}

} // namespace

void VyShopWallVert::DrawCrossingBarsForTag(UcEnt* tag, int mode)
{
    if (!tag || !cadLink)
        return;
    VyShopWCross reader;
    bool isEnd = false;
    if (!reader.ReadFromTagEntity(*cadLink, *tag, &isEnd))
        return;
    // With two or more groups selected, only end tags go on from here; the others are drawn from
    // crossingTags by DrawKeptCrossingBars.
    if (!ownsCrossingTags || (selectedMarkers.GetCount() >= 2 && !isEnd))
        return;
    if (!isEnd && !crossingTags.IsEmpty())
        return;
    VyShopWCross cross;
    cross.memberType = GetMemberType();
    UcArrayTemplate<UcEntId> handles;
    const bool small = addedBarModeOne ? true : mode != 0;
    if (!cross.ApplyDiameterRule(*cadLink, *tag, GetMaxDiameter(), floor, &handles, small, nullptr))
        return;
    // An end tag counts only when its first face lies on the line across the wall's start or end.
    // On a mismatch the bars already made stay in the local objects and are dropped.
    if (isEnd) {
        const bool atStart = UcCurve(face1.start, face2.start).IsSameCurve(cross.face1, kEndTolerance);
        const bool atEnd = UcCurve(face1.end, face2.end).IsSameCurve(cross.face1, kEndTolerance);
        if (!atStart && !atEnd)
            return;
    }
    TakeDrawing(*this, cross, handles);
}

void VyShopWallVert::MarkCrossingTag(UcEnt& tagCopy)
{
    KeptCrossingTag& kept = keptTags[tagCopy.handle];
    const int largest = GetMaxDiameter();
    // The largest diameter wins and brings its wall type along: walls asking 13, 16 and 10 in turn
    // leave 16 with the second wall's type. On a tie the earlier type stays.
    if (kept.diameter < largest) {
        kept.diameter = largest;
        kept.memberType = GetMemberType();
    }
}

void VyShopWallVert::CollectCrossingTags()
{
    for (const UcEnt& tag : crossingTagList) {
        // A tag met again on another wall is not copied twice; its kept diameter can only grow.
        if (const auto index = crossingTags.FindHandleIndex(tag.handle)) {
            MarkCrossingTag(crossingTags[*index]);
            continue;
        }
        if (GetRebarTagKind(tag) == TagKind::None)
            continue;
        const bool countBars = VyShopWCross::HasBarCount(tag);
        VyShopWCross cross;
        if (countBars) {
            if (!cross.GetRecord(tag) || !cross.dbLink)
                continue;
        } else {
            // End tags are not kept here, and neither is a tag that cannot be read.
            bool isEnd = false;
            if (!cadLink || !cross.ReadFromTagEntity(*cadLink, tag, &isEnd) || isEnd)
                continue;
        }
        UcEnt& copy = crossingTags.Add(tag);
        // The entry is keyed by the copy's handle, the same key that the drawing methods look up.
        // A tag with a bar count starts without a diameter, which DrawKeptCrossingBars does not
        // read for such tags.
        keptTags[copy.handle] = KeptCrossingTag{};
        if (!countBars)
            MarkCrossingTag(copy);
    }
}

bool VyShopWallVert::DrawCrossingBarsFromRecord(UcCadLink& link, const UcEnt& tag, int diameter, int onFloor,
                                                UcEntList* group)
{
    VyShopWCross cross;
    if (const auto kept = keptTags.find(tag.handle); kept != keptTags.end()) {
        cross.memberType = kept->second.memberType;
        // The type is handed out once; a second drawing of the same tag goes without it.
        kept->second.memberType = nullptr;
    }
    UcArrayTemplate<UcEntId> handles;
    if (!cross.ApplyDiameterRule(link, tag, diameter, onFloor, &handles, true, group))
        return false;
    TakeDrawing(*this, cross, handles);
    return true;
}

void VyShopWallVert::DrawCrossingBarsForNewTags(UcCadLink& link, UcEntList& tags, int onFloor)
{
    for (const UcEnt& tag : tags) {
        // Tags already in crossingTags are left to DrawKeptCrossingBars, so that their bars are
        // not drawn twice.
        if (!crossingTags.FindHandleIndex(tag.handle))
            DrawCrossingBarsFromRecord(link, tag, kSpotValueDiffers, onFloor, nullptr);
    }
}

void VyShopWallVert::DrawKeptCrossingBars(UcCadLink& link, int onFloor,
                                          std::vector<UcEntList>& crossingGroups)
{
    const GroupsByHandle groupOf = IndexGroupsByHandle(crossingGroups);
    for (const UcEnt& copy : crossingTags) {
        // Groups without a bar count are drawn by the kept diameter, 0 when no entry exists;
        // groups with one just change their floor.
        if (!VyShopWCross::HasBarCount(copy)) {
            const auto kept = keptTags.find(copy.handle);
            const int diameter = kept != keptTags.end() ? kept->second.diameter : 0;
            const auto group = groupOf.find(copy.handle);
            DrawCrossingBarsFromRecord(link, copy, diameter, onFloor,
                                       group != groupOf.end() ? group->second : nullptr);
            continue;
        }
        VyShopWCross cross;
        cross.takeMarker = 0;
        UcArrayTemplate<UcEntId> handles;
        if (cross.ChangeFloorOfGroup(link, copy, onFloor, &handles))
            TakeDrawing(*this, cross, handles);
    }
}

void VyShopWallVert::RemoveCountBarTags(UcEntList& list)
{
    // The entities are gathered first and deleted together, so that the indexes found in the loop
    // stay valid.
    std::vector<UcEnt*> counted;
    for (const UcEnt& copy : crossingTags) {
        if (!VyShopWCross::HasBarCount(copy))
            continue;
        if (const auto index = list.FindHandleIndex(copy.handle))
            counted.push_back(&list[*index]);
    }
    list.DeleteEntities(counted);
}

} // namespace kestrane
