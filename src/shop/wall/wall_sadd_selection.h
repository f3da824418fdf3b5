/// How the picked shear-bar sets are read back and drawn again: the shared wall shop selection, reaching the
/// set's own names for its markers and its tag-group switch.
#pragma once

#include "shop/wall/shop_group_selection.h"
#include "shop/wall/vy_shop_wall_sadd.h"

namespace kestrane {

/// The shear-bar object names its picked sets and its tag-group switch after the set it describes.
template <>
struct ShopGroupAccess<VyShopWallSAdd> {
    static UcEntPtrArray& Markers(VyShopWallSAdd& object) { return object.groupMarkers; }
    static std::vector<TagRecord>& Groups(VyShopWallSAdd& object) { return object.groups; }
    static int& TagGroupOn(VyShopWallSAdd& object) { return object.tagGroup; }
    static bool Read(VyShopWallSAdd& object, UcEnt& marker, TagRecord& group)
    {
        return object.ReadFromGroup(&marker, &group);
    }
    static void Merge(VyShopWallSAdd& object, VyShopWallSAdd& common, bool first)
    {
        object.MergeInto(common, first);
    }
    static void TakeCommon(VyShopWallSAdd& object, const VyShopWallSAdd& common)
    {
        object.ApplyFrom(common, true);
    }
    static void ApplyEdit(VyShopWallSAdd& object, const VyShopWallSAdd& edited)
    {
        object.ApplyFrom(edited, false);
    }
    static void Rebuild(VyShopWallSAdd& object, UcCadLink& link) { object.Rebuild(link, 1, false); }
    static void MakeDrawing(VyShopWallSAdd& object) { object.MakeDrawing(1); }
};

} // namespace kestrane
