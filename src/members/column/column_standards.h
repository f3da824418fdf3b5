/// The settings that column rebar reads: the current building's, or the defaults without one.
#pragma once

#include "settings/std_settings_db.h"

namespace kestrane {

const StdSettingsDB& GetColumnStandards();
int GetColumnOption(ColumnOption option);

} // namespace kestrane
