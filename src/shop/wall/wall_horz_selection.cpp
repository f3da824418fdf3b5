// Wall horizontal-bar drawings picked for editing: read back together, edited as one, and drawn again
// each with what the edit left its own.
#include "cadlink/edit_requests.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "shop/area/marker_lines.h"
#include "shop/wall/vy_shop_wall_horz.h"
#include "tags/tag_layout.h"

namespace kestrane {
namespace {

UcEntId RecordHandle(const TagRecord& group)
{
    return group.marker ? group.marker->handle : UcEntId();
}

UcArrayTemplate<UcEntId> GetRecordHandles(const std::vector<TagRecord>& groups)
{
    UcArrayTemplate<UcEntId> handles;
    for (const TagRecord& group : groups)
        handles.Add(RecordHandle(group));
    return handles;
}

} // namespace

bool VyShopWallHorz::SelectFromEnts(UcCadLink& link, UcEntPtrArray& picked)
{
    selEnts.RemoveAll();
    selPaths.clear();
    for (const UcEnt& ent : picked) {
        if (IsWallHBarTag(&ent)) {
            selEnts.Add(ent);
            selPaths.emplace_back();
        }
    }
    picked.RemoveAll();
    if (selPaths.empty())
        return false;

    std::vector<const UcEnt*> markers;
    for (const UcEnt& ent : selEnts)
        markers.push_back(&ent);
    if (!FetchEntitiesAtMarkers(link, markers, selPaths))
        return false;

    VyShopWallHorz merged;
    bool first = true;
    std::vector<UcEnt*> dropped;
    for (int i = selEnts.GetCount() - 1; i >= 0; --i) {
        UcEnt& tag = selEnts[i];
        TagRecord& group = selPaths[static_cast<std::size_t>(i)];
        if (LoadShopBarPath(link, tag, group, true) == TagGroup::WallHorizontal &&
            ReadFromTag(&tag, &group)) {
            MergeForEdit(merged, first);
            first = false;
        } else {
            dropped.push_back(&tag);
            selPaths.erase(selPaths.begin() + i);
        }
    }
    selEnts.DeleteEntities(dropped);
    if (selPaths.empty())
        return false;
    // One drawing is held as read, again when a drawing that did not read came after it; several hold what
    // they share, and `kDiffers` where they differ.
    if (selPaths.size() > 1)
        ApplyEdit(merged, true);
    else if (!dropped.empty())
        ReadFromTag(&selEnts[0], &selPaths.front());
    HighlightEnts(link, EntSet(GetRecordHandles(selPaths)), HighlightMode::On);
    writeXData = 1;
    return true;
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
    if (selPaths.size() == 1)
        ShowEnts(link, EntSet(RecordHandle(selPaths.front())), ShowMode::Hide);
}

void VyShopWallHorz::RedrawSelected(UcCadLink& link, int mode, UcArrayTemplate<UcEntId>* handles)
{
    if (selPaths.size() == 1 && (mode == kEndEditing || mode == kRedraw)) {
        const UcEntId handle = RecordHandle(selPaths.front());
        if (mode == kEndEditing) {
            ShowEnts(link, EntSet(handle), ShowMode::Show);
            return;
        }
        if (Draw(link, kWithRecord, false) && handles && !maker.IsEmpty())
            handles->Add(handle);
        return;
    }
    if (mode == kEndEditing) {
        HighlightEnts(link, EntSet(GetRecordHandles(selPaths)), HighlightMode::Off);
        return;
    }

    maker.Clear();
    VyShopWallHorz edited;
    MergeForEdit(edited, true);
    QoEntMake collected(&maker);
    for (std::size_t i = 0; i < selPaths.size(); ++i) {
        TagRecord& group = selPaths[i];
        if (!ReadFromTag(&selEnts[static_cast<int>(i)], &group))
            continue;
        const int readFloor = floor;
        const QString readName = wallName;
        if (ApplyEdit(edited, false) == 0)
            UpdateCounts();
        const BuildingObject* building = GetCurrentBuilding();
        if (dbBuildingId == kRelink && building) {
            dbBuildingId = building->GetId(true);
            LoadFromMemberDb(true, 0);
        } else if (dbBuildingId != kNotLinked && (floor != readFloor || wallName != readName)) {
            LoadFromMemberDb(true, 0);
        }
        writeXData = edited.writeXData;

        TagInfo layout(LayoutOption::Full, true);
        UcEntList drawn;
        static_cast<UcEntPtrArray&>(drawn) = group.ents;
        layout.ReadFromEntities(drawn, 0);
        maker.Clear();
        BuildDrawing(kWithRecord);
        if (maker.IsEmpty())
            continue;
        if (layout.IsValid())
            layout.RestoreLayout(maker, GetTagTextAngle(maker));
        if (handles)
            handles->Add(RecordHandle(group));
        collected.Append(maker);
    }
    maker.Append(collected);
}

bool RedrawWallHBars(UcCadLink& link, UcEntList& out, UcEntPtrArray& picked,
                     UcArrayTemplate<UcEntId>* handles)
{
    VyShopWallHorz wall;
    if (!wall.SelectFromEnts(link, picked))
        return false;
    wall.RedrawSelected(link, VyShopWallHorz::kRedraw, handles);
    out.Append(wall.maker);
    return true;
}

} // namespace kestrane
