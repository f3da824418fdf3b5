/*
 * Answers from the current settings and building; without them it falls back to one built-in
 * settings object, static because callers get a reference, and to an empty path.
 */
#include "shop/slab/slab_shop_context.h"

#include "model/building_object.h"
#include "model/project_object.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"

namespace kestrane {

const StdSettingsDB& GetSlabShopSettings()
{
    static const StdSettingsDB builtIn;
    const StdSettingsDB* current = GetCurrentSettings();
    return current ? *current : builtIn;
}

QString GetSlabShopCfgPath(QStringView name)
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? building->GetCfgFilePath(name.toString()) : QString();
}

} // namespace kestrane
