/// What the slab shop commands read of the program around them: the current building's settings, or the
/// built-in ones while no building is open, and the path of a dialog's settings file in its cfg folder.
#pragma once

#include <QString>

namespace kestrane {

class StdSettingsDB;

const StdSettingsDB& GetSlabShopSettings();
/// Empty without a building.
QString GetSlabShopCfgPath(QStringView name);

} // namespace kestrane
