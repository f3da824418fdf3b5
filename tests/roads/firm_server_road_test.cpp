// A firm on one project server, in real programs: the server made in an empty data folder and started on
// loopback, the main program of each worker started alone from a program folder whose settings name it,
// each with a home of its own, logging in through its login window and out by closing its window.
#include "roads/desk.h"

#include "app/server_catalogs.h"
#include "base/text_file.h"
#include "core/app_core.h"
#include "model/building_object.h"
#include "model/building_record.h"
#include "platform/safe_file.h"
#include "server/server_rows.h"
#include "server/table_record.h"
#include "support/prompts/scripted_prompts.h"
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

const QString kLoginTitle = u"Kestrane \\[Kestrane\\]"_s;
const QString kWorkspaceTitle = u"Kestrane"_s;
const QString kLocalBuildingFile = u"Building.dbf"_s;
constexpr int kBasements = 1;
constexpr int kFloors = 3;
constexpr int kChosenFloor = 2;
/// What a login, a download or an exit may take on a loaded machine.
constexpr int kStepMs = 60'000;
/// The site list "현장 :" at the top of the program's window, in the window's pixels.
constexpr int kSiteListX = 202;
constexpr int kSiteListY = 39;
constexpr int kChooseAttempts = 3;
constexpr int kChooseMs = 20'000;

/// One worker's computer: a home with its settings and sites, and a program folder with a copy of the
/// program and the deployment's settings beside it.
struct Computer {
    QString home;

    QString ProgramFolder() const { return home + u"/program"_s; }
    QString SettingsFolder() const { return home + u"/.config/Kestrane"_s; }
    QString SitesFolder() const { return home + u"/sites"_s; }

    /// The building files that the program keeps in its sites, by path.
    QStringList BuildingFiles() const
    {
        QStringList found;
        QDirIterator files(SitesFolder(), {kLocalBuildingFile}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            found << files.next();
        return found;
    }
};

/// Every file below `folder` with its size, for a failure to tell.
QString AllFiles(const QString& folder)
{
    QStringList found;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        found << u"%1 (%2)"_s.arg(QDir(folder).relativeFilePath(path)).arg(QFileInfo(path).size());
    }
    return found.join(u", "_s);
}

class FirmOnServer : public ServerProgram {
protected:
    void TearDown() override
    {
        for (auto& program : programs_)
            if (program->state() != QProcess::NotRunning) {
                program->kill();
                program->waitForFinished();
            }
        if (HasFailure()) {
            desk_.Picture(u"firm-failed"_s);
            std::cerr << "What the desk showed at the end:\n" << desk_.Account().toStdString() << '\n';
        }
        ServerProgram::TearDown();
    }

    Computer MakeComputer(const QString& name)
    {
        const Computer computer{FolderPath(name)};
        QDir().mkpath(computer.ProgramFolder());
        QDir().mkpath(computer.SettingsFolder());
        QDir().mkpath(computer.home + u"/tmp"_s);
        // A copy of the program, as installed, finds its deployment's settings beside it.
        EXPECT_TRUE(QFile::copy(ProgramPath(u"Kestrane"_s), computer.ProgramFolder() + u"/Kestrane"_s));
        EXPECT_TRUE(WriteTextFile(computer.ProgramFolder() + u"/Kestrane.cfg"_s,
                                  u"[Server0]\nNAME=시험\nURL=127.0.0.1:%1\n"_s.arg(port_)));
        EXPECT_TRUE(WriteTextFile(computer.SettingsFolder() + u"/Kestrane.cfg"_s,
                                  u"[Main]\nLocal=%1\n"_s.arg(computer.SitesFolder())));
        return computer;
    }

    QProcess& StartProgram(const Computer& computer, const QString& argument)
    {
        auto& program = programs_.emplace_back(std::make_unique<QProcess>());
        QProcessEnvironment environment = desk_.Environment();
        environment.insert(u"HOME"_s, computer.home);
        environment.insert(u"TMPDIR"_s, computer.home + u"/tmp"_s);
        environment.remove(u"XDG_CONFIG_HOME"_s);
        environment.remove(u"XDG_DATA_HOME"_s);
        program->setProcessEnvironment(environment);
        program->setProcessChannelMode(QProcess::MergedChannels);
        program->start(computer.ProgramFolder() + u"/Kestrane"_s, {argument});
        program->waitForStarted();
        return *program;
    }

    /// Types the ID and the password into the login window, ticks "자동 로그인" when asked, and logs in.
    void LogInThroughWindow(const QString& id, const QString& password, bool automatic)
    {
        ASSERT_TRUE(desk_.AwaitShown(kLoginTitle, kStepMs)) << desk_.Account().toStdString();
        ASSERT_TRUE(desk_.Activate(kLoginTitle));
        ASSERT_TRUE(desk_.Xdo({u"type"_s, u"--delay"_s, u"30"_s, u"--"_s, id}));
        ASSERT_TRUE(desk_.Xdo({u"key"_s, u"Tab"_s}));
        ASSERT_TRUE(desk_.Xdo({u"type"_s, u"--delay"_s, u"30"_s, u"--"_s, password}));
        if (automatic) {
            ASSERT_TRUE(desk_.Xdo({u"key"_s, u"--delay"_s, u"80"_s, u"Tab"_s, u"space"_s}));
        }
        desk_.Picture(u"firm-login-"_s + id);
        ASSERT_TRUE(desk_.Xdo({u"key"_s, u"Return"_s}));
    }

    /// Closes the program's window and waits until the program has ended.
    void CloseProgram(QProcess& program)
    {
        ASSERT_TRUE(desk_.Keys(kWorkspaceTitle, {u"alt+F4"_s}));
        ASSERT_TRUE(program.waitForFinished(kStepMs)) << desk_.Account().toStdString();
        EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
    }

    std::vector<protocol::Row> LoginRows(qint64 worker)
    {
        Query query;
        query.conditions.push_back(
            {FindColumn(GetTableSpec(Table::WorkerLog), u"WORKER_ID"), ConditionOperator::Equal, worker});
        return admin_->Agent().Select(Table::WorkerLog, query).answer.rows;
    }

    /// Waits until the worker has `count` login rows, the last of them ended or not as asked.
    bool AwaitLoginRows(qint64 worker, std::size_t count, bool ended)
    {
        return WaitUntil(
            [&] {
                const std::vector<protocol::Row> rows = LoginRows(worker);
                return rows.size() == count && RowInteger(rows.back(), u"LOGIN_TIME") > 0 &&
                       (RowInteger(rows.back(), u"LOGOUT_TIME") > 0) == ended;
            },
            kStepMs);
    }

    struct MadeBuilding {
        QString file;
        QString classPath;
    };

    /// What the manager makes in his program's home: S1 (depth 4, KS), with mem01 named in its first work
    /// slot through the agent, and 101동 with B1 and 1F-3F, on whose 2F he stays.
    MadeBuilding MakeSiteAndBuilding(const Computer& computer)
    {
        ScriptedPrompts prompts;
        CAppCore core(RunMode::StandAlone, 0);
        theCore = &core;
        core.SetProgramFolder(computer.ProgramFolder());
        core.SetSettingsFolder(computer.SettingsFolder());
        MadeBuilding made;
        [&] {
            ASSERT_TRUE(core.PrepareSettings());
            core.siteData.workMode = kServerWorkMode;
            ASSERT_TRUE(core.siteData.SelectServer(0));
            ASSERT_EQ(core.siteData.LogIn(u"mgr01"_s, u"pwmgr01x"_s), std::nullopt);
            ASSERT_TRUE(core.Initialize(nullptr));
            ASSERT_TRUE(core.LoginServer(0));
            ServerSiteCatalog sites(core);
            ASSERT_EQ(sites.AddSite({.name = u"S1"_s, .classDepth = 4, .barStandard = 0, .shapeCodeSet = 0}),
                      QString());
            SiteRow* site = core.siteData.FindSiteByName(u"S1"_s);
            ASSERT_TRUE(site);
            protocol::Row row = WriteSiteRow(*site);
            row[u"WORK_ID1"_s] = mem01_;
            ASSERT_TRUE(admin_->Agent().SendTable(Table::Site, TableOperation::Update, row).IsOk());
            ASSERT_EQ(sites.OpenSite(u"S1"_s), QString());
            BuildingRecord record;
            record.levelNames[3] = u"101동"_s;
            record.schedule.SetCounts(kBasements, kFloors, 0);
            QString error;
            BuildingObject* building = core.CreateBuilding(record, &error);
            ASSERT_TRUE(building) << error.toStdString();
            ASSERT_TRUE(core.SelectBuilding(building));
            ASSERT_TRUE(core.SelectFloor(kChosenFloor));
            made = {building->GetDbfPath(), building->GetClassPath()};
        }();
        core.siteData.RecordLogin(0);
        core.WriteSettings();
        theCore = nullptr;
        return made;
    }

    Desk desk_{true};
    std::vector<std::unique_ptr<QProcess>> programs_;
};

TEST_F(FirmOnServer, TheManagersSiteIsSeenByHisMemberAloneAndTheAutomaticLoginComesBackToItsFloor)
{
    ASSERT_TRUE(desk_.HasScreen());
    const Computer manager = MakeComputer(u"manager"_s);

    // mgr01 logs in through the window, ticking the automatic login, and closes the program.
    QProcess& first = StartProgram(manager, u"@0"_s);
    LogInThroughWindow(u"mgr01"_s, u"pwmgr01x"_s, true);
    ASSERT_TRUE(AwaitLoginRows(mgr01_, 1, false)) << desk_.Account().toStdString();
    ASSERT_TRUE(desk_.AwaitShown(kWorkspaceTitle, kStepMs));
    desk_.Picture(u"firm-manager"_s);
    CloseProgram(first);
    EXPECT_TRUE(AwaitLoginRows(mgr01_, 1, true)) << "closing the program writes the logout";

    const MadeBuilding made = MakeSiteAndBuilding(manager);
    const QString& managersFile = made.file;
    ASSERT_FALSE(managersFile.isEmpty());
    ASSERT_TRUE(AwaitLoginRows(mgr01_, 2, true));

    // The next start with the automatic login asks nothing and comes back to 101동 on 2F.
    QProcess& again = StartProgram(manager, u"@0_*1"_s);
    ASSERT_TRUE(AwaitLoginRows(mgr01_, 3, false)) << desk_.Account().toStdString();
    ASSERT_TRUE(desk_.AwaitShown(kWorkspaceTitle, kStepMs));
    EXPECT_FALSE(desk_.IsShown(kLoginTitle)) << "no question";
    desk_.Picture(u"firm-manager-again"_s);
    CloseProgram(again);
    // Had it opened another floor or building, its settings would now remember that one.
    const QString settings = ReadTextFile(manager.SettingsFolder() + u"/Kestrane.cfg"_s).value_or(QString());
    static const QRegularExpression lastClass(u"LastClass=([^,\\n]+),(\\d+)"_s);
    const QRegularExpressionMatch remembered = lastClass.match(settings);
    ASSERT_TRUE(remembered.hasMatch()) << settings.toStdString();
    EXPECT_EQ(remembered.captured(1), made.classPath);
    EXPECT_EQ(remembered.captured(2).toInt(), kChosenFloor);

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
    // A list clicked while the program is still busy opens late, and the Return goes before it: chosen again.
    for (int attempt = 0; attempt < kChooseAttempts && !hasTheBuilding(); ++attempt) {
        ASSERT_TRUE(desk_.Activate(kWorkspaceTitle));
        ASSERT_TRUE(desk_.Click(kWorkspaceTitle, kSiteListX, kSiteListY));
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

} // namespace
} // namespace kestrane::test
