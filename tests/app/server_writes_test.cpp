// Writes to the real server from the program: what the operator of a first start makes alone, and how a
// refused write is told on both sides.
#include "app/firm_fixture.h"
#include "app/workspace_trees.h"

#include "base/messages.h"
#include "server/table_record.h"

#include <QDirIterator>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

using ServerWrites = test::ServerProgramOnBoth;

/// S1 of `depth` made and opened by the operator at his desk for `company`, and 101동 in it under the levels
/// named, or the site's defaults; null when the program refused it.
BuildingObject* MakeOperatorsBuilding(Workstation& desk, qint64 company, int depth,
                                      const std::array<QString, 5>& levelNames = {})
{
    ServerSiteCatalog sites(desk.core);
    EXPECT_EQ(sites.AddSite({.name = u"S1"_s,
                             .classDepth = depth,
                             .barStandard = 0,
                             .shapeCodeSet = 0,
                             .companyId = static_cast<int>(company)}),
              QString());
    EXPECT_EQ(sites.OpenSite(u"S1"_s), QString());
    BuildingRecord record;
    record.levelNames = levelNames;
    record.levelNames[3] = u"101동"_s;
    record.schedule.SetCounts(kBasements, kFloors, 0);
    QString error;
    BuildingObject* building = desk.core.CreateBuilding(record, &error);
    EXPECT_TRUE(building) << error.toStdString();
    return building;
}

TEST_P(ServerWrites, TheFirstOperatorAloneMakesASiteAndABuildingWhoseFileTheServerKeeps)
{
    // The firm's own session of admin1 ends first: the operator works alone, in no company.
    admin_->RecordLogin(0);
    QTemporaryDir home;
    Workstation operatorDesk(home.path(), port_);
    ASSERT_TRUE(operatorDesk.LogIn(u"admin1"_s, u"pass9x77"_s));
    ASSERT_TRUE(MakeOperatorsBuilding(operatorDesk, company_, 4));
    QDirIterator stored(FolderPath(u"files"_s), {u"Building.dbf"_s}, QDir::Files,
                        QDirIterator::Subdirectories);
    ASSERT_TRUE(stored.hasNext());
    EXPECT_TRUE(stored.next().endsWith(u"101동/Building.dbf"_s));
}

TEST_P(ServerWrites, ABuildingBelowLevelsThatTheSiteDividesIsListedUnderThemInTheDrawingTree)
{
    admin_->RecordLogin(0);
    QTemporaryDir home;
    Workstation operatorDesk(home.path(), port_);
    ASSERT_TRUE(operatorDesk.LogIn(u"admin1"_s, u"pass9x77"_s));
    // The site dialog's first depth: block, section and group divide the site above the buildings.
    const BuildingObject* building =
        MakeOperatorsBuilding(operatorDesk, company_, 1, {u"A블럭"_s, u"1공구"_s, u"APT"_s});
    ASSERT_TRUE(building);
    const QString key = building->GetClassPath();
    ASSERT_EQ(key.size(), 5) << key.toStdString();

    const SiteRow* site = operatorDesk.core.siteData.GetCurrentSite();
    ASSERT_TRUE(site);
    const std::optional<RowList> rows =
        ClassRowTable(operatorDesk.core.siteData.Agent()).SelectUnder(site->id, u"1"_s);
    ASSERT_TRUE(rows);
    QStringList folders;
    for (const protocol::Row& row : *rows) {
        if (RowInteger(row, u"FLOOR_NUM") == 0)
            folders << RowText(row, u"CODE");
    }
    folders.sort();
    EXPECT_EQ(folders, (QStringList{key.left(2), key.left(3), key.left(4), key}));

    CWsDwgTreeCtrl tree(operatorDesk.core.siteData, operatorDesk.core.project);
    tree.FillRoots();
    const QTreeWidgetItem* item = tree.FindItemByKey({key});
    ASSERT_TRUE(item) << "the register lists the building";
    EXPECT_EQ(item->text(0), u"101동"_s);
    ASSERT_TRUE(item->parent());
    EXPECT_EQ(item->parent()->text(0), u"APT"_s);
}

TEST_P(ServerWrites, ARefusedWriteIsLoggedWithItsCauseAndTheProgramShowsTheServersReason)
{
    const std::unique_ptr<SiteServerData> member = MakeSiteData();
    ASSERT_EQ(member->LogIn(u"mem01"_s, u"pwmem01x"_s), std::nullopt);
    server_->readAllStandardError();
    // A member writes neither the row nor the files of a site that names him nowhere.
    const qint64 unseen = InsertSite(u"S2"_s);
    const SiteTable sites(member->Agent());
    EXPECT_FALSE(sites.Update({{u"ID"_s, unseen}, {u"CLASS_HEAD"_s, 2}}));
    const QString told = member->DescribeFailure(Message::DatabaseSaveFailed);
    EXPECT_TRUE(told.startsWith(GetMessageText(Message::DatabaseSaveFailed))) << told.toStdString();
    EXPECT_TRUE(told.contains(u"권한이 없습니다"_s)) << told.toStdString();
    EXPECT_FALSE(told.contains(u"not allowed"_s)) << "the server's English wording of the same reason";
    EXPECT_FALSE(FileAgent(member->Agent()).MakeFolder(unseen, u"A"_s));
    EXPECT_TRUE(member->DescribeFailure(Message::DatabaseSaveFailed).contains(u"권한이 없습니다"_s))
        << member->DescribeFailure(Message::DatabaseSaveFailed).toStdString();

    QString logged = QString::fromUtf8(server_->readAllStandardError());
    while (logged.count(u"refused"_s) < 2 &&
           server_->waitForReadyRead(test::Stretched(test::kStartMilliseconds)))
        logged += QString::fromUtf8(server_->readAllStandardError());
    EXPECT_TRUE(logged.contains(u"refused update of SITE by account %1: not allowed"_s.arg(mem01_)))
        << logged.toStdString();
    EXPECT_TRUE(logged.contains(u"refused file command 94 in site"_s)) << logged.toStdString();

    // A write that the server took leaves no reason behind for a step that failed afterwards.
    EXPECT_TRUE(member->Agent().Send(AgentCommand::VisibleSites, {}).IsOk());
    EXPECT_EQ(member->DescribeFailure(Message::DatabaseSaveFailed),
              GetMessageText(Message::DatabaseSaveFailed));
}

INSTANTIATE_TEST_SUITE_P(, ServerWrites, test::kBothServerDatabases, test::ServerDatabaseName);

} // namespace
} // namespace kestrane
