/*
 * Shows the member drawings of a building's folder in a grid, previews the selected one, and adds,
 * renames, deletes, cuts or archives them. `files_` is the list behind the grid: each row stores
 * its index there, so a change to the list has to be followed by the matching change to the rows.
 * `Load` must come first, since it sets the building and the folder. Work in the drawing hides the
 * window, runs in the host's command context and shows the window again. Files change at once,
 * without waiting for Apply.
 */
#include "dialogs/member-settings/drawings/member_drawings_page.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "core/app_core.h"
#include "core/commands.h"
#include "core/follow_up_command.h"
#include "dialogs/member-settings/drawings/member_drawing_preview.h"
#include "dialogs/member-settings/drawings/member_drawing_steps.h"
#include "dialogs/member-settings/lists/scan_format_gallery.h"
#include "dialogs/member-settings/settings_page_registry.h"
#include "dialogs/member-settings/settings_section_page.h"
#include "dialogs/schedule-scan/drawn_table_selection.h"
#include "dialogs/schedule-scan/schedule_scan_session.h"
#include "model/building_object.h"
#include "platform/folders.h"
#include "platform/program_language.h"
#include "records/grid_table.h"
#include "schedule/girder_type.h"
#include "schedule/member_schedules.h"
#include "settings/drawing/drawing_environment.h"
#include "widgets/application_services.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QPointer>
#include <QPushButton>

namespace kestrane {
namespace {

constexpr int kNumberColumn = 0;
constexpr int kMarkColumn = 1;
constexpr int kFloorColumn = 2;
// Row 0 holds the column titles, so the file at index 0 stands in row 1.
constexpr int kFirstDataRow = 1;
constexpr QSize kPreviewSize{270, 180};

const QString kNameBoxTitle = u"층 + 부호"_s;
const QString kTitleDeletionWarning = u"TITLE을 삭제하면 배근도에서 타이틀이 보이지 않습니다."_s;
const QString kRenamed = u"Ok Done."_s;
const QString kNotAFileName = u"파일 이름에 쓸 수 없는 글자가 있습니다. ( / \\ : )"_s;
const QString kExportFailed = u"압축파일을 만들지 못했습니다."_s;
const QString kImportFailed = u"압축파일을 읽지 못했습니다."_s;
const QString kNotCut = u"도면으로 저장하지 못한 부재:\n"_s;
const QString kFlattenButtonText = u"Z값 삭제하기"_s;
const QString kArchiveExtension = u".zip"_s;
const QString kArchiveFilter = u"ZIP Files(*.zip)|*.zip||"_s;
const QString kGirderSchedule = u"보 일람표"_s;

QString TitleOf(const QString& path)
{
    // Only the last suffix is dropped, so a dot in the mark survives: "2F_G1.5.dwg" gives
    // "2F_G1.5".
    return QFileInfo(path).completeBaseName();
}

/// A girder of the scan, as its drawing is cut out.
std::vector<ScheduleCut> CutsOf(const ScheduleScanSession& session)
{
    std::vector<ScheduleCut> cuts;
    for (int i = 0; i < session.GetScannedCount(); ++i) {
        const MbType* type = session.GetScanned(i);
        const std::optional<Extents> region = session.GetRegion(i);
        // A girder that lacks a type or a region is left out, as there is nothing to name or cut.
        if (type && region)
            cuts.push_back({MakeMemberDrawingTitle(type->GetFloorText(), type->mark), *region});
    }
    return cuts;
}

} // namespace

CSetMbDwgDlg::CSetMbDwgDlg(QWidget* parent)
    : OptionPage(parent), grid_(Make<KtGridCtrl>("drawingGrid")), previewArea_(Make<QFrame>("previewArea")),
      add_(MakeButton("addButton", LabelText("&Add"))), rename_(MakeButton("editButton", LabelText("&Edit"))),
      delete_(MakeButton("deleteButton", LabelText("&Delete"))),
      clear_(MakeButton("clearButton", LabelText("&Clear"))),
      find_(MakeButton("findButton", LabelText("&Find"))), scan_(MakeButton("scanButton", u"일람표 스캔"_s)),
      export_(MakeButton("exportButton", LabelText("&Export"))),
      import_(MakeButton("importButton", LabelText("&Import")))
{
    setObjectName(u"memberDrawingsPage"_s);
    grid_->CreateGrid({{u"No"_s, 28}, {u"부호"_s, 80}, {u"층"_s, 100}});
    grid_->SetEditable(false);
    grid_->StretchColumnToFit(kFloorColumn);
    grid_->ShowGridScrollBar(Qt::Horizontal, false);
    grid_->ShowGridScrollBar(Qt::Vertical, true);
    grid_->setMinimumWidth(240);
    previewArea_->setFixedSize(kPreviewSize);
    previewArea_->setFrameShape(QFrame::Box);
    // The frame needs a native window of its own, since the preview publishes that window's number
    // for others to draw over.
    previewArea_->setAttribute(Qt::WA_NativeWindow);
    setLayout(Row({Grow(Column({Grow(grid_), Row({add_, rename_, delete_, clear_}), Row({find_, scan_}),
                                Row({export_, import_, Stretch()})})),
                   Column({previewArea_, Stretch()})}));
    setTabOrder(grid_, add_);
    preview_ = std::make_unique<MemberDrawingPreview>(*previewArea_);
    ConnectCommands();
}

// The preview's own destructor has no link, so the host's window is removed here. After `Release`
// this does nothing more, because `Stop` clears what it has closed.
CSetMbDwgDlg::~CSetMbDwgDlg()
{
    if (preview_)
        preview_->Stop(GetCadLink());
}

void CSetMbDwgDlg::ConnectCommands()
{
    connect(add_, &QPushButton::clicked, this, &CSetMbDwgDlg::AddDrawings);
    connect(rename_, &QPushButton::clicked, this, &CSetMbDwgDlg::RenameSelected);
    connect(delete_, &QPushButton::clicked, this, &CSetMbDwgDlg::DeleteSelected);
    connect(clear_, &QPushButton::clicked, this, &CSetMbDwgDlg::ClearAll);
    connect(find_, &QPushButton::clicked, this, &CSetMbDwgDlg::FindMark);
    connect(scan_, &QPushButton::clicked, this, &CSetMbDwgDlg::CutSchedule);
    connect(export_, &QPushButton::clicked, this, &CSetMbDwgDlg::Export);
    connect(import_, &QPushButton::clicked, this, [this] { Import(false); });
    connect(grid_, &GridView::SelectionChanged, this, [this](int, int) { ShowPreview(); });
    connect(grid_, &GridView::DeletePressed, this, [this](int, int) { DeleteSelected(); });
    connect(grid_, &GridView::CellDoubleClicked, this, [this](int row, int) {
        if (row >= kFirstDataRow)
            RenameSelected();
    });
}

void CSetMbDwgDlg::Load(const std::any& data, qint64)
{
    // On a first load without a building `folder_` stays empty, and the commands that need it
    // return at once.
    building_ = BuildingOf(data);
    if (!building_)
        return;
    folder_.emplace(GetMemberDrawingFolder(building_->GetFolder()));
    folder_->Ensure();
    Reload(true);
}

void CSetMbDwgDlg::Shown(int)
{
    // The flatten button appears only where the command is in the table, the same test that
    // `PressExtraButton` makes before it acts.
    const bool flattens = GetCommandTable().Find(kFlattenDrawingCommand) != nullptr;
    if (auto* sheet = qobject_cast<COptionMainDlg*>(window()); sheet && flattens)
        sheet->SetExtraButton(ExtraButton::Second, true, true, kFlattenButtonText);
    // Started at the first showing rather than in the constructor, when the area is not yet
    // visible and would be published as such. The flag is set even if the start fails, so it is
    // tried once; until then `ShowPreview` does nothing.
    if (!previewStarted_) {
        previewStarted_ = true;
        const bool viaViewer = GetDrawingEnvironment().GetBool(DrawingOption::PreviewWithViewer);
        preview_->Start(GetCadLink(), viaViewer, theCore ? theCore->MakeProgramPath(u"QoDraw"_s) : QString());
    }
    ShowPreview();
}

void CSetMbDwgDlg::Release()
{
    preview_->Stop(GetCadLink());
}

// --- The list ------------------------------------------------------------------------------------------

void CSetMbDwgDlg::Reload(bool search)
{
    // With `search` the folder is read again; without it the rows are rebuilt from `files_` as it
    // stands, which is enough once the list itself was changed.
    if (search)
        files_ = folder_ ? folder_->Find() : QStringList();
    grid_->DeleteNonFixedRows();
    for (int i = 0; i < files_.size(); ++i)
        AppendRow(i);
    grid_->StretchColumnToFit(kFloorColumn);
    // `SelectRow` refuses row 0, so an empty list clears both the selection and the preview.
    SelectRow(files_.isEmpty() ? 0 : kFirstDataRow);
}

int CSetMbDwgDlg::AppendRow(int index)
{
    const MemberDrawingTitle title = SplitMemberDrawingTitle(TitleOf(files_[index]));
    const int row = grid_->AppendRow({QString::number(index + 1), title.mark, title.floors});
    // The index is stored as item data because the number shown in the cell starts at 1: index 4
    // is shown as 5.
    grid_->SetItemData(row, kNumberColumn, index);
    return row;
}

void CSetMbDwgDlg::SelectRow(int row)
{
    grid_->SelectRow(kAllRows, false);
    if (row >= kFirstDataRow && row < grid_->GetRowCount()) {
        grid_->SelectRow(row);
        grid_->EnsureVisible(row, kMarkColumn);
    }
    // Called directly as well, so the preview is emptied when `row` lies outside the list and no
    // row gets selected.
    ShowPreview();
}

std::optional<int> CSetMbDwgDlg::SelectedIndex() const
{
    std::vector<int> rows = grid_->GetSelectedRows();
    std::erase_if(rows, [](int row) { return row < kFirstDataRow; });
    if (rows.size() != 1)
        return std::nullopt;
    const int index = grid_->GetItemData(rows.front(), kNumberColumn).toInt();
    return index >= 0 && index < files_.size() ? std::optional(index) : std::nullopt;
}

std::optional<QString> CSetMbDwgDlg::PreviewedFile() const
{
    const std::optional<int> index = SelectedIndex();
    return index ? std::optional(files_[*index]) : std::nullopt;
}

void CSetMbDwgDlg::ShowPreview()
{
    if (previewStarted_)
        preview_->Show(GetCadLink(), PreviewedFile());
}

// --- Names ---------------------------------------------------------------------------------------------

std::optional<QString> CSetMbDwgDlg::AskTitle(const QString& proposed)
{
    // Asks until the name is usable or the user cancels. A refusal reopens the box with the
    // refused text. Needs `folder_` to be set.
    QString value = proposed;
    for (;;) {
        CSetDlg box(InputMode::TwoParts, kNameBoxTitle, value, this);
        box.separator = u'_';
        if (box.exec() != QDialog::Accepted)
            return std::nullopt;
        value = box.value.trimmed();
        switch (CheckMemberDrawingName(value)) {
        case DrawingNameCheck::NoSeparator:
        case DrawingNameCheck::BadFloors:
            // These two reopen the box without a message; `continue` goes on with the outer loop,
            // not the switch.
            continue;
        case DrawingNameCheck::NotAFileName:
            ShowWarning(this, kProgramCaption, kNotAFileName);
            continue;
        case DrawingNameCheck::Ok:
            break;
        }
        // `PathOf` is dereferenced without a test, which relies on the check above having accepted
        // the name.
        if (QFileInfo::exists(*folder_->PathOf(value))) {
            ShowWarning(this, kProgramCaption, GetMessageText(Message::DuplicateItem));
            continue;
        }
        return value;
    }
}

QString CSetMbDwgDlg::ProposedTitle(const QString& mark) const
{
    MbGirderType type;
    type.mark = mark.trimmed();
    // A mark found in the girder schedule brings its floors and its own spelling; an unknown mark
    // keeps the floors of a new type.
    if (const MbGirderType* listed = GetSchedules(building_->settings).girders.FindMark(type.mark)) {
        type.mark = listed->mark.trimmed();
        type.floors = listed->floors;
    }
    return MakeMemberDrawingTitle(type.GetFloorText(), type.mark);
}

void CSetMbDwgDlg::RenameSelected()
{
    const std::optional<int> index = SelectedIndex();
    if (!index || !folder_)
        return;
    const QString old = files_[*index];
    for (;;) {
        const std::optional<QString> title = AskTitle(TitleOf(old));
        if (!title)
            return;
        // When the file cannot be renamed the box opens again; only a cancel leaves without a
        // change.
        if (folder_->Rename(old, *title)) {
            files_[*index] = *folder_->PathOf(*title);
            const MemberDrawingTitle parts = SplitMemberDrawingTitle(*title);
            // Rows follow the order of `files_`, so index 2 is row 3. The list is not sorted again
            // after a rename, which keeps this true.
            const int row = *index + kFirstDataRow;
            grid_->PutText(row, kMarkColumn, parts.mark);
            grid_->PutText(row, kFloorColumn, parts.floors);
            ShowWarning(this, kProgramCaption, kRenamed);
            return;
        }
    }
}

// --- Deleting and finding ------------------------------------------------------------------------------

void CSetMbDwgDlg::DeleteSelected()
{
    std::vector<int> rows = grid_->GetSelectedRows();
    std::erase_if(rows, [](int row) { return row < kFirstDataRow; });
    if (rows.empty() || !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    std::vector<int> indexes;
    for (int row : rows)
        indexes.push_back(grid_->GetItemData(row, kNumberColumn).toInt());
    // Highest index first, because removing an entry shifts those behind it: taking out 1 before 3
    // would make 3 point to the next file.
    std::ranges::sort(indexes, std::greater());
    for (int index : indexes) {
        const QString path = files_[index];
        // The title drawing gets a second question. Any answer but yes skips just this file, and
        // the loop goes on with the others.
        const bool isTitle = SplitMemberDrawingTitle(TitleOf(path)).mark.compare(kTitleMark, Qt::CaseInsensitive) == 0;
        if (isTitle && ShowMessageBoxAt(this, kProgramCaption,
                                        kTitleDeletionWarning + u' ' + GetMessageText(Message::AskContinue),
                                        MessageIcon::Error, MessageButtons::YesNo) != Answer::Yes)
            continue;
        // A file that could not be deleted stays in the list.
        if (DeletePath(path))
            files_.removeAt(index);
    }
    // Renumbers the rows and their stored indexes, which no longer match after the removals.
    Reload(false);
}

void CSetMbDwgDlg::ClearAll()
{
    if (files_.isEmpty() || !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteAllData)))
        return;
    // `removeIf` deletes each file as it tests it and drops only the entries whose deletion
    // worked.
    files_.removeIf([](const QString& path) { return DeletePath(path); });
    Reload(false);
}

void CSetMbDwgDlg::FindMark()
{
    CSetDlg box(InputMode::Text, LabelText("Find"), {}, this);
    if (box.exec() != QDialog::Accepted)
        return;
    // The whole mark must match, apart from case; the first match is selected, and without one the
    // selection stays.
    for (int row = kFirstDataRow; row < grid_->GetRowCount(); ++row) {
        if (grid_->GetItemText(row, kMarkColumn).compare(box.value, Qt::CaseInsensitive) == 0) {
            SelectRow(row);
            return;
        }
    }
}

// --- The drawing ---------------------------------------------------------------------------------------

void CSetMbDwgDlg::HideHost()
{
    if (QWidget* host = window(); host && host != this)
        host->hide();
}

void CSetMbDwgDlg::ShowHost()
{
    if (QWidget* host = window(); host && host != this)
        host->show();
}

void CSetMbDwgDlg::AddDrawings()
{
    if (!building_ || !folder_)
        return;
    HideHost();
    RunInCadContext(this, [this] {
        UcCadLink& link = GetCadLink();
        // Region after region is taken until the user gives up a pick or a title; a failed write
        // does not end the loop.
        while (std::optional<PickedRegion> region = PickDrawingRegion(link)) {
            if (!AddOneDrawing(*region))
                break;
        }
        ShowHost();
    });
}

// The result tells the loop whether to go on. `region` stands for copies in the drawing, so each
// way out either writes them, which takes them out, or discards them.
bool CSetMbDwgDlg::AddOneDrawing(PickedRegion& region)
{
    UcCadLink& link = GetCadLink();
    const std::optional<QString> title = AskTitle(ProposedTitle(region.mark));
    if (!title) {
        DiscardRegion(link, region);
        return false;
    }
    if (!WriteRegionDrawing(link, region, *folder_, *title)) {
        DiscardRegion(link, region);
        ShowWarning(this, kProgramCaption, kNotCut + *title);
        return true;
    }
    files_.append(*folder_->PathOf(*title));
    SelectRow(AppendRow(static_cast<int>(files_.size()) - 1));
    return true;
}

void CSetMbDwgDlg::CutSchedule()
{
    if (!building_ || !folder_)
        return;
    HideHost();
    const ScanGallerySetup setup{.kind = MemberKind::Girder, .building = building_};
    const GalleryChoice choice = RunScanFormatGallery(window(), setup, kGirderSchedule, 0, true);
    if (choice.result != GalleryResult::Scan) {
        ShowHost();
        return;
    }
    RunInCadContext(this, [this, format = choice.format] {
        CutScheduleInCad(format);
        // The cut writes straight to the folder, so the list has to be read from it again. This
        // line and the next also run when nothing was cut.
        Reload(true);
        ShowHost();
    });
}

void CSetMbDwgDlg::CutScheduleInCad(int format)
{
    UcCadLink& link = GetCadLink();
    UcGridTable table;
    const DrawnTableSelection selection = SelectDrawnTable(link, table);
    if (!selection.read) {
        if (!selection.warning.isEmpty())
            ShowWarning(this, kProgramCaption, selection.warning);
        return;
    }
    ScheduleScanSession session(MemberKind::Girder, format, *building_);
    const ScanReport scanned = session.ScanTable(table, true);
    // A warning does not stop the cut: the girders that were scanned are still written.
    if (!scanned.warning.isEmpty())
        ShowWarning(this, kProgramCaption, scanned.warning);
    const CutReport cut = CutScheduleIntoDrawings(link, CutsOf(session), *folder_);
    if (!cut.refused.isEmpty())
        ShowWarning(this, kProgramCaption, kNotCut + cut.refused.join(u'\n'));
}

// --- Archives ------------------------------------------------------------------------------------------

void CSetMbDwgDlg::Export()
{
    if (!folder_)
        return;
    const std::optional<QString> path = BrowseSaveFile(kArchiveExtension, {}, kArchiveFilter, this);
    // Packs the files of the list, not a fresh search of the folder. A cancelled file box gives no
    // path and no warning.
    if (path && !folder_->Export(files_, *path))
        ShowWarning(this, kProgramCaption, kExportFailed);
}

void CSetMbDwgDlg::Import(bool)
{
    if (!folder_ || !building_)
        return;
    const std::optional<QString> path = BrowseOpenFile(kArchiveExtension, {}, kArchiveFilter, this);
    if (!path)
        return;
    if (!folder_->Import(*path, GetMemberDrawingImportFolder(building_->GetFolder())))
        ShowWarning(this, kProgramCaption, kImportFailed);
    // Read again after a failure too, so the list shows what the folder holds then.
    Reload(true);
}

// --- Flattening the drawing ----------------------------------------------------------------------------

void CSetMbDwgDlg::PressExtraButton(ExtraButton which)
{
    const Command* flatten = GetCommandTable().Find(kFlattenDrawingCommand);
    auto* sheet = qobject_cast<COptionMainDlg*>(window());
    if (which != ExtraButton::Second || !flatten || !sheet)
        return;
    // Headings and alias entries have no page, hence the null test.
    const auto modified = [](const OptionPageEntry& entry) { return entry.page && entry.page->IsModified(); };
    // `reject` below closes the window without applying the pages, so the command is refused while
    // one of them is modified.
    if (std::ranges::any_of(sheet->Pages(), modified)) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::SaveChangesFirst));
        return;
    }
    if (!AskYesNo(this, kProgramCaption, GetMessageText(Message::FlattenEntities)))
        return;
    // The settings window goes first; the command then has the drawing to itself, without asking again.
    SetFollowUpCommand(kFlattenDrawingCommand);
    sheet->reject();
}

void RegisterMemberDrawingsPage()
{
    RegisterSettingsPage(SettingsPageId::MemberDrawings, [](int) { return new CSetMbDwgDlg; });
}

} // namespace kestrane
