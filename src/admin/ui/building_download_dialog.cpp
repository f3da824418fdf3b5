/*
 * Offers the workers' server copies of the current building's file and takes the chosen one over
 * the local file. `OpenBuildingCopies` is the way in: an automatic call first uploads the own
 * copies, then fetches the list and goes on only if a newer copy is there. Inside a host command
 * it posts the request again instead of opening the window. The window shows the list it was given
 * and does not fetch it again; `accept()` looks up the current building and site afresh before it
 * downloads.
 */
#include "admin/ui/building_download_dialog.h"

#include "admin/building_copy_check.h"
#include "admin/ui/admin_commands.h"
#include "cadlink/cad_link.h"
#include "core/commands.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "core/app_core.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

/// How long a command issued inside the host's command waits before it is issued again.
constexpr int kOutsideCommandDelayMs = 100;

// The `kNumber` cell shows a running number but carries the worker's id as its item data, which
// `accept()` reads back.
enum CopyColumn : int { kNumber, kWorker, kTime };
constexpr int kGridWidth = 260;
constexpr int kGridHeight = 200;

const SiteRow* CurrentSite(CAppCore& core)
{
    return core.siteData.GetCurrentSite();
}

} // namespace

CSetSysDbDownloadDlg::CSetSysDbDownloadDlg(CAppCore& core, std::vector<WorkerCopy> copies, bool automatic,
                                           QWidget* parent)
    : QDialog(parent), core_(core), copies_(std::move(copies)), grid_(Make<KtGridCtrl>("copies")),
      autoCheck_(MakeCheck("autoCheck", u"자동으로 서버 검사함"_s)), ok_(MakeButton("ok", u"가져오기"_s))
{
    setWindowTitle(automatic ? u"** 서버에 최신 DB가 존재합니다."_s : u"BUILDING DB를 서버에서 가져오기"_s);
    // Without a current building `optionsPath_` stays empty: the box then shows as ticked, and
    // `StoreAutoCheck` has nowhere to write and does nothing.
    if (const BuildingObject* building = core_.project.GetCurrentBuilding())
        optionsPath_ = building->GetCfgFilePath(kAutoCheckOptionsName.toString());
    autoCheck_->setChecked(optionsPath_.isEmpty() || ReadAutoCheck(optionsPath_));
    QPushButton* cancel = MakeButton("cancel", u"취소"_s);
    grid_->SetFixedRowCount(1);
    grid_->SetListMode(true);
    grid_->SetEditable(false);
    grid_->CreateGrid({{u"No"_s, 27}, {u"작업자"_s, 100}, {u"업로드 일자"_s, 100}});
    grid_->m_nStretchColumn = kTime;
    grid_->ShowGridScrollBar(Qt::Horizontal, false);
    grid_->ShowGridScrollBar(Qt::Vertical, true);
    grid_->setMinimumSize(kGridWidth, kGridHeight);
    setLayout(Column({Grow(grid_), Row({autoCheck_, Stretch(), ok_, cancel})}));
    // Connected before `Fill()`, so selecting the newest row already passes through `UpdateOk`.
    connect(grid_, &GridView::SelectionChanged, this, &CSetSysDbDownloadDlg::UpdateOk);
    connect(autoCheck_, &QCheckBox::clicked, this, &CSetSysDbDownloadDlg::StoreAutoCheck);
    connect(ok_, &QPushButton::clicked, this, &CSetSysDbDownloadDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    Fill();
}

// Adds one row for each copy and selects the newest. `latest` is a grid row, not an index into
// `copies_`: the heading takes row 0, so copy i stands in row i + 1. With times 10:00, 12:00 and
// 12:00, row 1 is taken first, row 2 replaces it as later, and row 3 does not, being merely equal;
// row 2 gets selected.
void CSetSysDbDownloadDlg::Fill()
{
    int latest = -1;
    for (std::size_t i = 0; i < copies_.size(); ++i) {
        // `worker` is read without a test, so each copy handed to the window needs one.
        const WorkerCopy& copy = copies_[i];
        const int row = grid_->AppendRow({QString::number(i + 1), copy.worker->name,
                                          FormatTimeText(copy.time, TimeFormat::DateTime)});
        grid_->SetItemData(row, kNumber, copy.worker->id);
        // The first of equal times stays chosen.
        if (latest < 0 || copy.time > copies_[static_cast<std::size_t>(latest - 1)].time)
            latest = row;
    }
    grid_->StretchColumnToFit(kTime);
    if (latest > 0)
        grid_->SelectRow(latest);
    // Called here as well because an empty list selects nothing, and the button still has to be
    // disabled.
    UpdateOk();
}

void CSetSysDbDownloadDlg::UpdateOk()
{
    ok_->setEnabled(grid_->GetSelectedRows().size() == 1);
}

// Stores the tick as soon as it is clicked, so cancelling the window does not take it back.
void CSetSysDbDownloadDlg::StoreAutoCheck(bool check)
{
    if (!optionsPath_.isEmpty())
        [[maybe_unused]] const bool written = WriteAutoCheck(optionsPath_, check);
}

void CSetSysDbDownloadDlg::accept()
{
    const std::vector<int> rows = grid_->GetSelectedRows();
    BuildingObject* building = core_.project.GetCurrentBuilding();
    const SiteRow* site = CurrentSite(core_);
    // Stays 0 unless exactly one row is selected, and the test below then leaves the window open.
    // The enabled state of the button alone is not relied on, since `accept()` is public.
    const int workerId = rows.size() == 1 ? grid_->GetItemData(rows.front(), kNumber).toInt() : 0;
    if (workerId <= 0 || !building || !site)
        return;
    // Only `Done` closes the window. The other results leave it open, so the user can pick another
    // worker's copy or cancel.
    switch (BuildingCopies(core_.siteData, *site, *building).DownloadWorkerCopy(workerId)) {
    case BuildingCopies::Download::Done:
        core_.RefreshCommandPalette();
        ShowWarning(this, kProgramCaption, GetMessageText(Message::BuildingDataUpdated));
        QDialog::accept();
        break;
    case BuildingCopies::Download::Unreadable:
        ShowWarning(this, kProgramCaption,
                    u"서버의 BUILDING DB를 읽을 수 없습니다. 현재 BUILDING DB를 그대로 둡니다."_s);
        break;
    case BuildingCopies::Download::Failed:
    case BuildingCopies::Download::Current:
        break;
    }
}

// Gives an empty list, without asking for the copies, when a building, a site or server mode is
// lacking.
std::vector<WorkerCopy> RefreshServerBuildingCopies(CAppCore& core)
{
    BuildingObject* building = core.project.GetCurrentBuilding();
    const SiteRow* site = CurrentSite(core);
    if (!building || !site || !core.siteData.IsServerMode())
        return {};
    return BuildingCopies(core.siteData, *site, *building).ListWorkerCopies();
}

// The option is read from the building's own file on each call, so a tick changed in the window
// counts at the next check. With the option off the answer is false however new the copies are.
bool HasNewerServerBuildingCopy(CAppCore& core, const std::vector<WorkerCopy>& copies)
{
    BuildingObject* building = core.project.GetCurrentBuilding();
    const SiteRow* site = CurrentSite(core);
    if (!building || !site || !ReadAutoCheck(building->GetCfgFilePath(kAutoCheckOptionsName.toString())))
        return false;
    return BuildingCopies::HasNewerCopy(BuildingCopies(core.siteData, *site, *building).GetLocalFileTime(), copies);
}

// Each condition ends the call before anything is changed: a building and a site must be current,
// the server in use, uploads switched on, and `firstUploadDone` still 0.
bool UploadOwnBuildingCopies(CAppCore& core)
{
    SiteRow* site = core.siteData.GetCurrentSite();
    if (!core.project.GetCurrentBuilding() || !site || !core.siteData.IsServerMode() ||
        core.siteData.settings.svUpload <= 0 || core.firstUploadDone != 0)
        return false;
    // The wait cursor and the disabled command window are both undone at the end. A return added
    // between here and there would have to undo them too, as Qt keeps override cursors on a stack.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    core.EnableCommandWindow(false);
    // The three arguments select another overload, which does the uploading; this is no recursion.
    UploadOwnBuildingCopies(core.siteData, *site, core.project);
    // Set before the site info is written, so that the write finds the new value.
    core.firstUploadDone = 1;
    // The flag is kept only when the file is written whole, whatever its shape set.
    core.WriteSiteInfo(site, CAppCore::kWriteSiteInfoAlways);
    core.EnableCommandWindow(true);
    QApplication::restoreOverrideCursor();
    return true;
}

void OpenBuildingCopies(CAppCore& core, bool automatic, QWidget* parent)
{
    // Runs before the list is fetched, so that the list is read after the own copies have gone up.
    // A manual call skips the upload and also opens the window when nothing is newer.
    if (automatic)
        UploadOwnBuildingCopies(core);
    std::vector<WorkerCopy> copies = RefreshServerBuildingCopies(core);
    if (automatic && !HasNewerServerBuildingCopy(core, copies))
        return;
    // The list fetched above is dropped here; the repeated command has to fetch it anew.
    if (core.GetLink().inCadCommand) {
        // A window over the host's command would hold it: the command comes again once that has ended.
        core.PostCadRequestLater(parent, automatic ? kBuildingOpenedCommand : admin_command::kBuildingCopies, 0,
                                 kOutsideCommandDelayMs);
        return;
    }
    // `exec()` blocks until the window closes, so the command window stays disabled for just that
    // time.
    core.EnableCommandWindow(false);
    CSetSysDbDownloadDlg dialog(core, std::move(copies), automatic, parent);
    dialog.exec();
    core.EnableCommandWindow(true);
}

} // namespace kestrane
