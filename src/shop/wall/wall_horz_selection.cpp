// Wall horizontal-bar drawings picked for editing: read back together, edited as one, and drawn again
// each with what the edit left its own, as every wall shop kind does.
#include "model/building_object.h"
#include "model/project_object.h"
#include "shop/wall/shop_group_selection.h"
#include "shop/wall/vy_shop_wall_horz.h"

namespace kestrane {

template <>
struct ShopGroupAccess<VyShopWallHorz> {
    static UcEntPtrArray& Markers(VyShopWallHorz& wall) { return wall.selEnts; }
    static std::vector<TagRecord>& Groups(VyShopWallHorz& wall) { return wall.selPaths; }
    static int& TagGroupOn(VyShopWallHorz& wall) { return wall.writeXData; }
    static bool Read(VyShopWallHorz& wall, UcEnt& tag, TagRecord& group)
    {
        return wall.ReadFromTag(&tag, &group);
    }
    static void Merge(VyShopWallHorz& wall, VyShopWallHorz& common, bool first)
    {
        wall.MergeForEdit(common, first);
    }
    static void TakeCommon(VyShopWallHorz& wall, const VyShopWallHorz& common)
    {
        wall.ApplyEdit(common, true);
    }
    static void Rebuild(VyShopWallHorz& wall, UcCadLink& link)
    {
        wall.Draw(link, VyShopWallHorz::kWithRecord, false);
    }
    static void MakeDrawing(VyShopWallHorz& wall) { wall.BuildDrawing(VyShopWallHorz::kWithRecord); }

    /// A drawing takes the edit, counts its levels again where their heights or spacings changed, and follows
    /// the member list again where it was linked anew or moved to another floor or wall.
    static void ApplyEdit(VyShopWallHorz& wall, const VyShopWallHorz& edited)
    {
        const int readFloor = wall.floor;
        const QString readName = wall.wallName;
        if (wall.ApplyEdit(edited, false) == 0)
            wall.UpdateCounts();
        const BuildingObject* building = GetCurrentBuilding();
        if (wall.dbBuildingId == VyShopWallHorzType::kRelink && building) {
            wall.dbBuildingId = building->GetId(true);
            wall.LoadFromMemberDb(true, 0);
        } else if (wall.dbBuildingId != VyShopWallHorzType::kNotLinked &&
                   (wall.floor != readFloor || wall.wallName != readName)) {
            wall.LoadFromMemberDb(true, 0);
        }
    }
};

bool VyShopWallHorz::SelectFromEnts(UcCadLink& link, UcEntList& picked)
{
    return ReadGroupSelection(*this, link, picked, TagGroup::WallHorizontal, true);
}

bool VyShopWallHorz::AddToSelection(UcEntList& list, const UcEnt& ent)
{
    if (!IsWallHBarTag(&ent))
        return false;
    const UcEntGroup* group = list.GetGroupRecordOf(ent);
    if (!group)
        return false;
    TagRecord record;
    for (UcEnt* member : list.CollectRange(group->first, group->last))
        record.ents.Add(*member);
    UcEnt tag = ent;
    if (ReadShopBarPath(record.ents, record, true) != TagGroup::WallHorizontal || !ReadFromTag(&tag, &record))
        return false;
    selEnts.Add(std::move(tag));
    selPaths.push_back(std::move(record));
    return true;
}

void VyShopWallHorz::HideSelected(UcCadLink& link)
{
    HideSelectedGroup(*this, link);
}

void VyShopWallHorz::RedrawSelected(UcCadLink& link, int mode, UcArrayTemplate<UcEntId>* handles)
{
    RegenerateGroupSelection(*this, link,
                             mode == kEndEditing ? RegenerateMode::Cancel : RegenerateMode::Redraw, handles);
}

bool RedrawWallHBars(UcCadLink& link, UcEntList& out, UcEntList& picked, UcArrayTemplate<UcEntId>* handles)
{
    VyShopWallHorz wall;
    if (!wall.SelectFromEnts(link, picked))
        return false;
    wall.RedrawSelected(link, VyShopWallHorz::kRedraw, handles);
    out.Append(wall.maker);
    return true;
}

} // namespace kestrane
