/*
 * Runs workstation programs against a test server and checks what becomes of saved floors and
 * building files. A save either goes up or leaves a marker file beside the data, and the marker
 * later drives the retry, the upload window and the question of whose save it is. Reading a floor
 * again can bring down the server's later data, and the local save is then renamed beside it. The
 * server cases share one fixture, whose server can be stopped and started in mid-case. The plain
 * cases at the end check markers, the queue and kept copies on a temporary folder, with no server.
 */
#include "admin/building_copy_check.h"
#include "admin/ui/admin_commands.h"
#include "admin/ui/building_download_dialog.h"
#include "admin/ui/upload_manager.h"
#include "admin/upload_queue.h"
#include "app/firm_fixture.h"
#include "core/commands.h"
#include "model/floor_object.h"
#include "model/model_services.h"
#include "platform/files.h"
#include "platform/program_language.h"
#include "platform/safe_file.h"
#include "server/building_copies.h"
#include "server/table_record.h"
#include "server/upload_marker.h"
#include "support/members/test_member.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/grid/grid.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace kestrane::protocol;

// The expected box texts spell this floor out as 2F, so another value here needs those strings
// changed as well.
constexpr int kFloor = 2;

// Each case builds its workstations on folders of its own and reads the server's side through
// admin_, so that a workstation's view is checked against what the server really holds. The
// helpers that use ASSERT return void, as GoogleTest demands, and hand their results back through
// pointers.
class Uploads : public Firm {
protected:
    /// The FLOOR row of the building's floor; nothing while there is none.
    std::optional<protocol::Row> FloorRow(int buildingId, int floor)
    {
        // The query goes through admin_'s agent and not through a workstation, so the answer
        // doesn't depend on what the program under test has cached or downloaded.
        const FloorRowTable table(admin_->Agent());
        Query query;
        query.conditions.push_back(table.Where(u"BLD_ID", ConditionOperator::Equal, buildingId));
        query.conditions.push_back(table.Where(u"FLOOR_NUM", ConditionOperator::Equal, floor));
        // A failed query and an empty result both come back as nothing, so a caller that expects
        // no row cannot tell the two apart. When several rows match, the first is taken.
        const std::optional<RowList> rows = table.Select(query);
        return rows && !rows->empty() ? std::optional(rows->front()) : std::nullopt;
    }

    /// S1 and its 101동 made by the logged-in manager, and 2F saved with its member C1.
    FloorObject* MakeFloorWithMember(Workstation& manager)
    {
        // The manager has to be logged in already. Null comes back when the building, the floor or
        // the save fails, so one ASSERT_TRUE at the caller covers all three. The floor stays owned
        // by the building, and a later ClearBuildings on the same core makes it necessary to fetch
        // it again.
        BuildingObject* building = MakeSiteAndBuilding(manager);
        FloorObject* floor = building ? building->GetOrLoadFloor(kFloor) : nullptr;
        if (!floor)
            return nullptr;
        floor->AddMember(std::make_unique<QoTestMember>(u"C1"_s, UcPoint{0, 0, 0}));
        return floor->Save().IsOk() ? floor : nullptr;
    }

    /// mgr01 logged in, with S1's 101동 made and 2F saved up with C1; the building's ID and 2F's FLOOR row.
    void MakeTheManagersFloor(Workstation& manager, int* buildingId, std::optional<protocol::Row>* row)
    {
        // A failed ASSERT leaves this helper but not the test that called it, which is why callers
        // wrap the call in ASSERT_NO_FATAL_FAILURE. The two results are written last, so after a
        // failure they still hold what the caller put in them.
        ASSERT_TRUE(manager.LogIn(u"mgr01"_s, u"pwmgr01x"_s));
        ASSERT_TRUE(MakeFloorWithMember(manager));
        *buildingId = manager.core.project.GetBuilding(0)->GetId();
        *row = FloorRow(*buildingId, kFloor);
    }

    /// guest1's program in `home`, which shares it with mem01: 2F read as `marks` expects, saved with his member
    /// G1 and closed. `path` is the floor file's.
    void SaveAsGuestBeforeTheMember(const QString& home, const QStringList& marks, QString* path)
    {
        // The guest's row must be on the server before the login below. Calling this helper twice
        // in one case would insert the same guest twice.
        InsertGuest(u"guest1"_s, siteId_);
        Workstation guest(home, port_);
        ASSERT_TRUE(guest.LogIn(u"guest1"_s, u"guestpw1"_s));
        // This check also does work: reading the marks opens the site and selects the building,
        // and without that GetBuilding(0) on the next line would have no floor to give.
        ASSERT_EQ(ReadFloorMarks(guest.core), marks);
        FloorObject* theirs = guest.core.project.GetBuilding(0)->GetOrLoadFloor(kFloor);
        *path = theirs->GetDbfPath();
        theirs->AddMember(std::make_unique<QoTestMember>(u"G1"_s, UcPoint{500, 0, 0}));
        ASSERT_TRUE(theirs->Save().IsOk());
        // Confirms the starting point that callers rely on: the marker names guest1, so for mem01
        // the file counts as somebody else's save.
        EXPECT_TRUE(IsOtherAccountsSave(*path, u"mem01"_s));
        guest.core.siteData.RecordLogin(0);
    }

    /// The one copy of the floor file that a read kept beside it; empty unless there is exactly one.
    static QString KeptSave(const QString& path)
    {
        // For a data file Floor.dbf the filter is Floor.dbf.*.bak, so copies of another data file
        // in the same folder don't match. Two matches give an empty path just as none does, which
        // lets the caller's isEmpty check also catch a save that was kept twice.
        const QFileInfo data(path);
        const QStringList kept = data.dir().entryList({data.fileName() + u".*.bak"_s}, QDir::Files);
        return kept.size() == 1 ? data.dir().filePath(kept.front()) : QString();
    }

    static std::string FilesBeside(const QString& path)
    {
        // Printed when a kept copy is not found, so that the failure shows which files were there
        // instead.
        return QFileInfo(path).dir().entryList(QDir::Files).join(u' ').toStdString();
    }

    /// The box that says where the read kept a save of the user's that the server's later floor replaced.
    static QString KeptSaveText(const QString& keptPath)
    {
        // The path goes through toNativeSeparators because the box shows it in the platform's own
        // form, while Qt hands paths around with forward slashes.
        return u"The server had newer data of 2F, which was downloaded.\n"
               u"2F as saved on this computer only was kept as this file:\n"_s +
               QDir::toNativeSeparators(keptPath);
    }

    /// The box of another account's save, which names that login; `downloaded` where the server had the
    /// floor.
    static QString OtherAccountsKeptSaveText(const QString& keptPath, const QString& owner, bool downloaded)
    {
        // The two-argument arg fills both places in one pass, so a percent sign inside the login
        // or the path is not taken for another place to fill.
        return u"2F as the account %1 saved it on this computer was kept as this file:\n%2"_s.arg(
                   owner, QDir::toNativeSeparators(keptPath)) +
               (downloaded ? u"\nThis login's 2F was downloaded from the server."_s : QString());
    }

    /// The marks of S1's 101동 2F as the program reads the floor when the site opens again; nothing where
    /// the site, the building or the floor does not open.
    static std::optional<QStringList> ReadFloorMarks(CAppCore& core)
    {
        // Dropping the loaded buildings first forces a real read from disk and server. Without it
        // GetOrLoadFloor could hand back the floor still in memory, and a case would check its own
        // unsaved state. FloorObject pointers taken from this core before the call must be fetched
        // again.
        core.ClearBuildings();
        SiteRow* site = core.siteData.FindSiteByName(u"S1"_s);
        if (!site || !core.OpenSite(site) || !core.SelectBuilding(core.project.GetBuilding(0)))
            return std::nullopt;
        // A floor that opens without members gives an empty list, while one that does not open
        // gives nothing. Comparing the result with a QStringList therefore fails in the second
        // case, even when the expected list is empty.
        const FloorObject* read = core.project.GetBuilding(0)->GetOrLoadFloor(kFloor);
        if (!read)
            return std::nullopt;
        QStringList marks;
        for (const QoObject* member : read->GetMembers())
            marks << member->GetName();
        return marks;
    }
};

// Walks one floor through the ways a save can end: sent, held back by the setting, held back by a
// missing server, sent later by the retry, and refused for the kind of account. The box texts add
// up in prompts, so each stage looks at the next index and a surplus box would shift the later
// ones.
TEST_P(Uploads, ASavedFloorGoesUpAndWithTheServerGoneLeavesItsMarkerSaysSoAndGoesUpOnceItIsBack)
{
    ScriptedPrompts prompts;
    Workstation manager(FolderPath(u"manager"_s), port_);
    ASSERT_TRUE(manager.LogIn(u"mgr01"_s, u"pwmgr01x"_s));
    BuildingObject* building = MakeSiteAndBuilding(manager);
    ASSERT_TRUE(building);
    FloorObject* floor = building->GetCurrentFloor();
    ASSERT_TRUE(floor);
    ASSERT_EQ(floor->GetNumber(), kFloor);
    const QString path = floor->GetDbfPath();

    ASSERT_TRUE(floor->Save().IsOk());
    EXPECT_FALSE(HasUploadMarker(path));
    const std::optional<protocol::Row> row = FloorRow(building->GetId(), kFloor);
    ASSERT_TRUE(row.has_value());
    // The row's size alone would not prove that the contents arrived, so the file is also
    // downloaded to another name and compared byte by byte.
    EXPECT_EQ(RowInteger(*row, u"UP_SIZE"), GetFileSize64(path));
    const QString copy = FolderPath(u"fetched.dbf"_s);
    const SiteRow& site = *manager.core.siteData.GetCurrentSite();
    ASSERT_GT(manager.core.siteData.DownloadFile(site.id,
                                                 manager.core.siteData.GetSiteRelativePath(site, path), copy),
              0);
    EXPECT_EQ(ReadWholeFile(copy), ReadWholeFile(path));

    // Uploads off: the floor waits for the upload manager.
    manager.core.siteData.settings.svUpload = 0;
    ASSERT_TRUE(floor->Save().IsOk());
    // The marker is plain text: site ID, building name, floor number and login, one to a line,
    // with no line break at the end. For a site with ID 1 that gives 1, 101동, 2 and mgr01.
    EXPECT_EQ(ReadWholeFile(GetUploadMarkerPath(path)),
              QByteArray::number(site.id) + "\n101동\n" + QByteArray::number(kFloor) + "\nmgr01");

    EXPECT_TRUE(prompts.Texts().isEmpty()) << "uploads off is the user's choice";

    // The server gone: the marker stays even with uploads on, the user is told, and once the server is
    // back on its port the floor goes up by itself.
    manager.core.siteData.settings.svUpload = 1;
    manager.core.siteData.settings.uploadRetrySeconds = 1;
    Stop();
    // The save still reports success: writing the local file decides the result, and a failed
    // upload shows up as the marker and the box.
    ASSERT_TRUE(floor->Save().IsOk());
    const std::optional<UploadItem> item = ReadUploadMarker(GetUploadMarkerPath(path));
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->siteId, site.id);
    EXPECT_EQ(item->building, u"101동"_s);
    EXPECT_EQ(item->floor, kFloor);
    EXPECT_EQ(item->dataPath, path);
    // The boxes speak the machine's language, English here.
    EXPECT_EQ(prompts.Texts(),
              QStringList{u"The project server could not be reached, so 2F was saved on this "
                          u"computer only.\nIt goes up when the server answers again."_s});
    // Without retries the floor waits in the upload manager, named by the title its window shows.
    manager.core.siteData.settings.uploadRetrySeconds = 0;
    ASSERT_TRUE(floor->Save().IsOk());
    // Texts().value(1) yields an empty string when there is no second box, so a missing one fails
    // the comparison and doesn't read past the end of the list.
    EXPECT_EQ(prompts.Texts().value(1), u"The project server could not be reached, so 2F was saved on this "
                                        u"computer only.\nIt stays in the UPLOAD window."_s);
    // The interval has to be above zero again before the server returns, because with 0 the floor
    // would stay in the window and the wait below would run out.
    manager.core.siteData.settings.uploadRetrySeconds = 1;
    WriteConfig({});
    port_ = Start();
    ASSERT_GT(port_, 0);
    // The wait keeps the event loop running, which the retry needs to fire. The marker's
    // disappearance is taken as the sign of a finished upload, and the size in the row then
    // confirms it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !HasUploadMarker(path); }, test::Stretched(10'000)));
    EXPECT_EQ(RowInteger(FloorRow(building->GetId(), kFloor).value_or(protocol::Row{}), u"UP_SIZE"),
              GetFileSize64(path));

    // A guest's or a subcontractor's floor stays here, and is said to.
    manager.core.siteData.user.kind = static_cast<int>(UserKind::Guest);
    ASSERT_TRUE(floor->Save().IsOk());
    EXPECT_TRUE(HasUploadMarker(path)) << "the file holds work that is here alone";
    EXPECT_EQ(prompts.Texts().value(2),
              u"Floors that guest and subcontractor accounts change are not saved on the "
              u"server.\n2F was saved on this computer only."_s);
}

// Two programs with separate folders meet through the server: the manager uploads his building
// file as a copy under his worker ID, and the member lists and downloads it. The age rule is then
// checked on its own, followed by a good, a damaged and a missing copy.
TEST_P(Uploads, AColleaguesNewerCopyIsOfferedAndTakenOnlyWhenItReads)
{
    Workstation manager(FolderPath(u"manager"_s), port_);
    ASSERT_TRUE(manager.LogIn(u"mgr01"_s, u"pwmgr01x"_s));
    BuildingObject* building = MakeSiteAndBuilding(manager);
    ASSERT_TRUE(building);
    SiteRow& managerSite = *manager.core.siteData.GetCurrentSite();
    BuildingCopies managerCopies(manager.core.siteData, managerSite, *building);
    const std::optional<BuildingRow> row = managerCopies.GetBuildingRow();
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->id, building->GetId());
    // With kUploadAnyAge the copy goes up whatever its age. The later call passes the copy's own
    // time instead, and is turned down because the local file must be newer than the time it is
    // given.
    ASSERT_TRUE(managerCopies.UploadWorkerCopy(*row, kUploadAnyAge));
    EXPECT_GT(BuildingTable(admin_->Agent())
                  .ReadById(row->id)
                  .value_or(protocol::Row{})
                  .value(u"UP_SIZE"_s)
                  .toInteger(),
              0)
        << "the first upload's size";
    const std::int64_t copyTime = managerCopies.GetWorkerCopyTime(static_cast<int>(mgr01_));
    // A time of 0 means that the worker has no copy on the server, so this must hold before the
    // time is used as a base for the ages below.
    ASSERT_GT(copyTime, 0);
    EXPECT_FALSE(managerCopies.UploadWorkerCopy(*row, copyTime))
        << "the local file is no newer than its copy";

    Workstation member(FolderPath(u"member"_s), port_);
    ASSERT_TRUE(member.LogIn(u"mem01"_s, u"pwmem01x"_s));
    SiteRow* site = member.core.siteData.FindSiteByName(u"S1"_s);
    ASSERT_TRUE(site && member.core.OpenSite(site));
    BuildingObject* theirs = member.core.project.GetBuilding(0);
    ASSERT_TRUE(theirs && member.core.SelectBuilding(theirs));
    BuildingCopies copies(member.core.siteData, *site, *theirs);
    const std::vector<WorkerCopy> listed = copies.ListWorkerCopies();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed.front().worker->id, mgr01_);
    EXPECT_EQ(listed.front().time, copyTime);

    struct Case {
        std::int64_t localAge;
        bool offered;
    };
    // A copy is offered once it is at least 180 seconds newer than the local file. With localAge
    // 180 the local time is copyTime - 180 and the gap reaches the limit; 179 falls one second
    // short. With -600 the local file is itself ten minutes newer than the copy.
    for (const Case c : {Case{180, true}, Case{179, false}, Case{120, false}, Case{-600, false}}) {
        EXPECT_EQ(BuildingCopies::HasNewerCopy(copyTime - c.localAge, listed), c.offered) << c.localAge;
    }
    EXPECT_TRUE(BuildingCopies::HasNewerCopy(0, listed)) << "without a local file any copy is newer";
    // With no copies listed there is nothing to offer, even though a local time of 0 makes any
    // listed copy count as newer.
    EXPECT_FALSE(BuildingCopies::HasNewerCopy(0, {}));

    // The copy replaces the member's file whole, and the scratch file goes.
    ASSERT_EQ(copies.DownloadWorkerCopy(static_cast<int>(mgr01_)), BuildingCopies::Download::Done);
    EXPECT_EQ(ReadWholeFile(theirs->GetDbfPath()), ReadWholeFile(building->GetDbfPath()));
    EXPECT_FALSE(QFileInfo::exists(theirs->GetDbfPath() + u"_save"_s));

    // A damaged copy leaves the member's file as it was.
    const QByteArray good = *ReadWholeFile(theirs->GetDbfPath());
    const QString damaged = FolderPath(u"damaged.dbf"_s);
    ASSERT_TRUE(WriteFileSafely(damaged, QByteArray("not a building")));
    // Puts the bad file straight in the place of the manager's copy: the building's folder
    // relative to the site, a slash, and the copy name for his worker ID. Going through UploadFile
    // avoids UploadWorkerCopy, which would send the real building file.
    ASSERT_GT(manager.core.siteData.UploadFile(
                  managerSite.id, damaged,
                  manager.core.siteData.GetSiteRelativePath(managerSite, building->GetFolder()) + u"/"_s +
                      GetWorkerCopyName(static_cast<int>(mgr01_))),
              0);
    EXPECT_EQ(copies.DownloadWorkerCopy(static_cast<int>(mgr01_)), BuildingCopies::Download::Unreadable);
    EXPECT_EQ(ReadWholeFile(theirs->GetDbfPath()), good);
    EXPECT_FALSE(QFileInfo::exists(theirs->GetDbfPath() + u"_save"_s));
    // No copy was uploaded under this worker ID, so the download itself fails. That result differs
    // from Unreadable, where a file arrived but could not be used.
    EXPECT_EQ(copies.DownloadWorkerCopy(4242), BuildingCopies::Download::Failed);
}

// svUpload stays 0 for the whole case, so saves leave markers and whatever reaches the server gets
// there through the window's Upload. The case moves from the pending view to the site view, then
// to a failed upload, and back to the pending view for the removal.
TEST_P(Uploads, TheUploadManagerListsWaitingFloorsUploadsThemAndRemovesOnlyMarkers)
{
    Workstation manager(FolderPath(u"manager"_s), port_);
    ASSERT_TRUE(manager.LogIn(u"mgr01"_s, u"pwmgr01x"_s));
    BuildingObject* building = MakeSiteAndBuilding(manager);
    ASSERT_TRUE(building);
    manager.core.siteData.settings.svUpload = 0;
    FloorObject* floor = building->GetCurrentFloor();
    ASSERT_TRUE(floor && floor->Save().IsOk());
    const QString path = floor->GetDbfPath();
    ASSERT_TRUE(HasUploadMarker(path));

    // With its option off the manager stays hidden at start, files waiting or not.
    CSetSysUploadDlg* uploads = CreateUploadManager(false);
    ASSERT_TRUE(uploads);
    EXPECT_FALSE(uploads->isVisible());
    // The hidden window has already read the waiting files, so its list can be checked before it
    // is shown.
    EXPECT_EQ(uploads->Pending().Items().size(), 1u);
    EXPECT_EQ(CreateUploadManager(false), uploads) << "one window per session";

    ScriptedPrompts prompts;
    ShowUploadManager(nullptr);
    ASSERT_TRUE(uploads->isVisible());
    KtGridCtrl& grid = uploads->Grid();
    // Row 0 is the header, so two rows mean one waiting floor, and a count of 1 further down means
    // an empty list.
    ASSERT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetItemText(1, CSetSysUploadDlg::kSite), u"S1"_s);
    EXPECT_EQ(grid.GetItemText(1, CSetSysUploadDlg::kBuilding), u"101동"_s);
    EXPECT_EQ(grid.GetItemText(1, CSetSysUploadDlg::kFloor), building->GetFloorName(kFloor));
    EXPECT_EQ(grid.GetItemText(1, CSetSysUploadDlg::kState), u"Need"_s);
    test::CheckLooks(*uploads, u"upload_manager_pending"_s);

    // A note is kept beside the file, and leaves with an empty text.
    ASSERT_TRUE(test::EditGridCell(grid, 1, CSetSysUploadDlg::kNote, u"2층 수정"_s));
    EXPECT_EQ(ReadUploadNote(path), u"2층 수정"_s);

    // Upload works on the selected rows, so the selection has to be made before the call.
    grid.SelectRow(1);
    uploads->Upload();
    EXPECT_EQ(prompts.Texts().back(), u"1개의 업로드를 완료했습니다."_s);
    EXPECT_FALSE(HasUploadMarker(path));
    EXPECT_TRUE(uploads->Pending().IsEmpty());
    EXPECT_EQ(grid.GetRowCount(), 1);
    // The floor's row is on the server although automatic uploads are off: the setting holds back
    // saves, not an upload that the user asks for.
    EXPECT_TRUE(FloorRow(building->GetId(), kFloor).has_value());

    // The site view lists the building file and the saved floors; the building file always goes up.
    uploads->ChooseSite(static_cast<int>(siteId_));
    // The header, the building file in row 1 and at least one saved floor. The building file shows
    // an asterisk where the others show a floor name.
    ASSERT_GE(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetItemText(1, CSetSysUploadDlg::kFloor), u"*"_s);
    EXPECT_EQ(grid.GetItemText(1, CSetSysUploadDlg::kState), u"Done."_s);
    // The click makes the row the current choice, and the buttons are enabled or disabled to match
    // it. A building file can be uploaded but not removed from the list.
    test::ClickGridCell(grid, 1, CSetSysUploadDlg::kSite);
    EXPECT_FALSE(test::Find<QPushButton>(*uploads, "remove")->isEnabled());
    EXPECT_TRUE(test::Find<QPushButton>(*uploads, "upload")->isEnabled());
    test::CheckLooks(*uploads, u"upload_manager_site"_s);
    uploads->Upload();
    EXPECT_EQ(prompts.Texts().back(), u"1개의 업로드를 완료했습니다."_s);
    // Uploading the building row creates the worker copy that the download window offers to
    // colleagues, so its time is now above 0.
    EXPECT_GT(BuildingCopies(manager.core.siteData, *manager.core.siteData.GetCurrentSite(), *building)
                  .GetWorkerCopyTime(static_cast<int>(mgr01_)),
              0);

    // With the server gone the failed row says so and keeps its marker.
    Stop();
    ASSERT_TRUE(floor->Save().IsOk());
    // The save wrote a new marker while the window was open, so the window is handed that marker
    // before the view is built again.
    uploads->AddUploadFile(GetUploadMarkerPath(path));
    uploads->ChooseSite(static_cast<int>(siteId_));
    // Rows after the building file are searched by floor name, so the case doesn't depend on their
    // order. If the floor is missing, the -1 stays and the check after the loop stops the case
    // before a wrong row is selected.
    int floorRow = -1;
    for (int row = 1; row < grid.GetRowCount(); ++row)
        if (grid.GetItemText(row, CSetSysUploadDlg::kFloor) == building->GetFloorName(kFloor))
            floorRow = row;
    ASSERT_GT(floorRow, 0);
    EXPECT_EQ(grid.GetItemText(floorRow, CSetSysUploadDlg::kState), u"Need"_s);
    grid.SelectRow(floorRow);
    uploads->Upload();
    // The box counts finished uploads, so a failure reads as 0 here, and the reason appears in the
    // row's note.
    EXPECT_EQ(prompts.Texts().back(), u"0개의 업로드를 완료했습니다."_s);
    EXPECT_EQ(grid.GetItemText(floorRow, CSetSysUploadDlg::kNote), u"Fail to upload."_s);
    EXPECT_TRUE(HasUploadMarker(path));

    // Remove drops the marker and keeps the file.
    uploads->ChooseSite(0);
    ASSERT_EQ(grid.GetRowCount(), 2);
    grid.SelectRow(1);
    // The answer is queued before RemoveSelected because that call asks for confirmation and needs
    // the reply while it is still running.
    prompts.WillAnswer(kestrane::Answer::Yes);
    uploads->RemoveSelected();
    EXPECT_FALSE(HasUploadMarker(path));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(grid.GetRowCount(), 1);
    uploads->reject();
    EXPECT_FALSE(uploads->isVisible());
}

// Sets the member's file to chosen ages against one uploaded copy and opens the download window
// both ways: with true as the automatic check, which may decide to show nothing, and with false as
// the user's own command.
TEST_P(Uploads, TheDownloadWindowOffersANewerCopyWithItsRowChosenUntilItsCheckIsOff)
{
    Workstation manager(FolderPath(u"manager"_s), port_);
    ASSERT_TRUE(manager.LogIn(u"mgr01"_s, u"pwmgr01x"_s));
    BuildingObject* building = MakeSiteAndBuilding(manager);
    ASSERT_TRUE(building);
    BuildingCopies managerCopies(manager.core.siteData, *manager.core.siteData.GetCurrentSite(), *building);
    ASSERT_TRUE(managerCopies.UploadWorkerCopy(*managerCopies.GetBuildingRow(), kUploadAnyAge));
    const std::int64_t copyTime = managerCopies.GetWorkerCopyTime(static_cast<int>(mgr01_));

    Workstation member(FolderPath(u"member"_s), port_);
    ASSERT_TRUE(member.LogIn(u"mem01"_s, u"pwmem01x"_s));
    SiteRow* site = member.core.siteData.FindSiteByName(u"S1"_s);
    ASSERT_TRUE(site && member.core.OpenSite(site));
    BuildingObject* theirs = member.core.project.GetBuilding(0);
    ASSERT_TRUE(theirs && member.core.SelectBuilding(theirs));
    member.core.siteData.settings.svUpload = 0;

    // 179 s older than the copy: nothing is offered.
    ASSERT_TRUE(SetFileWriteTime(theirs->GetDbfPath(), copyTime - 179));
    {
        // The empty script has no step for a window, which is how the case expresses that none
        // should open.
        const test::ModalScript none;
        OpenBuildingCopies(member.core, true, nullptr);
    }
    ASSERT_TRUE(SetFileWriteTime(theirs->GetDbfPath(), copyTime - 180));
    // Opening the site and choosing the building each posted the automatic check for later; those have run
    // before the commands posted here are counted.
    ASSERT_TRUE(test::WaitUntil([&member] { return !member.core.HasDeferredSteps(); }));
    // Inside the host's command the window waits: the command comes again once the command has ended.
    std::vector<int> posted;
    // The runner is replaced so that posted commands are noted by number and not carried out.
    // Setting inCadCommand then makes the program behave as if a host command were still running.
    member.core.SetCommandRunner([&posted](const CommandCall& call) { posted.push_back(call.number); });
    member.core.GetLink().inCadCommand = true;
    {
        const test::ModalScript none;
        OpenBuildingCopies(member.core, true, nullptr);
        OpenBuildingCopies(member.core, false, nullptr);
        EXPECT_TRUE(test::WaitUntil([&member] { return !member.core.HasDeferredSteps(); }));
    }
    // The automatic check and the user's command come back under different numbers, so the later
    // run still knows which kind of opening it was. The order shows that both were kept, one after
    // the other.
    EXPECT_EQ(posted, (std::vector<int>{kBuildingOpenedCommand, admin_command::kBuildingCopies}));
    member.core.GetLink().inCadCommand = false;
    ScriptedPrompts prompts;
    {
        // The step runs while the window is open, inside the OpenBuildingCopies call below. The
        // manager's row is already selected, so pressing OK alone is enough to fetch his copy.
        const test::ModalScript script({[&](QWidget& window) {
            EXPECT_EQ(window.windowTitle(), u"** 서버에 최신 DB가 존재합니다."_s);
            auto& grid = *test::Find<KtGridCtrl>(window, "copies");
            ASSERT_EQ(grid.GetRowCount(), 2);
            EXPECT_EQ(grid.GetItemText(1, 1), u"mgr01"_s);
            EXPECT_EQ(grid.GetSelectedRows(), (std::vector<int>{1}));
            test::CheckLooks(window, u"building_download"_s);
            test::Click(window, "ok");
        }});
        OpenBuildingCopies(member.core, true, nullptr);
    }
    EXPECT_EQ(prompts.Texts().back(), u"BUILDING DB를 갱신했습니다."_s);
    EXPECT_EQ(ReadWholeFile(theirs->GetDbfPath()), ReadWholeFile(building->GetDbfPath()));

    // Unchecked, the automatic check offers nothing any more, while 515 still opens the window.
    ASSERT_TRUE(SetFileWriteTime(theirs->GetDbfPath(), copyTime - 600));
    {
        const test::ModalScript script({[&](QWidget& window) {
            // The check box is cleared and the window then cancelled. The choice is still stored
            // in the building's options file, as the read after the block shows.
            test::Click(window, "autoCheck");
            test::Click(window, "cancel");
        }});
        OpenBuildingCopies(member.core, true, nullptr);
    }
    EXPECT_FALSE(ReadAutoCheck(theirs->GetCfgFilePath(kAutoCheckOptionsName.toString())));
    {
        const test::ModalScript none;
        OpenBuildingCopies(member.core, true, nullptr);
    }
    // A damaged copy: the window says so and stays, the member's file stays as it was.
    const QString damaged = FolderPath(u"damaged.dbf"_s);
    ASSERT_TRUE(WriteFileSafely(damaged, QByteArray("not a building")));
    const SiteRow& managerSite = *manager.core.siteData.GetCurrentSite();
    ASSERT_GT(manager.core.siteData.UploadFile(
                  managerSite.id, damaged,
                  manager.core.siteData.GetSiteRelativePath(managerSite, building->GetFolder()) + u"/"_s +
                      GetWorkerCopyName(static_cast<int>(mgr01_))),
              0);
    const QByteArray kept = *ReadWholeFile(theirs->GetDbfPath());
    {
        const test::ModalScript script({[&](QWidget& window) {
            EXPECT_EQ(window.windowTitle(), u"BUILDING DB를 서버에서 가져오기"_s);
            test::Click(window, "ok");
            // After an unreadable copy OK does not close the window, so the script has to cancel
            // it, or the call below would not return.
            EXPECT_TRUE(window.isVisible());
            test::Click(window, "cancel");
        }});
        OpenBuildingCopies(member.core, false, nullptr);
    }
    EXPECT_EQ(prompts.Texts().back(),
              u"서버의 BUILDING DB를 읽을 수 없습니다. 현재 BUILDING DB를 그대로 둡니다."_s);
    EXPECT_EQ(ReadWholeFile(theirs->GetDbfPath()), kept);
}

// Follows firstUploadDone: an attempt with uploads off leaves it at 0, so the next attempt can
// still send the copy, and a successful one sets it to 1 and blocks further attempts.
TEST_P(Uploads, TheOwnCopiesGoUpOncePerSiteAndNeverWithUploadsOff)
{
    Workstation manager(FolderPath(u"manager"_s), port_);
    ASSERT_TRUE(manager.LogIn(u"mgr01"_s, u"pwmgr01x"_s));
    BuildingObject* building = MakeSiteAndBuilding(manager);
    ASSERT_TRUE(building);
    BuildingCopies copies(manager.core.siteData, *manager.core.siteData.GetCurrentSite(), *building);
    // Cleared by hand so that the case begins from a known state, whatever making the site and the
    // building did to it.
    manager.core.firstUploadDone = 0;
    manager.core.siteData.settings.svUpload = 0;
    EXPECT_FALSE(UploadOwnBuildingCopies(manager.core));
    EXPECT_EQ(copies.GetWorkerCopyTime(static_cast<int>(mgr01_)), 0);
    manager.core.siteData.settings.svUpload = 1;
    EXPECT_TRUE(UploadOwnBuildingCopies(manager.core));
    EXPECT_GT(copies.GetWorkerCopyTime(static_cast<int>(mgr01_)), 0);
    EXPECT_EQ(manager.core.firstUploadDone, 1);
    EXPECT_FALSE(UploadOwnBuildingCopies(manager.core)) << "once until the flag is cleared";
    // The site's info file keeps the flag for the next opening of the site.
    manager.core.firstUploadDone = 0;
    ASSERT_TRUE(manager.core.ReadProjectInfo());
    EXPECT_EQ(manager.core.firstUploadDone, 1);
    EXPECT_FALSE(UploadOwnBuildingCopies(manager.core));
}

TEST_P(Uploads, ADeletedBuildingsFilesLeaveTheUploadList)
{
    Workstation manager(FolderPath(u"manager"_s), port_);
    ASSERT_TRUE(manager.LogIn(u"mgr01"_s, u"pwmgr01x"_s));
    BuildingObject* building = MakeSiteAndBuilding(manager);
    ASSERT_TRUE(building);
    manager.core.siteData.settings.svUpload = 0;
    ASSERT_TRUE(building->GetCurrentFloor()->Save().IsOk());
    CSetSysUploadDlg* uploads = CreateUploadManager(false);
    ASSERT_TRUE(uploads);
    ASSERT_EQ(uploads->Pending().Items().size(), 1u);
    ScriptedPrompts prompts;
    // Deleting asks for confirmation, so the answer is in place before the call. The building
    // pointer must not be used after it.
    prompts.WillAnswer(kestrane::Answer::Yes);
    ASSERT_TRUE(manager.core.DeleteBuilding(building));
    EXPECT_TRUE(uploads->Pending().IsEmpty()) << "the list was read again after the folder went";
}

TEST_P(Uploads, WhatOneWorkerSavesOfAFloorTheOtherReadsAndAnUnsentSaveIsKept)
{
    TestMemberKind kind;
    Workstation manager(FolderPath(u"manager"_s), port_);
    ASSERT_TRUE(manager.LogIn(u"mgr01"_s, u"pwmgr01x"_s));
    FloorObject* floor = MakeFloorWithMember(manager);
    ASSERT_TRUE(floor);
    // Gives -1 when the floor does not open, so that this cannot be mistaken for a floor with 0
    // members.
    const auto membersOf = [](CAppCore& core) -> int {
        const std::optional<QStringList> marks = ReadFloorMarks(core);
        return marks ? static_cast<int>(marks->size()) : -1;
    };
    {
        Workstation member(FolderPath(u"member"_s), port_);
        ASSERT_TRUE(member.LogIn(u"mem01"_s, u"pwmem01x"_s));
        EXPECT_EQ(membersOf(member.core), 1) << "the manager's floor came down";
        FloorObject* theirs = member.core.project.GetBuilding(0)->GetOrLoadFloor(kFloor);
        theirs->AddMember(std::make_unique<QoTestMember>(u"C2"_s, UcPoint{1000, 0, 0}));
        ASSERT_TRUE(theirs->Save().IsOk());
        EXPECT_EQ(membersOf(member.core), 2) << "the own file is as new as the store's";
    }
    EXPECT_EQ(membersOf(manager.core), 2) << "the member's save reached the manager";

    // A save that did not go up, later than the store's file, is the newest work: it stays.
    manager.core.siteData.settings.svUpload = 0;
    // The pointer from the start of the case is replaced, because membersOf has cleared and
    // reloaded this core's buildings since then.
    floor = manager.core.project.GetBuilding(0)->GetOrLoadFloor(kFloor);
    floor->AddMember(std::make_unique<QoTestMember>(u"C3"_s, UcPoint{2000, 0, 0}));
    ASSERT_TRUE(floor->Save().IsOk());
    const QString path = floor->GetDbfPath();
    // The count comes from a fresh read: the server holds C1 and C2, but the local file is later
    // and still carries its marker, so it is not replaced and C3 survives.
    EXPECT_EQ(membersOf(manager.core), 3);
    EXPECT_TRUE(HasUploadMarker(path));
}

// The order of times decides this case. The member's save of C1 and M1 waits and is dated 600
// seconds back, the manager's save of C1 and C2 then goes up, and from there the member's file may
// neither go over it nor be lost.
TEST_P(Uploads, ASaveThatWaitedDoesNotReplaceAColleaguesLaterFloorAndIsKeptBesideItAtTheNextRead)
{
    TestMemberKind kind;
    ScriptedPrompts prompts;
    Workstation manager(FolderPath(u"manager"_s), port_);
    ASSERT_TRUE(manager.LogIn(u"mgr01"_s, u"pwmgr01x"_s));
    FloorObject* floor = MakeFloorWithMember(manager);
    ASSERT_TRUE(floor);
    const int buildingId = manager.core.project.GetBuilding(0)->GetId();
    Workstation member(FolderPath(u"member"_s), port_);
    ASSERT_TRUE(member.LogIn(u"mem01"_s, u"pwmem01x"_s));
    ASSERT_EQ(ReadFloorMarks(member.core), QStringList{u"C1"_s});
    // Retried by hand below, once the colleague's later save is on the server.
    member.core.siteData.settings.uploadRetrySeconds = 3600;

    // The member saves 2F while the server is gone: it waits to go up.
    FloorObject* theirs = member.core.project.GetBuilding(0)->GetOrLoadFloor(kFloor);
    const QString path = theirs->GetDbfPath();
    theirs->AddMember(std::make_unique<QoTestMember>(u"M1"_s, UcPoint{500, 0, 0}));
    Stop();
    ASSERT_TRUE(theirs->Save().IsOk());
    ASSERT_TRUE(HasUploadMarker(path));
    const QByteArray waiting = ReadWholeFile(path).value_or(QByteArray());
    // Both saves could otherwise fall within the same second or two. Moving the waiting file ten
    // minutes back makes the manager's save clearly the later one.
    ASSERT_TRUE(SetFileWriteTime(path, QDateTime::currentSecsSinceEpoch() - 600));
    WriteConfig({});
    port_ = Start();
    ASSERT_GT(port_, 0);

    // The manager saves 2F later, and it goes up; the member's save that waited does not go over it.
    floor->AddMember(std::make_unique<QoTestMember>(u"C2"_s, UcPoint{1000, 0, 0}));
    // Both programs live in this process: the manager's save goes through his own core.
    ModelServices* const membersServices = InstallModelServices(&manager.core);
    // The result is held in a variable because a failed ASSERT returns at once, which would leave
    // the manager's services installed for the rest of the process. They are put back first and
    // the result is checked after that.
    const bool saved = floor->Save().IsOk();
    InstallModelServices(membersServices);
    ASSERT_TRUE(saved);
    ASSERT_FALSE(HasUploadMarker(floor->GetDbfPath()));
    const qint64 managersSize = GetFileSize64(floor->GetDbfPath());
    const qsizetype told = prompts.Texts().size();
    member.core.RetryWaitingUploads();
    EXPECT_EQ(RowInteger(FloorRow(buildingId, kFloor).value_or(protocol::Row{}), u"UP_SIZE"), managersSize)
        << "the manager's later floor stays on the server";
    EXPECT_TRUE(HasUploadMarker(path)) << "the member's save is kept";
    ASSERT_EQ(prompts.Texts().size(), told + 1);
    EXPECT_EQ(
        prompts.Texts().back(),
        u"Another worker saved 2F on the server later than this computer's save, so this computer's 2F was "
        u"not uploaded.\nReading 2F again downloads the server's data and keeps this computer's save "
        u"beside it."_s);
    // The window's way of uploading a single item reaches the same verdict as the automatic retry,
    // so the user cannot push the older file over the later one by hand.
    EXPECT_EQ(member.core.UploadItemToServer(*ReadUploadMarker(GetUploadMarkerPath(path))),
              CAppCore::ItemUpload::StoreLater)
        << "nor from the upload manager";

    // The member's next read takes the manager's floor and keeps his own save beside it.
    EXPECT_EQ(ReadFloorMarks(member.core), (QStringList{u"C1"_s, u"C2"_s}));
    EXPECT_FALSE(HasUploadMarker(path));
    const QString keptPath = KeptSave(path);
    ASSERT_FALSE(keptPath.isEmpty()) << FilesBeside(path);
    // The kept copy is compared with the bytes read before the server came back, so neither the
    // refused upload nor the download altered the member's work.
    EXPECT_EQ(ReadWholeFile(keptPath), waiting);
    EXPECT_TRUE(
        prompts.Texts().back().startsWith(u"The server had newer data of 2F, which was downloaded."_s));
    // The marker went when the save was set aside, so this second retry has nothing to send and
    // the manager's floor stays in place.
    member.core.RetryWaitingUploads();
    EXPECT_EQ(RowInteger(FloorRow(buildingId, kFloor).value_or(protocol::Row{}), u"UP_SIZE"), managersSize);
}

// Checks the refusal in three places: the disabled button with its tooltip, the window's Upload
// called directly, and the core's own upload of an item. A marker stays through all of them, since
// the file holds work that is on this computer alone.
TEST_P(Uploads, AGuestsSavesAreListedAsKeptHereAndTheUploadManagerSaysWhyTheyCannotGoUp)
{
    ScriptedPrompts prompts;
    Workstation manager(FolderPath(u"manager"_s), port_);
    ASSERT_TRUE(manager.LogIn(u"mgr01"_s, u"pwmgr01x"_s));
    BuildingObject* building = MakeSiteAndBuilding(manager);
    ASSERT_TRUE(building);
    FloorObject* floor = building->GetCurrentFloor();
    manager.core.siteData.user.kind = static_cast<int>(UserKind::Guest);
    ASSERT_TRUE(floor && floor->Save().IsOk());
    const QString path = floor->GetDbfPath();
    ASSERT_TRUE(HasUploadMarker(path));
    // Compared as an optional later on, so the check holds whether or not the server had a row for
    // this floor at this point.
    const std::optional<protocol::Row> before = FloorRow(building->GetId(), kFloor);

    CSetSysUploadDlg* uploads = CreateUploadManager(false);
    ASSERT_TRUE(uploads);
    ShowUploadManager(nullptr);
    KtGridCtrl& grid = uploads->Grid();
    ASSERT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetItemText(1, CSetSysUploadDlg::kState), u"This PC only"_s)
        << "nothing waits for the server";
    test::ClickGridCell(grid, 1, CSetSysUploadDlg::kSite);
    EXPECT_FALSE(test::Find<QPushButton>(*uploads, "upload")->isEnabled());
    EXPECT_EQ(test::Find<QPushButton>(*uploads, "upload")->toolTip(),
              u"Guest and subcontractor accounts cannot upload to the server."_s);
    EXPECT_TRUE(test::Find<QPushButton>(*uploads, "remove")->isEnabled());
    test::CheckLooks(*uploads, u"upload_manager_guest"_s);
    const qsizetype told = prompts.Texts().size();
    // Calls Upload directly, past the disabled button, to show that the window itself refuses as
    // well and says why in exactly one box.
    uploads->Upload();
    ASSERT_EQ(prompts.Texts().size(), told + 1);
    EXPECT_EQ(prompts.Texts().back(), u"Guest and subcontractor accounts cannot upload to the server."_s);
    EXPECT_TRUE(HasUploadMarker(path));
    EXPECT_EQ(FloorRow(building->GetId(), kFloor), before);
    EXPECT_EQ(manager.core.UploadItemToServer(*ReadUploadMarker(GetUploadMarkerPath(path))),
              CAppCore::ItemUpload::NotAllowed);
    uploads->reject();
}

TEST_P(Uploads, AGuestsSaveStaysUntilAWorkersLaterFloorComesDownAndIsThenKeptBesideIt)
{
    TestMemberKind kind;
    ScriptedPrompts prompts;
    Workstation manager(FolderPath(u"manager"_s), port_);
    ASSERT_TRUE(manager.LogIn(u"mgr01"_s, u"pwmgr01x"_s));
    FloorObject* floor = MakeFloorWithMember(manager);
    ASSERT_TRUE(floor);
    // Turns a floor that does not open into a list with a readable entry, so a failed comparison
    // prints that and not an empty optional.
    const auto marksOf = [](CAppCore& core) { return ReadFloorMarks(core).value_or(QStringList{u"no floor"_s}); };
    // The guest's program, its own floor read and save, then closed.
    InsertGuest(u"guest1"_s, siteId_);
    const QString guestHome = FolderPath(u"guest"_s);
    QString path;
    QByteArray guestSave;
    {
        Workstation guest(guestHome, port_);
        ASSERT_TRUE(guest.LogIn(u"guest1"_s, u"guestpw1"_s));
        EXPECT_EQ(marksOf(guest.core), QStringList{u"C1"_s}) << "the worker's floor came down";
        FloorObject* theirs = guest.core.project.GetBuilding(0)->GetOrLoadFloor(kFloor);
        path = theirs->GetDbfPath();
        theirs->AddMember(std::make_unique<QoTestMember>(u"G1"_s, UcPoint{500, 0, 0}));
        ASSERT_TRUE(theirs->Save().IsOk());
        EXPECT_TRUE(HasUploadMarker(path)) << "kept here alone";
        guestSave = ReadWholeFile(path).value_or(QByteArray());
        EXPECT_EQ(marksOf(guest.core), (QStringList{u"C1"_s, u"G1"_s})) << "a save not older than the store's";
        // Ten minutes back, so that the worker's save below counts as later. Before this line the
        // guest's file was not older than the server's, and the read just above kept it.
        ASSERT_TRUE(SetFileWriteTime(path, QDateTime::currentSecsSinceEpoch() - 600));
        guest.core.siteData.RecordLogin(0);
    }

    // The worker saves later than the guest: the guest's next read takes the worker's floor, keeps its own
    // save beside it, and says where.
    floor->AddMember(std::make_unique<QoTestMember>(u"C2"_s, UcPoint{1000, 0, 0}));
    ASSERT_TRUE(floor->Save().IsOk());
    // A new program on the same home folder finds the files and the marker that the first guest
    // program left there.
    Workstation guest(guestHome, port_);
    ASSERT_TRUE(guest.LogIn(u"guest1"_s, u"guestpw1"_s));
    const qsizetype before = prompts.Texts().size();
    EXPECT_EQ(marksOf(guest.core), (QStringList{u"C1"_s, u"C2"_s}));
    EXPECT_FALSE(HasUploadMarker(path));
    const QString keptPath = KeptSave(path);
    ASSERT_FALSE(keptPath.isEmpty()) << FilesBeside(path);
    EXPECT_EQ(ReadWholeFile(keptPath), guestSave);
    ASSERT_EQ(prompts.Texts().size(), before + 1);
    EXPECT_EQ(prompts.Texts().back(), KeptSaveText(keptPath));
    // The first read removed the marker and took the server's floor, so the second finds nothing
    // to set aside and the number of boxes stays the same.
    EXPECT_EQ(marksOf(guest.core), (QStringList{u"C1"_s, u"C2"_s})) << "read again, nothing more to keep";
    EXPECT_EQ(prompts.Texts().size(), before + 1);
}

// The guest's file is not dated back here, so it is later than the manager's floor. It is set
// aside all the same, because the login in the marker is checked against the current one, and
// being newer does not help a save that belongs to somebody else.
TEST_P(Uploads, AnotherAccountsSaveOnASharedComputerIsKeptBesideAndDoesNotGoUpUnderThisLogin)
{
    TestMemberKind kind;
    ScriptedPrompts prompts;
    Workstation manager(FolderPath(u"manager"_s), port_);
    int buildingId = 0;
    std::optional<protocol::Row> managersFloor;
    ASSERT_NO_FATAL_FAILURE(MakeTheManagersFloor(manager, &buildingId, &managersFloor));
    // The guest saves 2F on the computer that the member uses after him, in the same home.
    const QString shared = FolderPath(u"shared"_s);
    QString path;
    ASSERT_NO_FATAL_FAILURE(SaveAsGuestBeforeTheMember(shared, {u"C1"_s}, &path));
    const QByteArray guestSave = ReadWholeFile(path).value_or(QByteArray());

    // The member's program neither uploads the guest's save nor takes it for his 2F: the manager's floor
    // comes down, and the guest's save is kept beside it.
    Workstation member(shared, port_);
    ASSERT_TRUE(member.LogIn(u"mem01"_s, u"pwmem01x"_s));
    // The marker names guest1 while mem01 is logged in, so the core refuses the item. mem01 may
    // upload his own saves, as the end of the case shows, so the refusal rests on the owner of
    // this save.
    EXPECT_EQ(member.core.UploadItemToServer(*ReadUploadMarker(GetUploadMarkerPath(path))),
              CAppCore::ItemUpload::NotAllowed);
    CSetSysUploadDlg* uploads = CreateUploadManager(false);
    ASSERT_TRUE(uploads);
    ShowUploadManager(nullptr);
    KtGridCtrl& grid = uploads->Grid();
    ASSERT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetItemText(1, CSetSysUploadDlg::kState), u"This PC only"_s) << "nothing of his waits";
    test::ClickGridCell(grid, 1, CSetSysUploadDlg::kSite);
    const auto* upload = test::Find<QPushButton>(*uploads, "upload");
    EXPECT_FALSE(upload->isEnabled());
    EXPECT_EQ(upload->toolTip(), u"Only the account that saved a floor on this computer can upload it."_s);
    test::CheckLooks(*uploads, u"upload_manager_other_account"_s);
    uploads->reject();
    // The whole row is compared, not just its size, so any change to the manager's floor on the
    // server would be noticed.
    EXPECT_EQ(FloorRow(buildingId, kFloor), managersFloor);
    const qsizetype before = prompts.Texts().size();
    EXPECT_EQ(ReadFloorMarks(member.core), QStringList{u"C1"_s}) << "the manager's floor, not the guest's";
    EXPECT_FALSE(HasUploadMarker(path));
    const QString keptPath = KeptSave(path);
    ASSERT_FALSE(keptPath.isEmpty()) << FilesBeside(path);
    EXPECT_EQ(ReadWholeFile(keptPath), guestSave);
    ASSERT_EQ(prompts.Texts().size(), before + 1);
    EXPECT_EQ(prompts.Texts().back(), OtherAccountsKeptSaveText(keptPath, u"guest1"_s, true))
        << "the server's floor is older than the guest's save";

    // The member's own save goes up as his, with nothing of the guest's in it.
    FloorObject* his = member.core.project.GetBuilding(0)->GetOrLoadFloor(kFloor);
    his->AddMember(std::make_unique<QoTestMember>(u"M1"_s, UcPoint{1500, 0, 0}));
    ASSERT_TRUE(his->Save().IsOk());
    EXPECT_FALSE(HasUploadMarker(path));
    EXPECT_EQ(RowInteger(FloorRow(buildingId, kFloor).value_or(protocol::Row{}), u"UP_SIZE"),
              GetFileSize64(path));
    // G1 is missing here although the guest saved in the same folder, so mem01's save was built on
    // the downloaded floor and not on the guest's file.
    EXPECT_EQ(ReadFloorMarks(member.core), (QStringList{u"C1"_s, u"M1"_s}));
}

// The site and the building are on the server but 2F is not, so there is nothing to download in
// place of the guest's save. The floor then opens empty for mem01, and the box leaves out its last
// line about a download.
TEST_P(Uploads, AnotherAccountsSaveOfAFloorTheServerLacksLeavesTheFloorEmptyAndIsKept)
{
    TestMemberKind kind;
    ScriptedPrompts prompts;
    Workstation manager(FolderPath(u"manager"_s), port_);
    ASSERT_TRUE(manager.LogIn(u"mgr01"_s, u"pwmgr01x"_s));
    ASSERT_TRUE(MakeSiteAndBuilding(manager));
    const QString shared = FolderPath(u"shared"_s);
    QString path;
    ASSERT_NO_FATAL_FAILURE(SaveAsGuestBeforeTheMember(shared, {}, &path));
    Workstation member(shared, port_);
    ASSERT_TRUE(member.LogIn(u"mem01"_s, u"pwmem01x"_s));
    const qsizetype before = prompts.Texts().size();
    EXPECT_EQ(ReadFloorMarks(member.core), QStringList{}) << "no floor of the member's on the server";
    const QString keptPath = KeptSave(path);
    ASSERT_FALSE(keptPath.isEmpty()) << FilesBeside(path);
    ASSERT_EQ(prompts.Texts().size(), before + 1);
    EXPECT_EQ(prompts.Texts().back(), OtherAccountsKeptSaveText(keptPath, u"guest1"_s, false));
}

// Three sessions in one home folder: mem01 leaves a waiting save, the guest's read sets it aside
// with its marker, and mem01's next read reports it. The marker beside the kept copy is what
// carries the owner's name from the second session to the third.
TEST_P(Uploads, AWorkersWaitingSaveSetAsideByAnotherLoginIsToldToHimOnceAtHisNextRead)
{
    TestMemberKind kind;
    ScriptedPrompts prompts;
    Workstation manager(FolderPath(u"manager"_s), port_);
    int buildingId = 0;
    std::optional<protocol::Row> managersFloor;
    ASSERT_NO_FATAL_FAILURE(MakeTheManagersFloor(manager, &buildingId, &managersFloor));
    const QString shared = FolderPath(u"shared"_s);
    QString path;
    QByteArray waiting;
    {
        // mem01's save of 2F waits for the upload manager on the computer that he shares with the guest.
        Workstation member(shared, port_);
        ASSERT_TRUE(member.LogIn(u"mem01"_s, u"pwmem01x"_s));
        ASSERT_EQ(ReadFloorMarks(member.core), QStringList{u"C1"_s});
        // With uploads off the save leaves its marker although the server is running, so there is
        // no need to stop the server for this case.
        member.core.siteData.settings.svUpload = 0;
        FloorObject* his = member.core.project.GetBuilding(0)->GetOrLoadFloor(kFloor);
        path = his->GetDbfPath();
        his->AddMember(std::make_unique<QoTestMember>(u"M1"_s, UcPoint{1500, 0, 0}));
        ASSERT_TRUE(his->Save().IsOk());
        ASSERT_TRUE(HasUploadMarker(path));
        waiting = ReadWholeFile(path).value_or(QByteArray());
        member.core.siteData.RecordLogin(0);
    }
    QString keptPath;
    {
        // The guest's read sets it aside with its marker, which names mem01 and lists nothing to upload.
        InsertGuest(u"guest1"_s, siteId_);
        Workstation guest(shared, port_);
        ASSERT_TRUE(guest.LogIn(u"guest1"_s, u"guestpw1"_s));
        EXPECT_EQ(ReadFloorMarks(guest.core), QStringList{u"C1"_s});
        keptPath = KeptSave(path);
        ASSERT_FALSE(keptPath.isEmpty()) << FilesBeside(path);
        EXPECT_EQ(ReadWholeFile(keptPath), waiting);
        EXPECT_FALSE(HasUploadMarker(path));
        ASSERT_TRUE(HasUploadMarker(keptPath)) << FilesBeside(path);
        // The marker file is there, yet reading it for upload gives nothing. For that reason the
        // queue's scan of the whole home folder below also comes back empty.
        EXPECT_FALSE(ReadUploadMarker(GetUploadMarkerPath(keptPath))) << "a kept copy never goes up";
        UploadQueue queue;
        queue.ScanMarkers(shared);
        EXPECT_TRUE(queue.IsEmpty());
        guest.core.siteData.RecordLogin(0);
    }

    // mem01's next read of 2F says where his save is, once; it does not go up behind his back.
    Workstation member(shared, port_);
    ASSERT_TRUE(member.LogIn(u"mem01"_s, u"pwmem01x"_s));
    const qsizetype before = prompts.Texts().size();
    EXPECT_EQ(ReadFloorMarks(member.core), QStringList{u"C1"_s});
    ASSERT_EQ(prompts.Texts().size(), before + 1) << prompts.Texts().join(u"\n---\n"_s).toStdString();
    EXPECT_EQ(prompts.Texts().back(), u"2F as saved on this computer only was kept as this file:\n"_s +
                                          QDir::toNativeSeparators(keptPath));
    // Telling the owner uses up the marker but leaves the copy itself in place. That is why the
    // next read shows no second box.
    EXPECT_FALSE(HasUploadMarker(keptPath));
    EXPECT_EQ(ReadWholeFile(keptPath), waiting);
    EXPECT_EQ(ReadFloorMarks(member.core), QStringList{u"C1"_s});
    EXPECT_EQ(prompts.Texts().size(), before + 1) << "told once";
    EXPECT_EQ(FloorRow(buildingId, kFloor), managersFloor);
}

// Runs every Uploads case once for each server database, with the last argument supplying the name
// shown for it. The empty first argument leaves the suite name without a prefix.
INSTANTIATE_TEST_SUITE_P(, Uploads, test::kBothServerDatabases, test::ServerDatabaseName);

// Writes markers with different contents to the same path and reads them back, then checks the
// exact bytes the writer produces. After that the queue is checked for duplicates and for markers
// that have gone.
TEST(UploadQueue, MarkersAreReadAsWrittenAndEachFileListedOnce)
{
    QTemporaryDir folder;
    const QString data = folder.filePath(u"b/2F/Floor.dbf"_s);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(data).absolutePath()));
    ASSERT_TRUE(WriteFileSafely(data, QByteArray("floor")));
    struct Case {
        QByteArray text;
        bool taken;
        int floor;
        QString owner;
        /// Whether the save is another's than mem01's.
        bool others;
    };
    // A marker needs a site ID other than 0 and a building name; the floor falls back to 0 when
    // its line is missing. The fourth line is the owner, read without a line break after it.
    // Without an owner, as in the first entry, the save does not count as another account's.
    for (const Case& c :
         {Case{"1\n101동\n2", true, 2, {}, false}, Case{"1\n101동", true, 0, {}, false},
          Case{"1\n101동\n2\nsub01", true, 2, u"sub01"_s, true},
          Case{"1\n101동\n2\nmem01\n", true, 2, u"mem01"_s, false}, Case{"0\n101동\n2", false, 0, {}, false},
          Case{"3\n\n2", false, 0, {}, false}, Case{"", false, 0, {}, false}}) {
        ASSERT_TRUE(WriteFileSafely(GetUploadMarkerPath(data), c.text));
        const std::optional<UploadItem> item = ReadUploadMarker(GetUploadMarkerPath(data));
        EXPECT_EQ(item.has_value(), c.taken) << c.text.toStdString();
        if (item) {
            EXPECT_EQ(item->floor, c.floor);
            EXPECT_EQ(item->owner, c.owner);
        }
        EXPECT_EQ(IsOtherAccountsSave(data, u"mem01"_s), c.others) << c.text.toStdString();
    }
    // Without an owner the writer leaves out the fourth line altogether, so the file ends right
    // after the floor number.
    ASSERT_TRUE(WriteUploadMarker({.siteId = 1, .building = u"101동"_s, .floor = 2, .dataPath = data}));
    EXPECT_EQ(ReadWholeFile(GetUploadMarkerPath(data)), QByteArray("1\n101동\n2"));
    ASSERT_TRUE(WriteUploadMarker(
        {.siteId = 1, .building = u"101동"_s, .floor = 2, .dataPath = data, .owner = u"sub01"_s}));
    EXPECT_EQ(ReadWholeFile(GetUploadMarkerPath(data)), QByteArray("1\n101동\n2\nsub01"));
    UploadQueue queue;
    queue.ScanMarkers(folder.path());
    ASSERT_EQ(queue.Items().size(), 1u);
    // A path ending in b/2F/Floor.dbf becomes B/2F/Floor.dbf here, with the folders in upper case
    // and the file name as before. The queue must not list it a second time beside the first
    // spelling.
    EXPECT_FALSE(
        queue.AddMarker(GetUploadMarkerPath(data.toUpper().replace(u"FLOOR.DBF"_s, u"Floor.dbf"_s))));
    EXPECT_FALSE(queue.AddMarker(GetUploadMarkerPath(data)));
    // The marker is deleted without telling the queue, which keeps its item until it is asked to
    // drop those whose marker is gone.
    ASSERT_TRUE(QFile::remove(GetUploadMarkerPath(data)));
    queue.DropItemsWithoutMarker();
    EXPECT_TRUE(queue.IsEmpty());
    const QString options = folder.filePath(u"Kestrane.upload"_s);
    // The options file does not exist yet, and that reads as false and not as an error.
    EXPECT_FALSE(ReadShowUploadsAtStart(options));
    ASSERT_TRUE(WriteShowUploadsAtStart(options, true));
    EXPECT_TRUE(ReadShowUploadsAtStart(options));
    // The length is passed explicitly because the zero bytes would otherwise end the array after
    // the first byte.
    EXPECT_EQ(ReadWholeFile(options), QByteArray("\x01\0\0\0\x01\0\0\0", 8));
}

// Sets up three kept copies that differ in one respect each: mem01's of this floor, mem02's of the
// same floor, and mem01's of another data file in the same folder. Just the first may be handed to
// mem01.
TEST(UploadQueue, AKeptCopyTakesItsMarkerAlongAndOnlyItsOwnerTakesItOnce)
{
    QTemporaryDir folder;
    const QString data = folder.filePath(u"b/2F/Floor.dbf"_s);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(data).absolutePath()));
    const QString kept = data + u".20270102-041500.bak"_s;
    const QString others = data + u".20270102-041500-2.bak"_s;
    const QString otherFloor = QFileInfo(data).dir().filePath(u"Other.dbf.20270102-041500.bak"_s);
    // The copy named kept is left out on purpose: it comes into being when the data file is
    // renamed further down.
    for (const QString& file : {data, others, otherFloor})
        ASSERT_TRUE(WriteFileSafely(file, QByteArray("floor")));
    ASSERT_TRUE(WriteUploadMarker({.siteId = 1, .building = u"101동"_s, .floor = 2, .dataPath = data,
                                   .owner = u"mem01"_s}));
    ASSERT_TRUE(WriteFileSafely(GetUploadMarkerPath(others), QByteArray("1\n101동\n2\nmem02")));
    ASSERT_TRUE(WriteFileSafely(GetUploadMarkerPath(otherFloor), QByteArray("1\n101동\n2\nmem01")));

    // The data file is renamed first and its marker follows, the two steps of setting a save
    // aside. The marker's text is unchanged by the move, so it still names mem01.
    ASSERT_TRUE(QFile::rename(data, kept));
    EXPECT_TRUE(MoveUploadMarker(data, kept));
    EXPECT_FALSE(HasUploadMarker(data));
    EXPECT_EQ(ReadWholeFile(GetUploadMarkerPath(kept)), QByteArray("1\n101동\n2\nmem01"));
    EXPECT_FALSE(ReadUploadMarker(GetUploadMarkerPath(kept))) << "the kept copy does not go up itself";
    UploadQueue queue;
    queue.ScanMarkers(folder.path());
    EXPECT_TRUE(queue.IsEmpty());

    // Another login and an empty one get nothing, and asking does not use the marker up, since
    // mem01 still receives his copy on the next call.
    EXPECT_EQ(TakeKeptSaves(data, u"guest1"_s), QStringList{});
    EXPECT_EQ(TakeKeptSaves(data, QString()), QStringList{});
    EXPECT_EQ(TakeKeptSaves(data, u"mem01"_s), QStringList{kept}) << "not another floor's copy";
    EXPECT_EQ(TakeKeptSaves(data, u"mem01"_s), QStringList{}) << "told once";
    EXPECT_TRUE(QFileInfo::exists(kept));
    EXPECT_TRUE(HasUploadMarker(others)) << "mem02's is his to learn of";

    // A marker that cannot move is dropped: the floor's file holds that save no more.
    ASSERT_TRUE(WriteFileSafely(data, QByteArray("floor")));
    ASSERT_TRUE(WriteUploadMarker({.siteId = 1, .building = u"101동"_s, .floor = 2, .dataPath = data}));
    // The folder gone does not exist, so the move has to fail. The call reports that, and the old
    // marker is removed even so.
    EXPECT_FALSE(MoveUploadMarker(data, folder.filePath(u"gone/Floor.dbf.bak"_s)));
    EXPECT_FALSE(HasUploadMarker(data));
}

} // namespace
} // namespace kestrane
