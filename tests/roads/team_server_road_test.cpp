// A firm's team on one server, each at his own screen: the operator, of no company, makes S1 and its 101동 in
// his program and names mem01 and mem02 its workers in the site dialog, so that the site is their company's;
// the test names its guest and its subcontractor. Detailer A (mem01, on the test's desk)
// deletes one of 2F's columns in the column manager and saves it; detailer B (mem02, on a second display)
// chooses 2F, and his column manager lists A's columns, his floor file being A's. B saves 3F with a column of
// his deleted, and A's 3-D view of 3F shows what is left. The guest's and the subcontractor's programs open
// S1, and their saves say that the server keeps none of their floors; A's save with the server stopped says
// that it stayed here, and once the server is back it goes up by itself. The guest's next read of 2F takes
// A's later floor, keeps his own save beside it and says where. On a computer that a worker shares with the
// subcontractor, the subcontractor's save is kept beside the worker's floor at the worker's next read, and
// never goes up as his; a worker's save that waited for the server and that a guest's read set aside there
// is told to the worker at his next login.
#include "roads/firm_desk.h"
#include "roads/road_user.h"

#include "server/upload_marker.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;
using namespace firm;

constexpr int kOtherFloor = 3;
constexpr int kGuestKind = 5;
constexpr int kSubcontractorKind = 6;
/// mem01's and mem02's rows in the worker chooser's list of the whole firm.
constexpr int kMem01Row = 0;
constexpr int kMem02Row = 1;
const QString kUploadOption = u"svUpload=1\n"_s;
/// The palette's command of the workspace's 3-D view, by its first letters.
const QString kModelViewLetters = u"3D"_s;

class TeamOnServer : public FirmDesk {
protected:
    std::optional<Row> FloorRow(qint64 site, int floor)
    {
        Query query;
        query.conditions.push_back(
            {FindColumn(GetTableSpec(Table::Floor), u"SITE_ID"), ConditionOperator::Equal, site});
        query.conditions.push_back(
            {FindColumn(GetTableSpec(Table::Floor), u"FLOOR_NUM"), ConditionOperator::Equal, floor});
        const std::vector<Row> rows = admin_->Agent().Select(Table::Floor, query).answer.rows;
        return rows.size() == 1 ? std::optional(rows.front()) : std::nullopt;
    }

    /// Whether the server's row of the storey stands for that file, as its upload leaves it.
    bool HoldsUpload(qint64 site, int floor, const QString& path)
    {
        const std::optional<Row> row = FloorRow(site, floor);
        return row && RowInteger(*row, u"UP_SIZE") == QFileInfo(path).size();
    }

    /// A guest's or a subcontractor's program on S1's 2F: the site is his, and his save says that it stays.
    void SaveAsReducedAccount(const Computer& computer, const QString& id, const QString& picture)
    {
        QProcess& program = StartProgram(computer, u"@0"_s);
        ASSERT_NO_FATAL_FAILURE(OpenTheFloor(computer, id));
        desk_.Picture(picture + u"-site"_s);
        ASSERT_NO_FATAL_FAILURE(SaveTheFloorAndHearWhere(computer, picture));
        EXPECT_TRUE(QFileInfo::exists(GetUploadMarkerPath(FloorFile(computer)))) << "marked as here alone";
        CloseProgram(program);
    }

    /// The account's program killed after its login and started again on the same computer, where it goes in
    /// at once: the session that the killed program left ends unasked. `again` is the program started again.
    void KillAndLogInAgain(const Computer& computer, const QString& id, qint64 account, const QString& picture,
                           QProcess** again)
    {
        const QString password = u"pw%1x"_s.arg(id);
        QProcess& killed = StartProgram(computer, u"@0"_s);
        LogInThroughWindow(id, password, false);
        ASSERT_TRUE(desk_.AwaitShown(kWorkspaceTitle, kStepMs)) << desk_.Account().toStdString();
        ASSERT_TRUE(AwaitLoginRows(account, 1, false));
        killed.kill();
        ASSERT_TRUE(killed.waitForFinished(kStepMs));

        *again = &StartProgram(computer, u"@0"_s);
        LogInThroughWindow(id, password, false);
        ASSERT_TRUE(AwaitLoginRows(account, 2, false)) << desk_.Account().toStdString();
        ASSERT_TRUE(desk_.AwaitShown(kWorkspaceTitle, kStepMs)) << desk_.Account().toStdString();
        EXPECT_TRUE(desk_.ShownWindows(kQuestionTitle).isEmpty()) << "no question where the account was held";
        desk_.Picture(picture);
    }

    /// mem01's recognised columns C1 to C3 planted on 2F of his opened building, which he then chooses and saves
    /// with one of them deleted; it goes up. `floor` is the floor file's path.
    void SaveTheFirstColumnsUp(const Computer& computer, qint64 site, const QString& picture, QString* floor)
    {
        *floor = PlantColumns(computer, kChosenFloor, {u"C1"_s, u"C2"_s, u"C3"_s});
        ASSERT_FALSE(floor->isEmpty());
        ASSERT_NO_FATAL_FAILURE(ChooseFloor(computer));
        ASSERT_NO_FATAL_FAILURE(SaveTheFloor(computer, picture));
        ASSERT_TRUE(WaitUntil([&] { return HoldsUpload(site, kChosenFloor, *floor); }, kStepMs));
    }

    /// sub01, a subcontractor of the company, named in the site's first subcontractor slot.
    bool NameSubcontractor(qint64 site)
    {
        const qint64 partner = InsertAccount(u"sub01"_s, u"1"_s, kSubcontractorKind, company_, 0);
        const Row named{{u"ID"_s, site}, {u"SUBCON_ID1"_s, partner}};
        return admin_->Agent().SendTable(Table::Site, TableOperation::Update, named).IsOk();
    }

    /// The copies of a floor file that its reads kept beside it.
    static QStringList KeptSaves(const QString& floorFile)
    {
        const QFileInfo file(floorFile);
        return file.dir().entryList({file.fileName() + u".*.bak"_s}, QDir::Files);
    }
};

TEST_P(TeamOnServer, WhatOneDetailerSavesTheOtherSeesAndASaveThatStaysHereSaysSo)
{
    ASSERT_TRUE(desk_.HasScreen());
    // The server comes back on the same port, which the programs' deployment names.
    WriteConfig({});
    const qint64 mem02 = InsertAccount(u"mem02"_s, u"mem02"_s, 0, company_, team_);
    // The test's own session of admin1 ends while his program works, and comes back after it.
    admin_->RecordLogin(0);
    const Computer office = MakeComputer(u"office"_s);
    QProcess& operatorsProgram = StartProgram(office, u"@0"_s);
    LogInThroughWindow(kOperatorId, kOperatorPassword, false);
    ASSERT_TRUE(desk_.AwaitShown(kWorkspaceTitle, kStepMs)) << desk_.Account().toStdString();
    ASSERT_NO_FATAL_FAILURE(MakeSiteAndBuilding(office, company_, {kMem01Row, kMem02Row}, true));
    CloseProgram(operatorsProgram);
    ASSERT_NO_FATAL_FAILURE(LogInAgain());
    const std::optional<Row> made = SiteRowNamed(u"S1"_s);
    ASSERT_TRUE(made);
    EXPECT_EQ(RowInteger(*made, u"SECT_ID"), company_) << "the workers' company";
    EXPECT_EQ(RowInteger(*made, u"WORK_ID1"), mem01_);
    EXPECT_EQ(RowInteger(*made, u"WORK_ID2"), mem02);
    const qint64 site = RowInteger(*made, u"ID");
    InsertAccount(u"guest1"_s, u"1"_s, kGuestKind, company_, site);
    ASSERT_TRUE(NameSubcontractor(site));

    // A plants his recognised column on 2F, opens the floor and saves it: it goes up.
    const Computer a = computers_->Make(u"detailerA"_s, port_, kUploadOption);
    QProcess& programA = StartProgram(a, u"@0"_s);
    ASSERT_NO_FATAL_FAILURE(OpenTheBuilding(a, u"mem01"_s));
    desk_.Picture(u"team-a-operators-site"_s);
    QString floorA;
    ASSERT_NO_FATAL_FAILURE(SaveTheFirstColumnsUp(a, site, u"team-a-column-manager"_s, &floorA));

    // B, at his own screen, chooses 2F: A's floor comes down, and his column manager lists A's column.
    Desk second(true);
    ASSERT_TRUE(second.HasScreen());
    WorkerComputers secondComputers(second, FolderPath(u"second"_s));
    TakeSeat({&second, &secondComputers});
    const Computer b = secondComputers.Make(u"detailerB"_s, port_, kUploadOption);
    QProcess& programB = StartProgram(b, u"@0"_s);
    ASSERT_NO_FATAL_FAILURE(OpenTheBuilding(b, u"mem02"_s));
    second.Picture(u"team-b-operators-site"_s);
    const QString floorB3 = PlantColumns(b, kOtherFloor, {u"C7"_s, u"C8"_s});
    ASSERT_FALSE(floorB3.isEmpty());
    ASSERT_NO_FATAL_FAILURE(ChooseFloor(b));
    ASSERT_TRUE(WaitUntil([&] { return ReadWholeFile(FloorFile(b)) == ReadWholeFile(floorA); }, kStepMs))
        << AllFiles(b.SitesFolder()).toStdString();
    ASSERT_NO_FATAL_FAILURE(ChooseOnPalette(u"기둥"_s, kColumnManagerTitle));
    second.Picture(u"team-b-column-manager-with-a-column"_s);
    ASSERT_NO_FATAL_FAILURE(KeysIn(kColumnManagerTitle, {u"Escape"_s}));
    ASSERT_TRUE(second.AwaitGone(kColumnManagerTitle, kStepMs)) << second.Account().toStdString();

    // B saves 3F with his column; A's 3-D view reads it.
    ASSERT_NO_FATAL_FAILURE(ChooseFloor(b, kOtherFloor));
    ASSERT_NO_FATAL_FAILURE(SaveTheFloor(b, u"team-b-column-manager-3f"_s, kOtherFloor));
    ASSERT_TRUE(WaitUntil([&] { return HoldsUpload(site, kOtherFloor, floorB3); }, kStepMs));
    CloseProgram(programB);
    TakeSeat({&desk_, computers_.get()});
    ASSERT_NO_FATAL_FAILURE(ChooseFloor(a, kOtherFloor));
    ASSERT_NO_FATAL_FAILURE(ChooseOnPalette(kModelViewLetters, kWorkspaceTitle));
    ASSERT_TRUE(WaitUntil([&] { return ReadWholeFile(FloorFile(a, kOtherFloor)) == ReadWholeFile(floorB3); },
                          kStepMs))
        << AllFiles(a.SitesFolder()).toStdString();
    desk_.Picture(u"team-a-model-view"_s);
    CloseProgram(programA);

    // The guest and the subcontractor see S1, and what they save stays on their computers, as they are told.
    const std::optional<Row> before = FloorRow(site, kChosenFloor);
    const Computer guest = MakeComputer(u"guest1"_s);
    ASSERT_NO_FATAL_FAILURE(SaveAsReducedAccount(guest, u"guest1"_s, u"team-guest"_s));
    const QByteArray guestSave = ReadWholeFile(FloorFile(guest)).value_or(QByteArray());
    ASSERT_NO_FATAL_FAILURE(SaveAsReducedAccount(MakeComputer(u"sub01"_s), u"sub01"_s, u"team-subcontractor"_s));
    EXPECT_EQ(FloorRow(site, kChosenFloor), before) << "the server's 2F is A's still";

    // A's save with the server stopped says that it stayed here, and goes up once the server is back.
    QProcess& again = StartProgram(a, u"@0"_s);
    ASSERT_NO_FATAL_FAILURE(OpenTheFloor(a, u"mem01"_s));
    Stop();
    ASSERT_NO_FATAL_FAILURE(SaveTheFloorAndHearWhere(a, u"team-a-offline"_s));
    const QString marker = GetUploadMarkerPath(floorA);
    EXPECT_TRUE(QFileInfo::exists(marker));
    port_ = Start();
    ASSERT_GT(port_, 0);
    ASSERT_TRUE(WaitUntil([&] { return !QFileInfo::exists(marker); }, kStepMs)) << "gone up by itself";
    EXPECT_TRUE(HoldsUpload(site, kChosenFloor, floorA));
    CloseProgram(again);

    // The guest's program opens his last floor, 2F, again: A's later floor comes down, and the guest's save
    // is kept beside it.
    QProcess& guestAgain = StartProgram(guest, u"@0"_s);
    ASSERT_NO_FATAL_FAILURE(OpenTheBuilding(guest, u"guest1"_s));
    ASSERT_NO_FATAL_FAILURE(AnswerMessage(u"team-guest-save-kept"_s));
    const QString guestFloor = FloorFile(guest);
    ASSERT_TRUE(WaitUntil([&] { return ReadWholeFile(guestFloor) == ReadWholeFile(floorA); }, kStepMs))
        << AllFiles(guest.SitesFolder()).toStdString();
    const QStringList kept = KeptSaves(guestFloor);
    ASSERT_EQ(kept.size(), 1) << AllFiles(guest.SitesFolder()).toStdString();
    EXPECT_EQ(ReadWholeFile(QFileInfo(guestFloor).dir().filePath(kept.front())), guestSave);
    EXPECT_FALSE(QFileInfo::exists(GetUploadMarkerPath(guestFloor)));
    CloseProgram(guestAgain);
}

TEST_P(TeamOnServer, ASubcontractorsSaveOnAWorkersComputerIsKeptBesideAndNeverGoesUpAsTheWorkers)
{
    ASSERT_TRUE(desk_.HasScreen());
    const qint64 site = MakeTheSite(MakeComputer(u"manager"_s));
    ASSERT_GT(site, 0);
    ASSERT_TRUE(NameSubcontractor(site));

    // mem01 saves 2F on the computer that he shares with the subcontractor: it goes up.
    const Computer shared = computers_->Make(u"shared"_s, port_, kUploadOption);
    QProcess& first = StartProgram(shared, u"@0"_s);
    ASSERT_NO_FATAL_FAILURE(OpenTheBuilding(shared, u"mem01"_s));
    QString floor;
    ASSERT_NO_FATAL_FAILURE(SaveTheFirstColumnsUp(shared, site, u"shared-worker"_s, &floor));
    const QByteArray workers = ReadWholeFile(floor).value_or(QByteArray());
    CloseProgram(first);

    // The subcontractor's save on the same computer stays here.
    ASSERT_NO_FATAL_FAILURE(SaveAsReducedAccount(shared, u"sub01"_s, u"shared-subcontractor"_s));
    const QByteArray subcontractors = ReadWholeFile(floor).value_or(QByteArray());
    ASSERT_NE(subcontractors, workers);

    // mem01's next read of 2F is his floor on the server; the subcontractor's save is kept beside it, as
    // the box says, and mem01's save goes up as his.
    QProcess& again = StartProgram(shared, u"@0"_s);
    ASSERT_NO_FATAL_FAILURE(OpenTheBuilding(shared, u"mem01"_s));
    ASSERT_NO_FATAL_FAILURE(AnswerMessage(u"shared-worker-save-kept"_s));
    ASSERT_TRUE(WaitUntil([&] { return ReadWholeFile(floor) == workers; }, kStepMs))
        << AllFiles(shared.SitesFolder()).toStdString();
    const QStringList kept = KeptSaves(floor);
    ASSERT_EQ(kept.size(), 1) << AllFiles(shared.SitesFolder()).toStdString();
    EXPECT_EQ(ReadWholeFile(QFileInfo(floor).dir().filePath(kept.front())), subcontractors);
    EXPECT_FALSE(QFileInfo::exists(GetUploadMarkerPath(floor)));
    ASSERT_NO_FATAL_FAILURE(SaveTheFloor(shared, u"shared-worker-again"_s));
    ASSERT_TRUE(WaitUntil([&] { return HoldsUpload(site, kChosenFloor, floor); }, kStepMs));
    EXPECT_EQ(ColumnMarks(shared, kChosenFloor).size(), 1) << "the worker's two columns less one";
    CloseProgram(again);
}

TEST_P(TeamOnServer, AWorkersWaitingSaveThatAGuestsReadSetAsideIsToldToHimAtHisNextLogin)
{
    ASSERT_TRUE(desk_.HasScreen());
    // The server comes back on the same port, which the programs' deployment names.
    WriteConfig({});
    const qint64 site = MakeTheSite(MakeComputer(u"manager"_s));
    ASSERT_GT(site, 0);
    InsertAccount(u"guest1"_s, u"1"_s, kGuestKind, company_, site);

    // mem01's save of 2F with the server stopped waits on the computer that he shares with the guest; he
    // offers floors again only from the upload window.
    const Computer shared = computers_->Make(u"shared"_s, port_, kUploadOption + u"SvRetry=0\n"_s);
    QProcess& first = StartProgram(shared, u"@0"_s);
    ASSERT_NO_FATAL_FAILURE(OpenTheBuilding(shared, u"mem01"_s));
    QString floor;
    ASSERT_NO_FATAL_FAILURE(SaveTheFirstColumnsUp(shared, site, u"shared-member"_s, &floor));
    const std::optional<Row> up = FloorRow(site, kChosenFloor);
    const QByteArray uploaded = ReadWholeFile(floor).value_or(QByteArray());
    Stop();
    ASSERT_NO_FATAL_FAILURE(SaveTheFloorAndHearWhere(shared, u"shared-member-offline"_s));
    ASSERT_TRUE(QFileInfo::exists(GetUploadMarkerPath(floor)));
    const QByteArray waiting = ReadWholeFile(floor).value_or(QByteArray());
    ASSERT_NE(waiting, uploaded);
    port_ = Start();
    ASSERT_GT(port_, 0);
    CloseProgram(first);

    // The guest's read of 2F sets mem01's save aside and brings the server's floor down.
    QProcess& guests = StartProgram(shared, u"@0"_s);
    ASSERT_NO_FATAL_FAILURE(OpenTheBuilding(shared, u"guest1"_s));
    ASSERT_NO_FATAL_FAILURE(AnswerMessage(u"shared-guest-save-kept"_s));
    ASSERT_TRUE(WaitUntil([&] { return ReadWholeFile(floor) == uploaded; }, kStepMs))
        << AllFiles(shared.SitesFolder()).toStdString();
    CloseProgram(guests);
    const QStringList kept = KeptSaves(floor);
    ASSERT_EQ(kept.size(), 1) << AllFiles(shared.SitesFolder()).toStdString();
    const QString keptPath = QFileInfo(floor).dir().filePath(kept.front());
    EXPECT_EQ(ReadWholeFile(keptPath), waiting);
    EXPECT_TRUE(ReadWholeFile(GetUploadMarkerPath(keptPath)).value_or(QByteArray()).endsWith("\nmem01"))
        << "the kept copy names whose save it is";

    // mem01's next login says where his save is kept, and leaves the server's floor as it was.
    QProcess& again = StartProgram(shared, u"@0"_s);
    ASSERT_NO_FATAL_FAILURE(OpenTheBuilding(shared, u"mem01"_s));
    // The box, titled with the program's name alone, names the kept file.
    ASSERT_TRUE(desk_.AwaitShown(kQuestionTitle, kStepMs)) << desk_.Account().toStdString();
    ASSERT_NO_FATAL_FAILURE(AnswerMessage(u"shared-member-save-kept"_s));
    EXPECT_FALSE(QFileInfo::exists(GetUploadMarkerPath(keptPath))) << "told once";
    EXPECT_EQ(ReadWholeFile(keptPath), waiting);
    EXPECT_EQ(FloorRow(site, kChosenFloor), up) << "nothing went up behind his back";
    CloseProgram(again);
}

TEST_P(TeamOnServer, AKilledProgramsComputerLogsInAgainAtOnceAndAnotherIsAskedToTakeTheAccountOver)
{
    ASSERT_TRUE(desk_.HasScreen());
    const Computer member = MakeComputer(u"member"_s);
    QProcess* again = nullptr;
    ASSERT_NO_FATAL_FAILURE(KillAndLogInAgain(member, u"mem01"_s, mem01_, u"team-same-computer-again"_s, &again));
    again->kill();
    ASSERT_TRUE(again->waitForFinished(kStepMs));

    // Another computer is asked whether to end that session, and Yes, the question's first button, logs in.
    const Computer other = MakeComputer(u"other"_s);
    StartProgram(other, u"@0"_s);
    LogInThroughWindow(u"mem01"_s, u"pwmem01x"_s, false);
    ASSERT_TRUE(desk_.AwaitShown(kQuestionTitle, kStepMs)) << desk_.Account().toStdString();
    desk_.Picture(u"team-take-over-question"_s);
    ASSERT_TRUE(desk_.Xdo({u"key"_s, u"Return"_s}));
    ASSERT_TRUE(AwaitLoginRows(mem01_, 3, false)) << desk_.Account().toStdString();
    ASSERT_TRUE(desk_.AwaitShown(kWorkspaceTitle, kStepMs)) << desk_.Account().toStdString();
    desk_.Picture(u"team-taken-over"_s);
}

TEST_P(TeamOnServer, AKilledGuestProgramsComputerLogsInAgainAtOnce)
{
    ASSERT_TRUE(desk_.HasScreen());
    const qint64 guestId = InsertAccount(u"guest1"_s, u"1"_s, kGuestKind, company_, InsertSite(u"S1"_s));
    const Computer guest = MakeComputer(u"guest1"_s);
    QProcess* again = nullptr;
    ASSERT_NO_FATAL_FAILURE(
        KillAndLogInAgain(guest, u"guest1"_s, guestId, u"team-guest-same-computer-again"_s, &again));
    CloseProgram(*again);
}

INSTANTIATE_TEST_SUITE_P(, TeamOnServer, kBothServerDatabases, ServerDatabaseName);

} // namespace
} // namespace kestrane::test
