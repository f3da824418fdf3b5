/*
 * Gives the id of the building in use, or 0 when there is none.
 */
#include "shop/wall/schedule_building.h"

#include "model/building_object.h"
#include "model/project_object.h"

namespace kestrane {

int CurrentBuildingId()
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? building->GetId(true) : 0;
}

} // namespace kestrane
