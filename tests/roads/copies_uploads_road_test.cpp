// A worker's floor and building on the firm's server, in real programs: mem01 opens S1's 101동 that the
// manager made, saves 2F through the program's column manager, and the floor goes up with its row; while the
// server is away the same save leaves the marker naming the site, the building and the floor, which the
// system page's upload manager lists and, the server back, sends, and which a failed upload keeps; with
// "시작시 보이기 (목록 있을때)" checked the manager shows itself at the next login, and "&Remove" drops the
// marker. mem01's building copy goes up once a site, and again from the upload manager after he
// added 4F; mem02 is offered it once his file is three minutes older, refused while it is damaged, takes it
// with its 4F, and is offered nothing once he unchecked the automatic check; in the host his program, which
// the plug-in starts, still opens the copies' window for 515 typed on the host's command line, and shows the
// upload manager for the function key that his settings give it.
#include "roads/firm_desk.h"
#include "roads/road_language.h"

#include "admin/building_copy_check.h"
#include "admin/upload_queue.h"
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

const QString kSystemSettingsTitle = u"시스템 설정"_s;
/// The system page's "업로드 메니저", in the settings window's pixels.
constexpr int kUploadManagerX = 523;
constexpr int kUploadManagerY = 455;
/// The upload manager's title, in the language of the road's programs.
QString UploadTitle()
{
    return RoadTitle("Label", "UPLOAD");
}
/// The list's first row and its "Upload", in the upload window's pixels.
constexpr int kUploadRowX = 160;
constexpr int kUploadRowY = 99;
constexpr int kUploadButtonX = 713;
constexpr int kUploadButtonY = 345;
constexpr int kRemoveButtonX = 224;
constexpr int kShowAtStartX = 18;
constexpr int kCloseButtonX = 800;
/// The site box at its top right, and the first row of its list below it.
constexpr int kUploadSiteX = 758;
constexpr int kUploadSiteY = 23;
const QString kNewerCopyTitle = u"\\*\\* 서버에 최신 DB가 존재합니다\\."_s;
/// Its "가져오기", in its window's pixels.
constexpr int kTakeCopyX = 190;
constexpr int kTakeCopyY = 228;
/// Its "자동으로 서버 검사함".
constexpr int kAutoCheckX = 17;
/// How much newer a colleague's copy is than the own file when it is offered, and when not yet.
constexpr int kNewerCopySeconds = 180;
constexpr int kNotNewerSeconds = 179;
/// How much older the own copy is made than the building file, past the age at which it goes up again.
constexpr int kOldCopySeconds = 600;
constexpr int kAddedFloor = 4;
const QString kCopiesTitle = u"BUILDING DB를 서버에서 가져오기"_s;
/// The palette, docked in the host, once its program has logged in and takes commands.
const QString kPaletteInHost = u"QTV_COMMAND1"_s;
/// The dispatcher's number of the window of the building's copies, as the host's LISP passes it on.
const QString kCopiesCommandLine = u"(LkFunc 515)"_s;
/// The upload manager's function key that the member's settings keep, F6, and its key on the keyboard.
constexpr int kUploadManagerKey = 117;
const QString kUploadManagerKeyName = u"F6"_s;
const QString kSiteInfoFile = u"Kestrane.info"_s;
/// The info file's line of the flag that the own copies of the site went up.
constexpr int kUploadDoneLine = 5;
/// Uploads on, and a floor that the server did not answer for left to the upload manager.
const QString kUploadOption = u"svUpload=1\nSvRetry=0\n"_s;
const QString kNoUploadOption = u"svUpload=0\n"_s;
/// The building manager's "수정 ..", the building dialog's count of storeys and its "확인".
constexpr int kEditButtonY = 78;
constexpr int kStoreysX = 185;
constexpr int kStoreysY = 150;

class CopiesAndUploads : public FirmDesk {
protected:
    /// The member's program started again, logged in by itself, on 2F of the building it had open.
    void AwaitTheFloor(const Computer& member)
    {
        ASSERT_TRUE(desk_.AwaitShown(kWorkspaceTitle, kStepMs)) << desk_.Account().toStdString();
        ASSERT_NO_FATAL_FAILURE(ChooseFloor(member));
    }

    /// The manager's S1 with 101동, made through his program; the building's ID.
    qint64 MakeTheBuilding(const Computer& manager)
    {
        const qint64 site = MakeTheSite(manager);
        return site > 0 ? BuildingId(site) : 0;
    }

    /// The system page's "업로드 메니저", which closes the page and shows the upload manager.
    void OpenUploadManager(const QString& picture)
    {
        ASSERT_NO_FATAL_FAILURE(ChooseOnPalette(u"시스템"_s, kSystemSettingsTitle));
        ASSERT_TRUE(desk_.Click(kSystemSettingsTitle, kUploadManagerX, kUploadManagerY));
        ASSERT_TRUE(desk_.AwaitShown(UploadTitle(), kStepMs)) << desk_.Account().toStdString();
        desk_.Picture(picture);
    }

    /// Chooses the first row of the upload manager's list and clicks one of its buttons.
    void ClickForFirstRow(int buttonX)
    {
        ASSERT_TRUE(desk_.Click(UploadTitle(), kUploadRowX, kUploadRowY));
        ASSERT_TRUE(desk_.Click(UploadTitle(), buttonX, kUploadButtonY));
    }

    void CloseUploadManager()
    {
        ASSERT_TRUE(desk_.Click(UploadTitle(), kCloseButtonX, kUploadButtonY));
        ASSERT_TRUE(desk_.AwaitGone(UploadTitle(), kStepMs)) << desk_.Account().toStdString();
    }

    /// Gives the building one storey more through the building manager's "수정 ..", as a detailer does.
    void AddStorey()
    {
        ASSERT_NO_FATAL_FAILURE(ChooseOnPalette(u"빌딩"_s, kBuildingManagerTitle));
        ASSERT_TRUE(desk_.Click(kBuildingManagerTitle, kManagerButtonX, kEditButtonY));
        ASSERT_TRUE(desk_.AwaitShown(kBuildingDialogTitle, kStepMs)) << desk_.Account().toStdString();
        ASSERT_TRUE(desk_.Click(kBuildingDialogTitle, kStoreysX, kStoreysY));
        ASSERT_NO_FATAL_FAILURE(KeysIn(kBuildingDialogTitle, {u"ctrl+a"_s}));
        ASSERT_NO_FATAL_FAILURE(TypeIn(kBuildingDialogTitle, QString::number(kAddedFloor)));
        ASSERT_NO_FATAL_FAILURE(KeysIn(kBuildingDialogTitle, {u"Tab"_s}));
        desk_.Picture(u"copies-added-storey"_s);
        ASSERT_TRUE(desk_.Click(kBuildingDialogTitle, kBuildingOkX, kBuildingOkY));
        ASSERT_TRUE(desk_.AwaitGone(kBuildingDialogTitle, kStepMs)) << desk_.Account().toStdString();
        ASSERT_TRUE(desk_.Click(kBuildingManagerTitle, kManagerButtonX, kOpenButtonY));
        ASSERT_TRUE(desk_.AwaitGone(kBuildingManagerTitle, kStepMs)) << desk_.Account().toStdString();
    }

    /// Opens the building manager and closes it again: a window that the program offered as the building
    /// opened would have come before it.
    void AwaitNothingOffered()
    {
        ASSERT_NO_FATAL_FAILURE(ChooseOnPalette(u"빌딩"_s, kBuildingManagerTitle));
        EXPECT_FALSE(desk_.IsShown(kNewerCopyTitle)) << desk_.Account().toStdString();
        ASSERT_NO_FATAL_FAILURE(KeysIn(kBuildingManagerTitle, {u"Escape"_s}));
        ASSERT_TRUE(desk_.AwaitGone(kBuildingManagerTitle, kStepMs)) << desk_.Account().toStdString();
    }

    /// Gives the upload manager the function key in the member's settings, as the system page stores it.
    static bool SetUploadManagerKey(const Computer& member, int key)
    {
        QString settings = ReadTextFile(member.SettingsFile()).value_or(QString());
        const QString line = u"FUNKEY1=%1"_s.arg(key);
        static const QRegularExpression kStored(u"^FUNKEY1=.*$"_s, QRegularExpression::MultilineOption);
        if (settings.contains(kStored))
            settings.replace(kStored, line);
        else
            settings.replace(u"[Main]\n"_s, u"[Main]\n"_s + line + u'\n');
        return settings.contains(line) && WriteTextFile(member.SettingsFile(), settings);
    }

    static bool SetModified(const QString& path, const QDateTime& time)
    {
        QFile file(path);
        return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
    }

    /// The member's site info file of S1.
    static QString SiteInfoFile(const Computer& member)
    {
        QDirIterator files(member.SitesFolder(), {kSiteInfoFile}, QDir::Files, QDirIterator::Subdirectories);
        return files.hasNext() ? files.next() : QString();
    }

    static QString UploadDoneFlag(const Computer& member)
    {
        return ReadTextFile(SiteInfoFile(member)).value_or(QString()).split(u'\n').value(kUploadDoneLine);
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
    const qint64 building = MakeTheBuilding(manager);
    ASSERT_GT(building, 0);
    const std::optional<Row> site = SiteRowNamed(u"S1"_s);
    const Computer member = computers_->Make(u"member"_s, port_, kUploadOption);
    QProcess& program = StartProgram(member, u"@0"_s);
    // The member's recognised columns of 2F, one for each save that deletes one.
    ASSERT_NO_FATAL_FAILURE(OpenTheBuilding(member, u"mem01"_s));
    ASSERT_FALSE(PlantColumns(member, kChosenFloor, {u"C1"_s, u"C2"_s, u"C3"_s}).isEmpty());
    ASSERT_NO_FATAL_FAILURE(ChooseFloor(member));
    ASSERT_NO_FATAL_FAILURE(SaveTheFloor(member, u"copies-column-manager"_s));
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

    // With the server away the same save leaves its marker: the site, the building, the floor and the login
    // whose save it is.
    Stop();
    ASSERT_NO_FATAL_FAILURE(SaveTheFloorAndHearWhere(member, u"copies-column-manager-offline"_s));
    const QString marker = GetUploadMarkerPath(floorFile);
    ASSERT_TRUE(WaitUntil([&] { return QFileInfo::exists(marker); }, kStepMs)) << AllFiles(member.SitesFolder()).toStdString();
    EXPECT_EQ(ReadWholeFile(marker),
              u"%1\n101동\n%2\nmem01"_s.arg(RowInteger(*site, u"ID")).arg(kChosenFloor).toUtf8());
    desk_.Picture(u"copies-offline"_s);
    port_ = Start();
    ASSERT_GT(port_, 0);
    EXPECT_EQ(FloorRows(building).size(), 1u);

    // Back on line, the upload manager of the system page lists the floor as needing its upload.
    ASSERT_NO_FATAL_FAILURE(OpenUploadManager(u"copies-upload-list"_s));
    const qint64 firstUpload = RowInteger(FloorRows(building).front(), u"FTIME");
    ASSERT_NO_FATAL_FAILURE(ClickForFirstRow(kUploadButtonX));
    // The count of what went up, in a message of the program's over the list.
    ASSERT_TRUE(WaitUntil([&] { return !QFileInfo::exists(marker); }, kStepMs)) << desk_.Account().toStdString();
    ASSERT_NO_FATAL_FAILURE(AnswerMessage(u"copies-uploaded"_s));
    rows = FloorRows(building);
    ASSERT_EQ(rows.size(), 1u) << "the same floor's row";
    EXPECT_GE(RowInteger(rows.front(), u"FTIME"), firstUpload);
    EXPECT_EQ(ReadWholeFile(stored.front()), ReadWholeFile(floorFile)) << "the second save on the server";
    ASSERT_NO_FATAL_FAILURE(CloseUploadManager());

    // Saved again with the server away, the floor's upload fails in the manager too and keeps its marker;
    // "&Remove" then drops the marker and leaves the floor file.
    Stop();
    ASSERT_NO_FATAL_FAILURE(SaveTheFloorAndHearWhere(member, u"copies-column-manager-offline-again"_s));
    ASSERT_TRUE(WaitUntil([&] { return QFileInfo::exists(marker); }, kStepMs)) << AllFiles(member.SitesFolder()).toStdString();
    const std::optional<QByteArray> savedOffline = ReadWholeFile(floorFile);
    ASSERT_NO_FATAL_FAILURE(OpenUploadManager(u"copies-upload-list-again"_s));
    ASSERT_NO_FATAL_FAILURE(ClickForFirstRow(kUploadButtonX));
    ASSERT_NO_FATAL_FAILURE(AnswerMessage(u"copies-upload-failed"_s));
    EXPECT_TRUE(QFileInfo::exists(marker)) << "a failed upload keeps its marker";

    // "시작시 보이기 (목록 있을때)" is stored at once; the next login shows the manager with the floor waiting.
    const QString option = member.SettingsFolder() + u'/' + kUploadOptionsFile.toString();
    EXPECT_FALSE(ReadShowUploadsAtStart(option));
    ASSERT_TRUE(desk_.Click(UploadTitle(), kShowAtStartX, kUploadButtonY));
    ASSERT_TRUE(WaitUntil([&] { return ReadShowUploadsAtStart(option); }, kStepMs))
        << AllFiles(member.SettingsFolder()).toStdString();
    ASSERT_NO_FATAL_FAILURE(CloseUploadManager());
    port_ = Start();
    ASSERT_GT(port_, 0);
    CloseProgram(program);
    StartProgram(member, u"@0"_s);
    LogInThroughWindow(u"mem01"_s, u"pwmem01x"_s, false);
    ASSERT_TRUE(desk_.AwaitShown(UploadTitle(), kStepMs)) << desk_.Account().toStdString();
    desk_.Picture(u"copies-upload-list-at-start"_s);
    ASSERT_NO_FATAL_FAILURE(ClickForFirstRow(kRemoveButtonX));
    ASSERT_NO_FATAL_FAILURE(AnswerMessage(u"copies-remove-asked"_s));
    ASSERT_TRUE(WaitUntil([&] { return !QFileInfo::exists(marker); }, kStepMs)) << desk_.Account().toStdString();
    desk_.Picture(u"copies-removed"_s);
    EXPECT_EQ(ReadWholeFile(floorFile), savedOffline) << "only the marker goes";
}

TEST_P(CopiesAndUploads, AColleaguesCopyThreeMinutesNewerIsOfferedAsTheBuildingOpensAndTaken)
{
    ASSERT_TRUE(desk_.HasScreen());
    const Computer manager = MakeComputer(u"manager"_s);
    ASSERT_GT(MakeTheBuilding(manager), 0);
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
    ASSERT_NO_FATAL_FAILURE(OpenTheFloor(first, u"mem01"_s, true));
    QStringList copy;
    ASSERT_TRUE(WaitUntil(
        [&] { return (copy = ServerCopies(GetWorkerCopyName(static_cast<int>(mem01_)), {manager.home, first.home})).size() == 1; },
        kStepMs))
        << AllFiles(folder_.path()).toStdString();
    CloseProgram(firstProgram);
    EXPECT_EQ(UploadDoneFlag(first), u"1"_s);
    const auto copyTime = [&] { return QFileInfo(copy.front()).lastModified(); };

    // Once a site: started again with his building newer than his copy, the copy stays. He adds 4F, and the
    // upload manager's view of 101동 sends his building file whatever its copy's age.
    const QDateTime aged = QDateTime::currentDateTime().addSecs(-kOldCopySeconds);
    ASSERT_TRUE(SetModified(copy.front(), aged));
    QProcess& secondProgram = StartProgram(first, u"@0_*1"_s);
    ASSERT_NO_FATAL_FAILURE(AwaitTheFloor(first));
    ASSERT_NO_FATAL_FAILURE(AddStorey());
    ASSERT_NO_FATAL_FAILURE(ChooseFloor(first, kAddedFloor));
    EXPECT_EQ(copyTime().toSecsSinceEpoch(), aged.toSecsSinceEpoch()) << "no second upload of the site's copies";
    ASSERT_NO_FATAL_FAILURE(OpenUploadManager(u"copies-upload-manager-site"_s));
    ASSERT_TRUE(desk_.Activate(UploadTitle()));
    ASSERT_TRUE(desk_.OpenMenu(UploadTitle(), kUploadSiteX, kUploadSiteY, kLeftButton, kStepMs))
        << desk_.Account().toStdString();
    ASSERT_TRUE(desk_.Xdo({u"key"_s, u"--delay"_s, u"200"_s, u"Down"_s, u"Return"_s}));
    desk_.Picture(u"copies-upload-manager-building"_s);
    ASSERT_NO_FATAL_FAILURE(ClickForFirstRow(kUploadButtonX));
    ASSERT_NO_FATAL_FAILURE(AnswerMessage(u"copies-building-uploaded"_s));
    const QString ownFile = first.BuildingFiles().value(0);
    EXPECT_EQ(ReadWholeFile(copy.front()), ReadWholeFile(ownFile)) << "his building with 4F on the server";
    EXPECT_GT(copyTime(), aged);
    ASSERT_NO_FATAL_FAILURE(CloseUploadManager());
    CloseProgram(secondProgram);

    // With the site's flag cleared his copies go up once more as the building opens.
    const QString info = SiteInfoFile(first);
    QStringList lines = ReadTextFile(info).value_or(QString()).split(u'\n');
    ASSERT_GT(lines.size(), kUploadDoneLine) << info.toStdString();
    lines[kUploadDoneLine] = u"0"_s;
    ASSERT_TRUE(WriteTextFile(info, lines.join(u'\n')));
    ASSERT_TRUE(SetModified(copy.front(), aged));
    QProcess& thirdProgram = StartProgram(first, u"@0_*1"_s);
    ASSERT_NO_FATAL_FAILURE(AwaitTheFloor(first));
    ASSERT_TRUE(WaitUntil([&] { return copyTime() > aged; }, kStepMs)) << AllFiles(folder_.path()).toStdString();
    CloseProgram(thirdProgram);
    EXPECT_EQ(UploadDoneFlag(first), u"1"_s);
    const QDateTime copied = copyTime();
    const QByteArray offered = ReadWholeFile(copy.front()).value_or(QByteArray());

    // mem02, who sends no copies, takes 101동 from the server.
    const Computer colleague = computers_->Make(u"colleague"_s, port_, kNoUploadOption);
    QProcess& taken = StartProgram(colleague, u"@0"_s);
    ASSERT_NO_FATAL_FAILURE(OpenTheFloor(colleague, u"mem02"_s, true));
    CloseProgram(taken);
    EXPECT_TRUE(ServerCopies(GetWorkerCopyName(static_cast<int>(mem02)), {colleague.home}).isEmpty())
        << "no copy of his own with svUpload=0";
    const QString own = colleague.BuildingFiles().value(0);
    const QByteArray before = ReadWholeFile(own).value_or(QByteArray());

    // His file 179 s older than mem01's copy: nothing is offered as the building opens.
    ASSERT_TRUE(SetModified(own, copied.addSecs(-kNotNewerSeconds)));
    QProcess& notYet = StartProgram(colleague, u"@0_*1"_s);
    ASSERT_NO_FATAL_FAILURE(AwaitTheFloor(colleague));
    ASSERT_NO_FATAL_FAILURE(AwaitNothingOffered());
    CloseProgram(notYet);

    // 180 s older: the copy is offered with mem01's row as the building opens again.
    ASSERT_TRUE(SetModified(own, copied.addSecs(-kNewerCopySeconds)));
    QProcess& again = StartProgram(colleague, u"@0_*1"_s);
    ASSERT_TRUE(desk_.AwaitShown(kNewerCopyTitle, kStepMs)) << desk_.Account().toStdString();
    desk_.Picture(u"copies-newer-offered"_s);
    EXPECT_EQ(ReadWholeFile(own).value_or(QByteArray()), before) << "nothing taken before 가져오기";

    // A damaged copy is refused with a message; the window stays and his file as it was.
    ASSERT_TRUE(WriteFileSafely(copy.front(), QByteArray("not a building")));
    ASSERT_TRUE(SetModified(copy.front(), copied));
    ASSERT_TRUE(desk_.Click(kNewerCopyTitle, kTakeCopyX, kTakeCopyY));
    ASSERT_NO_FATAL_FAILURE(AnswerMessage(u"copies-damaged-refused"_s));
    ASSERT_TRUE(desk_.AwaitInFront(kNewerCopyTitle, kStepMs)) << desk_.Account().toStdString();
    EXPECT_EQ(ReadWholeFile(own).value_or(QByteArray()), before);
    ASSERT_TRUE(WriteFileSafely(copy.front(), offered));
    ASSERT_TRUE(SetModified(copy.front(), copied));

    // Unchecking "자동으로 서버 검사함" is stored at once.
    const QString option = QFileInfo(own).absolutePath() + u"/cfg/"_s + kAutoCheckOptionsName.toString() + u".cfg"_s;
    EXPECT_TRUE(ReadAutoCheck(option));
    ASSERT_TRUE(desk_.Click(kNewerCopyTitle, kAutoCheckX, kTakeCopyY));
    ASSERT_TRUE(WaitUntil([&] { return !ReadAutoCheck(option); }, kStepMs)) << AllFiles(colleague.SitesFolder()).toStdString();

    // "가져오기" puts mem01's copy in place of mem02's file and says so; his palette lists the added 4F.
    ASSERT_TRUE(desk_.Click(kNewerCopyTitle, kTakeCopyX, kTakeCopyY));
    ASSERT_TRUE(WaitUntil([&] { return ReadWholeFile(own).value_or(QByteArray()) == offered; }, kStepMs))
        << desk_.Account().toStdString();
    ASSERT_NO_FATAL_FAILURE(AnswerMessage(u"copies-taken"_s));
    ASSERT_TRUE(desk_.AwaitGone(kNewerCopyTitle, kStepMs)) << desk_.Account().toStdString();
    ASSERT_NO_FATAL_FAILURE(ChooseFloor(colleague, kAddedFloor));
    desk_.Picture(u"copies-taken-floor"_s);
    CloseProgram(again);

    // With the check off, a copy three minutes newer is offered no more as the building opens.
    ASSERT_TRUE(SetModified(own, copied.addSecs(-kNewerCopySeconds)));
    QProcess& unchecked = StartProgram(colleague, u"@0_*1"_s);
    ASSERT_NO_FATAL_FAILURE(AwaitTheFloor(colleague));
    ASSERT_NO_FATAL_FAILURE(AwaitNothingOffered());
    CloseProgram(unchecked);

    // In the host, where the plug-in starts his program on the building it had open, the check stays off
    // and 515 typed on the host's command line still opens the window of the copies, with mem01's.
    ASSERT_TRUE(SetUploadManagerKey(colleague, kUploadManagerKey));
    computers_->StartHost(colleague, desk_.Plan());
    ASSERT_TRUE(desk_.AwaitShown(kPaletteInHost, kStepMs)) << desk_.Account().toStdString();
    ASSERT_TRUE(desk_.AwaitShown(kHostTitle, kStepMs)) << desk_.Account().toStdString();
    const QByteArray inHost = ReadWholeFile(own).value_or(QByteArray());
    ASSERT_TRUE(desk_.TypeInHost(kCopiesCommandLine));
    ASSERT_TRUE(desk_.AwaitShown(kCopiesTitle, kStepMs)) << desk_.Account().toStdString();
    desk_.Picture(u"copies-asked-in-host"_s);
    EXPECT_FALSE(ReadAutoCheck(option)) << "the window leaves the check as it was";
    ASSERT_TRUE(desk_.Keys(kCopiesTitle, {u"Escape"_s}));
    ASSERT_TRUE(desk_.AwaitGone(kCopiesTitle, kStepMs)) << desk_.Account().toStdString();
    EXPECT_EQ(ReadWholeFile(own).value_or(QByteArray()), inHost) << "nothing taken without 가져오기";

    // The function key that his settings give the upload manager, pressed in the host, shows it.
    ASSERT_TRUE(desk_.Keys(kHostTitle, {kUploadManagerKeyName}));
    ASSERT_TRUE(desk_.AwaitShown(UploadTitle(), kStepMs)) << desk_.Account().toStdString();
    desk_.Picture(u"copies-upload-manager-by-key"_s);
    ASSERT_NO_FATAL_FAILURE(CloseUploadManager());
}

INSTANTIATE_TEST_SUITE_P(, CopiesAndUploads, kBothServerDatabases, ServerDatabaseName);

} // namespace
} // namespace kestrane::test
