/*
 * Holds one flag for the whole program; each set replaces the last.
 */
#include "settings/settings_changed.h"

namespace kestrane {
namespace {

int changedFlag = 0;

} // namespace

int GetSettingsChangedFlag()
{
    return changedFlag;
}

void SetSettingsChangedFlag(int flag)
{
    changedFlag = flag;
}

} // namespace kestrane
