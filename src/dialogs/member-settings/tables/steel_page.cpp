/*
 * Shows the steel table and the letters of the steel grades in two grids, and edits both in the
 * working copy of the settings. Each command changes the working copy first, then redraws the grid
 * it touches and marks the page as modified; imports hand the redraw to TakeChange instead. Rows
 * of the steel grid stand in the order of the table, one heading row lower, and selection,
 * deletion and change all count on that match. Unit weights are stored by diameter apart from the
 * rows, so the two tables are copied, imported and exported together.
 */
#include "dialogs/member-settings/tables/steel_page.h"

#include "base/messages.h"
#include "base/number_format.h"
#include "dialogs/member-settings/page_commands.h"
#include "dialogs/member-settings/tables/fck_entry_dialog.h"
#include "dialogs/member-settings/tables/steel_entry_dialog.h"
#include "model/building_object.h"
#include "platform/program_language.h"
#include "rebar/bar_context.h"
#include "rebar/steel_grade.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace kestrane {
namespace {

// Turns a table index into a grid row and back: index 0 is grid row 1.
constexpr int kHeadingRows = 1;
constexpr int kWeightDecimals = 3;
constexpr int kLetterColumn = 1;
constexpr int kLetterNoteColumn = 2;
constexpr QColor kLocked(0xEE, 0xEE, 0xEE);
constexpr QColor kSeismicLetterRow(180, 230, 150);
const QString kSeismicNote = u"*내진용 철근"_s;

// The two backgrounds of one plain grade: its seismic variant shares the entry but takes the
// second colour.
struct GradeTone {
    int grade;
    QColor plain;
    QColor seismic;
};

constexpr std::array kGradeTones = {
    GradeTone{24, {254, 225, 216}, {254, 205, 196}}, GradeTone{29, {221, 229, 247}, {221, 209, 227}},
    GradeTone{30, {210, 238, 238}, {210, 218, 218}}, GradeTone{40, {238, 238, 238}, {238, 218, 218}},
    GradeTone{50, {238, 238, 210}, {238, 218, 190}},
};
// Used for a grade that the list above lacks. Its own grade number is not looked at.
constexpr GradeTone kOtherTone{0, {180, 230, 150}, {180, 210, 130}};

// Looks up the tone by plain grade, so a grade and its seismic variant find the same entry. A
// seismic grade whose plain grade is 40 gets the second colour of that entry, 238, 218, 218.
QColor RowColour(int grade)
{
    const int plain = GetPlainGrade(grade);
    const auto tone = std::ranges::find(kGradeTones, plain, &GradeTone::grade);
    const GradeTone& chosen = tone == kGradeTones.end() ? kOtherTone : *tone;
    return IsSeismicGrade(grade) ? chosen.seismic : chosen.plain;
}

/// The yield strength that the letter grid notes for a plain grade under ASTM.
int NotedYield(int grade)
{
    // Grades other than the two named here all get the last value, so a new grade with another
    // strength needs its own case.
    switch (grade) {
    case kGradeSD300:
        return 280;
    case kGradeSD400:
        return 420;
    default:
        return 520;
    }
}

bool HasLetter(const GradeLetterTable& letters, QStringView letter)
{
    return std::ranges::any_of(letters, [letter](const GradeLetterRow& row) { return row.letter == letter; });
}

/// One row for the change box from all that are selected; what differs is unset.
SteelTableRow MergeRows(const SteelTable& table, const std::vector<int>& indexes)
{
    // The list of indexes must not be empty. Once a value is unset it stays so, since later rows
    // are compared with the unset value: diameters 10, 13, 10 go from 10 to 0 at the second row
    // and remain 0 at the third.
    SteelTableRow merged = table[indexes.front()];
    for (const int index : indexes) {
        const SteelTableRow& row = table[index];
        if (row.grade != merged.grade)
            merged.grade = 0;
        if (row.diameter != merged.diameter)
            merged.diameter = 0;
        if (row.note != merged.note)
            merged.note.clear();
        if (row.kind != merged.kind)
            merged.kind = MemberKind::None;
        MergeDifferingFloors(merged.floors, row.floors);
    }
    return merged;
}

/// The change box's floors on one row: unset codes and flag keep the row's, and a row with another number
/// of codes than an incomplete choice keeps all of its own.
FloorSet MergeFloors(const FloorSet& chosen, const FloorSet& row)
{
    // Codes are matched by position, which makes sense only between lists of equal length. A
    // choice with start 3 and the end unset turns a row of 2 to 5 into 3 to 5, but a row with a
    // single code is returned unchanged.
    const bool incomplete = std::ranges::find(chosen.codes, kDifferingFloor) != chosen.codes.end();
    if (incomplete && chosen.codes.GetCount() != row.codes.GetCount())
        return row;
    FloorSet result = chosen;
    for (int code = 0; code < result.codes.GetCount(); ++code) {
        if (result.codes[code] == kDifferingFloor && code < row.codes.GetCount())
            result.codes[code] = row.codes[code];
    }
    // -1 is the flag that the change box gives with an incomplete range; the row then decides how
    // its codes are to be read.
    if (result.rangeFlag == -1)
        result.rangeFlag = row.rangeFlag;
    return result;
}

// A row holds only its diameter and finds its weight in the other table, so copying one without
// the other would show rows with the wrong weights.
void CopySteel(const StdSettingsDB& from, StdSettingsDB& to)
{
    to.steelTable = from.steelTable;
    to.unitWeights = from.unitWeights;
}

// Holds both tables while a file is read, so that the working copy is replaced only after the
// import has succeeded.
struct SteelFile {
    SteelTable steel;
    UnitWeightTable weights;
};

} // namespace

CSetSteelDlg::CSetSteelDlg()
    : steel_(Make<KtGridCtrl>("steelGrid")), letters_(Make<KtGridCtrl>("letterGrid")),
      lettersTitle_(MakeLabel("lettersTitle", u" 기본설정 - 강종문자"_s)),
      markS_(MakeCheck("markS", u"내진바 + S"_s)), markQuotedS_(MakeCheck("markQuotedS", u"내진바 + 'S"_s))
{
    steel_->CreateGrid({{u"강종"_s, 60},
                        {u"규격"_s, 60},
                        {LabelText("Wt.(kg/m)"), 80},
                        {u"구조물"_s, 80},
                        {u"층"_s, 80},
                        {u"비고"_s, 100}});
    steel_->setMinimumSize(480, 380);
    letters_->CreateGrid({{u"강종"_s, 60}, {u"강종문자"_s, 140}, {u"비고"_s, 100}});
    letters_->setMinimumSize(320, 240);

    QPushButton* add = MakeButton("add", u"추가 (&A)"_s);
    QPushButton* change = MakeButton("change", u"변경 (&E)"_s);
    QPushButton* remove = MakeButton("delete", u"삭제 (&D)"_s);
    QPushButton* resetSteel = MakeButton("resetSteel", u"초기화 (&i)"_s);
    QPushButton* copySteel = MakeButton("copySteel", LabelText("Copy From .."));
    QPushButton* importSteel = MakeButton("importSteel", LabelText("Import .."));
    QPushButton* exportSteel = MakeButton("exportSteel", LabelText("Export .."));
    QPushButton* resetLetters = MakeButton("resetLetters", u"초기화"_s);
    QPushButton* copyLetters = MakeButton("copyLetters", LabelText("Copy From .."));
    QPushButton* importLetters = MakeButton("importLetters", LabelText("Import .."));
    QPushButton* exportLetters = MakeButton("exportLetters", LabelText("Export .."));
    // The buttons that Refill enables or disables together. A new button that must follow the
    // editable state belongs in this list.
    editing_ = {add, change, remove, resetSteel, copySteel, importSteel, exportSteel,
                resetLetters, copyLetters, importLetters, exportLetters};

    setLayout(Row({Grow(Column({Grow(steel_), Row({add, change, remove, resetSteel, Stretch()}),
                                Row({Stretch(), copySteel, importSteel, exportSteel})})),
                   Column({lettersTitle_, Grow(letters_), Row({markS_, markQuotedS_, Stretch()}),
                           Row({resetLetters, Stretch(), copyLetters, importLetters, exportLetters})})}));

    connect(add, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(change, &QPushButton::clicked, this, [this] { OnChange(); });
    connect(remove, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(resetSteel, &QPushButton::clicked, this, [this] { ResetSection(SettingsSection::Steel); });
    connect(resetLetters, &QPushButton::clicked, this, [this] { ResetSection(SettingsSection::GradeLetters); });
    connect(copySteel, &QPushButton::clicked, this, [this] { CopySectionFrom(SettingsSection::Steel); });
    connect(copyLetters, &QPushButton::clicked, this, [this] { CopySectionFrom(SettingsSection::GradeLetters); });
    connect(importSteel, &QPushButton::clicked, this, [this] { OnImportSteel(); });
    connect(importLetters, &QPushButton::clicked, this, [this] { OnImportLetters(); });
    // The rows are written before the weights, and OnImportSteel reads them in the same order.
    // Both sides have to change together.
    connect(exportSteel, &QPushButton::clicked, this, [this] {
        ExportPageFile(this, ExchangeFileKind::SteelGrades, [this](UcTypedBuffer& out) {
            WorkingCopy().steelTable.Write(out);
            WorkingCopy().unitWeights.Write(out);
        });
    });
    connect(exportLetters, &QPushButton::clicked, this, [this] {
        ExportPageFile(this, ExchangeFileKind::SteelSizes,
                       [this](UcTypedBuffer& out) { WorkingCopy().gradeLetters.Write(out); });
    });
    // The grid can send a double click while the change button is disabled, so the editable state
    // is tested here as well.
    connect(steel_, &GridView::CellDoubleClicked, this, [this] {
        if (IsEditable())
            OnChange();
    });
    connect(steel_, &GridView::DeletePressed, this, [this] { OnDelete(); });
    connect(letters_, &GridView::CellEdited, this, [this](int row, int col) { OnLetterEdited(row, col); });
    // The signal clicked comes only from the user, not from setChecked. FillLetters and
    // OnSeismicMark can therefore set the boxes without starting this handler again.
    connect(markS_, &QCheckBox::clicked, this, [this] { OnSeismicMark(markS_); });
    connect(markQuotedS_, &QCheckBox::clicked, this, [this] { OnSeismicMark(markQuotedS_); });
}

void CSetSteelDlg::CopySections(const StdSettingsDB& from, StdSettingsDB& to) const
{
    CopySteel(from, to);
    to.gradeLetters = from.gradeLetters;
}

// Reset and copy work on one half of the page at a time. Any section other than the two named
// copies both halves.
void CSetSteelDlg::CopySection(SettingsSection section, const StdSettingsDB& from, StdSettingsDB& to) const
{
    if (section == SettingsSection::Steel)
        CopySteel(from, to);
    else if (section == SettingsSection::GradeLetters)
        to.gradeLetters = from.gradeLetters;
    else
        CopySections(from, to);
}

void CSetSteelDlg::Refill()
{
    const bool editable = IsEditable();
    for (QPushButton* button : editing_)
        button->setEnabled(editable);
    steel_->SetEditable(editable);
    letters_->SetEditable(editable);
    FillSteel();
    FillLetters();
}

// Rebuilds all rows from the table. The row is appended empty first because ShowSteelRow writes
// only into a row that exists.
void CSetSteelDlg::FillSteel()
{
    steel_->DeleteNonFixedRows();
    for (int index = 0; index < WorkingCopy().steelTable.GetCount(); ++index) {
        steel_->AppendRow({});
        ShowSteelRow(index);
    }
}

void CSetSteelDlg::ShowSteelRow(int index)
{
    const SteelTableRow& row = WorkingCopy().steelTable[index];
    const int gridRow = index + kHeadingRows;
    // Floor names come from the building. Without one, the set is shown by its own format; an
    // empty set and a full one both read All.
    const QString floors = row.floors.IsEmptyOrAll() ? u"All"_s
                           : Building()                ? Building()->FormatFloorSet(row.floors, true)
                                                       : row.floors.Format();
    const QStringList texts = {FormatSteelGrade(row.grade),
                               row.GetBarSize().IsWire() ? row.GetBarSize().FormatDiameter()
                                                         : FormatDiameter(row.diameter, true),
                               FormatDecimal(WorkingCopy().GetUnitWeight(row.diameter), kWeightDecimals),
                               FckKindLabel(row.kind), floors, row.note};
    const QColor back = RowColour(row.grade);
    for (int col = 0; col < texts.size(); ++col) {
        steel_->PutTextFormat(gridRow, col, texts[col], kCellCentre);
        steel_->SetCellEditable(gridRow, col, false, back);
    }
}

// Rebuilds the letter grid and works out the two seismic boxes from the table, which has no
// separate flag for them. A style counts as on when some row has its marker as the letter. If both
// markers occur, the plain suffix wins, so the boxes are not ticked together.
void CSetSteelDlg::FillLetters()
{
    const GradeLetterTable& table = WorkingCopy().gradeLetters;
    const bool suffix = HasLetter(table, GradeLetterTable::kSuffixStyle);
    const bool quoted = !suffix && HasLetter(table, GradeLetterTable::kQuotedSuffixStyle);
    const bool ks = BarContext::Current().GetStandard() == BarStandard::KS;
    markS_->setChecked(suffix);
    markQuotedS_->setChecked(quoted);
    markS_->setEnabled(ks && IsEditable());
    markQuotedS_->setEnabled(ks && IsEditable());

    letters_->DeleteNonFixedRows();
    const bool astm = BarContext::Current().GetStandard() == BarStandard::ASTM;
    for (const int grade : FillSteelGradeCodes()) {
        const bool seismic = IsSeismicGrade(grade);
        // With a suffix style on, seismic grades have no letters of their own to edit. The break
        // ends the whole loop, so it relies on FillSteelGradeCodes listing the plain grades before
        // the seismic ones.
        if (seismic && (suffix || quoted))
            break;
        const QString note = seismic ? kSeismicNote
                             : astm  ? u"fy = %1 MPa"_s.arg(NotedYield(grade))
                                     : QString();
        const int row = letters_->AppendRow({FormatSteelGrade(grade), table.GetLetter(grade), note});
        // The grade and the note are locked; the letter column stays open for editing.
        // OnLetterEdited reads the grade back from the locked text in column 0.
        letters_->SetCellEditable(row, 0, false, seismic ? kSeismicLetterRow : kLocked);
        letters_->SetCellEditable(row, kLetterNoteColumn, false, seismic ? kSeismicLetterRow : Qt::white);
        if (seismic)
            letters_->SetCellColors(row, kLetterColumn, kSeismicLetterRow);
        letters_->PutTextFormat(row, kLetterColumn, table.GetLetter(grade), kCellLeft);
    }
}

// Leaves out the heading and rows beyond the table. The result is ascending whatever order the
// grid gives: grid rows 4 and 2 become indexes 1 and 3. OnAdd takes the first as the topmost row,
// and OnDelete needs the order to remove from the end.
std::vector<int> CSetSteelDlg::SelectedIndexes() const
{
    std::vector<int> indexes;
    for (const int row : steel_->GetSelectedRows()) {
        if (row >= kHeadingRows && row - kHeadingRows < WorkingCopy().steelTable.GetCount())
            indexes.push_back(row - kHeadingRows);
    }
    std::ranges::sort(indexes);
    return indexes;
}

void CSetSteelDlg::OnAdd()
{
    if (!Building())
        return;
    SteelTable& table = Working().steelTable;
    const std::vector<int> selected = SelectedIndexes();
    // The box starts from the topmost selected row, else from the last row, else from its own
    // defaults. The pointer leads into the table, so it must not be used once AddSorted has
    // changed that.
    const SteelTableRow* entry = !selected.empty() ? &table[selected.front()]
                                 : table.IsEmpty() ? nullptr
                                                   : &table.GetLast();
    // A diameter without a stored weight gives 0, for which the box puts in the standard weight.
    const double weight = entry ? WorkingCopy().unitWeights.FindWeight(entry->diameter).value_or(0) : 0;
    CSetSteelAddDlg box(*Building(), entry, weight, table, this);
    if (box.exec() != QDialog::Accepted)
        return;
    const SteelEntryChoice& choice = box.Choice();
    // One row is added for each chosen kind, all with the same floors, grade, size and note. The
    // box has already refused any that the table holds.
    for (const MemberKind kind : choice.kinds) {
        table.AddSorted({.floors = choice.floors, .grade = choice.grade, .diameter = choice.diameter,
                         .kind = kind, .note = choice.note});
    }
    // Applies to the diameter as a whole: existing rows of the same size show the new weight too.
    // It must be set before FillSteel reads the weights.
    Working().unitWeights.SetWeight(choice.diameter, choice.unitWeight);
    FillSteel();
    SetModified();
    // AddSorted decides where the new rows go, so they are searched for again after the grid is
    // rebuilt. The first floor code is enough to find them, as the box let no other row match the
    // same grade, size, kind and floor.
    const int floor = choice.floors.GetFirstCode();
    bool first = true;
    for (const MemberKind kind : choice.kinds) {
        if (const SteelTableRow* added = table.Find(choice.grade, choice.diameter, kind, floor)) {
            // The distance from the start of the table is the index of the row. The last argument
            // is false for the first row found and true for the ones after it.
            steel_->SelectRow(static_cast<int>(added - &*table.begin()) + kHeadingRows, true, !first);
            first = false;
        }
    }
}

// Merges the selected rows into one for the box, then writes back only what the user has set. Rows
// are changed in place and keep their positions, so the indexes taken before the box opened remain
// valid.
void CSetSteelDlg::OnChange()
{
    const std::vector<int> indexes = SelectedIndexes();
    if (indexes.empty() || !Building())
        return;
    SteelTable& table = Working().steelTable;
    const SteelTableRow merged = MergeRows(table, indexes);
    // Rows of different sizes have no common weight; 0 leaves the field empty.
    const double weight =
        merged.diameter == 0 ? 0 : WorkingCopy().unitWeights.FindWeight(merged.diameter).value_or(0);
    CSetSteelDataDlg box(*Building(), merged, weight, true, this);
    if (box.exec() != QDialog::Accepted)
        return;
    const SteelEntryChoice& choice = box.Choice();
    // Weights are stored by diameter, so one can be saved only when a single diameter is known. An
    // empty weight leaves the stored one alone.
    if (choice.diameter != 0 && choice.unitWeight != 0)
        Working().unitWeights.SetWeight(choice.diameter, choice.unitWeight);
    for (const int index : indexes) {
        SteelTableRow& row = table[index];
        // Floors go through the merge rather than a plain assignment, because a side left unset
        // has to come from each row separately. An empty note likewise keeps the note of the row.
        row.floors = MergeFloors(choice.floors, row.floors);
        if (choice.grade != 0)
            row.grade = choice.grade;
        if (choice.diameter != 0)
            row.diameter = choice.diameter;
        if (!choice.kinds.empty())
            row.kind = choice.kinds.front();
        if (!choice.note.isEmpty())
            row.note = choice.note;
    }
    // Redraws every row, not just the changed ones, since a new weight also shows in unselected
    // rows of that diameter.
    for (int index = 0; index < table.GetCount(); ++index)
        ShowSteelRow(index);
    SetModified();
}

void CSetSteelDlg::OnDelete()
{
    const std::vector<int> indexes = SelectedIndexes();
    // The Delete key arrives here even when the button is disabled, hence the test for the
    // editable state. The question comes last, so it is not asked when there is nothing to delete.
    if (!IsEditable() || indexes.empty() ||
        !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    // Goes from the highest index down. With rows 1 and 3 selected, removing 1 first would move
    // the other to 2, and index 3 would then hit the wrong row.
    for (auto index = indexes.rbegin(); index != indexes.rend(); ++index)
        Working().steelTable.RemoveAt(*index);
    FillSteel();
    SetModified();
}

void CSetSteelDlg::OnLetterEdited(int row, int col)
{
    if (col != kLetterColumn || row < kHeadingRows)
        return;
    const int grade = ParseSteelGrade(letters_->GetItemText(row, 0));
    const QString letter = letters_->GetItemText(row, col).trimmed();
    // An empty entry is no letter: the grid gets the stored one back, and the page is not marked
    // as modified.
    if (letter.isEmpty()) {
        letters_->PutTextFormat(row, col, WorkingCopy().gradeLetters.GetLetter(grade), kCellLeft);
        return;
    }
    Working().gradeLetters.SetLetter(grade, letter);
    SetModified();
}

// Rewrites the letters of all seismic grades to the style of the ticked box. With neither ticked,
// their rows are removed and none are put in their place, so letters typed for them before are
// gone.
void CSetSteelDlg::OnSeismicMark(QCheckBox* sender)
{
    QCheckBox* other = sender == markS_ ? markQuotedS_ : markS_;
    // The other box has to be cleared before the loop. The loop tests markS_ first, so a click on
    // markQuotedS_ with markS_ still ticked would write the wrong style.
    if (sender->isChecked() && other->isChecked())
        other->setChecked(false);
    GradeLetterTable& letters = Working().gradeLetters;
    for (const int grade : FillSteelGradeCodes()) {
        if (!IsSeismicGrade(grade))
            continue;
        // Takes the code that the displayed grade name parses to, the same key under which
        // OnLetterEdited stores a letter.
        const int code = ParseSteelGrade(FormatSteelGrade(grade));
        // Runs backwards because RemoveAt moves the later rows down, and a forward loop would skip
        // the row after each one removed.
        for (int index = letters.GetCount() - 1; index >= 0; --index) {
            if (letters[index].grade == code)
                letters.RemoveAt(index);
        }
        if (markS_->isChecked())
            letters.SetLetter(code, GradeLetterTable::kSuffixStyle.toString());
        else if (markQuotedS_->isChecked())
            letters.SetLetter(code, GradeLetterTable::kQuotedSuffixStyle.toString());
    }
    // The letter grid is rebuilt because the seismic rows appear or vanish with the style.
    FillLetters();
    SetModified();
}

void CSetSteelDlg::OnImportSteel()
{
    // Starts as a copy of the present tables and is filled apart from them, so a failed import
    // returns with the working copy untouched.
    SteelFile file{WorkingCopy().steelTable, WorkingCopy().unitWeights};
    if (!ImportPageFile<SteelFile>(this, ExchangeFileKind::SteelGrades, file,
                                   [](TypedReader& in, int, SteelFile& into) {
                                       // The weights follow the rows in the file, so they are read
                                       // only if the rows were read successfully.
                                       if (into.steel.Read(in))
                                           into.weights.Read(in);
                                   }))
        return;
    Working().steelTable = std::move(file.steel);
    Working().unitWeights = std::move(file.weights);
    TakeChange();
}

void CSetSteelDlg::OnImportLetters()
{
    if (ImportPageFile<GradeLetterTable>(this, ExchangeFileKind::SteelSizes, Working().gradeLetters,
                                         [](TypedReader& in, int, GradeLetterTable& into) { into.Read(in); }))
        TakeChange();
}

} // namespace kestrane
