/*
 * Puts the zone band, chair and opening bar commands into the caller's command table under one
 * palette group. Each entry pairs a command number with its needs and a callback that passes the
 * call's parent widget to the function running that command.
 */
#include "shop/slab/ui/slab_shop_commands.h"

#include "core/commands.h"
#include "shop/slab/ui/chair_bar_dialog.h"
#include "shop/slab/ui/opening_bar_dialog.h"
#include "shop/slab/ui/zone_band_dialog.h"

namespace kestrane {

namespace {

using namespace slab_shop_command;

constexpr CommandNeed kInCad = CommandNeed::Building | CommandNeed::CadLink | CommandNeed::CadContext;

} // namespace

void RegisterSlabShopCommands(CommandTable& table)
{
    table.RegisterGroup(kAreaBarsGroup, QStringLiteral("[영역배근 작도]"));
    // `param1` is the outline input kind: 1 or 2 forces it, 0 takes the one last used.
    table.Register({kZoneBands, QStringLiteral("구간대 작도"), kAreaBarsGroup, kInCad,
                    [](const CommandCall& call) { RunZoneBandCommand(call.parent, call.param1); }});
    table.Register({kChairs, QStringLiteral("우마/고정근"), kAreaBarsGroup,
                    CommandNeed::Building | CommandNeed::CadLink,
                    [](const CommandCall& call) { RunChairBarCommand(call.parent); }});
    table.Register({kOpeningBars, QStringLiteral("개구부 보강근"), kAreaBarsGroup, kInCad,
                    [](const CommandCall& call) { RunOpeningBarCommand(call.parent); }});
}

} // namespace kestrane
