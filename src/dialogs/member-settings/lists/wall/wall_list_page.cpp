/*
 * Shows a copy of a building's wall list in a grid and keeps it in step with the host window. Load
 * fills list_ and, the first time, builds the page; Refill turns the list into rows; Store writes
 * the list and the two column settings back to the building. Each row stores its type's address
 * and its entry's index, through which RowAt leads from a selection back to the data. A scanFormat
 * above 0 means the scan wizard is the host, which changes the visible buttons and columns as well
 * as the editing rights.
 */
#include "dialogs/member-settings/lists/wall/wall_list_page.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "dialogs/member-settings/lists/member_list_import.h"
#include "dialogs/member-settings/page_commands.h"
#include "dialogs/member-settings/settings_section_page.h"
#include "model/building_object.h"
#include "platform/program_language.h"
#include "schedule/member_schedules.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/message_boxes.h"

#include <QCheckBox>
#include <QPushButton>

namespace kestrane {

namespace {

constexpr int kFirstDataRow = 1;
/// An access level above this makes the page read-only whatever its host says.
constexpr int kReadOnlyAccess = 100;
// These numbers must match the order in which BuildPage adds the columns.
constexpr int kNumberColumn = 0;
constexpr int kMarkColumn = 1;
constexpr int kKindColumn = 2;
constexpr int kFloorColumn = 3;
constexpr int kThicknessColumn = 4;
constexpr int kVerticalColumn = 5;
constexpr int kHorizontalColumn = 6;
constexpr int kUBarColumn = 7;
constexpr int kShearColumn = 8;
// Columns up to this one describe the type, not an entry, and are merged over the rows of a type.
constexpr int kMergedColumns = kKindColumn;
const QColor kFloorErrorBack(0xC8, 0xC8, 0xC8);
const QString kFloorErrorText = u"층오류"_s;
const QString kAllFloorsText = u"All"_s;
const QString kFloorErrorMessage = u"층정보에 오류가 있습니다. PIT층은 독립된 1개 층으로 입력해야 합니다."_s;
const QString kSingleTypeButton = u"싱글타입 갱신"_s;

/// The widths of the kind, thickness and bar columns, by which of the two further columns show.
struct ColumnWidths {
    int kind;
    int thickness;
    int bars;
};

// The more of the two optional columns show, the narrower the bar columns get: 130 with neither,
// 110 with UBAR alone, 95 with shear alone and 85 with both.
ColumnWidths WidthsFor(bool uBar, bool shear)
{
    if (!uBar && !shear)
        return {65, 55, 130};
    const int bars = uBar && shear ? 85 : uBar ? 110 : 95;
    return {45, 47, bars};
}

QString WallKindText(const MbWallType& type)
{
    return type.layerKind == kSingleLayerWall ? u"싱글"_s : u"일반"_s;
}

} // namespace

// Only creates the controls. Layout and connections wait for BuildPage at the first Load, because
// they depend on scanFormat, which the host can set only after construction.
WallListPage::WallListPage(QWidget* parent)
    : OptionPage(parent), grid_(Make<KtGridCtrl>("wallGrid")),
      add_(MakeButton("addButton", LabelText("Add"))),
      modify_(MakeButton("modifyButton", LabelText("Modify"))),
      delete_(MakeButton("deleteButton", LabelText("Delete"))),
      clear_(MakeButton("clearButton", LabelText("Clear"))),
      copyFrom_(MakeButton("copyFromButton", LabelText("Copy From .."))),
      find_(MakeButton("findButton", LabelText("&Find"))), rename_(MakeButton("renameButton", u"부호변경"_s)),
      floorOrder_(MakeButton("floorOrderButton", u"층 순서 <->"_s)),
      floorRanges_(MakeButton("floorRangesButton", u"층 통합 <->"_s)),
      excelIn_(MakeButton("excelInButton", LabelText("Import from\nExcel file"))),
      excelOut_(MakeButton("excelOutButton", LabelText("Excel out"))),
      scan_(MakeButton("scanButton", u"일람표 스캔"_s)),
      output_(MakeButton("outputButton", u"일람표 작도"_s)),
      marksAtCad_(MakeButton("marksAtCadButton", u"부호설정\nAt CAD"_s)),
      uBarCheck_(MakeCheck("uBarColumnCheck", LabelText("UBAR Flag"))),
      shearCheck_(MakeCheck("shearColumnCheck", u"전단보강"_s))
{
}

WallListPage::~WallListPage() = default;

// The host's side.

void WallListPage::Load(const std::any& data, qint64 extra)
{
    BuildingObject* building = BuildingOf(data);
    if (!building)
        return;
    // `extra` carries the address of a single wall type to append, or 0 to take over the
    // building's whole list.
    const auto* typeToAdd = reinterpret_cast<const MbWallType*>(extra);
    if (typeToAdd)
        list_.AddCopy(*typeToAdd);
    else
        list_.AssignFrom(GetSchedules(building->settings).walls);
    // The first Load binds the page to its building and reads the column settings. A later one,
    // while still bound, counts as an edit: it changes the list but keeps source_ and the columns.
    if (source_) {
        MarkModified();
    } else {
        source_ = building;
        uBarColumn_ = building->settings.Get(WallOption::WallScheduleShowUBar) != 0;
        shearColumn_ = building->settings.Get(WallOption::WallScheduleShowSAdd) != 0;
        detailedInput_ = shearColumn_;
    }
    rangesPresent_ = list_.HasMultiFloorWallEntry();
    // BuildPage ends in a Refill of its own, so either branch leaves the grid showing the new
    // list.
    if (built_)
        Refill(false);
    else
        BuildPage();
}

void WallListPage::Shown(int)
{
    emit ButtonsRequested(true, modified_);
    emit ExtraButtonRequested(ExtraButton::First, false, false);
    // The settings window takes a caption for the button directly; another host gets only the
    // signal, which carries no text.
    if (auto* sheet = qobject_cast<COptionMainDlg*>(window()))
        sheet->SetExtraButton(ExtraButton::Second, true, true, kSingleTypeButton);
    else
        emit ExtraButtonRequested(ExtraButton::Second, true, true);
}

bool WallListPage::Store()
{
    // Before a Load or after Release there is no building to write to, which counts as success.
    if (!source_)
        return true;
    GetSchedules(source_->settings).walls.AssignFrom(list_);
    // The floor check only warns: the list is already written and Store still returns true. A page
    // that isn't on screen stays silent.
    if (!CheckFloors() && isVisible())
        ShowFloorError();
    modified_ = false;
    source_->settings.Set(WallOption::WallScheduleShowUBar, uBarColumn_ ? 1 : 0);
    source_->settings.Set(WallOption::WallScheduleShowSAdd, shearColumn_ ? 1 : 0);
    return true;
}

void WallListPage::Release()
{
    // The list and grid remain, but commands that need the building now return early, and the next
    // Load binds afresh.
    source_ = nullptr;
}

void WallListPage::Export()
{
    if (source_)
        ExportBuildingSettings(*source_, SettingsFileKind::MemberLists, this);
}

void WallListPage::Import(bool more)
{
    if (!source_)
        return;
    const bool loaded = ImportMemberLists(this, *source_, more, [this](BuildingObject& from) {
        // Only takes the list over; the grid is rebuilt further down, once the import has reported
        // success.
        list_.AssignFrom(GetSchedules(from.settings).walls);
        rangesPresent_ = list_.HasMultiFloorWallEntry();
    });
    if (!loaded)
        return;
    Refill(true);
    MarkModified();
}

void WallListPage::PressExtraButton(ExtraButton which)
{
    // The second button works under every host, the first only when the wizard reads walls from a
    // workbook.
    if (which == ExtraButton::Second)
        UpdateSingleTypes();
    else if (scanFormat == kExcelScanFormat)
        ImportExcel();
}

void WallListPage::RefillAndMarkModified()
{
    Refill(false);
    MarkModified();
}

void WallListPage::SelectExternally(int index)
{
    // A negative index ends the host's selection, after which row changes no longer emit
    // TypeSelected.
    if (index < 0) {
        externalSelection_ = false;
        return;
    }
    if (index >= list_.GetCount())
        return;
    const int row = FirstRowOf(&list_[index]);
    // A type without entries has no grid row, so FirstRowOf gives -1 and the grid is left alone.
    if (row >= kFirstDataRow) {
        grid_->EnsureVisible(row, kMarkColumn);
        grid_->SelectRow(row);
    }
    modified_ = false;
    // From here on the SelectionChanged handler reports newly selected rows to the wizard.
    externalSelection_ = true;
}

// Building the page.

void WallListPage::BuildPage()
{
    // Set before the Refill below, which does nothing while the page isn't built.
    built_ = true;
    grid_->CreateGrid({});
    // UBAR and shear start at width 0; ApplyColumnWidths then sets the final widths from the two
    // column flags.
    for (const auto& [heading, width] : std::initializer_list<std::pair<QString, int>>{
             {u"No"_s, 30}, {u"부호"_s, 70}, {u"타입"_s, 65}, {u"층"_s, 65}, {u"벽두께"_s, 55},
             {u"수직근"_s, 130}, {u"수평근"_s, 130}, {u"UBAR"_s, 0}, {u"전단보강"_s, 0}})
        grid_->AddColumn(heading, width);
    grid_->ShowGridScrollBar(Qt::Horizontal, false);
    grid_->ShowGridScrollBar(Qt::Vertical, true);
    grid_->setMinimumWidth(560);

    const bool scanHost = scanFormat > 0;
    // The wizard shows neither optional column and hides their check boxes, whatever the
    // building's settings said at Load.
    if (scanHost)
        uBarColumn_ = shearColumn_ = false;
    uBarCheck_->setVisible(!scanHost);
    shearCheck_->setVisible(!scanHost);
    uBarCheck_->setChecked(uBarColumn_);
    shearCheck_->setChecked(shearColumn_);
    setLayout(Row({Grow(grid_),
                   Column({add_, modify_, delete_, clear_, find_, rename_, floorOrder_, floorRanges_, copyFrom_,
                           marksAtCad_, uBarCheck_, shearCheck_, Stretch(), scan_, output_, excelIn_, excelOut_})}));
    scan_->setVisible(!scanHost);
    output_->setVisible(!scanHost);
    marksAtCad_->setVisible(scanFormat == kMarksAtCadFormat);
    ApplyColumnWidths();
    ConnectCommands();
    // UpdateButtons doesn't touch these three buttons, so the state set here lasts. Under the
    // wizard the Excel import stays enabled; in a read-only settings window it is disabled too.
    if (scanHost || !IsEditable()) {
        copyFrom_->setEnabled(false);
        scan_->setEnabled(false);
        if (!scanHost)
            excelIn_->setEnabled(false);
    }
    Refill(false);
    // Checked after the grid is filled, so that the page's rows are in place when the message
    // appears.
    if (!CheckFloors())
        ShowFloorError();
}

void WallListPage::ConnectCommands()
{
    const std::initializer_list<std::pair<QPushButton*, void (WallListPage::*)()>> commands = {
        {add_, &WallListPage::AddEntry},           {modify_, &WallListPage::ModifySelected},
        {delete_, &WallListPage::DeleteSelected},  {clear_, &WallListPage::ClearAll},
        {copyFrom_, &WallListPage::CopyFromBuilding}, {find_, &WallListPage::FindMark},
        {rename_, &WallListPage::RenameType},      {floorOrder_, &WallListPage::ReverseFloorOrder},
        {floorRanges_, &WallListPage::ToggleFloorRanges}, {scan_, &WallListPage::ScanSchedule},
        {output_, &WallListPage::OutputSchedule},  {marksAtCad_, &WallListPage::SetMarksAtCad}};
    for (const auto& [button, command] : commands)
        connect(button, &QPushButton::clicked, this, command);
    connect(excelIn_, &QPushButton::clicked, this, [this] { ImportExcel(); });
    connect(excelOut_, &QPushButton::clicked, this, [this] { ExportExcel(); });
    for (QCheckBox* check : {uBarCheck_, shearCheck_})
        connect(check, &QCheckBox::clicked, this, [this] {
            if (scanFormat > 0)
                return;
            uBarColumn_ = uBarCheck_->isChecked();
            shearColumn_ = shearCheck_->isChecked();
            // Showing the shear column switches the rebar dialog to detailed input; hiding it
            // again does not switch back.
            if (shearColumn_)
                detailedInput_ = true;
            // Both check boxes share this handler, so the sender is compared to show the notice
            // only when UBAR itself has just been ticked.
            if (sender() == uBarCheck_ && uBarColumn_)
                ShowWarning(this, kProgramCaption, u"수평근  배근시 UBAR 적용 여부를 자동 결정합니다."_s);
            ApplyColumnWidths();
        });
    connect(grid_, &GridView::CellDoubleClicked, this, [this](int row, int col) {
        // Double clicks on the heading row would otherwise run a command on the current selection.
        if (row < kFirstDataRow)
            return;
        if (col == kMarkColumn)
            RenameType();
        else if (col == kKindColumn)
            ChangeTypeKind();
        else
            ModifySelected();
    });
    connect(grid_, &GridView::DeletePressed, this, [this](int, int) { DeleteSelected(); });
    connect(grid_, &GridView::SelectionChanged, this, [this](int, int) {
        UpdateButtons();
        const std::vector<int> rows = SelectedRows();
        // The number column holds the type's list position plus 1, so a row numbered 3 reports
        // index 2.
        if (scanFormat > 0 && externalSelection_ && !rows.empty())
            emit TypeSelected(grid_->GetItemText(rows.front(), kNumberColumn).toInt() - 1);
    });
}

void WallListPage::ApplyColumnWidths()
{
    const ColumnWidths widths = WidthsFor(uBarColumn_, shearColumn_);
    grid_->SetColumnWidth(kKindColumn, widths.kind);
    grid_->SetColumnWidth(kThicknessColumn, widths.thickness);
    grid_->SetColumnWidth(kVerticalColumn, widths.bars);
    grid_->SetColumnWidth(kHorizontalColumn, widths.bars);
    // Hidden columns stay in the grid at width 0, which keeps the column numbers fixed.
    grid_->SetColumnWidth(kUBarColumn, uBarColumn_ ? 45 : 0);
    grid_->SetColumnWidth(kShearColumn, shearColumn_ ? 85 : 0);
    // With UBAR shown and shear hidden, the last column has width 0, so the UBAR column is
    // stretched in its place.
    grid_->StretchColumnToFit(uBarColumn_ && !shearColumn_ ? kUBarColumn : kLast);
}

// The grid.

void WallListPage::Refill(bool sorted)
{
    // The list can change before the page exists; BuildPage fills the grid later.
    if (!built_)
        return;
    grid_->DeleteNonFixedRows();
    for (int i = 0; i < list_.GetCount(); ++i) {
        // Sorting must come before the rows are made, because each row stores its entry's index in
        // the type.
        if (sorted)
            list_[i].SortEntriesByFloorNames();
        FillTypeRows(list_[i], i + 1);
    }
    ApplyColumnWidths();
    // The first row is only a default; commands that want another one selected call SelectRow
    // after Refill.
    if (grid_->GetRowCount() > kFirstDataRow)
        SelectRow(kFirstDataRow);
    // Needed for an empty list, where no row is selected and SelectRow doesn't update the buttons.
    UpdateButtons();
}

// `type` must be the element inside list_, not a copy, since its address is kept in the grid after
// the call.
void WallListPage::FillTypeRows(MbWallType& type, int number)
{
    const int count = type.rebars.GetCount();
    const int first = grid_->GetRowCount();
    for (int n = 0; n < count; ++n) {
        // Reversed, three entries are shown in the order 2, 1, 0, while the stored index remains
        // the one in the list.
        const int index = floorsReversed ? count - 1 - n : n;
        const int row = grid_->InsertRow();
        grid_->PutText(row, kNumberColumn, QString::number(number));
        grid_->PutText(row, kMarkColumn, type.mark);
        grid_->PutText(row, kKindColumn, WallKindText(type));
        grid_->SetItemData(row, kKindColumn, QVariant::fromValue(reinterpret_cast<quintptr>(&type)));
        grid_->SetItemData(row, kFloorColumn, index);
        FillEntryRow(row, type, type.rebars[index]);
    }
    // A type with three entries starting at row 4 is merged over rows 4 to 6; a single entry needs
    // no merging.
    if (count > 1)
        for (int col = kNumberColumn; col <= kMergedColumns; ++col)
            grid_->MergeCellRange(first, col, first + count - 1, col);
}

// Writes texts and colours but not the stored pointer and index, so BatchChange can call it again
// on an existing row. Those must already have been set by FillTypeRows.
void WallListPage::FillEntryRow(int row, const MbWallType& type, const MbWallRebar& entry)
{
    QString floors = entry.FormatFloorText();
    if (source_)
        floors = source_->FormatFloorListText(floors, false);
    // Under the scan wizard an entry whose floors read "All" is shown as a floor error on a grey
    // row; in the settings window the same text is normal.
    const bool floorError = scanFormat > 0 && floors == kAllFloorsText;
    grid_->PutText(row, kMarkColumn, type.mark);
    grid_->PutText(row, kFloorColumn, floorError ? kFloorErrorText : floors);
    if (floorError)
        grid_->SetRowColors(row, kFloorErrorBack);
    grid_->PutText(row, kThicknessColumn, QString::number(entry.thickness));
    grid_->PutText(row, kVerticalColumn, entry.FormatVertText(WallFace::Both, false));
    grid_->PutText(row, kHorizontalColumn, entry.FormatHorzText(WallFace::Both, false));
    grid_->PutText(row, kUBarColumn, entry.uBar != 0 ? u"Yes"_s : u"No"_s);
    // The cell stays blank unless the entry's shear ratio is above 0.
    grid_->PutText(row, kShearColumn, entry.GetShearVRatio() > 0 ? entry.FormatShearText() : QString());
}

WallRow WallListPage::RowAt(int row) const
{
    // The heading and rows out of range give a null type, which SelectedRows relies on to drop
    // them.
    if (row < kFirstDataRow || row >= grid_->GetRowCount())
        return {};
    auto* type = reinterpret_cast<MbWallType*>(grid_->GetItemData(row, kKindColumn).value<quintptr>());
    return {type, grid_->GetItemData(row, kFloorColumn).toInt()};
}

std::vector<int> WallListPage::SelectedRows() const
{
    std::vector<int> rows = grid_->GetSelectedRows();
    // Rows without a type are removed here, so callers may use RowAt(row).type for the returned
    // rows without a null check.
    std::erase_if(rows, [this](int row) { return !RowAt(row).type; });
    std::ranges::sort(rows);
    return rows;
}

// A negative `entry` matches the type's first row in display order, whichever entry that is. The
// -1 for no match can go straight to SelectRow, which ignores it.
int WallListPage::FirstRowOf(const MbWallType* type, int entry) const
{
    for (int row = kFirstDataRow; row < grid_->GetRowCount(); ++row) {
        const WallRow at = RowAt(row);
        if (at.type == type && (entry < 0 || at.entry == entry))
            return row;
    }
    return -1;
}

void WallListPage::SelectRow(int row)
{
    if (row < kFirstDataRow)
        return;
    grid_->SelectRow(row);
    grid_->EnsureVisible(row, kMarkColumn);
    UpdateButtons();
}

// State.

bool WallListPage::IsEditable() const
{
    // The order of the tests matters: the wizard may edit regardless of access level. Otherwise a
    // level above 100 forbids editing and 1 to 100 allows it, so 100 itself is still editable.
    if (scanFormat > 0)
        return true;
    if (accessLevel_ > kReadOnlyAccess)
        return false;
    if (accessLevel_ > 0)
        return true;
    const auto* sheet = qobject_cast<const COptionMainDlg*>(window());
    // With no level set, the settings window decides; a page outside such a window can be edited.
    return !sheet || sheet->editable;
}

// Has to run after changes to the selection or the row count, as the states are worked out from
// the grid at that moment.
void WallListPage::UpdateButtons()
{
    const bool editable = IsEditable();
    const auto selected = SelectedRows().size();
    const bool hasRows = grid_->GetRowCount() > kFirstDataRow;
    const bool scanHost = scanFormat > 0;
    add_->setEnabled(editable);
    delete_->setEnabled(editable && selected >= 1);
    modify_->setEnabled(editable && selected >= 1);
    clear_->setEnabled(editable && hasRows);
    floorOrder_->setEnabled(editable && hasRows);
    // Joining and splitting floors belongs to the scan wizard; ToggleFloorRanges returns early
    // elsewhere.
    floorRanges_->setEnabled(editable && hasRows && scanHost);
    // Renaming needs exactly one row, the same condition RenameType tests.
    rename_->setEnabled(editable && selected == 1);
}

// Commands call this after changing list_; the flag must be set before TellHost, which passes it
// on.
void WallListPage::MarkModified()
{
    modified_ = true;
    TellHost();
}

void WallListPage::TellHost()
{
    emit ButtonsRequested(true, modified_);
}

bool WallListPage::CheckFloors() const
{
    return list_.AllWallRangesPlain();
}

void WallListPage::ShowFloorError()
{
    ShowMessageBoxAt(this, kProgramCaption, kFloorErrorMessage, MessageIcon::Error);
}

} // namespace kestrane
