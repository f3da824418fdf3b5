// A firm on one project server, in real programs: the server made in an empty data folder and started on
// loopback, the main program of each worker started alone from a program folder whose settings name it,
// each with a home of its own, logging in through its login window and out by closing its window; the manager
// makes his site and building through the program's project and building managers.
#include "roads/firm_desk.h"

#include "base/text_file.h"
#include "platform/safe_file.h"
#include "server/table_record.h"
#include "support/server_program/server_program.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <iostream>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;
using namespace firm;

class FirmOnServer : public FirmDesk {};

TEST_P(FirmOnServer, TheManagersSiteIsSeenByHisMemberAloneAndTheAutomaticLoginComesBackToItsFloor)
{
    ASSERT_TRUE(desk_.HasScreen());
    const Computer manager = MakeComputer(u"manager"_s);

    // mgr01 logs in through the window, ticking the automatic login, makes his site and building through
    // the program's managers and closes the program.
    QProcess& first = StartProgram(manager, u"@0"_s);
    LogInThroughWindow(u"mgr01"_s, u"pwmgr01x"_s, true);
    ASSERT_TRUE(AwaitLoginRows(mgr01_, 1, false)) << desk_.Account().toStdString();
    ASSERT_TRUE(desk_.AwaitShown(kWorkspaceTitle, kStepMs));
    desk_.Picture(u"firm-manager"_s);
    ASSERT_NO_FATAL_FAILURE(MakeSiteAndBuilding(manager));
    // What the palette shows of S1, 101동 and 2F, the pointer away from its lists.
    ASSERT_TRUE(desk_.Click(kWorkspaceTitle, kLabelX, kFloorListY));
    const std::vector<QByteArray> chosen = PaletteChoices();
    ASSERT_FALSE(std::ranges::any_of(chosen, [](const QByteArray& text) { return !text.contains('#'); }))
        << "S1, 101동 and 2F shown";
    CloseProgram(first);
    EXPECT_TRUE(AwaitLoginRows(mgr01_, 1, true)) << "closing the program writes the logout";
    const QStringList made = manager.BuildingFiles();
    ASSERT_EQ(made.size(), 1) << AllFiles(manager.SitesFolder()).toStdString();
    const QString& managersFile = made.front();
    EXPECT_TRUE(managersFile.contains(u"/S1/"_s) && managersFile.contains(u"101동"_s)) << managersFile.toStdString();
    // The program remembers the building by its classification, and the floor chosen.
    static const QRegularExpression lastClass(u"LastClass=([^,\\n]+),(\\d+)"_s);
    const auto remembered = [&] {
        return lastClass.match(ReadTextFile(manager.SettingsFile()).value_or(QString()));
    };
    ASSERT_TRUE(remembered().hasMatch());
    const QString classPath = remembered().captured(1);
    EXPECT_EQ(remembered().captured(2).toInt(), kChosenFloor);

    // The next start with the automatic login asks nothing and comes back to 101동 on 2F.
    QProcess& again = StartProgram(manager, u"@0_*1"_s);
    ASSERT_TRUE(AwaitLoginRows(mgr01_, 2, false)) << desk_.Account().toStdString();
    ASSERT_TRUE(desk_.AwaitShown(kWorkspaceTitle, kStepMs));
    EXPECT_FALSE(desk_.IsShown(kLoginTitle)) << "no question";
    EXPECT_TRUE(WaitUntil([&] { return PaletteChoices() == chosen; }, kStepMs)) << "S1, 101동 and 2F again";
    desk_.Picture(u"firm-manager-again"_s);
    CloseProgram(again);
    // Had it opened another floor or building, its settings would now remember that one.
    ASSERT_TRUE(remembered().hasMatch());
    EXPECT_EQ(remembered().captured(1), classPath);
    EXPECT_EQ(remembered().captured(2).toInt(), kChosenFloor);

    // mem01, on another computer, sees S1 with 101동, whose file comes from the server with its floors.
    const Computer member = MakeComputer(u"member"_s);
    QProcess& memberProgram = StartProgram(member, u"@0"_s);
    LogInThroughWindow(u"mem01"_s, u"pwmem01x"_s, true);
    ASSERT_TRUE(AwaitLoginRows(mem01_, 1, false)) << desk_.Account().toStdString();
    // Nothing chosen yet on this computer: the member chooses S1 from the site list.
    ASSERT_TRUE(desk_.AwaitShown(kWorkspaceTitle, kStepMs));
    QString membersFile;
    const auto hasTheBuilding = [&] {
        const QStringList files = member.BuildingFiles();
        membersFile = files.value(0);
        return files.size() == 1 && QFileInfo(membersFile).size() == QFileInfo(managersFile).size();
    };
    // A list clicked while the program is still busy opens late: the Return waits for it.
    for (int attempt = 0; attempt < kChooseAttempts && !hasTheBuilding(); ++attempt) {
        ASSERT_TRUE(desk_.Activate(kWorkspaceTitle));
        ASSERT_TRUE(desk_.OpenMenu(kWorkspaceTitle, kSiteListX, kSiteListY, kLeftButton, kStepMs))
            << desk_.Account().toStdString();
        desk_.Picture(u"firm-member-sites"_s);
        ASSERT_TRUE(desk_.Xdo({u"key"_s, u"--delay"_s, u"200"_s, u"Return"_s}));
        WaitUntil(hasTheBuilding, kChooseMs);
    }
    ASSERT_TRUE(hasTheBuilding()) << AllFiles(member.SitesFolder()).toStdString() << " against "
                                  << QFileInfo(managersFile).size();
    EXPECT_TRUE(membersFile.contains(u"101동"_s)) << membersFile.toStdString();
    EXPECT_EQ(ReadWholeFile(membersFile), ReadWholeFile(managersFile)) << "the same building, the same floors";
    desk_.Picture(u"firm-member"_s);
    CloseProgram(memberProgram);
    EXPECT_TRUE(AwaitLoginRows(mem01_, 1, true));

    // A member of another company sees no S1.
    const qint64 company2 = Insert(admin_->Agent(), Table::Company, {{u"NAME"_s, u"C2"_s}, {u"USR_NUM"_s, 5}});
    const qint64 team2 = Insert(admin_->Agent(), Table::Sector, {{u"NUM"_s, 11}, {u"SECT_ID"_s, company2}});
    const qint64 mem02 = Insert(admin_->Agent(), Table::Worker,
                                {{u"LOG_ID"_s, u"mem02"_s},
                                 {u"NAME"_s, u"mem02"_s},
                                 {u"NUM"_s, 0},
                                 {u"SECT_ID"_s, company2},
                                 {u"TEAM_ID"_s, team2},
                                 {u"USERMODE"_s, 1},
                                 {u"PASSWORD"_s, u"pwmem02x"_s}});
    const Computer other = MakeComputer(u"other"_s);
    QProcess& otherProgram = StartProgram(other, u"@0"_s);
    LogInThroughWindow(u"mem02"_s, u"pwmem02x"_s, false);
    ASSERT_TRUE(AwaitLoginRows(mem02, 1, false)) << desk_.Account().toStdString();
    ASSERT_TRUE(desk_.AwaitShown(kWorkspaceTitle, kStepMs));
    desk_.Picture(u"firm-other-company"_s);
    CloseProgram(otherProgram);
    ASSERT_TRUE(AwaitLoginRows(mem02, 1, true));
    EXPECT_TRUE(other.BuildingFiles().isEmpty());
    EXPECT_FALSE(QDirIterator(other.SitesFolder(), {u"*S1*"_s}, QDir::Dirs, QDirIterator::Subdirectories).hasNext());

    // Once mem01's password has changed, his saved token is refused and the login shows.
    ASSERT_TRUE(WorkerTable(admin_->Agent()).ChangePassword(mem01_, u"pwmem01y"_s));
    QProcess& refused = StartProgram(member, u"@0_*1"_s);
    ASSERT_TRUE(desk_.AwaitShown(kLoginTitle, kStepMs)) << desk_.Account().toStdString();
    EXPECT_EQ(LoginRows(mem01_).size(), 1u);
    desk_.Picture(u"firm-token-refused"_s);
    refused.kill();
    refused.waitForFinished();
}

INSTANTIATE_TEST_SUITE_P(, FirmOnServer, kBothServerDatabases, ServerDatabaseName);

} // namespace
} // namespace kestrane::test
