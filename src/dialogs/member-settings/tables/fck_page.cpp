/*
 * Edits the table that gives members their Fck by kind and floor, together with the default
 * strength. The grid shows the table rows in order below one heading row, so a grid row minus
 * `kHeadingRows` is the table index in each handler. Adding and changing rows go through
 * `FckEntryDialog`, while notes are typed straight into the grid. Handlers write to the working
 * copy and mark the page modified; those that add or remove rows rebuild the grid, because the
 * indexes shift, and a change redraws just the rows concerned.
 */
#include "dialogs/member-settings/tables/fck_page.h"

#include "base/field_ranges.h"
#include "base/messages.h"
#include "base/number_parse.h"
#include "dialogs/member-settings/page_commands.h"
#include "dialogs/member-settings/tables/fck_entry_dialog.h"
#include "model/building_object.h"
#include "platform/program_language.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"

#include <QLineEdit>
#include <QPushButton>

namespace kestrane {
namespace {

constexpr int kHeadingRows = 1;
constexpr int kNoteColumn = 4;
constexpr QColor kLocked(0xEE, 0xEE, 0xEE);
constexpr int kAboveEveryFloor = 900;

/// The proposal of Add: the floor above the last row's, or every floor.
FckEntryChoice ProposeEntry(const FckTable& table, const BuildingObject& building)
{
    // The other members keep their defaults: all floors, and `kDiffering` as strength, which
    // leaves the Fck field empty for the user to fill.
    FckEntryChoice choice{.kinds = {MemberKind::Any}};
    if (table.IsEmpty())
        return choice;
    const FloorSet& last = table.GetLast().floors;
    const int end = last.codes.IsEmpty() ? kAllFloors : last.codes.GetLast();
    int next = building.StepFloor(end, 1);
    // A step past the top floor gives no usable floor, so the proposal falls back to all floors.
    if (next > kAboveEveryFloor)
        next = kAllFloors;
    choice.start = choice.end = next;
    return choice;
}

/// One row for the change box from all that are selected; what differs is marked.
FckEntryChoice MergeRows(const FckTable& table, const std::vector<int>& indexes)
{
    // Needs at least one index; `OnChange` makes sure of that before it calls. The first row is
    // also compared with itself in the loop, which changes nothing.
    const FckTableRow& first = table[indexes.front()];
    FloorSet floors = first.floors;
    MemberKind kind = first.kind;
    int fck = first.fck;
    bool kindsDiffer = false;
    for (const int index : indexes) {
        const FckTableRow& row = table[index];
        MergeDifferingFloors(floors, row.floors);
        kindsDiffer = kindsDiffer || row.kind != kind;
        // Once marked, the strength stays marked: for 24, 27, 24 it becomes -1 at the second row,
        // and the third differs from -1 too. The kind has no such mark, hence the separate flag.
        if (row.fck != fck)
            fck = kDiffering;
    }
    FckEntryChoice choice{.start = floors.GetFirstCode(),
                          .end = floors.codes.IsEmpty() ? kAllFloors : floors.codes.GetLast(),
                          .fck = fck};
    // An empty list tells the change box that the kinds differ.
    if (!kindsDiffer)
        choice.kinds = {kind};
    return choice;
}

} // namespace

CSetFckDlg::CSetFckDlg()
    : grid_(Make<KtGridCtrl>("fckGrid")), default_(MakeEdit("defaultFck", 6)),
      add_(MakeButton("add", u"추가 (&A)"_s)), delete_(MakeButton("delete", u"삭제 (&D)"_s)),
      change_(MakeButton("change", u"변경 (&E)"_s)),
      clearAll_(MakeButton("clearAll", LabelText("&Clear All"))),
      editDefault_(MakeButton("editDefault", u"..."_s)),
      copyFrom_(MakeButton("copyFrom", LabelText("Copy From .."))),
      import_(MakeButton("importFile", LabelText("Import .."))),
      export_(MakeButton("exportFile", LabelText("Export ..")))
{
    grid_->CreateGrid(
        {{u"No"_s, 40}, {u"구조물"_s, 80}, {u"층"_s, 80}, {u"Fck (Mpa)"_s, 100}, {u"비고"_s, 165}});
    grid_->setMinimumSize(500, 360);
    // The default changes only through the "..." button, whose box applies the allowed range.
    default_->setReadOnly(true);
    setLayout(Column({Grow(grid_),
                      Row({add_, delete_, change_, clearAll_, Stretch(), MakeLabel("fckUnit", u"Fck (MPa)"_s),
                           default_, editDefault_}),
                      Row({Stretch(), copyFrom_, import_, export_})}));
    connect(add_, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(change_, &QPushButton::clicked, this, [this] { OnChange(); });
    connect(delete_, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(clearAll_, &QPushButton::clicked, this, [this] { OnClearAll(); });
    connect(editDefault_, &QPushButton::clicked, this, [this] { OnDefault(); });
    connect(copyFrom_, &QPushButton::clicked, this, [this] { CopySectionFrom(SettingsSection::Fck); });
    connect(import_, &QPushButton::clicked, this, [this] { OnImport(); });
    connect(export_, &QPushButton::clicked, this, [this] {
        ExportPageFile(this, ExchangeFileKind::Fck,
                       [this](UcTypedBuffer& out) { WorkingCopy().fckTable.Write(out); });
    });
    connect(grid_, &GridView::CellEdited, this, [this](int row, int col) { OnNoteEdited(row, col); });
    // A double click outside the note column opens the change box; notes are edited in place. The
    // check for `IsEditable` is needed here because the grid still reports double clicks when the
    // buttons are disabled, and `OnChange` does not check it.
    connect(grid_, &GridView::CellDoubleClicked, this, [this](int, int col) {
        if (col < kNoteColumn && IsEditable())
            OnChange();
    });
    connect(grid_, &GridView::DeletePressed, this, [this] { OnDelete(); });
}

void CSetFckDlg::CopySections(const StdSettingsDB& from, StdSettingsDB& to) const
{
    to.fckTable = from.fckTable;
}

void CSetFckDlg::Refill()
{
    const bool editable = IsEditable();
    for (QPushButton* button : {add_, change_, delete_, clearAll_, editDefault_, copyFrom_, import_, export_})
        button->setEnabled(editable);
    grid_->SetEditable(editable);
    default_->setText(QString::number(WorkingCopy().fckTable.defaultFck));
    grid_->DeleteNonFixedRows();
    for (int index = 0; index < WorkingCopy().fckTable.GetCount(); ++index) {
        // The empty row must exist before `ShowRow` can fill it.
        grid_->AppendRow({});
        ShowRow(index);
    }
}

void CSetFckDlg::ShowRow(int index)
{
    const FckTableRow& row = WorkingCopy().fckTable[index];
    const int gridRow = index + kHeadingRows;
    // Without a building there are no floor names, so the set formats itself.
    const QString floors = Building() ? Building()->FormatFloorSet(row.floors, true) : row.floors.Format();
    const QStringList texts = {QString::number(index + 1), FckKindLabel(row.kind), floors,
                               QString::number(row.fck)};
    for (int col = 0; col < texts.size(); ++col) {
        grid_->PutTextFormat(gridRow, col, texts[col], kCellCentre);
        // Columns 0 to 3 are locked since their values come from the entry box; only the note
        // stays open to typing.
        grid_->SetCellEditable(gridRow, col, false, kLocked);
    }
    grid_->PutTextFormat(gridRow, kNoteColumn, row.note, kCellLeft);
}

std::vector<int> CSetFckDlg::SelectedIndexes() const
{
    std::vector<int> indexes;
    for (const int row : grid_->GetSelectedRows()) {
        // Leaves out the heading and any row past the end of the table. Grid row 1 becomes index
        // 0.
        if (row >= kHeadingRows && row - kHeadingRows < WorkingCopy().fckTable.GetCount())
            indexes.push_back(row - kHeadingRows);
    }
    return indexes;
}

void CSetFckDlg::OnAdd()
{
    if (!Building())
        return;
    FckTable& table = Working().fckTable;
    FckEntryDialog box(FckEntryDialog::Mode::Add, *Building(), ProposeEntry(table, *Building()), this);
    if (box.exec() != QDialog::Accepted)
        return;
    const FckEntryChoice& choice = box.Choice();
    // Finds the first row that starts above the new start floor, comparing floor codes, so new
    // rows go before it. With rows starting at 1, 2 and 5, a start of 3 gives index 2. Rows
    // without codes are passed over.
    const auto after = std::ranges::find_if(table, [&](const FckTableRow& row) {
        return !row.floors.codes.IsEmpty() && row.floors.codes.GetFirst() > choice.start;
    });
    // Kept as an index, because an iterator might not survive the insertions below. No such row
    // means that the table itself places the new one through `Add`.
    const std::optional<int> at =
        after == table.end() ? std::nullopt : std::optional(int(after - table.begin()));
    std::vector<int> added;
    for (const MemberKind kind : choice.kinds) {
        FckTableRow row;
        row.Set(choice.start, choice.end, kind, choice.fck);
        if (at) {
            table.InsertAt(*at, row);
            added = {*at};
        } else {
            added.push_back(table.Add(row));
        }
    }
    Refill();
    // Selection has to follow `Refill`, which deletes the grid rows and their selection with them.
    for (const int index : added)
        grid_->SelectRow(index + kHeadingRows, true, true);
    SetModified();
}

void CSetFckDlg::OnChange()
{
    const std::vector<int> indexes = SelectedIndexes();
    if (indexes.empty()) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::SelectItemFirst));
        return;
    }
    if (!Building())
        return;
    FckTable& table = Working().fckTable;
    FckEntryDialog box(FckEntryDialog::Mode::Change, *Building(), MergeRows(table, indexes), this);
    if (box.exec() != QDialog::Accepted)
        return;
    const FckEntryChoice& choice = box.Choice();
    // One marked floor is enough to keep the whole range of each row, as a start and an end from
    // different sources might not fit together.
    const bool floorsKept = choice.start == kDifferingFloor || choice.end == kDifferingFloor;
    for (const int index : indexes) {
        FckTableRow& row = table[index];
        // `Set` takes all four values, so the row's own kind and strength are passed back in; the
        // two steps below replace them only where the user chose something. If only the kind is
        // chosen for rows of 24 and 27, both keep their strength.
        if (!floorsKept)
            row.Set(choice.start, choice.end, row.kind, row.fck);
        if (!choice.kinds.empty())
            row.kind = choice.kinds.front();
        if (choice.fck != kDiffering)
            row.fck = choice.fck;
        ShowRow(index);
    }
    SetModified();
}

void CSetFckDlg::OnDelete()
{
    const std::vector<int> indexes = SelectedIndexes();
    // The delete key reaches this method without the button, so the disabled button alone would
    // not protect a page that cannot be edited.
    if (!IsEditable() || indexes.empty() ||
        !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    // Removes from the end, so that the indexes still to come stay valid. With 1 and 3 selected,
    // removing 1 first would move the row at 3 to 2.
    for (auto index = indexes.rbegin(); index != indexes.rend(); ++index)
        Working().fckTable.RemoveAt(*index);
    Refill();
    SetModified();
}

void CSetFckDlg::OnClearAll()
{
    // An empty table returns before the question, and the page is not marked modified.
    if (WorkingCopy().fckTable.IsEmpty() ||
        !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteAllData)))
        return;
    Working().fckTable.RemoveAll();
    TakeChange();
}

void CSetFckDlg::OnDefault()
{
    CSetDlg box(InputMode::Text, LabelText("Default Fck :"),
                QString::number(WorkingCopy().fckTable.defaultFck), this);
    box.number = field_ranges::kFck;
    if (box.exec() != QDialog::Accepted)
        return;
    const int value = static_cast<int>(ReadNumberText(box.value, true).value_or(0));
    Working().fckTable.defaultFck = value;
    // No row shows the default, so the grid needs no rebuild.
    default_->setText(QString::number(value));
    SetModified();
}

void CSetFckDlg::OnImport()
{
    // The version passed to the reader is unused: `FckTable::Read` gets only the stream. The page
    // takes the change only when the import reports success.
    if (ImportPageFile<FckTable>(this, ExchangeFileKind::Fck, Working().fckTable,
                                 [](TypedReader& in, int, FckTable& into) { into.Read(in); }))
        TakeChange();
}

void CSetFckDlg::OnNoteEdited(int row, int col)
{
    const int index = row - kHeadingRows;
    // The grid reports edits for any cell, so only the note column of an existing row is taken. An
    // edit in grid row 3 changes the note at index 2, with the text stored as typed.
    if (col != kNoteColumn || index < 0 || index >= WorkingCopy().fckTable.GetCount())
        return;
    Working().fckTable[index].note = grid_->GetItemText(row, col);
    SetModified();
}

} // namespace kestrane
