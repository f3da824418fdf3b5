/// Programs of their own homes logged in on the real server as the firm's accounts, and the firm's site S1
/// with its building 101동.
#pragma once

#include "app/server_catalogs.h"
#include "base/text_file.h"
#include "core/app_core.h"
#include "model/building_object.h"
#include "project/ui/building_catalog.h"
#include "server/server_rows.h"
#include "support/server_program/server_program.h"

#include <QDir>

#include <gtest/gtest.h>

namespace kestrane {

using namespace Qt::StringLiterals;

constexpr int kBasements = 1;
constexpr int kFloors = 3;

/// A program of its own home logged in on the running server as one account.
struct Workstation {
    Workstation(const QString& home, int port) : core(RunMode::StandAlone, 0)
    {
        QDir().mkpath(home + u"/program"_s);
        QDir().mkpath(home + u"/cfg"_s);
        [[maybe_unused]] const bool deployed = WriteTextFile(
            home + u"/program/Kestrane.cfg"_s, u"[Server0]\nNAME=시험\nURL=127.0.0.1:%1\n"_s.arg(port));
        [[maybe_unused]] const bool set =
            WriteTextFile(home + u"/cfg/Kestrane.cfg"_s, u"[Main]\nLocal=%1/sites\n"_s.arg(home));
        core.SetProgramFolder(home + u"/program"_s);
        core.SetSettingsFolder(home + u"/cfg"_s);
        theCore = &core;
    }
    ~Workstation() { theCore = nullptr; }

    bool LogIn(const QString& id, const QString& password)
    {
        if (!core.PrepareSettings())
            return false;
        core.siteData.workMode = test::kServerWorkMode;
        return core.siteData.SelectServer(0) && !core.siteData.LogIn(id, password) &&
               core.Initialize(nullptr) && core.LoginServer(0);
    }

    QStringList SiteNames() const
    {
        QStringList names;
        for (const SiteRow* site : core.siteData.GetVisibleSites())
            names << site->name;
        return names;
    }

    CAppCore core;
};

class Firm : public test::ServerProgramOnBoth {
protected:
    std::vector<protocol::Row> ClassRows(qint64 siteId)
    {
        protocol::Query query;
        query.conditions.push_back(
            {protocol::FindColumn(protocol::GetTableSpec(protocol::Table::ClassRow), u"SITE_ID"), protocol::ConditionOperator::Equal, siteId});
        return admin_->Agent().Select(protocol::Table::ClassRow, query).answer.rows;
    }

    /// Makes S1 (depth 4, KS) as mgr01, names mem01 in its first work slot, and makes 101동 with B1 and
    /// 1F-3F; 2F is chosen.
    BuildingObject* MakeSiteAndBuilding(Workstation& manager)
    {
        ServerSiteCatalog sites(manager.core);
        EXPECT_EQ(sites.AddSite({.name = u"S1"_s, .classDepth = 4, .barStandard = 0, .shapeCodeSet = 0}),
                  QString());
        SiteRow* site = manager.core.siteData.FindSiteByName(u"S1"_s);
        if (!site)
            return nullptr;
        siteId_ = site->id;
        protocol::Row row = WriteSiteRow(*site);
        row[u"WORK_ID1"_s] = mem01_;
        EXPECT_TRUE(admin_->Agent().SendTable(protocol::Table::Site, protocol::TableOperation::Update, row).IsOk());
        EXPECT_EQ(sites.OpenSite(u"S1"_s), QString());
        BuildingRecord record;
        record.levelNames[3] = u"101동"_s;
        record.schedule.SetCounts(kBasements, kFloors, 0);
        QString error;
        BuildingObject* building = manager.core.CreateBuilding(record, &error);
        EXPECT_TRUE(building) << error.toStdString();
        if (building && manager.core.SelectBuilding(building))
            manager.core.SelectFloor(2);
        return building;
    }

    qint64 siteId_ = 0;
};

} // namespace kestrane
