/// The main program as the plug-in starts it, beside the real host in the same process, and the least site
/// that its commands need.
#pragma once

#include "app/shell.h"
#include "app/start_arguments.h"
#include "core/app_core.h"
#include "model/building_object.h"
#include "model/building_record.h"
#include "plugin/command_window.h"
#include "plugin/host_frame.h"
#include "support/cad/test_cad.h"
#include "support/home/fresh_home.h"

namespace kestrane {

using namespace Qt::StringLiterals;

/// The program as the plug-in starts it, beside a host in the same process.
struct ShellInHost {
    /// The plug-in's argument names no server; `autoLogin` is its `*` token.
    explicit ShellInHost(int autoLogin = 0, int serverIndex = kLocalServerIndex)
        : core(RunMode::FromPlugin, serverIndex),
          shell(core, StartArguments::Parse(
                          u"$2_#%1_*%2"_s.arg(ToNumber(cad.Plugin().Frame().Token())).arg(autoLogin)))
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
    SiteRow* site = core.siteData.AddLocalSite({u"현장"_s, 4, 0, 0});
    if (!site || !core.OpenSite(site))
        return nullptr;
    BuildingRecord record;
    record.levelNames[3] = u"101동"_s;
    record.schedule.SetCounts(0, 2, 0);
    BuildingObject* building = core.CreateBuilding(record);
    return building && core.SelectBuilding(building) ? building : nullptr;
}

} // namespace kestrane
