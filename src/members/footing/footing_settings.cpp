/*
 * Reads one footing option straight from the current building's settings on each call, without
 * caching it.
 */
#include "members/footing/footing_settings.h"

#include "model/building_object.h"
#include "model/project_object.h"

namespace kestrane {

int GetCurrentBottomStraight()
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? building->settings.Get(FootingOption::FootingBottomBarStraight) : 0;
}

} // namespace kestrane
