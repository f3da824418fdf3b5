/// What the wall shop drawings read of the current building: its settings, or the built-in ones while no
/// building is open, and its floors. Millimetres.
#pragma once

#include "settings/option_keys.h"

#include <QString>

namespace kestrane {

class BuildingObject;
class StdSettingsDB;

/// The current building's settings, else the built-in defaults.
const StdSettingsDB& GetWallShopSettings();
int GetWallOption(WallOption option);

/// The storey height of a floor; the footing height for the foundation floor, 3000 for a floor in no row.
int GetWallShopStoreyHeight(int floor);
/// The floor above, or the floor itself without a building.
int GetFloorAbove(int floor);
bool IsTopFloor(int floor);
/// The path of a settings file in the current building's cfg folder; empty without a building.
QString GetWallShopCfgPath(const QString& name);

} // namespace kestrane
