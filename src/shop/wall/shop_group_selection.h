/// The drawn groups of one wall shop kind picked for an edit: read back by their markers, merged into one
/// edit where they differ, and drawn again with what the edit changed, each group keeping the rest. Every
/// wall shop object goes through these; it offers `ReadFromGroup`, `MergeInto`, `ApplyFrom`, `MakeDrawing`
/// and `Rebuild`, and the lists `selectedMarkers`, `groups` and `maker`.
#pragma once

#include "cadlink/edit_requests.h"
#include "shop/area/marker_lines.h"
#include "tags/tag_layout.h"
#include "tags/tag_xdata.h"

#include <optional>

namespace kestrane {

/// What to do with the picked groups once the edit ends.
enum class RegenerateMode : int {
    Cancel = 0,
    Redraw = 1,
    /// Every group through the several-groups road, even one alone.
    RedrawEach = 2,
};

/// Loads a group's entities when it has none yet, and reads its first path and, where it has one, its second.
inline TagGroup LoadGroupPaths(UcCadLink& link, const UcEnt& tag, TagRecord& group)
{
    const TagGroup kind = LoadShopBarPath(link, tag, group, false);
    if (kind == TagGroup::None || !HasLine2Marker(group.ents))
        return kind;
    return ReadShopBarPath(group.ents, group, true);
}

/// Reads the picked groups of `code`; everything else picked is dropped. With several, the object holds
/// their common values and `kSpotValueDiffers` where they differ. False when no group reads.
template <class Object>
bool ReadGroupSelection(Object& object, UcCadLink& link, UcEntList& picked, TagGroup code, bool twoPaths)
{
    object.selectedMarkers.RemoveAll();
    object.groups.clear();
    for (int i = picked.GetCount() - 1; i >= 0; --i) {
        const UcEnt& ent = picked[i];
        const auto text = ent.GetXDataString(kTagApplication, tag_key::kTagGroup);
        if (text && ParseTagGroupCode(*text) == code) {
            object.selectedMarkers.Add(ent);
            object.groups.emplace_back();
        }
    }
    picked.RemoveAll();
    if (object.groups.empty())
        return false;

    std::vector<const UcEnt*> markers;
    for (const UcEnt& marker : object.selectedMarkers)
        markers.push_back(&marker);
    if (!FetchEntitiesAtMarkers(link, markers, object.groups))
        return false;

    Object common;
    std::vector<UcEnt*> dropped;
    std::optional<int> lastRead;
    for (int i = static_cast<int>(object.groups.size()) - 1; i >= 0; --i) {
        UcEnt& marker = object.selectedMarkers[i];
        TagRecord& group = object.groups[static_cast<std::size_t>(i)];
        const TagGroup kind =
            twoPaths ? LoadGroupPaths(link, marker, group) : LoadShopBarPath(link, marker, group, false);
        if (kind != TagGroup::None && object.ReadFromGroup(&marker, &group)) {
            object.MergeInto(common, !lastRead);
            lastRead = i;
        } else {
            dropped.push_back(&marker);
            object.groups.erase(object.groups.begin() + i);
        }
    }
    object.selectedMarkers.DeleteEntities(dropped);
    if (object.groups.empty())
        return false;
    if (object.groups.size() > 1)
        object.ApplyFrom(common, true);
    else if (*lastRead != 0 || !dropped.empty())
        object.ReadFromGroup(&object.selectedMarkers[0], &object.groups.front());
    HighlightEnts(link, EntSet(object.selectedMarkers.GetHandles()), HighlightMode::On);
    object.tagGroupOn = 1;
    return true;
}

/// Leaves the one picked group out of sight while its edit is previewed.
template <class Object>
void HideSelectedGroup(Object& object, UcCadLink& link)
{
    if (object.groups.size() == 1)
        ShowEnts(link, EntSet(object.selectedMarkers[0].handle), ShowMode::Hide);
}

/// Draws the groups again into the object's maker, with the edited values that are not
/// `kSpotValueDiffers`. `handles` gets each group that was drawn again, for the caller to erase once the new
/// drawing stands; a group that no longer reads is left as it is.
template <class Object>
void RegenerateGroupSelection(Object& object, UcCadLink& link, RegenerateMode mode,
                              UcArrayTemplate<UcEntId>* handles)
{
    const bool single = object.groups.size() == 1;
    if (single && mode != RegenerateMode::RedrawEach) {
        const UcEntId handle = object.selectedMarkers[0].handle;
        if (mode == RegenerateMode::Cancel) {
            ShowEnts(link, EntSet(handle), ShowMode::Show);
            return;
        }
        object.Rebuild(link, true, false);
        if (handles && !object.maker.IsEmpty())
            handles->Add(handle);
        return;
    }
    if (mode == RegenerateMode::Cancel) {
        HighlightEnts(link, EntSet(object.selectedMarkers.GetHandles()), HighlightMode::Off);
        return;
    }
    object.maker.Clear();
    Object edited;
    object.MergeInto(edited, true);
    const int tagGroupOn = object.tagGroupOn;
    QoEntMake collected(&object.maker);
    for (std::size_t i = 0; i < object.groups.size(); ++i) {
        UcEnt& marker = object.selectedMarkers[static_cast<int>(i)];
        TagRecord& group = object.groups[i];
        if (!object.ReadFromGroup(&marker, &group))
            continue;
        object.ApplyFrom(edited, false);
        object.tagGroupOn = tagGroupOn;
        TagInfo layout(LayoutOption::Full, true);
        UcEntList drawn;
        static_cast<UcEntPtrArray&>(drawn) = group.ents;
        layout.ReadFromEntities(drawn, 0);
        object.maker.Clear();
        object.MakeDrawing(true);
        if (object.maker.IsEmpty())
            continue;
        if (layout.IsValid())
            layout.RestoreLayout(object.maker, GetTagTextAngle(object.maker));
        if (handles)
            handles->Add(marker.handle);
        collected.Append(object.maker);
    }
    object.maker.Append(collected);
}

} // namespace kestrane
