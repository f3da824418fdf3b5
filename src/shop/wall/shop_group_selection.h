/// The drawn groups of one wall shop kind picked for an edit: read back by their markers, merged into one
/// edit where they differ, and drawn again with what the edit changed, each group keeping the rest. Every
/// wall shop object goes through these, by way of `ShopGroupAccess`.
#pragma once

#include "cadlink/edit_requests.h"
#include "cadlink/ent_make.h"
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

/// How the functions below reach an object's picked groups and its operations. This one serves the objects
/// that offer `ReadFromGroup`, `MergeInto`, `ApplyFrom`, `MakeDrawing` and `Rebuild`, the lists
/// `selectedMarkers` and `groups`, `tagGroupOn` and `maker`; an object of other names specialises it.
template <class Object>
struct ShopGroupAccess {
    static UcEntPtrArray& Markers(Object& object) { return object.selectedMarkers; }
    static std::vector<TagRecord>& Groups(Object& object) { return object.groups; }
    static int& TagGroupOn(Object& object) { return object.tagGroupOn; }
    static bool Read(Object& object, UcEnt& marker, TagRecord& group)
    {
        return object.ReadFromGroup(&marker, &group);
    }
    static void Merge(Object& object, Object& common, bool first) { object.MergeInto(common, first); }
    /// The values that several groups share, `kDiffers` where they differ.
    static void TakeCommon(Object& object, const Object& common) { object.ApplyFrom(common, true); }
    /// What an edit of several groups changed, onto one group just read.
    static void ApplyEdit(Object& object, const Object& edited) { object.ApplyFrom(edited, false); }
    /// One group alone, drawn again as a preview is.
    static void Rebuild(Object& object, UcCadLink& link) { object.Rebuild(link, true, false); }
    static void MakeDrawing(Object& object) { object.MakeDrawing(true); }
};

/// Loads a group's entities when it has none yet, and reads its first path and, where it has one, its second.
inline TagGroup LoadGroupPaths(UcCadLink& link, const UcEnt& tag, TagRecord& group)
{
    const TagGroup kind = LoadShopBarPath(link, tag, group, false);
    if (kind == TagGroup::None || !HasLine2Marker(group.ents))
        return kind;
    return ReadShopBarPath(group.ents, group, true);
}

/// Reads the picked groups of `code` that `keep`, when given, accepts; everything else picked is dropped.
/// With several, the object holds their common values and `kSpotValueDiffers` where they differ. False when
/// no group reads.
template <class Object, class Access = ShopGroupAccess<Object>>
bool ReadGroupSelection(Object& object, UcCadLink& link, UcEntList& picked, TagGroup code, bool twoPaths,
                        bool (*keep)(const Object&) = nullptr)
{
    UcEntPtrArray& selectedMarkers = Access::Markers(object);
    std::vector<TagRecord>& groups = Access::Groups(object);
    selectedMarkers.RemoveAll();
    groups.clear();
    for (int i = picked.GetCount() - 1; i >= 0; --i) {
        const UcEnt& ent = picked[i];
        const auto text = ent.GetXDataString(kTagApplication, tag_key::kTagGroup);
        if (text && ParseTagGroupCode(*text) == code) {
            selectedMarkers.Add(ent);
            groups.emplace_back();
        }
    }
    picked.RemoveAll();
    if (groups.empty())
        return false;

    std::vector<const UcEnt*> markers;
    for (const UcEnt& marker : selectedMarkers)
        markers.push_back(&marker);
    if (!FetchEntitiesAtMarkers(link, markers, groups))
        return false;

    Object common;
    std::vector<UcEnt*> dropped;
    std::optional<int> lastRead;
    for (int i = static_cast<int>(groups.size()) - 1; i >= 0; --i) {
        UcEnt& marker = selectedMarkers[i];
        TagRecord& group = groups[static_cast<std::size_t>(i)];
        const TagGroup kind =
            twoPaths ? LoadGroupPaths(link, marker, group) : LoadShopBarPath(link, marker, group, false);
        if (kind != TagGroup::None && Access::Read(object, marker, group) && (!keep || keep(object))) {
            Access::Merge(object, common, !lastRead);
            lastRead = i;
        } else {
            dropped.push_back(&marker);
            groups.erase(groups.begin() + i);
        }
    }
    selectedMarkers.DeleteEntities(dropped);
    if (groups.empty())
        return false;
    if (groups.size() > 1)
        Access::TakeCommon(object, common);
    else if (*lastRead != 0 || !dropped.empty())
        Access::Read(object, selectedMarkers[0], groups.front());
    HighlightEnts(link, EntSet(selectedMarkers.GetHandles()), HighlightMode::On);
    Access::TagGroupOn(object) = 1;
    return true;
}

/// Shows or hides the whole drawing of the group that holds a picked marker, or the marker alone when no
/// group holds it.
inline void ShowPickedGroup(UcCadLink& link, const UcEnt& marker, ShowMode mode)
{
    ShowEnts(link, marker.firstRelated.IsNone() ? EntSet(marker.handle) : EntSet::Group(marker.firstRelated),
             mode);
}

/// Leaves the one picked group out of sight while its edit is previewed.
template <class Object, class Access = ShopGroupAccess<Object>>
void HideSelectedGroup(Object& object, UcCadLink& link)
{
    if (Access::Groups(object).size() == 1)
        ShowPickedGroup(link, Access::Markers(object)[0], ShowMode::Hide);
}

/// Draws the groups again into the object's maker, with the edited values that are not
/// `kSpotValueDiffers`. `handles` gets each group that was drawn again, for the caller to erase once the new
/// drawing stands; a group that no longer reads is left as it is.
template <class Object, class Access = ShopGroupAccess<Object>>
void RegenerateGroupSelection(Object& object, UcCadLink& link, RegenerateMode mode,
                              UcArrayTemplate<UcEntId>* handles)
{
    UcEntPtrArray& selectedMarkers = Access::Markers(object);
    std::vector<TagRecord>& groups = Access::Groups(object);
    const bool single = groups.size() == 1;
    if (single && mode != RegenerateMode::RedrawEach) {
        const UcEntId handle = selectedMarkers[0].handle;
        if (mode == RegenerateMode::Cancel) {
            ShowPickedGroup(link, selectedMarkers[0], ShowMode::Show);
            return;
        }
        Access::Rebuild(object, link);
        if (handles && !object.maker.IsEmpty())
            handles->Add(handle);
        return;
    }
    if (mode == RegenerateMode::Cancel) {
        HighlightEnts(link, EntSet(selectedMarkers.GetHandles()), HighlightMode::Off);
        return;
    }
    object.maker.Clear();
    Object edited;
    Access::Merge(object, edited, true);
    const int tagGroupOn = Access::TagGroupOn(object);
    QoEntMake collected(&object.maker);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        UcEnt& marker = selectedMarkers[static_cast<int>(i)];
        TagRecord& group = groups[i];
        if (!Access::Read(object, marker, group))
            continue;
        Access::ApplyEdit(object, edited);
        Access::TagGroupOn(object) = tagGroupOn;
        TagInfo layout(LayoutOption::Full, true);
        UcEntList drawn;
        static_cast<UcEntPtrArray&>(drawn) = group.ents;
        layout.ReadFromEntities(drawn, 0);
        object.maker.Clear();
        Access::MakeDrawing(object);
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
