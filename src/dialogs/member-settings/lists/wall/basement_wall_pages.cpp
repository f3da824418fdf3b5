/*
 * Keeps the grids and the edit panels of the basement wall pages in step with the wall type they
 * edit in place. Each row of a bar or zone grid carries the index of its record, and the base
 * class turns selected rows into records. A selection goes through Report, which emits
 * SelectionReported; ShowPanel then puts the values that the selected records share into the
 * fields. The other way, ApplyPanel writes the fields into every selected record, refills their
 * rows and reports again. filling_ marks the times when code, and not the user, is changing the
 * controls.
 */
#include "dialogs/member-settings/lists/wall/basement_wall_pages.h"
#include "dialogs/member-settings/lists/wall/basement_wall_picks.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/host_requests.h"
#include "cadlink/text_picks.h"
#include "core/app_core.h"
#include "dialogs/member-settings/lists/wall/wall_rebar_dialog.h"
#include "model/building_object.h"
#include "platform/program_language.h"
#include "platform/strings.h"
#include "rebar/bar_table.h"
#include "widgets/application_services.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

namespace kestrane {

namespace {

// Row 0 holds the headings, so a row number below this is never a record or a floor.
constexpr int kFirstRow = 1;
// The column whose item data holds the index of the record.
constexpr int kRecordColumn = 0;
// Floor rows keep their floor number in this column's item data and put nothing in the record
// column, so they do not count as records.
constexpr int kFloorColumn = 1;
constexpr int kDeleteSelectedMessage = 0;
constexpr int kDeleteAllMessage = 5;
/// A new record's diameter when the list has none to copy.
constexpr int kNoDiameter = -1;
constexpr int kFirstShearDiameter = 13;
constexpr int kFirstShearSpacing = 500;
// Taken as the outer horizontal bar when the top floor has no entry or its entry names no
// diameter.
constexpr int kPlainHorizontalDiameter = 10;
constexpr int kDrawnBarDiameter = 10;

QString HeightText(int height)
{
    // A negative height means not set and shows as blank, while 0 is a real height and shows as
    // "0".
    return height < 0 ? QString() : QString::number(height);
}

// Whole millimetres; an empty field leaves what the selected records hold.
constexpr NumberRule kDiameterRule = MayBeEmpty(Whole(number_rules::kAboveZero));
constexpr NumberRule kSpacingRule = MayBeEmpty(Whole(number_rules::kSpacing));
constexpr NumberRule kStartRule = MayBeEmpty(Whole(number_rules::kNotNegative));
constexpr NumberRule kEndRule = MayBeEmpty(Whole(number_rules::kLength));
/// A vertical bar that starts below 1 starts at the floor, as a dowel.
constexpr NumberRule kVerticalStartRule = MayBeEmpty(Whole(number_rules::kLevel));

/// The number of a field as its rule takes it; nothing for an empty text or one that is refused on OK.
std::optional<int> NumberIn(const QWidget* field)
{
    return ReadWholeField(field);
}

/// The value that every selected record shares, else none.
template <class Records, class Field>
std::optional<int> Shared(const Records& records, const std::vector<int>& selected, Field field)
{
    // With nothing selected there is no shared value, so the panel fields go blank.
    if (selected.empty())
        return std::nullopt;
    const int first = records[selected.front()].*field;
    // Diameters of 13, 13 and 16 give none, and 13 and 13 give 13. ApplyPanel takes the blank
    // field that results as "leave each record as it is".
    for (const int index : selected)
        if (records[index].*field != first)
            return std::nullopt;
    return first;
}

void ShowIn(QLineEdit* edit, std::optional<int> value, bool unsetEmpty = true)
{
    // With unsetEmpty a negative value counts as not set and is shown blank, like a value that the
    // records do not share.
    edit->setText(!value || (unsetEmpty && *value < 0) ? QString() : QString::number(*value));
}

void ShowIn(QComboBox* combo, std::optional<int> value)
{
    // A value missing from the list, such as a spacing of 110 in a list with steps of 25, selects
    // no entry. An editable list shows it as typed text instead; a fixed list shows nothing.
    const int index = value ? combo->findText(QString::number(*value)) : -1;
    combo->setCurrentIndex(index);
    if (index < 0 && combo->isEditable())
        combo->setEditText(value && *value > 0 ? QString::number(*value) : QString());
}

QComboBox* MakeDiameterList(const char* name)
{
    return MakeNumberList(name, GetBarTable().GetDiameters());
}

QPushButton* PageButton(const char* name, const QString& text)
{
    return MakeButton(name, text);
}

} // namespace

// The common part.

BasementWallPage::BasementWallPage(MbWallType& type, const BuildingObject* building, bool editable, QWidget* parent)
    : QWidget(parent), type_(type), building_(building), editable_(editable), grid_(Make<KtGridCtrl>("zoneGrid"))
{
    grid_->ShowGridScrollBar(Qt::Horizontal, false);
    grid_->ShowGridScrollBar(Qt::Vertical, true);
    // Inserting and deleting rows can move the selection. These signals are ignored while a page
    // fills its grid, and Refill reports once when the rows are complete.
    connect(grid_, &GridView::SelectionChanged, this, [this](int, int) {
        if (!filling_)
            Report();
    });
}

// Gives -1 for the heading row, a row outside the grid and a row without a record index.
int BasementWallPage::RecordOf(int row) const
{
    if (row < kFirstRow || row >= grid_->GetRowCount())
        return -1;
    const QVariant data = grid_->GetItemData(row, kRecordColumn);
    return data.isValid() ? data.toInt() : -1;
}

// The records come in the order in which the grid lists its selected rows; a caller that needs
// another order sorts them itself.
std::vector<int> BasementWallPage::SelectedRecords() const
{
    std::vector<int> records;
    for (const int row : grid_->GetSelectedRows())
        if (const int record = RecordOf(row); record >= 0)
            records.push_back(record);
    return records;
}

void BasementWallPage::SelectAndReport(int row)
{
    // A row outside the grid selects nothing, but the report still goes out. An empty list thus
    // clears the panel and updates the buttons.
    if (row >= kFirstRow && row < grid_->GetRowCount()) {
        grid_->SelectRow(row);
        grid_->EnsureVisible(row, kRecordColumn);
    }
    Report();
}

void BasementWallPage::Report()
{
    const bool selected = !SelectedRecords().empty();
    // A pick button needs a dialog standing in the drawing, an editable page and a selected
    // record, all three.
    for (QPushButton* pick : picks_)
        pick->setEnabled(cadPicks_ && editable_ && selected);
    // The panel of the page and the preview of the dialog both listen to this, so every report
    // also shows the records anew.
    emit SelectionReported();
}

// Finds the row by its stored index and reports even when no row holds the record.
void BasementWallPage::RefreshRecord(int record)
{
    for (int row = kFirstRow; row < grid_->GetRowCount(); ++row)
        if (RecordOf(row) == record)
            FillRecordRow(row, record);
    Report();
}

// The record must already stand at the end of the list, because the new row takes the index
// RecordCount() - 1.
void BasementWallPage::AppendRecordRow()
{
    const int row = grid_->InsertRow();
    FillRecordRow(row, RecordCount() - 1);
    SelectAndReport(row);
    emit Changed();
}

void BasementWallPage::DeleteSelected()
{
    std::vector<int> records = SelectedRecords();
    if (records.empty() || !AskToDelete(false))
        return;
    // Removal runs from the highest index down, since each removal shifts the records behind it.
    // Taking out 1 before 3 would leave the old record 3 at index 2.
    std::ranges::sort(records, std::greater<>());
    for (const int index : records)
        RemoveRecord(index);
    // The indexes stored in the remaining rows are out of date after a removal, so the whole grid
    // is built again.
    Refill();
    emit Changed();
}

void BasementWallPage::ClearAll()
{
    if (RecordCount() == 0 || !AskToDelete(true))
        return;
    // Also from the end, so that the indexes still to come stay valid.
    for (int index = RecordCount() - 1; index >= 0; --index)
        RemoveRecord(index);
    Refill();
    emit Changed();
}

void BasementWallPage::SetCadPicks(bool allowed)
{
    cadPicks_ = allowed;
    // Reporting again is what applies the new setting to the pick buttons.
    Report();
}

// Wraps the common part of each pick: one record, the window hidden while the user points in the
// drawing, then row and preview refreshed. The function passed in writes into the record and
// returns whether anything was picked; false leaves the page unchanged.
QPushButton* BasementWallPage::MakePickButton(const char* name, const QString& text,
                                              std::function<bool(UcCadLink&, int)> pick)
{
    QPushButton* button = MakeButton(name, text);
    button->setEnabled(false);
    picks_.push_back(button);
    connect(button, &QPushButton::clicked, this, [this, pick = std::move(pick)] {
        // The record is settled at the click and handed on by index. With none or several
        // selected, or without a core, the click does nothing.
        const std::vector<int> records = SelectedRecords();
        if (records.size() != 1 || !theCore)
            return;
        // The window may be gone by the time the pick ends, so it is hidden and shown through a
        // guarded pointer.
        QPointer<QWidget> host = window();
        RunInCadContext(this, [this, host, pick, record = records.front()] {
            if (host)
                host->hide();
            const bool picked = pick(theCore->GetLink(), record);
            if (host)
                host->show();
            if (picked) {
                RefreshRecord(record);
                emit Changed();
            }
        });
    });
    return button;
}

bool BasementWallPage::AskToDelete(bool all)
{
    return AskYesNo(this, kProgramCaption, GetMessageText(all ? kDeleteAllMessage : kDeleteSelectedMessage));
}

// "층별정보"

CSetMbZWallSub1Dlg::CSetMbZWallSub1Dlg(MbWallType& type, const BuildingObject* building, bool editable,
                                     QWidget* parent)
    : BasementWallPage(type, building, editable, parent)
{
    grid_->CreateGrid({{u"층"_s, 34}, {u"두께"_s, 40}, {u"배근정보"_s, 200}});
    grid_->SetListMode(true, true);
    setLayout(Column({Grow(grid_)}));
    connect(grid_, &GridView::CellDoubleClicked, this, [this](int row, int) { EditRow(row); });
}

void CSetMbZWallSub1Dlg::Refill()
{
    filling_ = true;
    grid_->DeleteNonFixedRows();
    UcArrayTemplate<int> floors = type_.CollectFloors(false);
    // Turns the collected order of floors round for the rows. Floors numbered 0 and up are passed
    // over, as are floors without an entry.
    floors.Reverse();
    for (const int floor : floors) {
        if (floor >= 0)
            continue;
        if (const MbWallRebar* entry = type_.FindRebarForFloor(floor, true)) {
            const int row = grid_->InsertRow();
            // Double height, because the last column holds two lines, V above H.
            grid_->SetRowHeight(row, 2 * grid_->GetDefaultRowHeight());
            grid_->SetItemData(row, kFloorColumn, floor);
            FillRow(row, floor, *entry);
        }
    }
    filling_ = false;
    // Selects the last row. When no floor was listed, the row number falls on the heading and only
    // the report goes out.
    SelectAndReport(grid_->GetRowCount() - 1);
}

void CSetMbZWallSub1Dlg::FillRow(int row, int floor, const MbWallRebar& entry)
{
    // Without a building there are no floor names, so the bare number is shown.
    grid_->PutText(row, 0, building_ ? building_->GetFloorName(floor, true) : QString::number(floor));
    grid_->PutText(row, 1, entry.thickness > 0 ? QString::number(entry.thickness) : QString());
    grid_->PutText(row, 2, u"V : %1\nH : %2"_s.arg(entry.FormatVertText(WallFace::Both, false),
                                                   entry.FormatHorzText(WallFace::Both, false)));
}

void CSetMbZWallSub1Dlg::EditRow(int row)
{
    if (!editable_ || row < kFirstRow || row >= grid_->GetRowCount())
        return;
    // The row stores the floor and not the entry, so the entry is looked up again for each edit.
    const int floor = grid_->GetItemData(row, kFloorColumn).toInt();
    MbWallRebar* entry = type_.FindRebarForFloor(floor, true);
    if (!entry)
        return;
    WallRebarDialog dialog(WallEntryMode::OneOfSeveral, type_.mark, entry, nullptr, building_, this);
    dialog.restricted = true;
    dialog.basementOuterWall = true;
    if (dialog.exec() != QDialog::Accepted)
        return;
    *entry = dialog.GetEntry();
    // Floors that share the entry show it too.
    for (int other = kFirstRow; other < grid_->GetRowCount(); ++other) {
        const int otherFloor = grid_->GetItemData(other, kFloorColumn).toInt();
        // Comparing pointers finds the floors served by the same entry: if one entry covers -3 to
        // -1, editing the row of -2 refills all three rows.
        if (type_.FindRebarForFloor(otherFloor, true) == entry)
            FillRow(other, otherFloor, *entry);
    }
    Report();
    emit Changed();
}

// "수직보강" and "수평보강"

BasementAddBarPage::BasementAddBarPage(MbWallType& type, bool vertical, const BuildingObject* building,
                                       bool editable, QWidget* parent)
    : BasementWallPage(type, building, editable, parent),
      vertical_(vertical),
      diameter_(vertical ? MakeDiameterList("diameterList") : Editable(MakeDiameterList("diameterList"))),
      start_(MakeEdit("startEdit")),
      end_(MakeEdit("endEdit")),
      centre_(MakeEdit("centreEdit")),
      length_(MakeEdit("lengthEdit")),
      dowel_(MakeCheck("dowelCheck", u"기초 Dowel"_s)),
      add_(PageButton("addButton", LabelText("Add"))),
      delete_(PageButton("deleteButton", LabelText("Delete"))),
      clear_(PageButton("clearButton", LabelText("Clear")))
{
    grid_->CreateGrid({{u"No"_s, 33}, {vertical ? u"철근"_s : u"배근정보"_s, 70}, {u"시점"_s, 69}, {u"끝점"_s, 69}});
    // Only the diameter of the picked text is used; these records take no spacing from it.
    QPushButton* pickBar = MakePickButton("pickBarButton", u"철근 선택"_s, [this](UcCadLink& link, int record) {
        const std::optional<BarSpec> spec = PickBarSpacingText(link, GetMessageText(Message::SelectBarInfoText));
        if (spec)
            Bars()[record].diameter = spec->first.diameter;
        return spec.has_value();
    });
    QPushButton* pickHeights = MakePickButton("pickHeightsButton", u"높이 선택"_s, [this](UcCadLink& link, int record) {
        const std::optional<PickedLevels> levels = PickWallLevels(link, 2);
        // The two points may be picked in either order: 3200 and then 500 still gives a bar from
        // 500 to 3200.
        if (levels)
            std::tie(Bars()[record].fromHeight, Bars()[record].toHeight) = std::minmax(levels->heights[0], levels->heights[1]);
        return levels.has_value();
    });
    QPushButton* pickCentre = MakePickButton("pickCentreButton", u"중심 선택"_s, [this](UcCadLink& link, int record) {
        const std::optional<PickedLevels> levels = PickWallLevels(link, 1);
        if (levels) {
            MbWallAddBar& bar = Bars()[record];
            // Moves the bar and keeps its length, counting an unset start as 0. A bar from 1000 to
            // 4000 with a picked centre of 3000 has a length of 3000 and goes to 1500 and 4500.
            const int length = bar.toHeight - std::max(bar.fromHeight, 0);
            bar.fromHeight = levels->heights[0] - length / 2;
            bar.toHeight = levels->heights[0] + length / 2;
        }
        return levels.has_value();
    });
    // Centre and length are worked out by ShowPanel from the two heights, so they cannot be typed.
    centre_->setReadOnly(true);
    length_->setReadOnly(true);
    MarkNumberField(diameter_, kDiameterRule);
    MarkNumberField(start_, vertical ? kVerticalStartRule : kStartRule);
    MarkNumberField(end_, kEndRule);
    // The third state stands for selected bars that differ, and ApplyPanel then leaves the dowel
    // of each as it is.
    dowel_->setTristate(true);
    dowel_->setVisible(vertical);
    setLayout(Column({Grow(grid_),
                      Row({Form({{vertical ? u"철근규격 :"_s : u"배근정보 :"_s, diameter_},
                                 {u"시점높이 :"_s, start_},
                                 {u"끝점높이 :"_s, end_},
                                 {u"중심높이 :"_s, centre_},
                                 {vertical ? u"철근길이 :"_s : u"구간길이 :"_s, length_}}),
                           Column({dowel_, pickBar, pickHeights, pickCentre, Stretch()}),
                           Column({add_, delete_, clear_, Stretch()})})}));
    connect(add_, &QPushButton::clicked, this, &BasementAddBarPage::AddRecord);
    connect(delete_, &QPushButton::clicked, this, &BasementWallPage::DeleteSelected);
    connect(clear_, &QPushButton::clicked, this, &BasementWallPage::ClearAll);
    // Any report fills the panel again, whether it comes from a click in the grid, a pick or
    // ApplyPanel itself.
    connect(this, &BasementWallPage::SelectionReported, this, &BasementAddBarPage::ShowPanel);
    connect(diameter_, &QComboBox::activated, this, [this] {
        ApplyPanel();
        emit Changed();
    });
    connect(dowel_, &QCheckBox::clicked, this, [this] {
        ApplyPanel();
        emit Changed();
    });
    for (QLineEdit* edit : {start_, end_})
        connect(edit, &QLineEdit::editingFinished, this, &BasementAddBarPage::OnHeightsEdited);
}

// The one point where the vertical and the horizontal page part ways over data; the rest of the
// class works on whichever list this returns.
UcArrayTemplate<MbWallAddBar>& BasementAddBarPage::Bars() const
{
    return vertical_ ? type_.addVertBars : type_.addHorzBars;
}

void BasementAddBarPage::Refill()
{
    filling_ = true;
    grid_->DeleteNonFixedRows();
    for (int index = 0; index < Bars().GetCount(); ++index)
        FillRecordRow(grid_->InsertRow(), index);
    // Cleared before the first row is selected, so that from here on changes of selection are
    // reported again.
    filling_ = false;
    SelectAndReport(kFirstRow);
    UpdateButtons();
}

void BasementAddBarPage::FillRecordRow(int row, int index)
{
    const MbWallAddBar& bar = Bars()[index];
    // The stored index counts from 0 and the number shown beside it from 1.
    grid_->SetItemData(row, kRecordColumn, index);
    grid_->PutText(row, 0, QString::number(index + 1));
    grid_->PutText(row, 1, bar.diameter > 0 ? bar.FormatText() : QString());
    grid_->PutText(row, 2, HeightText(bar.fromHeight));
    grid_->PutText(row, 3, HeightText(bar.toHeight));
}

void BasementAddBarPage::ShowPanel()
{
    // Tells the edit handlers that the fields are being filled by code, so that they do not write
    // the shown values back into the records.
    filling_ = true;
    const std::vector<int> selected = SelectedRecords();
    const auto& bars = Bars();
    ShowIn(diameter_, Shared(bars, selected, &MbWallAddBar::diameter));
    const std::optional<int> start = Shared(bars, selected, &MbWallAddBar::fromHeight);
    const std::optional<int> end = Shared(bars, selected, &MbWallAddBar::toHeight);
    ShowIn(start_, start);
    ShowIn(end_, end);
    // Centre and length need both heights shared by the selection and at least one of them set. A
    // bar from 1000 to 4000 shows 2500 and 3000, and a negative start counts as 0.
    const bool figures = start && end && (*start >= 0 || *end >= 0);
    centre_->setText(figures ? QString::number((std::max(*start, 0) + *end) / 2) : QString());
    length_->setText(figures ? QString::number(*end - std::max(*start, 0)) : QString());
    const std::optional<int> dowel = Shared(bars, selected, &MbWallAddBar::dowel);
    dowel_->setCheckState(!dowel ? Qt::PartiallyChecked : *dowel != 0 ? Qt::Checked : Qt::Unchecked);
    // The dowel box appears only when all selected vertical bars start at exactly 0, that is, at
    // the floor.
    dowel_->setVisible(vertical_ && start && *start == 0);
    filling_ = false;
    UpdateButtons();
}

void BasementAddBarPage::ApplyPanel()
{
    if (filling_)
        return;
    // A wrong text is not written over by the records shown again, so that OK refuses it.
    const std::vector<TypedText> typed = WrongTypedTexts({diameter_, start_, end_});
    // Runs on return, after the report below has made ShowPanel rewrite the fields.
    const QScopeGuard restore([&typed] { RestoreTypedTexts(typed); });
    // Fields without a usable number give nothing and leave the records alone. With a 13 and a 16
    // bar selected and the diameter blank, an end height of 3000 goes into both and each keeps its
    // diameter.
    const std::optional<int> diameter = NumberIn(diameter_);
    std::optional<int> start = NumberIn(start_);
    // A vertical start below 1 is stored as 0, the value for which ShowPanel offers the dowel box.
    if (vertical_ && start && *start < 1)
        start = 0;
    const std::optional<int> end = NumberIn(end_);
    for (const int index : SelectedRecords()) {
        MbWallAddBar& bar = Bars()[index];
        if (diameter)
            bar.diameter = *diameter;
        if (start)
            bar.fromHeight = *start;
        if (end)
            bar.toHeight = *end;
        if (vertical_ && dowel_->checkState() != Qt::PartiallyChecked)
            bar.dowel = dowel_->isChecked() ? 1 : 0;
    }
    // The rows are refilled in place, not rebuilt, so the selection survives the edit.
    for (const int row : grid_->GetSelectedRows())
        if (const int index = RecordOf(row); index >= 0)
            FillRecordRow(row, index);
    Report();
}

void BasementAddBarPage::OnHeightsEdited()
{
    if (filling_)
        return;
    // ShowPanel runs once more after ApplyPanel has put the wrong texts back, so they are kept
    // here too and restored at the end.
    const std::vector<TypedText> typed = WrongTypedTexts({diameter_, start_, end_});
    ApplyPanel();
    ShowPanel();
    RestoreTypedTexts(typed);
    // The heights are already in the records by now, but Changed waits until no bar in the list is
    // half entered. A new record with only a start height does not signal yet.
    if (AllComplete())
        emit Changed();
}

// Looks at the whole list and not only at the selection. An empty list counts as complete; equal
// heights do not, as such a bar would have no length.
bool BasementAddBarPage::AllComplete() const
{
    return std::ranges::all_of(Bars(), [](const MbWallAddBar& bar) {
        return bar.fromHeight >= 0 && bar.toHeight >= 0 && bar.fromHeight != bar.toHeight;
    });
}

void BasementAddBarPage::AddRecord()
{
    // A vertical bar gets its heights from two points in the drawing, while a horizontal one
    // starts as a record to be completed in the panel.
    if (vertical_) {
        if (!theCore)
            return;
        QPointer<QWidget> host = window();
        RunInCadContext(this, [this, host] {
            if (host)
                host->hide();
            AddAtCad(theCore->GetLink());
            if (host)
                host->show();
        });
        return;
    }
    auto& bars = Bars();
    if (bars.GetCount() > 0) {
        const MbWallAddBar& last = bars[bars.GetCount() - 1];
        // No further record is added while the last one still lacks its heights, so unfinished
        // records cannot pile up.
        if (last.fromHeight < 0 || last.toHeight < 0 || last.fromHeight == last.toHeight)
            return;
    }
    // Has to be read before the new record goes in, after which the list is no longer empty.
    const bool first = bars.GetCount() == 0;
    MbWallAddBar& added = AddNewAddBar(bars);
    if (first) {
        added.diameter = kNoDiameter;
        if (!vertical_) {
            const auto [bottom, top] = type_.GetFloorRange();
            const MbWallRebar* entry = type_.FindRebarForFloor(top, true);
            // The first horizontal bar takes its size from the outer horizontal bar of the top
            // floor, or from 10 without one, moved one step in the bar table.
            const int outer = entry && entry->horzOuterDia > 0 ? entry->horzOuterDia : kPlainHorizontalDiameter;
            added.diameter = GetBarTable().StepDiameter(outer, 1);
        }
    }
    AppendRecordRow();
}

void BasementAddBarPage::AddAtCad(UcCadLink& link)
{
    const std::optional<PickedLevels> levels = PickWallLevels(link, 2);
    // A cancelled pick, or points that do not span a height, adds nothing and signals nothing.
    if (!levels || !levels->spansHeight)
        return;
    MbWallAddBar added;
    added.diameter = kDrawnBarDiameter;
    added.baseFloor = levels->floor;
    added.fromHeight = levels->heights[0];
    added.toHeight = levels->heights[1];
    // The list is extended first, since AppendRecordRow builds its row from the last record.
    Bars().Add(added);
    AppendRecordRow();
    // Returns the focus to the drawing, where the user has just been picking.
    FocusCad(link);
}

void BasementAddBarPage::UpdateButtons()
{
    // Added horizontal bars belong to elevation types, so in section mode that page can neither
    // add nor delete.
    const bool allowed = editable_ && (vertical_ || type_.shearZones.IsShearZoneModeOn());
    add_->setEnabled(allowed);
    delete_->setEnabled(allowed && !SelectedRecords().empty());
    clear_->setEnabled(allowed && Bars().GetCount() > 0);
}

// "전단보강"

CSetMbZWallSub4Dlg::CSetMbZWallSub4Dlg(MbWallType& type, const BuildingObject* building, bool editable,
                                     QWidget* parent)
    : BasementWallPage(type, building, editable, parent),
      diameter_(MakeDiameterList("diameterList")),
      spacing_(Editable(MakeNumberList("spacingList", Steps(50, 475, 25)))),
      spacing2_(Editable(MakeNumberList("spacing2List", Steps(50, 475, 25)))),
      whole_(MakeRadio("wholeRadio", u"전체"_s)),
      left_(MakeRadio("leftRadio", u"좌단"_s)),
      right_(MakeRadio("rightRadio", u"우단"_s)),
      start_(MakeEdit("startEdit")),
      end_(MakeEdit("endEdit")),
      add_(PageButton("addButton", LabelText("Add"))),
      delete_(PageButton("deleteButton", LabelText("Delete"))),
      clear_(PageButton("clearButton", LabelText("Clear")))
{
    grid_->CreateGrid({{u"No"_s, 33}, {u"철근"_s, 70}, {u"시점"_s, 69}, {u"끝점"_s, 69}});
    MarkNumberField(diameter_, kDiameterRule);
    MarkNumberField(spacing_, kSpacingRule);
    MarkNumberField(spacing2_, kSpacingRule);
    MarkNumberField(start_, kStartRule);
    MarkNumberField(end_, kEndRule);
    // Looks the zone up by index at each use and keeps no reference between picks, during which
    // the list could be changed.
    auto zone = [this](int record) -> MbWallShearZone& { return type_.shearZones.zones[record]; };
    QPushButton* pickBar = MakePickButton("pickBarButton", u"철근 선택"_s, [zone](UcCadLink& link, int record) {
        const std::optional<BarSpec> spec = PickBarSpacingText(link, GetMessageText(Message::SelectBarInfoText));
        if (spec) {
            zone(record).diameter = spec->first.diameter;
            zone(record).spacing = spec->firstNumber;
            // A text with one number sets both spacings: 200 alone gives 200 by 200, and 200 with
            // 400 gives 200 by 400.
            zone(record).spacing2 = spec->secondNumber > 0 ? spec->secondNumber : spec->firstNumber;
        }
        return spec.has_value();
    });
    QPushButton* pickSpacing = MakePickButton("pickSpacingButton", u"간격 선택"_s, [zone](UcCadLink& link, int record) {
        const std::optional<BarSpec> spec = PickBarSpacingText(link, GetMessageText(Message::SelectBarInfoText));
        if (spec) {
            zone(record).spacing = spec->firstNumber;
            // Unlike the bar pick, this leaves the second spacing alone when the text has only one
            // number.
            if (spec->secondNumber > 0)
                zone(record).spacing2 = spec->secondNumber;
        }
        return spec.has_value();
    });
    QPushButton* pickSpacing2 = MakePickButton("pickSpacing2Button", u"간격2 선택"_s, [zone](UcCadLink& link, int record) {
        const std::optional<BarSpec> spec = PickBarSpacingText(link, GetMessageText(Message::SelectBarInfoText));
        // The first number of the picked text is meant for the second spacing here; the first
        // spacing stays.
        if (spec)
            zone(record).spacing2 = spec->firstNumber;
        return spec.has_value();
    });
    QPushButton* pickHeights = MakePickButton("pickHeightsButton", u"높이 선택"_s, [zone](UcCadLink& link, int record) {
        const std::optional<PickedLevels> levels = PickWallLevels(link, 2);
        // Sorted, so that the lower point becomes the start whichever was picked first.
        if (levels)
            std::tie(zone(record).fromHeight, zone(record).toHeight) = std::minmax(levels->heights[0], levels->heights[1]);
        return levels.has_value();
    });
    // Exclusive radios would always keep one checked. Here none may be, for zones of different
    // kinds and in section mode, so the click handler below unchecks the others itself.
    for (QRadioButton* radio : {whole_, left_, right_})
        radio->setAutoExclusive(false);
    setLayout(Column({Grow(grid_),
                      Row({Form({{u"철근규격 :"_s, diameter_},
                                 {u"배근간격 :"_s, Row({spacing_, MakeLabel("byLabel", u"X"_s), spacing2_})},
                                 {u"배근폭 :"_s, Row({whole_, left_, right_})},
                                 {u"시점높이 :"_s, start_},
                                 {u"끝점높이 :"_s, end_}}),
                           Column({pickBar, pickSpacing, pickSpacing2, pickHeights, Stretch()}),
                           Column({add_, delete_, clear_, Stretch()})})}));
    connect(add_, &QPushButton::clicked, this, &CSetMbZWallSub4Dlg::AddRecord);
    connect(delete_, &QPushButton::clicked, this, &BasementWallPage::DeleteSelected);
    connect(clear_, &QPushButton::clicked, this, &BasementWallPage::ClearAll);
    connect(this, &BasementWallPage::SelectionReported, this, &CSetMbZWallSub4Dlg::ShowPanel);
    // ShowPanel also changes these controls, hence the guard; only edits by the user reach the
    // records and signal a change.
    const auto applied = [this] {
        if (filling_)
            return;
        ApplyPanel();
        emit Changed();
    };
    for (QComboBox* combo : {diameter_, spacing_, spacing2_})
        connect(combo, &QComboBox::activated, this, applied);
    // The spacings can be typed as well as chosen, so leaving the text field applies them too.
    for (QComboBox* combo : {spacing_, spacing2_})
        connect(combo->lineEdit(), &QLineEdit::editingFinished, this, applied);
    const std::array<QRadioButton*, 3> radios{whole_, left_, right_};
    for (QRadioButton* radio : radios)
        connect(radio, &QRadioButton::clicked, this, [this, radios, radio, applied] {
            // The radios are settled before the panel is applied, because ApplyPanel reads the
            // kind from them.
            for (QRadioButton* other : radios)
                other->setChecked(other == radio);
            applied();
        });
    for (QLineEdit* edit : {start_, end_})
        connect(edit, &QLineEdit::editingFinished, this, [this] {
            if (filling_)
                return;
            ApplyPanel();
            // As with the bars, a change of height is announced only when every zone in the list
            // is filled in.
            if (AllComplete())
                emit Changed();
        });
}

void CSetMbZWallSub4Dlg::Refill()
{
    filling_ = true;
    grid_->DeleteNonFixedRows();
    for (int index = 0; index < type_.shearZones.zones.GetCount(); ++index)
        FillRecordRow(grid_->InsertRow(), index);
    filling_ = false;
    // Selecting the first zone fills the panel; with no zones the same call clears it.
    SelectAndReport(kFirstRow);
    UpdateButtons();
}

void CSetMbZWallSub4Dlg::FillRecordRow(int row, int index)
{
    const MbWallShearZone& zone = type_.shearZones.zones[index];
    grid_->SetItemData(row, kRecordColumn, index);
    grid_->PutText(row, 0, QString::number(index + 1));
    // The row shows only the diameter; both spacings are seen in the panel.
    grid_->PutText(row, 1, zone.diameter > 0 ? QString::number(zone.diameter) : QString());
    grid_->PutText(row, 2, HeightText(zone.fromHeight));
    grid_->PutText(row, 3, HeightText(zone.toHeight));
}

void CSetMbZWallSub4Dlg::ShowPanel()
{
    filling_ = true;
    const std::vector<int> selected = SelectedRecords();
    const auto& zones = type_.shearZones.zones;
    ShowIn(diameter_, Shared(zones, selected, &MbWallShearZone::diameter));
    ShowIn(spacing_, Shared(zones, selected, &MbWallShearZone::spacing));
    ShowIn(spacing2_, Shared(zones, selected, &MbWallShearZone::spacing2));
    ShowIn(start_, Shared(zones, selected, &MbWallShearZone::fromHeight));
    ShowIn(end_, Shared(zones, selected, &MbWallShearZone::toHeight));
    const bool elevation = type_.shearZones.IsShearZoneModeOn();
    // In section mode the kind is not asked for, so no radio is checked and all three are
    // disabled.
    const std::optional<int> kind = elevation ? Shared(zones, selected, &MbWallShearZone::kind) : std::nullopt;
    const std::array<QRadioButton*, 3> radios{whole_, left_, right_};
    for (int k = 0; k < static_cast<int>(radios.size()); ++k) {
        // The position of the radio is the stored kind: 0 whole, 1 left, 2 right. Without a shared
        // kind the comparison fails for all three.
        radios[k]->setChecked(kind == k);
        radios[k]->setEnabled(elevation && editable_);
    }
    filling_ = false;
    UpdateButtons();
}

// Does not test filling_ itself, so the handlers that call it do that first.
void CSetMbZWallSub4Dlg::ApplyPanel()
{
    const std::vector<TypedText> typed = WrongTypedTexts({diameter_, spacing_, spacing2_, start_, end_});
    const QScopeGuard restore([&typed] { RestoreTypedTexts(typed); });
    const std::optional<int> diameter = NumberIn(diameter_);
    const std::optional<int> spacing = NumberIn(spacing_);
    const std::optional<int> spacing2 = NumberIn(spacing2_);
    const std::optional<int> start = NumberIn(start_);
    const std::optional<int> end = NumberIn(end_);
    std::optional<int> kind;
    // With no radio checked the kind stays empty, and zones of different kinds keep their own.
    if (type_.shearZones.IsShearZoneModeOn())
        kind = whole_->isChecked() ? std::optional(0) : left_->isChecked() ? std::optional(1)
               : right_->isChecked() ? std::optional(2) : std::nullopt;
    for (const int index : SelectedRecords()) {
        MbWallShearZone& zone = type_.shearZones.zones[index];
        // Pairs each value read with its field, so that one test covers all six and a missing
        // value overwrites nothing.
        for (const auto& [value, field] : {std::pair{diameter, &zone.diameter}, std::pair{spacing, &zone.spacing},
                                           std::pair{spacing2, &zone.spacing2}, std::pair{start, &zone.fromHeight},
                                           std::pair{end, &zone.toHeight}, std::pair{kind, &zone.kind}})
            if (value)
                *field = *value;
    }
    for (const int row : grid_->GetSelectedRows())
        if (const int index = RecordOf(row); index >= 0)
            FillRecordRow(row, index);
    Report();
}

// Asks for more than the bar pages do: a diameter, both spacings and an end height above 0. A
// start of 0 is valid, and an empty list passes.
bool CSetMbZWallSub4Dlg::AllComplete() const
{
    return std::ranges::all_of(type_.shearZones.zones, [](const MbWallShearZone& zone) {
        return zone.diameter > 0 && zone.toHeight > 0 && zone.spacing > 0 && zone.spacing2 > 0 &&
               zone.fromHeight >= 0;
    });
}

void CSetMbZWallSub4Dlg::AddRecord()
{
    auto& zones = type_.shearZones.zones;
    MbWallShearZone added;
    if (zones.GetCount() > 0) {
        const MbWallShearZone& last = zones[zones.GetCount() - 1];
        // The same conditions as in AllComplete, put the other way round and applied to the last
        // zone only: an unfinished zone has to be completed before the next one is added.
        if (last.diameter <= 0 || last.toHeight <= 0 || last.spacing <= 0 || last.spacing2 <= 0 ||
            last.fromHeight < 0)
            return;
        // A further zone repeats the bars of the last one but not its heights, which the user
        // still has to give.
        added.diameter = last.diameter;
        added.spacing = last.spacing;
        added.spacing2 = last.spacing2;
    } else {
        added.diameter = kFirstShearDiameter;
        // The first zone starts with a 13 bar at 500 by 500.
        added.spacing = added.spacing2 = kFirstShearSpacing;
    }
    zones.Add(added);
    AppendRecordRow();
}

void CSetMbZWallSub4Dlg::UpdateButtons()
{
    // Unlike added horizontal bars, shear zones can be added in either mode, so the mode is not
    // asked here.
    add_->setEnabled(editable_);
    delete_->setEnabled(editable_ && !SelectedRecords().empty());
    clear_->setEnabled(editable_ && type_.shearZones.zones.GetCount() > 0);
}

} // namespace kestrane
