/// A local core with the site S and the building 101동 of the floors 1 and 2, with 1 current, in a
/// temporary home; its link bound to a host when one is given.
#pragma once

#include "core/app_core.h"
#include "support/members/test_member.h"
#include "support/prompts/scripted_prompts.h"

#include <QTemporaryDir>

#include <optional>

namespace kestrane::test {

struct LocalSiteCore {
    explicit LocalSiteCore(RunMode mode, std::optional<EndpointToken> host = std::nullopt)
        : core(mode, kLocalServerIndex)
    {
        using namespace Qt::StringLiterals;
        if (host)
            core.GetLink().Bind(*host, BindMode::Quiet);
        core.SetSettingsFolder(home.filePath(u"config"_s));
        core.PrepareSettings();
        core.siteData.settings.workFolder = home.filePath(u"Kestrane"_s);
        core.LoginLocal();
        core.OpenSite(core.siteData.AddLocalSite({.name = u"S"_s}));
        BuildingRecord record;
        record.levelNames[3] = u"101동"_s;
        record.schedule.SetCounts(0, 2, 0);
        building = core.CreateBuilding(record);
        core.SelectBuilding(building);
        core.SelectFloor(1);
    }

    QTemporaryDir home;
    ScriptedPrompts prompts;
    TestMemberKind kind;
    CAppCore core;
    BuildingObject* building = nullptr;
};

} // namespace kestrane::test
