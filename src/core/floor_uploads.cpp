// What follows a floor's save on the project server: the floor goes up at once, or its marker is written
// beside it and the upload list learns of it.
#include "core/app_core.h"

#include "model/floor_object.h"
#include "server/building_copies.h"
#include "server/upload_marker.h"

namespace kestrane {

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

} // namespace kestrane
