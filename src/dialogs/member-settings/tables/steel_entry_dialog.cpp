/*
 * Runs the two boxes that edit rows of the steel table. The shared base keeps what the user gives
 * in one SteelEntryChoice: the constructors fill it from a row, the Show methods copy it into the
 * fields and the Read methods copy the fields back. Validate reads the fields once more, checks
 * them and leaves the floors in the choice as a FloorSet, which the caller takes through Choice
 * after OK. The steel table itself is not written here; the add box only searches it for
 * duplicates.
 */
#include "dialogs/member-settings/tables/steel_entry_dialog.h"

#include "base/floor_code.h"
#include "base/messages.h"
#include "base/number_format.h"
#include "base/number_parse.h"
#include "dialogs/member-settings/tables/fck_entry_dialog.h"
#include "model/building_object.h"
#include "platform/program_language.h"
#include "rebar/bar_context.h"
#include "rebar/steel_grade.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/windows/message_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace kestrane {
namespace {

/// Kilograms a metre.
constexpr NumberRule kWeightRule = number_rules::kAboveZero;

// ShowFloor selects this text by its index 0 and ReadFloor compares the field with it, so it must
// stay the first item of both floor lists.
const QString kAllText = u"All"_s;
constexpr int kWeightDecimals = 3;
/// The wire size that replaces a bar diameter when the grade becomes wire.
constexpr std::size_t kFirstWireChoice = 3;

// The kind list and the kind boxes are matched to this array by index. The list has one more item,
// Any, after these, so index 5 there means every kind. The member array kindBoxes_ has five places
// and must grow together with this one.
constexpr std::array kKinds = {MemberKind::Mat, MemberKind::Wall, MemberKind::Column, MemberKind::Girder,
                               MemberKind::Slab};

// Shared by the whole process, so an add box opens in the layout in which the last one was left.
bool UsesBoxes = false;

QStringList FloorTexts(const BuildingObject& building)
{
    return QStringList{kAllText} + building.GetFloorNames(true);
}

QStringList KindNames()
{
    QStringList names;
    for (const MemberKind kind : kKinds)
        names << FckKindLabel(kind);
    return names << FckKindLabel(MemberKind::Any);
}

bool Has(const std::vector<MemberKind>& kinds, MemberKind kind)
{
    return std::ranges::find(kinds, kind) != kinds.end();
}

double StandardWeight(int size)
{
    return GetBarTable().GetUnitWeight(size);
}

// Without an entry the choice starts as SD300, size 10, for any kind. Of an entry's floors the
// first two codes become start and end: codes 2 and 6 give 2 to 6, a lone 5 gives 5 to 5, and no
// code gives all floors on both sides.
SteelEntryChoice ChoiceOf(const SteelTableRow* entry, double unitWeight, bool keepNote)
{
    SteelEntryChoice choice{.grade = kGradeSD300, .diameter = 10, .kinds = {MemberKind::Any}};
    if (entry) {
        choice.grade = entry->grade;
        choice.diameter = entry->diameter;
        choice.kinds = {entry->kind};
        const UcArrayTemplate<int>& codes = entry->floors.codes;
        choice.start = codes.IsEmpty() ? kAllFloors : codes.GetFirst();
        choice.end = codes.IsEmpty() ? kAllFloors : codes.GetCount() > 1 ? codes[1] : codes.GetFirst();
        if (keepNote)
            choice.note = entry->note;
    }
    // A weight of 0 means none is stored, so the standard weight of the size stands in. With
    // diameter 0 there is no size to look up and the weight stays 0, which shows as an empty
    // field.
    choice.unitWeight = unitWeight != 0 || choice.diameter == 0 ? unitWeight : StandardWeight(choice.diameter);
    return choice;
}

} // namespace

SteelEntryDialog::SteelEntryDialog(const BuildingObject& building, SteelEntryChoice choice, QWidget* parent)
    : FormDialog(u"철근규격"_s, parent), building_(building), choice_(std::move(choice)),
      grade_(MakeList("grade", FillSteelGradeList(false, true))), size_(MakeList("size")),
      weight_(MakeEdit("unitWeight", 8)), note_(MakeEdit("note", 16)),
      start_(MakeList("startFloor", FloorTexts(building))), end_(MakeList("endFloor", FloorTexts(building))),
      kind_(MakeList("kind", KindNames())), toggle_(MakeButton("toggle", u">>"_s)),
      standardWeight_(MakeButton("standardWeight", u"기본값"_s))
{
    toggle_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    MarkNumberField(weight_, kWeightRule);
    start_->setEditable(true);
    end_->setEditable(true);
    // ReadBar must run first: it reads the size through sizeCodes_, which still matches the list
    // of the old grade. FillSizes then rebuilds both for the new grade.
    connect(grade_, &QComboBox::activated, this, [this] {
        ReadBar();
        FillSizes();
    });
    connect(size_, &QComboBox::activated, this, [this] { ShowStandardWeight(); });
    connect(standardWeight_, &QPushButton::clicked, this, [this] { ShowStandardWeight(); });
    // Both lists hold the same texts in the same order, so the index of the start also fits the
    // end.
    connect(start_, &QComboBox::activated, this, [this] { end_->setCurrentIndex(start_->currentIndex()); });
    // A typed start fills the end only while that is empty, so an end already given is kept.
    connect(start_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (end_->currentText().isEmpty())
            end_->setEditText(start_->currentText());
    });
}

LayoutItem SteelEntryDialog::BarPart()
{
    return Form({{u"강종 :"_s, grade_},
                 {u"규격 :"_s, size_},
                 {LabelText("Wt.(kg/m) :"), weight_, standardWeight_},
                 {u"비고 :"_s, note_}});
}

LayoutItem SteelEntryDialog::FloorPart()
{
    return Row({u"시작"_s, Grow(start_), u"~"_s, u"끝"_s, Grow(end_)});
}

void SteelEntryDialog::ShowBar()
{
    const std::vector<int> codes = FillSteelGradeCodes(false, true);
    // A grade that the codes lack leaves the list without a selection, and ReadBar then keeps the
    // grade in the choice as it is.
    const auto grade = std::ranges::find(codes, choice_.grade);
    grade_->setCurrentIndex(grade == codes.end() ? -1 : static_cast<int>(grade - codes.begin()));
    // Comes before the weight is shown, because it may replace both the diameter and the unit
    // weight in the choice.
    FillSizes();
    weight_->setText(choice_.unitWeight == 0 ? QString() : FormatDecimal(choice_.unitWeight, kWeightDecimals));
    note_->setText(choice_.note);
}

// Rebuilds the size list for wire or for bars, keeping sizeCodes_ parallel to its items: the item
// at an index has the code at that index.
void SteelEntryDialog::FillSizes()
{
    const bool wire = choice_.grade == kGradeWire;
    size_->clear();
    sizeCodes_.clear();
    if (wire) {
        for (const WireSize& size : UcBarLapDB::GetWireSizes())
            sizeCodes_.push_back(size.code);
        size_->addItems(UcBarLapDB::FillWireList());
    } else {
        sizeCodes_ = GetBarTable().GetDiameters();
        size_->addItems(UcBarLapDB::FormatDiameterList(sizeCodes_));
    }
    // Wire codes and bar diameters share one field, and kLargestBarDiameter divides them. A size
    // left over from the other sort cannot stay when the grade changes; a grade or diameter of 0
    // is unset and is left alone.
    const bool wrongKind = choice_.grade != 0 && choice_.diameter != 0 &&
                           (wire ? choice_.diameter < kLargestBarDiameter : choice_.diameter > kLargestBarDiameter);
    if (wrongKind && !sizeCodes_.empty()) {
        // Wire starts at index 3, or at the last size if the list is shorter: with two sizes,
        // min(3, 1) gives index 1. Bars start at the first diameter. The weight follows, since the
        // old one belonged to another size.
        choice_.diameter = sizeCodes_.at(wire ? std::min(kFirstWireChoice, sizeCodes_.size() - 1) : 0);
        choice_.unitWeight = StandardWeight(choice_.diameter);
        weight_->setText(FormatDecimal(choice_.unitWeight, kWeightDecimals));
    }
    const auto size = std::ranges::find(sizeCodes_, choice_.diameter);
    size_->setCurrentIndex(size == sizeCodes_.end() ? -1 : static_cast<int>(size - sizeCodes_.begin()));
}

// Goes by the size selected in the list, not the one in the choice, which is only brought up to
// date by ReadBar. It overwrites a typed weight, then selects it so that the user can type another
// at once.
void SteelEntryDialog::ShowStandardWeight()
{
    const int index = size_->currentIndex();
    if (index < 0 || index >= std::ssize(sizeCodes_))
        return;
    weight_->setText(FormatDecimal(StandardWeight(sizeCodes_.at(static_cast<std::size_t>(index))),
                                   kWeightDecimals));
    weight_->selectAll();
    weight_->setFocus();
}

// Copies the bar fields into the choice. A list with no selection leaves its value unchanged, so a
// grade or size that differs across rows stays 0 until the user picks one.
void SteelEntryDialog::ReadBar()
{
    const std::vector<int> codes = FillSteelGradeCodes(false, true);
    if (const int grade = grade_->currentIndex(); grade >= 0 && grade < std::ssize(codes))
        choice_.grade = codes.at(static_cast<std::size_t>(grade));
    if (const int size = size_->currentIndex(); size >= 0 && size < std::ssize(sizeCodes_))
        choice_.diameter = sizeCodes_.at(static_cast<std::size_t>(size));
    // A weight that is no such number is left for OK to refuse.
    if (weight_->text().trimmed().isEmpty())
        choice_.unitWeight = 0;
    else if (const std::optional<double> weight = ReadNumber(weight_->text(), kWeightRule))
        choice_.unitWeight = *weight;
    choice_.note = note_->text().trimmed();
}

// A differing floor shows as an empty field, which ReadFloor turns back into kDifferingFloor. The
// text has to be cleared as well as the index, because the list is editable.
void SteelEntryDialog::ShowFloor(QComboBox* list, int floor) const
{
    if (floor == kDifferingFloor) {
        list->setCurrentIndex(-1);
        list->setEditText({});
    } else {
        list->setCurrentIndex(floor == kAllFloors ? 0 : list->findText(building_.GetFloorName(floor)));
    }
}

int SteelEntryDialog::ReadFloor(const QComboBox* list) const
{
    const QString text = list->currentText().trimmed();
    if (text.isEmpty())
        return kDifferingFloor;
    return text == kAllText ? kAllFloors : building_.GetFloorNo(text);
}

void SteelEntryDialog::ShowFloors()
{
    ShowFloor(start_, choice_.start);
    ShowFloor(end_, choice_.end);
}

void SteelEntryDialog::ReadFloors()
{
    choice_.start = ReadFloor(start_);
    choice_.end = ReadFloor(end_);
}

// Formats the range as text and parses it again, so that the result has the form FloorSet gives to
// parsed text. A set that covers all floors is returned empty, the one form in which the choice
// holds every floor. Null means that the user has already been warned.
std::optional<FloorSet> SteelEntryDialog::ConvertRange()
{
    FloorSet range;
    range.SetRange(choice_.start, choice_.end);
    FloorSet parsed;
    if (!parsed.Parse(building_.FormatFloorSet(range, false))) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::BadFloorRange));
        return std::nullopt;
    }
    if (parsed.IsAll())
        parsed = {};
    return parsed;
}

// The box that adds rows.

CSetSteelAddDlg::CSetSteelAddDlg(const BuildingObject& building, const SteelTableRow* entry,
                                 double unitWeight, const SteelTable& table, QWidget* parent)
    : SteelEntryDialog(building, ChoiceOf(entry, unitWeight, false), parent), table_(table),
      all_(MakeCheck("kindALL", LabelText("ALL")))
{
    if (!entry)
        choice_.start = choice_.end = kDifferingFloor;
}

bool CSetSteelAddDlg::UsesKindBoxes()
{
    return UsesBoxes;
}

// Builds the two ways to give the kinds, a row of boxes and a list, and shows one of them. Both
// are created before ShowKindPart runs, since it sets both whichever is visible.
void CSetSteelAddDlg::OnInitDialog()
{
    LayoutItems checks;
    for (std::size_t index = 0; index < kKinds.size(); ++index) {
        const MemberKind kind = kKinds.at(index);
        kindBoxes_.at(index) = MakeCheck(qPrintable(u"kind"_s + FckKindName(kind)), FckKindLabel(kind));
        checks.push_back(kindBoxes_.at(index));
        connect(kindBoxes_.at(index), &QCheckBox::clicked, this, [this] { ReadKinds(); });
    }
    checks.push_back(all_);
    boxes_ = Group(u"구조물"_s, Row(checks));
    // Ticking ALL replaces single kinds by Any. Clearing it leaves no kind at all, and Validate
    // refuses that until a box is ticked.
    connect(all_, &QCheckBox::clicked, this, [this] {
        choice_.kinds.clear();
        if (all_->isChecked())
            choice_.kinds.push_back(MemberKind::Any);
        ShowKinds();
    });
    connect(kind_, &QComboBox::activated, this, [this] { ReadKinds(); });
    // The kinds are read before the switch flips, because ReadKinds looks at the switch to know
    // which controls count. A kind picked in the list is thus ticked among the boxes; the way back
    // resets to Any, as the list can hold only one kind.
    connect(toggle_, &QPushButton::clicked, this, [this] {
        ReadKinds();
        UsesBoxes = !UsesBoxes;
        if (!UsesBoxes)
            choice_.kinds = {MemberKind::Any};
        ShowKindPart();
    });
    kindRow_ = new QWidget(this);
    kindRow_->setLayout(Row({u"구조물 :"_s, Grow(kind_)}));
    kindRow_->layout()->setContentsMargins({});
    SetContent(Column({BarPart(), FloorPart(), Row({Grow(kindRow_), toggle_}), boxes_}));
    ShowBar();
    ShowFloors();
    ShowKindPart();
}

void CSetSteelAddDlg::ShowKindPart()
{
    boxes_->setVisible(UsesBoxes);
    kindRow_->setVisible(!UsesBoxes);
    toggle_->setText(UsesBoxes ? u"<<"_s : u">>"_s);
    ShowKinds();
    adjustSize();
}

// Brings both the boxes and the list in line with the choice. Any ticks every box and locks it, so
// single kinds can be changed only after ALL is cleared. The list shows just the first of several
// kinds.
void CSetSteelAddDlg::ShowKinds()
{
    const bool all = Has(choice_.kinds, MemberKind::Any);
    all_->setChecked(all);
    for (std::size_t index = 0; index < kKinds.size(); ++index) {
        kindBoxes_.at(index)->setChecked(all || Has(choice_.kinds, kKinds.at(index)));
        kindBoxes_.at(index)->setEnabled(!all);
    }
    const auto found = choice_.kinds.empty() ? kKinds.end() : std::ranges::find(kKinds, choice_.kinds.front());
    kind_->setCurrentIndex(all || found == kKinds.end() ? static_cast<int>(kKinds.size())
                                                        : static_cast<int>(found - kKinds.begin()));
}

void CSetSteelAddDlg::ReadKinds()
{
    choice_.kinds.clear();
    if (UsesBoxes) {
        if (all_->isChecked()) {
            choice_.kinds.push_back(MemberKind::Any);
            return;
        }
        for (std::size_t index = 0; index < kKinds.size(); ++index) {
            if (kindBoxes_.at(index)->isChecked())
                choice_.kinds.push_back(kKinds.at(index));
        }
        return;
    }
    const int index = kind_->currentIndex();
    choice_.kinds = {index >= 0 && index < std::ssize(kKinds) ? kKinds.at(static_cast<std::size_t>(index))
                                                               : MemberKind::Any};
}

// Runs the checks from cheap to costly and refuses at the first that fails. Number fields are
// checked before ReadBar, which would otherwise keep the earlier weight when the text is no valid
// number.
bool CSetSteelAddDlg::Validate()
{
    if (!CheckNumberFields(this))
        return false;
    ReadBar();
    ReadKinds();
    ReadFloors();
    if (choice_.kinds.empty() || choice_.grade <= 0 || choice_.diameter <= 0 || choice_.unitWeight <= 0)
        return false;
    if (!building_.IsValidFloorRange(choice_.start, choice_.end)) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::BadFloorRange));
        return false;
    }
    std::optional<FloorSet> floors = ConvertRange();
    if (!floors)
        return false;
    const UcArrayTemplate<int> expanded = floors->IsEmptyOrAll() ? UcArrayTemplate<int>{kAllFloors}
                                                                 : floors->Expand();
    // Every floor is looked up with every kind, so three floors and two kinds take up to six
    // searches. One hit refuses the whole entry, and nothing is added in part.
    for (const int floor : expanded) {
        for (const MemberKind kind : choice_.kinds) {
            if (table_.Find(choice_.grade, choice_.diameter, kind, floor)) {
                ShowWarning(this, kProgramCaption, GetMessageText(Message::DuplicateItem));
                return false;
            }
        }
    }
    choice_.floors = std::move(*floors);
    return true;
}

// The box that changes rows.

CSetSteelDataDlg::CSetSteelDataDlg(const BuildingObject& building, const SteelTableRow& merged, double unitWeight,
                                   bool multiple, QWidget* parent)
    : SteelEntryDialog(building, ChoiceOf(&merged, unitWeight, true), parent), multiple_(multiple)
{
    // None marks rows whose kinds differ. The empty list of kinds shows no selection, and it stays
    // empty unless the user picks a kind.
    if (merged.kind == MemberKind::None)
        choice_.kinds.clear();
    // Rows of several weights show none, which keeps each.
    if (multiple)
        MarkNumberField(weight_, MayBeEmpty(kWeightRule));
}

void CSetSteelDataDlg::OnInitDialog()
{
    floors_ = new QWidget(this);
    floors_->setObjectName("floorPart");
    floors_->setLayout(Column({FloorPart()}));
    SetContent(Row({Column({BarPart(), Row({Form({{u"구조물 :"_s, kind_}}), toggle_})}), floors_}));
    // Hiding the floor part is more than looks: Validate takes hidden floors to mean every floor.
    connect(toggle_, &QPushButton::clicked, this, [this] {
        floors_->setVisible(!floors_->isVisible());
        toggle_->setText(floors_->isVisible() ? u"<<"_s : u">>"_s);
        adjustSize();
    });
    connect(kind_, &QComboBox::activated, this, [this] { ReadKind(); });
    ShowBar();
    ShowFloors();
    const auto found = choice_.kinds.empty() ? kKinds.end() : std::ranges::find(kKinds, choice_.kinds.front());
    kind_->setCurrentIndex(choice_.kinds.empty()     ? -1
                           : found == kKinds.end() ? static_cast<int>(kKinds.size())
                                                   : static_cast<int>(found - kKinds.begin()));
    const bool open = choice_.start != kAllFloors;
    floors_->setVisible(open);
    toggle_->setText(open ? u"<<"_s : u">>"_s);
}

// No selection keeps the kinds as they are, so rows with differing kinds each keep their own. The
// index after the last of kKinds is Any.
void CSetSteelDataDlg::ReadKind()
{
    const int index = kind_->currentIndex();
    if (index < 0)
        return;
    choice_.kinds = {index < std::ssize(kKinds) ? kKinds.at(static_cast<std::size_t>(index)) : MemberKind::Any};
}

// Decides which pairs may stand, an unset side included. All must be on both sides or on neither;
// a foundation start goes with anything but All, while a foundation end needs a foundation start.
// The order of two floors is compared only when both are known.
bool CSetSteelDataDlg::CheckFloors() const
{
    const int start = choice_.start;
    const int end = choice_.end;
    if (start == kAllFloors && end == kAllFloors)
        return true;
    if ((start == kAllFloors) != (end == kAllFloors))
        return false;
    if (start == kFoundationFloor)
        return true;
    if (start == kDifferingFloor)
        return end != kFoundationFloor;
    if (end == kFoundationFloor)
        return false;
    if (end != kDifferingFloor && building_.CompareFloors(start, end) > 0) {
        ShowWarning(const_cast<CSetSteelDataDlg*>(this), kProgramCaption, GetMessageText(Message::BadFloorRange));
        return false;
    }
    return true;
}

bool CSetSteelDataDlg::Validate()
{
    if (!CheckNumberFields(this))
        return false;
    ReadBar();
    ReadKind();
    ReadFloors();
    const bool floorsShown = floors_->isVisible();
    if (floorsShown && !CheckFloors())
        return false;
    FloorSet floors;
    if (floorsShown) {
        // With a side unset there is no range to convert, so the raw codes are passed on with -1
        // for the range flag. The page later fills both gaps from each row.
        if (choice_.start == kDifferingFloor || choice_.end == kDifferingFloor) {
            floors = {{choice_.start, choice_.end}, -1};
        } else {
            std::optional<FloorSet> range = ConvertRange();
            if (!range)
                return false;
            floors = std::move(*range);
        }
    }
    // A single row needs a full bar. For several rows, 0 is a valid answer that keeps what each
    // row has.
    if (!multiple_ && (choice_.grade <= 0 || choice_.diameter <= 0 || choice_.unitWeight <= 0))
        return false;
    if (multiple_ && choice_.unitWeight < 0)
        return false;
    choice_.floors = floors.IsAll() ? FloorSet{} : std::move(floors);
    return true;
}

} // namespace kestrane
