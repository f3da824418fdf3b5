// A firm on one project server, in real programs: the server made in an empty data folder and started on
// loopback, the main program of each worker started alone from a program folder whose settings name it,
// each with a home of its own, logging in through its login window and out by closing its window; the manager
// makes his site and building through the program's project and building managers.
#include "roads/worker_computers.h"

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

constexpr int kBasements = 1;
constexpr int kFloors = 3;
constexpr int kChosenFloor = 2;
/// The site list "현장 :" at the top of the program's window, in the window's pixels.
constexpr int kSiteListX = 202;
constexpr int kSiteListY = 39;
constexpr int kBuildingListY = 67;
constexpr int kFloorListY = 95;
/// The part of each list that shows its text, from its left, and half its height.
constexpr int kListTextX = 146;
/// A point of the lists' titles.
constexpr int kLabelX = 20;
constexpr int kListTextWidth = 90;
constexpr int kListTextHalfHeight = 5;
constexpr int kDarkGray = 128;
/// A point of the palette's list of commands.
constexpr int kCommandListX = 100;
constexpr int kCommandListY = 120;
constexpr int kChooseAttempts = 3;
constexpr int kChooseMs = 20'000;
constexpr int kSiteClassDepth = 4;

const QString kProjectManagerTitle = u"프로젝트 관리"_s;
const QString kBuildingManagerTitle = u"빌딩 관리"_s;
const QString kSiteDialogTitle = u"현장 설정"_s;
const QString kClassDepthTitle = u"작업분류 단계"_s;
const QString kBuildingDialogTitle = u"빌딩 설정"_s;
/// The managers' buttons "열기" and "추가 ..", and the dialogs' "확인", in the windows' pixels.
constexpr int kManagerButtonX = 436;
constexpr int kOpenButtonY = 22;
constexpr int kAddButtonY = 50;
constexpr int kSiteOkX = 205;
constexpr int kSiteOkY = 246;
constexpr int kBuildingOkX = 288;
constexpr int kBuildingOkY = 456;

class FirmOnServer : public ServerProgramOnBoth {
protected:
    void TearDown() override
    {
        computers_.reset();
        if (HasFailure()) {
            desk_.Picture(u"firm-failed"_s);
            std::cerr << "What the desk showed at the end:\n" << desk_.Account().toStdString() << '\n';
        }
        ServerProgramOnBoth::TearDown();
    }

    Computer MakeComputer(const QString& name) { return computers_->Make(name, port_); }
    QProcess& StartProgram(const Computer& computer, const QString& argument)
    {
        return computers_->Start(computer, argument);
    }

    void LogInThroughWindow(const QString& id, const QString& password, bool automatic)
    {
        QString failed;
        ASSERT_TRUE(computers_->LogIn(id, password, automatic, &failed)) << failed.toStdString();
    }

    void CloseProgram(QProcess& program)
    {
        ASSERT_TRUE(computers_->Close(program))
            << desk_.Account().toStdString() << program.readAll().toStdString();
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

    /// Chooses a command on the palette as the detailer does: a click into its list, the first letters of
    /// the command's name, Enter; then waits for its window. Letters typed while the program was busy for
    /// longer than the list's search waits begin a new search: whatever that chose is closed, and chosen again.
    void ChooseOnPalette(const QString& firstLetters, const QString& window)
    {
        for (int attempt = 0; attempt < kChooseAttempts; ++attempt) {
            ASSERT_TRUE(desk_.Activate(kWorkspaceTitle));
            ASSERT_TRUE(desk_.Click(kWorkspaceTitle, kCommandListX, kCommandListY));
            ASSERT_TRUE(desk_.Xdo({u"type"_s, u"--delay"_s, u"60"_s, u"--"_s, firstLetters}));
            ASSERT_TRUE(desk_.Xdo({u"key"_s, u"Return"_s}));
            if (desk_.AwaitShown(window, kChooseMs))
                return;
            desk_.Xdo({u"key"_s, u"Escape"_s});
        }
        FAIL() << "no window " << window.toStdString() << ": " << desk_.Account().toStdString();
    }

    /// Presses the keys in the window titled so, which must be in front.
    void KeysIn(const QString& title, const QStringList& keys)
    {
        ASSERT_TRUE(desk_.AwaitInFront(title, kStepMs)) << desk_.Account().toStdString();
        ASSERT_TRUE(desk_.Xdo(QStringList{u"key"_s, u"--delay"_s, u"120"_s} + keys));
    }

    void TypeIn(const QString& title, const QString& text)
    {
        ASSERT_TRUE(desk_.AwaitInFront(title, kStepMs)) << desk_.Account().toStdString();
        ASSERT_TRUE(desk_.Xdo({u"type"_s, u"--delay"_s, u"60"_s, u"--"_s, text}));
    }

    std::optional<protocol::Row> SiteRowNamed(const QString& name)
    {
        Query query;
        query.conditions.push_back({FindColumn(GetTableSpec(Table::Site), u"NAME"), ConditionOperator::Equal, name});
        const std::vector<protocol::Row> rows = admin_->Agent().Select(Table::Site, query).answer.rows;
        return rows.size() == 1 ? std::optional(rows.front()) : std::nullopt;
    }

    /// What the manager makes in his program, through its project and building managers: S1 (depth 4, KS),
    /// in whose first work slot the test names mem01 through the agent, and 101동 with B1 and 1F-3F, whose
    /// 2F he chooses on the palette.
    void MakeSiteAndBuilding(const Computer& computer)
    {
        ASSERT_NO_FATAL_FAILURE(ChooseOnPalette(u"프로젝트"_s, kProjectManagerTitle));
        desk_.Picture(u"firm-project-manager"_s);
        ASSERT_TRUE(desk_.Click(kProjectManagerTitle, kManagerButtonX, kAddButtonY));
        ASSERT_NO_FATAL_FAILURE(TypeIn(kSiteDialogTitle, u"S1"_s));
        // The depth is chosen beside its list, which the server's sites keep for the classification.
        ASSERT_NO_FATAL_FAILURE(KeysIn(kSiteDialogTitle, {u"Tab"_s, u"space"_s}));
        ASSERT_NO_FATAL_FAILURE(KeysIn(kClassDepthTitle, {u"Down"_s, u"Down"_s, u"Down"_s}));
        desk_.Picture(u"firm-class-depth"_s);
        ASSERT_NO_FATAL_FAILURE(KeysIn(kClassDepthTitle, {u"Return"_s}));
        ASSERT_TRUE(desk_.AwaitGone(kClassDepthTitle, kStepMs));
        desk_.Picture(u"firm-site-dialog"_s);
        ASSERT_TRUE(desk_.Click(kSiteDialogTitle, kSiteOkX, kSiteOkY));
        ASSERT_TRUE(desk_.AwaitGone(kSiteDialogTitle, kStepMs)) << desk_.Account().toStdString();
        std::optional<protocol::Row> site;
        ASSERT_TRUE(WaitUntil([&] { return (site = SiteRowNamed(u"S1"_s)).has_value(); }, kStepMs));
        EXPECT_EQ(RowInteger(*site, u"CLASS_HEAD"), kSiteClassDepth);
        EXPECT_EQ(RowInteger(*site, u"REBAR_CODE"), 0) << "KS";
        EXPECT_EQ(RowInteger(*site, u"SECT_ID"), company_);
        protocol::Row slot{{u"ID"_s, RowInteger(*site, u"ID")}, {u"WORK_ID1"_s, mem01_}};
        ASSERT_TRUE(admin_->Agent().SendTable(Table::Site, TableOperation::Update, slot).IsOk());
        desk_.Picture(u"firm-project-manager-site"_s);
        // The new site is the one chosen: it opens.
        ASSERT_TRUE(desk_.Click(kProjectManagerTitle, kManagerButtonX, kOpenButtonY));
        ASSERT_TRUE(desk_.AwaitGone(kProjectManagerTitle, kStepMs)) << desk_.Account().toStdString();

        ASSERT_NO_FATAL_FAILURE(ChooseOnPalette(u"빌딩"_s, kBuildingManagerTitle));
        ASSERT_TRUE(desk_.Click(kBuildingManagerTitle, kManagerButtonX, kAddButtonY));
        ASSERT_NO_FATAL_FAILURE(TypeIn(kBuildingDialogTitle, u"101동"_s));
        // The building's type, then the basements and the storeys.
        ASSERT_NO_FATAL_FAILURE(KeysIn(kBuildingDialogTitle, {u"Tab"_s, u"Tab"_s}));
        ASSERT_NO_FATAL_FAILURE(TypeIn(kBuildingDialogTitle, QString::number(kBasements)));
        ASSERT_NO_FATAL_FAILURE(KeysIn(kBuildingDialogTitle, {u"Tab"_s}));
        ASSERT_NO_FATAL_FAILURE(TypeIn(kBuildingDialogTitle, QString::number(kFloors)));
        ASSERT_NO_FATAL_FAILURE(KeysIn(kBuildingDialogTitle, {u"Tab"_s}));
        desk_.Picture(u"firm-building-dialog"_s);
        ASSERT_TRUE(desk_.Click(kBuildingDialogTitle, kBuildingOkX, kBuildingOkY));
        ASSERT_TRUE(desk_.AwaitGone(kBuildingDialogTitle, kStepMs)) << desk_.Account().toStdString();
        Query buildings;
        buildings.conditions.push_back(
            {FindColumn(GetTableSpec(Table::Building), u"SITE_ID"), ConditionOperator::Equal, RowInteger(*site, u"ID")});
        // The manager's program writes the row once the dialog has closed.
        std::vector<protocol::Row> rows;
        ASSERT_TRUE(WaitUntil(
            [&] { return (rows = admin_->Agent().Select(Table::Building, buildings).answer.rows).size() == 1; },
            kStepMs));
        EXPECT_EQ(RowText(rows.front(), u"NAME"), u"101동"_s);
        desk_.Picture(u"firm-building-manager"_s);
        ASSERT_TRUE(desk_.Click(kBuildingManagerTitle, kManagerButtonX, kOpenButtonY));
        ASSERT_TRUE(desk_.AwaitGone(kBuildingManagerTitle, kStepMs)) << desk_.Account().toStdString();

        desk_.Picture(u"firm-building-open"_s);

        // 2F from the palette's floor list, which the program remembers at once.
        ASSERT_TRUE(desk_.Activate(kWorkspaceTitle));
        ASSERT_TRUE(desk_.Click(kWorkspaceTitle, kSiteListX, kFloorListY));
        ASSERT_TRUE(desk_.Xdo({u"type"_s, u"--delay"_s, u"60"_s, u"--"_s, QString::number(kChosenFloor)}));
        ASSERT_TRUE(desk_.Xdo({u"key"_s, u"Return"_s}));
        ASSERT_TRUE(WaitUntil([&] { return RememberedFloor(computer) == kChosenFloor; }, kStepMs))
            << desk_.Account().toStdString();
        desk_.Picture(u"firm-manager-floor"_s);
    }

    static std::optional<int> RememberedFloor(const Computer& computer)
    {
        static const QRegularExpression lastClass(u"LastClass=[^,\\n]+,(\\d+)"_s);
        const QRegularExpressionMatch found =
            lastClass.match(ReadTextFile(computer.SettingsFile()).value_or(QString()));
        return found.hasMatch() ? std::optional(found.captured(1).toInt()) : std::nullopt;
    }

    /// The dark pixels of the texts that the palette's lists of the site, the building and the floor show:
    /// the shade of a list's face changes with the pointer and the keyboard, its text does not.
    std::vector<QByteArray> PaletteChoices() const
    {
        std::vector<QByteArray> texts;
        for (const int y : {kSiteListY, kBuildingListY, kFloorListY}) {
            const QImage shown = desk_.Look(kWorkspaceTitle, QRect(kListTextX, y - kListTextHalfHeight, kListTextWidth,
                                                                   2 * kListTextHalfHeight + 1));
            QByteArray dark;
            for (int row = 0; row < shown.height(); ++row)
                for (int column = 0; column < shown.width(); ++column)
                    dark += qGray(shown.pixel(column, row)) < kDarkGray ? '#' : '.';
            texts.push_back(dark);
        }
        return texts;
    }

    Desk desk_{true};
    std::unique_ptr<WorkerComputers> computers_ = std::make_unique<WorkerComputers>(desk_, folder_.path());
};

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

INSTANTIATE_TEST_SUITE_P(, FirmOnServer, kBothServerDatabases, ServerDatabaseName);

} // namespace
} // namespace kestrane::test
