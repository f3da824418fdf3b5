// A firm's first day on its project server, in real programs: the server made by its first start, the program
// of a computer whose installation names no server, the server added in its login window, the operator's site,
// building and floor made through the project and building managers, and the program closed and opened again,
// which logs in at once.
#include "roads/firm_desk.h"

#include <QDirIterator>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;
using namespace firm;

/// The login window's "추가" under the server list, and the server dialog's "확인", in the windows' pixels.
constexpr int kAddServerX = 110;
constexpr int kAddServerY = 70;
constexpr int kServerOkX = 219;
constexpr int kServerOkY = 131;
inline const QString kServerDialogTitle = QStringLiteral("서버 설정");

class FirstDay : public FirmDesk {};

TEST_P(FirstDay, TheOperatorAddsTheServerMakesASiteBuildingAndFloorAndComesBackAtOnce)
{
    ASSERT_TRUE(desk_.HasScreen());
    // Only the operator of the first start works on this server today.
    admin_->RecordLogin(0);
    const Computer office = MakeComputer(u"office"_s, 0);
    QProcess& first = StartProgram(office, u"@0"_s);
    ASSERT_TRUE(desk_.AwaitShown(kLoginTitle, kStepMs)) << desk_.Account().toStdString();
    desk_.Picture(u"first-day-login"_s);

    ASSERT_TRUE(desk_.Activate(kLoginTitle));
    ASSERT_TRUE(desk_.Click(kLoginTitle, kAddServerX, kAddServerY));
    ASSERT_NO_FATAL_FAILURE(TypeIn(kServerDialogTitle, u"본사"_s));
    ASSERT_NO_FATAL_FAILURE(KeysIn(kServerDialogTitle, {u"Tab"_s, u"ctrl+a"_s}));
    ASSERT_NO_FATAL_FAILURE(TypeIn(kServerDialogTitle, u"127.0.0.1:%1"_s.arg(port_)));
    desk_.Picture(u"first-day-server"_s);
    ASSERT_TRUE(desk_.Click(kServerDialogTitle, kServerOkX, kServerOkY));
    ASSERT_TRUE(desk_.AwaitGone(kServerDialogTitle, kStepMs)) << desk_.Account().toStdString();
    desk_.Picture(u"first-day-login-server"_s);
    ASSERT_TRUE(WaitUntil([&] { return ReadTextFile(office.SettingsFile()).value_or(QString()).contains(u"[Server0]"_s); },
                          kStepMs))
        << "the server is kept in the user's settings";

    LogInThroughWindow(u"admin1"_s, u"pass9x77"_s, true);
    ASSERT_TRUE(desk_.AwaitShown(kWorkspaceTitle, kStepMs)) << desk_.Account().toStdString();
    ASSERT_NO_FATAL_FAILURE(MakeSiteAndBuilding(office, 0));
    CloseProgram(first);

    // Closed, the program ended its session: admin1 logs in at once elsewhere, and finds the site, which no
    // company holds, its building, and the building's file on the server.
    ASSERT_EQ(admin_->LogIn(u"admin1"_s, u"pass9x77"_s), std::nullopt);
    const std::optional<protocol::Row> site = SiteRowNamed(u"S1"_s);
    ASSERT_TRUE(site);
    EXPECT_EQ(RowInteger(*site, u"SECT_ID"), 0);
    protocol::Query buildings;
    buildings.conditions.push_back({protocol::FindColumn(protocol::GetTableSpec(protocol::Table::Building), u"SITE_ID"),
                                    protocol::ConditionOperator::Equal, RowInteger(*site, u"ID")});
    const std::vector<protocol::Row> rows = admin_->Agent().Select(protocol::Table::Building, buildings).answer.rows;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(RowText(rows.front(), u"NAME"), u"101동"_s);
    QDirIterator stored(FolderPath(u"files/0"_s), {u"Building.dbf"_s}, QDir::Files, QDirIterator::Subdirectories);
    EXPECT_TRUE(stored.hasNext()) << AllFiles(FolderPath(u"files"_s)).toStdString();
    admin_->RecordLogin(0);

    // Opened again with its saved login, the program goes in at once: closing it ended its session.
    QProcess& again = StartProgram(office, u"@0_*1"_s);
    ASSERT_TRUE(desk_.AwaitShown(kWorkspaceTitle, kStepMs)) << desk_.Account().toStdString();
    EXPECT_FALSE(desk_.IsShown(kLoginTitle)) << "no question, no account in use elsewhere";
    ASSERT_TRUE(WaitUntil([&] { return PaletteChoices().at(1).contains('#'); }, kStepMs)) << "101동 again";
    desk_.Picture(u"first-day-again"_s);
    CloseProgram(again);
}

INSTANTIATE_TEST_SUITE_P(, FirstDay, ::testing::Values(ServerDatabaseKind::Sqlite), ServerDatabaseName);

} // namespace
} // namespace kestrane::test
