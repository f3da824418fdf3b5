// A worker's floor on the firm's server, in real programs: mem01 opens S1's 101동 that the manager made,
// saves 2F through the program's column manager, and the floor goes up with its row; while the server is
// away the same save leaves the marker naming the site, the building and the floor, which the system page's
// upload manager lists and, the server back, sends.
#include "roads/firm_desk.h"

#include "platform/safe_file.h"
#include "server/building_copies.h"
#include "server/upload_marker.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;
using namespace firm;

const QString kColumnManagerTitle = u"부재관리 - 기둥 .*"_s;
const QString kSystemSettingsTitle = u"시스템 설정"_s;
/// The system page's "업로드 메니저", in the settings window's pixels.
constexpr int kUploadManagerX = 523;
constexpr int kUploadManagerY = 455;
const QString kUploadTitle = u"UPLOAD"_s;
/// The list's first row and its "Upload", in the upload window's pixels.
constexpr int kUploadRowX = 160;
constexpr int kUploadRowY = 99;
constexpr int kUploadButtonX = 713;
constexpr int kUploadButtonY = 345;
const QString kNewerCopyTitle = u"\\*\\* 서버에 최신 DB가 존재합니다\\."_s;
/// Its "가져오기", in its window's pixels.
constexpr int kTakeCopyX = 190;
constexpr int kTakeCopyY = 228;
/// How much newer a colleague's copy is than the own file when it is offered.
constexpr int kNewerCopySeconds = 180;
const QString kUploadOption = u"svUpload=1\n"_s;
const QString kNoUploadOption = u"svUpload=0\n"_s;
/// The column manager's "확인", in its window's pixels.
constexpr int kManagerOkX = 482;
constexpr int kManagerOkY = 398;

class CopiesAndUploads : public FirmDesk {
protected:
    /// A member's program, started on his own computer, logged in, with S1 chosen and its 101동 come from the
    /// server, on 2F.
    void OpenTheFloor(const Computer& member, const QString& id = u"mem01"_s, bool automatic = false)
    {
        LogInThroughWindow(id, u"pw%1x"_s.arg(id), automatic);
        ASSERT_TRUE(desk_.AwaitShown(kWorkspaceTitle, kStepMs));
        ASSERT_TRUE(desk_.AwaitShown(kWorkspaceTitle, kStepMs));
        const auto hasTheBuilding = [&] { return member.BuildingFiles().size() == 1; };
        for (int attempt = 0; attempt < kChooseAttempts && !hasTheBuilding(); ++attempt) {
            ASSERT_TRUE(desk_.Activate(kWorkspaceTitle));
            ASSERT_TRUE(desk_.Click(kWorkspaceTitle, kSiteListX, kSiteListY));
            ASSERT_TRUE(desk_.Xdo({u"key"_s, u"--delay"_s, u"200"_s, u"Return"_s}));
            WaitUntil(hasTheBuilding, kChooseMs);
        }
        ASSERT_TRUE(hasTheBuilding()) << AllFiles(member.SitesFolder()).toStdString();
        ASSERT_NO_FATAL_FAILURE(ChooseFloor(member));
    }

    /// The manager's S1 with 101동, made through his program; the building's ID.
    qint64 MakeTheSite(const Computer& manager)
    {
        QProcess& made = StartProgram(manager, u"@0"_s);
        LogInThroughWindow(u"mgr01"_s, u"pwmgr01x"_s, false);
        EXPECT_TRUE(desk_.AwaitShown(kWorkspaceTitle, kStepMs));
        MakeSiteAndBuilding(manager);
        CloseProgram(made);
        const std::optional<Row> site = SiteRowNamed(u"S1"_s);
        return site ? BuildingId(RowInteger(*site, u"ID")) : 0;
    }

    /// Saves the floor as the detailer does: the column manager opened on the palette and closed with "확인".
    void SaveTheFloor(const QString& picture)
    {
        ASSERT_NO_FATAL_FAILURE(ChooseOnPalette(u"기둥"_s, kColumnManagerTitle));
        desk_.Picture(picture);
        ASSERT_TRUE(desk_.Click(kColumnManagerTitle, kManagerOkX, kManagerOkY));
        ASSERT_TRUE(desk_.AwaitGone(kColumnManagerTitle, kStepMs)) << desk_.Account().toStdString();
    }

    /// The floor file of 2F in the member's sites: the one data file beside the building's that the save
    /// wrote.
    static QString FloorFile(const Computer& member)
    {
        const QString building = member.BuildingFiles().value(0);
        QDirIterator files(QFileInfo(building).absolutePath(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (path != building && path.endsWith(u".dbf"_s, Qt::CaseInsensitive) &&
                path.contains(QString::number(kChosenFloor)))
                return path;
        }
        return {};
    }

    std::vector<Row> FloorRows(qint64 building)
    {
        Query query;
        query.conditions.push_back(
            {FindColumn(GetTableSpec(Table::Floor), u"BLD_ID"), ConditionOperator::Equal, building});
        query.conditions.push_back(
            {FindColumn(GetTableSpec(Table::Floor), u"FLOOR_NUM"), ConditionOperator::Equal, kChosenFloor});
        return admin_->Agent().Select(Table::Floor, query).answer.rows;
    }

    qint64 BuildingId(qint64 site)
    {
        Query query;
        query.conditions.push_back(
            {FindColumn(GetTableSpec(Table::Building), u"SITE_ID"), ConditionOperator::Equal, site});
        const std::vector<Row> rows = admin_->Agent().Select(Table::Building, query).answer.rows;
        return rows.size() == 1 ? RowInteger(rows.front(), u"ID") : 0;
    }

    /// The files that the server keeps of that name, outside the workers' homes.
    QStringList ServerCopies(const QString& name, const QStringList& homes) const
    {
        QStringList found;
        QDirIterator files(folder_.path(), {name}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (std::ranges::none_of(homes, [&](const QString& home) { return path.startsWith(home + u'/'); }))
                found << path;
        }
        return found;
    }
};

TEST_P(CopiesAndUploads, ASavedFloorGoesUpAndWhileTheServerIsAwayLeavesItsMarker)
{
    ASSERT_TRUE(desk_.HasScreen());
    // The server comes back on the same port, which the programs' deployment names.
    WriteConfig({});
    const Computer manager = MakeComputer(u"manager"_s);
    const qint64 building = MakeTheSite(manager);
    ASSERT_GT(building, 0);
    const std::optional<Row> site = SiteRowNamed(u"S1"_s);
    const Computer member = computers_->Make(u"member"_s, port_, kUploadOption);
    StartProgram(member, u"@0"_s);
    ASSERT_NO_FATAL_FAILURE(OpenTheFloor(member));
    ASSERT_NO_FATAL_FAILURE(SaveTheFloor(u"copies-column-manager"_s));
    const QString floorFile = FloorFile(member);
    ASSERT_FALSE(floorFile.isEmpty()) << AllFiles(member.SitesFolder()).toStdString();
    std::vector<Row> rows;
    ASSERT_TRUE(WaitUntil([&] { return (rows = FloorRows(building)).size() == 1; }, kStepMs))
        << "the floor's row on the server";
    EXPECT_EQ(RowInteger(rows.front(), u"UP_SIZE"), QFileInfo(floorFile).size());
    EXPECT_EQ(RowInteger(rows.front(), u"SITE_ID"), RowInteger(*site, u"ID"));
    const QStringList stored = ServerCopies(QFileInfo(floorFile).fileName(), {manager.home, member.home});
    ASSERT_EQ(stored.size(), 1) << stored.join(u", "_s).toStdString();
    EXPECT_EQ(ReadWholeFile(stored.front()), ReadWholeFile(floorFile));
    EXPECT_FALSE(QFileInfo::exists(GetUploadMarkerPath(floorFile))) << "nothing left to upload";
    desk_.Picture(u"copies-saved"_s);

    // With the server away the same save leaves its marker: the site, the building and the floor.
    Stop();
    ASSERT_NO_FATAL_FAILURE(SaveTheFloor(u"copies-column-manager-offline"_s));
    const QString marker = GetUploadMarkerPath(floorFile);
    ASSERT_TRUE(WaitUntil([&] { return QFileInfo::exists(marker); }, kStepMs)) << AllFiles(member.SitesFolder()).toStdString();
    EXPECT_EQ(ReadWholeFile(marker), u"%1\n101동\n%2"_s.arg(RowInteger(*site, u"ID")).arg(kChosenFloor).toUtf8());
    desk_.Picture(u"copies-offline"_s);
    port_ = Start();
    ASSERT_GT(port_, 0);
    EXPECT_EQ(FloorRows(building).size(), 1u);

    // Back on line, the upload manager of the system page lists the floor as needing its upload.
    ASSERT_NO_FATAL_FAILURE(ChooseOnPalette(u"시스템"_s, kSystemSettingsTitle));
    desk_.Picture(u"copies-system-page"_s);
    ASSERT_TRUE(desk_.Click(kSystemSettingsTitle, kUploadManagerX, kUploadManagerY));
    ASSERT_TRUE(desk_.AwaitShown(kUploadTitle, kStepMs)) << desk_.Account().toStdString();
    desk_.Picture(u"copies-upload-list"_s);
    const qint64 firstUpload = RowInteger(FloorRows(building).front(), u"FTIME");
    ASSERT_TRUE(desk_.Click(kUploadTitle, kUploadRowX, kUploadRowY));
    ASSERT_TRUE(desk_.Click(kUploadTitle, kUploadButtonX, kUploadButtonY));
    // The count of what went up, in a message of the program's over the list.
    ASSERT_TRUE(WaitUntil([&] { return !QFileInfo::exists(marker); }, kStepMs)) << desk_.Account().toStdString();
    ASSERT_TRUE(desk_.AwaitInFront(kWorkspaceTitle, kStepMs)) << desk_.Account().toStdString();
    desk_.Picture(u"copies-uploaded"_s);
    ASSERT_TRUE(desk_.Xdo({u"key"_s, u"Return"_s}));
    rows = FloorRows(building);
    ASSERT_EQ(rows.size(), 1u) << "the same floor's row";
    EXPECT_GE(RowInteger(rows.front(), u"FTIME"), firstUpload);
    EXPECT_EQ(ReadWholeFile(stored.front()), ReadWholeFile(floorFile)) << "the second save on the server";
}

TEST_P(CopiesAndUploads, AColleaguesCopyThreeMinutesNewerIsOfferedAsTheBuildingOpensAndTaken)
{
    ASSERT_TRUE(desk_.HasScreen());
    const Computer manager = MakeComputer(u"manager"_s);
    ASSERT_GT(MakeTheSite(manager), 0);
    const std::optional<Row> site = SiteRowNamed(u"S1"_s);
    ASSERT_TRUE(site.has_value());
    // mem02 of the same team, in S1's second work slot.
    const qint64 mem02 = Insert(admin_->Agent(), Table::Worker,
                                {{u"LOG_ID"_s, u"mem02"_s},
                                 {u"NAME"_s, u"mem02"_s},
                                 {u"NUM"_s, 0},
                                 {u"SECT_ID"_s, company_},
                                 {u"TEAM_ID"_s, team_},
                                 {u"USERMODE"_s, 1},
                                 {u"PASSWORD"_s, u"pwmem02x"_s}});
    ASSERT_TRUE(admin_->Agent()
                    .SendTable(Table::Site, TableOperation::Update,
                               Row{{u"ID"_s, RowInteger(*site, u"ID")}, {u"WORK_ID2"_s, mem02}})
                    .IsOk());

    // mem01's building goes up as his copy when he first opens it.
    const Computer first = computers_->Make(u"member"_s, port_, kUploadOption);
    QProcess& firstProgram = StartProgram(first, u"@0"_s);
    ASSERT_NO_FATAL_FAILURE(OpenTheFloor(first));
    QStringList copy;
    ASSERT_TRUE(WaitUntil(
        [&] { return (copy = ServerCopies(GetWorkerCopyName(static_cast<int>(mem01_)), {manager.home, first.home})).size() == 1; },
        kStepMs))
        << AllFiles(folder_.path()).toStdString();
    CloseProgram(firstProgram);
    const QDateTime copied = QFileInfo(copy.front()).lastModified();

    // mem02, who sends no copies, takes 101동 from the server; his file, made older than mem01's copy by
    // three minutes, has the copy offered with mem01's row as the building opens again.
    const Computer colleague = computers_->Make(u"colleague"_s, port_, kNoUploadOption);
    QProcess& taken = StartProgram(colleague, u"@0"_s);
    ASSERT_NO_FATAL_FAILURE(OpenTheFloor(colleague, u"mem02"_s, true));
    CloseProgram(taken);
    EXPECT_TRUE(ServerCopies(GetWorkerCopyName(static_cast<int>(mem02)), {colleague.home}).isEmpty())
        << "no copy of his own with svUpload=0";
    const QString own = colleague.BuildingFiles().value(0);
    {
        QFile file(own);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(copied.addSecs(-kNewerCopySeconds), QFileDevice::FileModificationTime));
    }
    const QByteArray before = ReadWholeFile(own).value_or(QByteArray());
    QProcess& again = StartProgram(colleague, u"@0_*1"_s);
    ASSERT_TRUE(desk_.AwaitShown(kNewerCopyTitle, kStepMs)) << desk_.Account().toStdString();
    desk_.Picture(u"copies-newer-offered"_s);
    EXPECT_EQ(ReadWholeFile(own).value_or(QByteArray()), before) << "nothing taken before 가져오기";
    // "가져오기" puts mem01's copy in place of mem02's file and says so.
    const QByteArray offered = ReadWholeFile(copy.front()).value_or(QByteArray());
    ASSERT_TRUE(desk_.Click(kNewerCopyTitle, kTakeCopyX, kTakeCopyY));
    ASSERT_TRUE(WaitUntil([&] { return ReadWholeFile(own).value_or(QByteArray()) == offered; }, kStepMs))
        << desk_.Account().toStdString();
    desk_.Picture(u"copies-taken"_s);
    ASSERT_TRUE(desk_.Xdo({u"key"_s, u"Return"_s}));
    ASSERT_TRUE(desk_.AwaitGone(kNewerCopyTitle, kStepMs)) << desk_.Account().toStdString();
    CloseProgram(again);
}

INSTANTIATE_TEST_SUITE_P(, CopiesAndUploads, kBothServerDatabases, ServerDatabaseName);

} // namespace
} // namespace kestrane::test
