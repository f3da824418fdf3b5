/// The main program as the plug-in starts it, beside the real host in the same process, and the least site
/// that its commands need.
#pragma once

#include "app/shell.h"
#include "app/start_arguments.h"
#include "core/app_core.h"
#include "model/building_object.h"
#include "model/building_record.h"
#include "schedule/member_schedules.h"
#include "schedule/stair_type.h"
#include "plugin/command_window.h"
#include "plugin/host_frame.h"
#include "support/cad/test_cad.h"
#include "support/home/fresh_home.h"

namespace kestrane {

/// The program as the plug-in starts it, beside a host in the same process.
struct ShellInHost {
    /// The plug-in's argument names no server; `autoLogin` is its `*` token.
    explicit ShellInHost(int autoLogin = 0, int serverIndex = kLocalServerIndex)
        : core(RunMode::FromPlugin, serverIndex),
          shell(core, StartArguments::Parse(
                          QStringLiteral("$2_#%1_*%2").arg(ToNumber(cad.Plugin().Frame().Token())).arg(autoLogin)))
    {
        theCore = &core;
    }
    ~ShellInHost() { theCore = nullptr; }

    test::FreshProgramFolders folders;
    test::TestCad cad;
    CAppCore core;
    KestraneShell shell;
};

/// A local site with one building of two floors, chosen; null when any step failed.
inline BuildingObject* OpenSiteWithBuilding(CAppCore& core)
{
    SiteRow* site = core.siteData.AddLocalSite({QStringLiteral("현장"), 4, 0, 0});
    if (!site || !core.OpenSite(site))
        return nullptr;
    BuildingRecord record;
    record.levelNames[3] = QStringLiteral("101동");
    record.schedule.SetCounts(0, 2, 0);
    BuildingObject* building = core.CreateBuilding(record);
    return building && core.SelectBuilding(building) ? building : nullptr;
}

/// Logged in locally on the second floor of `OpenSiteWithBuilding`, with the stair type ST1 on every floor,
/// and the user's picks for the stair drawing command scripted: two flights with their landings, then the
/// proposed storey, steps and landing level taken. Null when a step failed.
inline BuildingObject* PrepareStairPicks(ShellInHost& program)
{
    BuildingObject* building = program.shell.LogInLocal() ? OpenSiteWithBuilding(program.core) : nullptr;
    if (!building || !program.core.SelectFloor(2))
        return nullptr;
    MbStairType type;
    type.mark = QStringLiteral("ST1");
    type.floors = FloorSet::All();
    type.slabThickness = 150;
    GetSchedules(building->settings).stairs.AddCopy(type);
    test::TestCad& cad = program.cad;
    cad.user.Click({1200, 0}).Click({1200, 1300}).Click({3600, 650}).Click({5000, 650});
    cad.user.Click({3600, 1500}).Click({3600, 2800}).Click({1200, 2000}).Click({0, 2000});
    cad.user.Enter().Enter().Enter().Enter().Enter();
    return building;
}

} // namespace kestrane
