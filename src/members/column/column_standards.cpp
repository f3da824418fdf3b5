/*
 * Looks up the current settings at each call, falling back on one default set that is built at
 * first use and then kept.
 */
#include "members/column/column_standards.h"

#include "settings/settings_context.h"

namespace kestrane {

const StdSettingsDB& GetColumnStandards()
{
    if (const StdSettingsDB* current = GetCurrentSettings())
        return *current;
    static const StdSettingsDB defaults = [] {
        StdSettingsDB settings;
        settings.ResetSection();
        return settings;
    }();
    return defaults;
}

int GetColumnOption(ColumnOption option)
{
    return GetColumnStandards().Get(option);
}

} // namespace kestrane
