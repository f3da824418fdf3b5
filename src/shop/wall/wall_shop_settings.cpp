/*
 * Answers questions about the current building and its settings, with a fixed fallback for most of
 * them while no building is open. The current objects are looked up again on each call, so a
 * change of building shows at once.
 */
#include "shop/wall/wall_shop_settings.h"

#include "base/floor_code.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "settings/std_settings_db.h"

namespace kestrane {
namespace {
constexpr int kStoreyHeightWithoutBuilding = 3000;
}

const StdSettingsDB& GetWallShopSettings()
{
    // Static, so the returned reference outlives the call.
    static const StdSettingsDB builtIn;
    const StdSettingsDB* current = GetCurrentSettings();
    return current ? *current : builtIn;
}

int GetWallOption(WallOption option)
{
    return GetWallShopSettings().Get(option);
}

int GetWallShopStoreyHeight(int floor)
{
    // Comes before the building is asked, so the foundation floor has a height without one too.
    if (floor == kFoundationFloor)
        return GetWallShopSettings().Get(FootingOption::FootingHeight);
    const BuildingObject* building = GetCurrentBuilding();
    return building ? building->GetStoreyHeight(floor) : kStoreyHeightWithoutBuilding;
}

int GetFloorAbove(int floor)
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? building->StepFloor(floor, 1) : floor;
}

bool IsTopFloor(int floor)
{
    const BuildingObject* building = GetCurrentBuilding();
    return building && building->GetFloorClass(floor) == FloorClass::Top;
}

QString GetWallShopCfgPath(const QString& name)
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? building->GetCfgFilePath(name) : QString();
}

} // namespace kestrane
