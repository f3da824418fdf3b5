// A floor's file on the project server: after a save it goes up at once, or its marker is written beside it
// and the upload list learns of it; before it is read, a later file that another worker saved comes down.
#include "core/app_core.h"

#include "model/floor_object.h"
#include "server/building_copies.h"
#include "server/upload_marker.h"

#include <QDir>
#include <QFileInfo>

namespace kestrane {

namespace {

/// The building's folder of a data file: the file's own for the building file, the one above for a floor's.
QString BuildingFolderOf(const UploadItem& item)
{
    QDir folder = QFileInfo(item.dataPath).absoluteDir();
    if (item.floor != 0)
        folder.cdUp();
    return folder.path();
}

/// Whether the site's rows have the floor of the building, read again from the server when they do not.
bool ListsFloor(SiteRow& site, const PhpAgent& agent, int buildingId, int floor)
{
    const auto lists = [&] {
        const auto key = std::ranges::find_if(site.floorRows, [&](const FloorProgressRow& r) {
            return r.floor == 0 && r.buildingId == buildingId;
        });
        return key != site.floorRows.end() && site.HasFloorEntry(key->classText, floor);
    };
    return lists() || (site.RefreshFromServer(agent, true) && lists());
}

} // namespace

std::vector<SiteBuilding> CAppCore::ListSiteBuildings(SiteRow& site)
{
    if (siteData.IsServerMode())
        site.RefreshFromServer(siteData.Agent(), false);
    std::vector<SiteBuilding> buildings;
    for (const FloorProgressRow& row : site.floorRows) {
        if (row.floor != 0 || row.classText.size() < kBuildingKeyLength)
            continue;
        const QString folder = GetBuildingFolder(site, row.classText);
        buildings.push_back({BuildingObject(folder).GetName(), row.classText, folder});
    }
    return buildings;
}

std::vector<UploadItem> CAppCore::ListBuildingUploadItems(const SiteRow& site, const SiteBuilding& building)
{
    BuildingObject object(building.folder);
    object.Load();
    std::vector<UploadItem> items{{site.id, building.name, 0, object.GetDbfPath()}};
    for (const int floor : object.GetFloorList()) {
        const QString path = object.GetFloorFilePath(floor);
        if (QFileInfo(path).isFile())
            items.push_back({site.id, building.name, floor, path});
    }
    return items;
}

bool CAppCore::UploadItemToServer(const UploadItem& item)
{
    SiteRow* site = siteData.FindSite(item.siteId);
    if (!site)
        return false;
    BuildingObject building(BuildingFolderOf(item));
    BuildingCopies copies(siteData, *site, building);
    const std::optional<BuildingRow> row = copies.GetBuildingRow();
    if (!row)
        return false;
    bool uploaded = false;
    if (item.floor == 0) {
        uploaded = copies.UploadWorkerCopy(*row, kUploadAnyAge);
    } else {
        uploaded = ListsFloor(*site, siteData.Agent(), row->id, item.floor) &&
                   copies.UploadFloor(item.floor, row->id);
    }
    return uploaded && RemoveUploadMarker(item.dataPath);
}

bool CAppCore::UploadFloorFile(const SiteRow& site, BuildingObject& building, int floor)
{
    return BuildingCopies(siteData, site, building).UploadFloor(floor, building.GetId());
}

void CAppCore::AfterFloorSaved(FloorObject& floor)
{
    BuildingObject* building = floor.GetBuilding();
    const SiteRow* site = siteData.GetCurrentSite();
    // Only a building that the server knows has a place for its floors there.
    if (!building || !site || !siteData.IsServerMode() || building->GetId() <= 0)
        return;
    const UploadItem item{.siteId = site->id,
                          .building = building->GetName(),
                          .floor = floor.GetNumber(),
                          .dataPath = floor.GetDbfPath()};
    if (siteData.settings.svUpload > 0 && UploadFloorFile(*site, *building, item.floor)) {
        RemoveUploadMarker(item.dataPath);
        return;
    }
    if (WriteUploadMarker(item))
        AddUploadFile(GetUploadMarkerPath(item.dataPath));
}

void CAppCore::BeforeFloorLoaded(BuildingObject& building, int floor)
{
    const SiteRow* site = siteData.GetCurrentSite();
    if (!site || !siteData.IsServerMode() || building.GetId() <= 0)
        return;
    // A floor that cannot come down is read as it is here.
    BuildingCopies(siteData, *site, building).DownloadFloor(floor, building.GetId());
}

} // namespace kestrane
