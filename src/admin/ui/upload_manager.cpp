#include "admin/ui/upload_manager.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "core/app_core.h"
#include "platform/files.h"
#include "platform/program_language.h"
#include "widgets/controls/info_bar.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/window_tools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kPendingView = 0;
constexpr int kNoteMargin = 5;
constexpr int kBannerMargin = 5;
constexpr int kBannerFontHeight = 35;
const QColor kBannerText(0xFA, 0xFA, 0xFA);
const QColor kBannerStart(0x1D, 0x2F, 0x4A);
/// A site of this depth keeps its drawings by floor alone and has no buildings to choose.
constexpr int kFloorsOnlyDepth = 5;
/// Room for the columns as they are made.
constexpr int kGridWidth = 830;
constexpr int kGridHeight = 260;

/// The upload state of a save kept here alone, which never waits: a guest's or a subcontractor's, or another
/// account's of this computer.
constexpr auto kKeptHereState = "This PC only";
constexpr auto kStoreLaterNote = "A later save on the server";
constexpr auto kOtherAccountNote = "Another account's save";

QString NotAllowedReason()
{
    return QCoreApplication::translate(kMessageContext,
                                       "Guest and subcontractor accounts cannot upload to the server.");
}

QString OtherAccountReason()
{
    return QCoreApplication::translate(kMessageContext,
                                       "Only the account that saved a floor on this computer can upload it.");
}

QString StoreLaterReason()
{
    return QCoreApplication::translate(
        kMessageContext, "Floors that another worker saved later were not uploaded. Reading such a "
                         "floor again downloads the server's data and keeps this computer's save "
                         "beside it.");
}

QString FormatFileTime(const QString& path)
{
    const std::optional<qint64> time = GetFileWriteTime(path);
    return time ? FormatTimeText(*time, TimeFormat::DateTime) : QString();
}

} // namespace

CSetSysUploadDlg::CSetSysUploadDlg(CAppCore& core, QWidget* parent)
    : QDialog(parent), core_(core), optionsPath_(QFileInfo(core.GetSettingsFilePath()).absolutePath() + u'/' +
                                                 kUploadOptionsFile.toString()),
      banner_(Make<KtInfoBar>("banner")), site_(MakeList("site")), building_(MakeList("building")),
      grid_(Make<KtGridCtrl>("uploads")),
      showAtStart_(MakeCheck("showAtStart", u"시작시 보이기 (목록 있을때)"_s)),
      remove_(MakeButton("remove", LabelText("&Remove"))),
      fileInfo_(MakeButton("fileInfo", LabelText("File &info"))), progress_(Make<QProgressBar>("progress")),
      upload_(MakeButton("upload", LabelText("Upload"))), close_(MakeButton("close", LabelText("&Close")))
{
    setWindowTitle(LabelText("UPLOAD"));
    banner_->SetMargin(kBannerMargin);
    banner_->SetFont(u"Arial Black"_s, kBannerFontHeight);
    banner_->SetTextColor(kBannerText);
    banner_->SetGradient(Qt::Horizontal, kBannerStart, Qt::white);
    banner_->SetText(LabelText("  UPLOAD MANAGER"));
    grid_->SetFixedRowCount(1);
    grid_->SetListMode(true);
    grid_->SetEditable(true);
    grid_->CreateGrid({{u"No"_s, 27},
                       {LabelText("PROJECT NAME"), 250},
                       {LabelText("BUILDING NAME"), 150},
                       {LabelText("FLOOR"), 50},
                       {u"수정한 날짜"_s, 150},
                       {u"업로드"_s, 80},
                       {u"비고"_s, 100}});
    grid_->m_nStretchColumn = kNote;
    grid_->setMinimumSize(kGridWidth, kGridHeight);
    grid_->ShowGridScrollBar(Qt::Horizontal, false);
    grid_->ShowGridScrollBar(Qt::Vertical, true);
    showAtStart_->setChecked(ReadShowUploadsAtStart(optionsPath_));
    progress_->hide();
    setLayout(Column({Row({Grow(banner_), Column({site_, building_})}), Grow(grid_),
                      Row({showAtStart_, remove_, fileInfo_, Grow(progress_), Stretch(), upload_, close_})}));

    connect(site_, &QComboBox::activated, this, [this] {
        FillBuildings();
        Refresh();
    });
    connect(building_, &QComboBox::activated, this, &CSetSysUploadDlg::Refresh);
    connect(grid_, &GridView::SelectionChanged, this, &CSetSysUploadDlg::UpdateButtons);
    connect(grid_, &GridView::CellClicked, this, [this](int row, int) {
        if (row < 0)
            grid_->SelectRow(kAllRows, false);
        UpdateButtons();
    });
    connect(grid_, &GridView::CellDoubleClicked, this, &CSetSysUploadDlg::ShowFileInfo);
    connect(grid_, &GridView::DeletePressed, this, &CSetSysUploadDlg::RemoveSelected);
    connect(grid_, &GridView::CellEdited, this, &CSetSysUploadDlg::OnNoteEdited);
    connect(upload_, &QPushButton::clicked, this, &CSetSysUploadDlg::Upload);
    connect(remove_, &QPushButton::clicked, this, &CSetSysUploadDlg::RemoveSelected);
    connect(fileInfo_, &QPushButton::clicked, this, &CSetSysUploadDlg::ShowFileInfo);
    connect(close_, &QPushButton::clicked, this, &CSetSysUploadDlg::reject);
    connect(showAtStart_, &QCheckBox::clicked, this,
            [this](bool on) { [[maybe_unused]] const bool written = WriteShowUploadsAtStart(optionsPath_, on); });

    pending_.ScanMarkers(core_.siteData.settings.workFolder);
    FillSites();
    FillBuildings();
    Refresh();
}

CSetSysUploadDlg::~CSetSysUploadDlg() = default;

bool CSetSysUploadDlg::ShowsAtStart() const
{
    return showAtStart_->isChecked();
}

void CSetSysUploadDlg::AddUploadFile(const QString& markerPath)
{
    pending_.AddMarker(markerPath);
}

void CSetSysUploadDlg::RereadUploads()
{
    pending_.ScanMarkers(core_.siteData.settings.workFolder);
    if (isVisible())
        Refresh();
}

void CSetSysUploadDlg::FillSites()
{
    site_->clear();
    site_->addItem(u" *업로드가 필요한 리스트"_s, kPendingView);
    for (const SiteRow* site : core_.siteData.GetVisibleSites())
        site_->addItem(u' ' + site->name, site->id);
    site_->setCurrentIndex(0);
}

void CSetSysUploadDlg::ChooseSite(int siteId)
{
    site_->setCurrentIndex(std::max(0, site_->findData(siteId)));
    FillBuildings();
    Refresh();
}

void CSetSysUploadDlg::ShowList(QWidget* centreOn)
{
    ChooseSite(kPendingView);
    if (centreOn)
        CentreWindow(WindowFrameAround(*centreOn), *this);
    show();
    raise();
    core_.EnableCommandWindow(false);
}

bool CSetSysUploadDlg::IsPendingView() const
{
    return site_->currentData().toInt() == kPendingView;
}

void CSetSysUploadDlg::FillBuildings()
{
    building_->clear();
    buildings_.clear();
    SiteRow* site = IsPendingView() ? nullptr : core_.siteData.FindSite(site_->currentData().toInt());
    if (!site || site->classHead == kFloorsOnlyDepth) {
        building_->setEnabled(false);
        return;
    }
    buildings_ = core_.ListSiteBuildings(*site);
    for (const SiteBuilding& building : buildings_)
        building_->addItem(building.name);
    building_->setCurrentIndex(buildings_.empty() ? -1 : 0);
    building_->setEnabled(true);
}

void CSetSysUploadDlg::Refresh()
{
    if (IsPendingView()) {
        pending_.DropItemsWithoutMarker();
        shown_ = pending_.Items();
    } else {
        shown_.clear();
        const SiteRow* site = core_.siteData.FindSite(site_->currentData().toInt());
        const int index = building_->currentIndex();
        if (site && index >= 0 && index < static_cast<int>(buildings_.size()))
            shown_ = core_.ListBuildingUploadItems(*site, buildings_[static_cast<std::size_t>(index)]);
    }
    grid_->DeleteNonFixedRows();
    for (const UploadItem& item : shown_)
        if (core_.siteData.FindSite(item.siteId))
            WriteRow(grid_->InsertRow(), item);
    grid_->StretchColumnToFit(kNote);
    UpdateButtons();
}

void CSetSysUploadDlg::WriteRow(int row, const UploadItem& item)
{
    const SiteRow* site = core_.siteData.FindSite(item.siteId);
    const QString floor =
        item.floor == 0 ? u"*"_s : BuildingObject(QFileInfo(item.dataPath).absolutePath() + u"/.."_s).GetFloorName(item.floor);
    grid_->PutText(row, kNumber, QString::number(row));
    grid_->PutTextFormat(row, kSite, site ? site->name : QString(), kCellLeft);
    grid_->PutTextFormat(row, kBuilding, item.building, kCellLeft);
    grid_->PutText(row, kFloor, floor);
    grid_->PutText(row, kModified, FormatFileTime(item.dataPath));
    grid_->PutText(row, kState, StateText(item));
    grid_->PutTextFormat(row, kNote, ReadUploadNote(item.dataPath), kCellLeft);
    grid_->SetCellMargin(row, kNote, kNoteMargin);
    for (int col = kNumber; col <= kModified; ++col)
        grid_->SetCellEditable(row, col, false, Qt::white);
    grid_->SetItemData(row, kNumber, static_cast<int>(&item - shown_.data()));
}

QString CSetSysUploadDlg::StateText(const UploadItem& item) const
{
    if (!HasUploadMarker(item.dataPath))
        return LabelText("Done.");
    return MayUpload(item) ? LabelText("Need") : LabelText(kKeptHereState);
}

const UploadItem* CSetSysUploadDlg::ItemOfRow(int row) const
{
    if (row < grid_->GetFixedRowCount() || row >= grid_->GetRowCount())
        return nullptr;
    const QVariant index = grid_->GetItemData(row, kNumber);
    const int i = index.isValid() ? index.toInt() : -1;
    return i >= 0 && i < static_cast<int>(shown_.size()) ? &shown_[static_cast<std::size_t>(i)] : nullptr;
}

std::vector<int> CSetSysUploadDlg::SelectedItemRows() const
{
    std::vector<int> rows;
    for (const int row : grid_->GetSelectedRows())
        if (ItemOfRow(row))
            rows.push_back(row);
    return rows;
}

bool CSetSysUploadDlg::MayUpload(const UploadItem& item) const
{
    return !core_.siteData.IsReducedUser() &&
           !IsOtherAccountsSave(item.dataPath, core_.siteData.user.loginId);
}

void CSetSysUploadDlg::UpdateButtons()
{
    const std::vector<int> rows = SelectedItemRows();
    const bool mayUpload = std::ranges::any_of(rows, [this](int row) { return MayUpload(*ItemOfRow(row)); });
    upload_->setEnabled(mayUpload);
    if (core_.siteData.IsReducedUser())
        upload_->setToolTip(NotAllowedReason());
    else
        upload_->setToolTip(rows.empty() || mayUpload ? QString() : OtherAccountReason());
    remove_->setEnabled(!rows.empty() && IsPendingView());
    fileInfo_->setEnabled(rows.size() == 1);
}

void CSetSysUploadDlg::SetUploading(bool uploading)
{
    for (QWidget* hidden : std::initializer_list<QWidget*>{showAtStart_, remove_, fileInfo_})
        hidden->setVisible(!uploading);
    for (QWidget* disabled : std::initializer_list<QWidget*>{site_, building_, upload_})
        disabled->setEnabled(!uploading);
    close_->setText(uploading ? LabelText("&Cancel") : LabelText("&Close"));
    progress_->setVisible(uploading);
    if (!uploading)
        UpdateButtons();
}

void CSetSysUploadDlg::Upload()
{
    const std::vector<int> rows = SelectedItemRows();
    if (rows.empty())
        return;
    if (core_.siteData.IsReducedUser()) {
        ShowWarning(this, kProgramCaption, NotAllowedReason());
        return;
    }
    SetUploading(true);
    progress_->setRange(0, static_cast<int>(rows.size()));
    progress_->setValue(0);
    std::vector<QString> done;
    bool storeLater = false;
    bool othersSave = false;
    for (const int row : rows) {
        progress_->setValue(progress_->value() + 1);
        const UploadItem item = *ItemOfRow(row);
        switch (core_.UploadItemToServer(item)) {
        case CAppCore::ItemUpload::Done:
            WriteRow(row, *ItemOfRow(row));
            done.push_back(item.dataPath);
            break;
        case CAppCore::ItemUpload::StoreLater:
            storeLater = true;
            grid_->PutTextFormat(row, kNote, LabelText(kStoreLaterNote), kCellLeft);
            break;
        case CAppCore::ItemUpload::NotAllowed:
            othersSave = true;
            grid_->PutTextFormat(row, kNote, LabelText(kOtherAccountNote), kCellLeft);
            break;
        case CAppCore::ItemUpload::Failed:
            grid_->PutTextFormat(row, kNote, LabelText("Fail to upload."), kCellLeft);
            break;
        }
    }
    QString summary = FormatMessageText(Message::CountUploaded, static_cast<int>(done.size()));
    if (storeLater)
        summary += u"\n"_s + StoreLaterReason();
    if (othersSave)
        summary += u"\n"_s + OtherAccountReason();
    ShowWarning(this, kProgramCaption, summary);
    if (IsPendingView()) {
        pending_.Remove(done);
        Refresh();
    }
    SetUploading(false);
}

void CSetSysUploadDlg::RemoveSelected()
{
    const std::vector<int> rows = SelectedItemRows();
    if (!IsPendingView() || rows.empty() ||
        !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    std::vector<QString> removed;
    for (const int row : rows) {
        const UploadItem* item = ItemOfRow(row);
        RemoveUploadMarker(item->dataPath);
        removed.push_back(item->dataPath);
    }
    pending_.Remove(removed);
    Refresh();
}

void CSetSysUploadDlg::ShowFileInfo()
{
    const std::vector<int> rows = SelectedItemRows();
    if (rows.size() != 1)
        return;
    const QFileInfo file(ItemOfRow(rows.front())->dataPath);
    ShowMessageBoxAt(this, kProgramCaption,
                     u"%1\n%2 바이트\n%3"_s.arg(QDir::toNativeSeparators(file.absoluteFilePath()))
                         .arg(QLocale::c().toString(file.size()))
                         .arg(FormatFileTime(file.absoluteFilePath())),
                     MessageIcon::Information);
}

void CSetSysUploadDlg::OnNoteEdited(int row, int col)
{
    if (col != kNote)
        return;
    if (const UploadItem* item = ItemOfRow(row))
        [[maybe_unused]] const bool written = WriteUploadNote(item->dataPath, grid_->GetItemText(row, col));
}

void CSetSysUploadDlg::reject()
{
    core_.EnableCommandWindow(true);
    hide();
}

CSetSysUploadDlg* CreateUploadManager(bool nearCad)
{
    if (!theCore || theCore->siteData.IsLocalMode())
        return nullptr;
    constexpr int kId = static_cast<int>(DialogId::UploadWindow);
    if (auto* open = dynamic_cast<CSetSysUploadDlg*>(theCore->FindModelessDialog(kId)))
        return open;
    auto* manager = new CSetSysUploadDlg(*theCore);
    // Suspended, so that it does not count as an open tool window.
    theCore->OpenModelessDialog(manager, -kId, Placement::InProgram, false);
    // A guest's or a subcontractor's saves never wait for the server, nor do another account's.
    const QString& loginId = theCore->siteData.user.loginId;
    const bool waiting = std::ranges::any_of(manager->Pending().Items(), [&](const UploadItem& item) {
        return !IsOtherAccountsSave(item.dataPath, loginId);
    });
    if (waiting && manager->ShowsAtStart() && !theCore->siteData.IsReducedUser())
        manager->ShowList(nearCad ? theCore->GetDialogParent() : nullptr);
    return manager;
}

void ShowUploadManager(QWidget* centreOn)
{
    if (!theCore)
        return;
    if (auto* manager =
            dynamic_cast<CSetSysUploadDlg*>(theCore->FindModelessDialog(static_cast<int>(DialogId::UploadWindow))))
        manager->ShowList(centreOn);
}

} // namespace kestrane
