/*
 * Asks for a floor range, kinds of member and a strength, for new rows or for a change to several
 * rows at once. `choice_` holds the state: `Show` writes it into the controls and `Read` takes it
 * back, so handlers that alter it call `Read` first to keep what the user has already entered.
 * Values that differ across rows appear as empty controls, and an empty control read back leaves
 * the mark in place. `Validate` does a last `Read`, after which the caller takes the result from
 * `Choice`.
 */
#include "dialogs/member-settings/tables/fck_entry_dialog.h"

#include "base/field_ranges.h"
#include "base/messages.h"
#include "base/number_parse.h"
#include "model/building_object.h"
#include "platform/program_language.h"
#include "rebar/bar_table.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/windows/message_boxes.h"

#include <QCheckBox>
#include <QComboBox>

namespace kestrane {
namespace {

const QString kAllText = u"All"_s;

/// The kinds in the order of the boxes and the list.
constexpr std::array kKinds = {MemberKind::Mat, MemberKind::Wall, MemberKind::Column, MemberKind::Girder,
                               MemberKind::Slab};

QStringList FloorTexts(const BuildingObject& building)
{
    // "All" has to stay first, because `ShowFloor` and `ReadFloor` treat index 0 as `kAllFloors`.
    return QStringList{kAllText} + building.GetFloorNames(true);
}

bool Has(const std::vector<MemberKind>& kinds, MemberKind kind)
{
    return std::ranges::find(kinds, kind) != kinds.end();
}

} // namespace

// Meant to be called row after row on a copy of the first row's floors. Codes 3, 5 merged with 3,
// 6 give 3, 900; merged with a single 3 they give one 900. A mark stays, since the ordinary codes
// of later rows differ from it as well.
void MergeDifferingFloors(FloorSet& merged, const FloorSet& row)
{
    if (row.codes.GetCount() != merged.codes.GetCount()) {
        merged.codes = UcArrayTemplate<int>{kDifferingFloor};
        merged.rangeFlag = -1;
    }
    for (int code = 0; code < merged.codes.GetCount(); ++code) {
        if (merged.codes[code] != row.codes[code])
            merged.codes[code] = kDifferingFloor;
    }
    if (row.rangeFlag != merged.rangeFlag)
        merged.rangeFlag = -1;
}

namespace {

/// The kinds' code names, which name their boxes, and the labels that show them.
struct KindName {
    MemberKind kind;
    const char* name;
};
constexpr KindName kKindNames[] = {{MemberKind::Mat, "MAT"},
                                   {MemberKind::Wall, "WALL"},
                                   {MemberKind::Column, "COLUMN"},
                                   {MemberKind::Girder, "GIRDER"},
                                   {MemberKind::Slab, "SLAB"}};

// Returns null for a kind outside the table, `Any` included; both callers turn that into "All".
const char* KindNameOf(MemberKind kind)
{
    const auto found = std::ranges::find(kKindNames, kind, &KindName::kind);
    return found == std::end(kKindNames) ? nullptr : found->name;
}

} // namespace

QString FckKindName(MemberKind kind)
{
    const char* name = KindNameOf(kind);
    return name ? QString::fromLatin1(name) : kAllText;
}

QString FckKindLabel(MemberKind kind)
{
    const char* name = KindNameOf(kind);
    return name ? LabelText(name) : LabelText("All");
}

// Only a reference to `building` is kept, so the building must outlive the box.
FckEntryDialog::FckEntryDialog(Mode mode, const BuildingObject& building, FckEntryChoice choice,
                               QWidget* parent)
    : FormDialog(u"Fck"_s, parent), mode_(mode), building_(building), choice_(std::move(choice)),
      start_(MakeList("startFloor", FloorTexts(building))), end_(MakeList("endFloor", FloorTexts(building))),
      fck_(Editable(MakeList("fck", UcBarLapDB::FillFckList())))
{
    // Rows of several strengths show none, which keeps each.
    const NumberRule strength = field_ranges::kFck;
    MarkNumberField(fck_, mode_ == Mode::Change ? MayBeEmpty(strength) : strength);
}

void FckEntryDialog::OnInitDialog()
{
    LayoutItem kinds;
    // The mode decides which controls exist: the add box has check boxes and a null `kind_`, the
    // change box has `kind_` and null check boxes. `Show` and `Read` must therefore branch on the
    // mode before they touch either.
    if (mode_ == Mode::Add) {
        LayoutItems checks;
        for (std::size_t index = 0; index < kKinds.size(); ++index) {
            kindChecks_.at(index) =
                MakeCheck(qPrintable(u"kind"_s + FckKindName(kKinds[index])), FckKindLabel(kKinds[index]));
            checks.push_back(kindChecks_.at(index));
        }
        all_ = MakeCheck("kindAll", LabelText("ALL"));
        checks.push_back(all_);
        kinds = Group(u"구조물"_s, Row(checks));
        connect(all_, &QCheckBox::clicked, this, [this] {
            Read();
            // Needed when ALL is unticked: `Read` has just collected the five boxes, which were
            // all ticked with it, and they should come back empty.
            choice_.kinds.clear();
            if (all_->isChecked())
                choice_.kinds.push_back(MemberKind::Any);
            Show();
        });
    } else {
        QStringList names;
        for (const MemberKind kind : kKinds)
            names << FckKindLabel(kind);
        // `Any` goes last, at index 5, one past the kinds; `Show` and `Read` rely on that index.
        kind_ = MakeList("kind", names << FckKindLabel(MemberKind::Any));
        kinds = Form({{u"구조물 :"_s, kind_}});
    }
    SetContent(
        Column({Form({{u"시작층 :"_s, start_}, {u"끝층 :"_s, end_}, {u"Fck (MPa) :"_s, fck_}}), kinds}));
    // A new start floor is copied to the end floor, so a single floor takes one choice.
    // `activated` comes only from the user, so the `Show` in the handler does not trigger it
    // again.
    connect(start_, &QComboBox::activated, this, [this] {
        Read();
        choice_.end = choice_.start;
        Show();
    });
    Show();
}

void FckEntryDialog::ShowFloor(QComboBox* list, int floor) const
{
    if (floor == kDifferingFloor)
        list->setCurrentIndex(-1);
    else
        list->setCurrentIndex(floor == kAllFloors ? 0 : list->findText(building_.GetFloorName(floor)));
}

int FckEntryDialog::ReadFloor(const QComboBox* list, int shown) const
{
    // No selection returns the value that was shown, so `kDifferingFloor` survives the way through
    // `Show` and back.
    if (list->currentIndex() < 0)
        return shown;
    return list->currentIndex() == 0 ? kAllFloors : building_.GetFloorNo(list->currentText());
}

void FckEntryDialog::Show()
{
    ShowFloor(start_, choice_.start);
    ShowFloor(end_, choice_.end);
    // Has to come before the text is set, because choosing index -1 clears the edit field. The
    // strength is set as text since it need not be in the list.
    fck_->setCurrentIndex(-1);
    fck_->setEditText(choice_.fck == kDiffering ? QString() : QString::number(choice_.fck));
    if (mode_ == Mode::Add) {
        const bool all = Has(choice_.kinds, MemberKind::Any);
        all_->setChecked(all);
        for (std::size_t index = 0; index < kKinds.size(); ++index) {
            kindChecks_.at(index)->setChecked(all || Has(choice_.kinds, kKinds[index]));
            kindChecks_.at(index)->setEnabled(!all);
        }
    } else {
        const auto found =
            choice_.kinds.empty() ? kKinds.end() : std::ranges::find(kKinds, choice_.kinds.front());
        const bool any = !choice_.kinds.empty() && choice_.kinds.front() == MemberKind::Any;
        // `Any` gives index 5, Column gives 2, and an empty or unlisted kind gives -1, which shows
        // nothing.
        kind_->setCurrentIndex(any                     ? static_cast<int>(kKinds.size())
                               : found == kKinds.end() ? -1
                                                       : static_cast<int>(found - kKinds.begin()));
    }
}

void FckEntryDialog::Read()
{
    choice_.start = ReadFloor(start_, choice_.start);
    choice_.end = ReadFloor(end_, choice_.end);
    // A field without a number leaves the strength as it was, so `kDiffering` stays when the user
    // enters nothing.
    if (const std::optional<int> fck = ReadWholeField(fck_))
        choice_.fck = *fck;
    if (mode_ == Mode::Add) {
        choice_.kinds.clear();
        if (all_->isChecked()) {
            choice_.kinds.push_back(MemberKind::Any);
        } else {
            for (std::size_t index = 0; index < kKinds.size(); ++index) {
                if (kindChecks_.at(index)->isChecked())
                    choice_.kinds.push_back(kKinds[index]);
            }
        }
    } else if (kind_->currentIndex() >= 0) {
        const int index = kind_->currentIndex();
        choice_.kinds = {index < std::ssize(kKinds) ? kKinds.at(static_cast<std::size_t>(index))
                                                    : MemberKind::Any};
    }
}

bool FckEntryDialog::Validate()
{
    if (!CheckNumberFields(this))
        return false;
    Read();
    // All floors must be chosen at both ends or at neither: All to All passes, All to a single
    // floor keeps the box open.
    const bool oneEndAll = (choice_.start == kAllFloors) != (choice_.end == kAllFloors);
    const bool differing = choice_.start == kDifferingFloor || choice_.end == kDifferingFloor;
    if (oneEndAll)
        return false;
    // New rows have no earlier values to fall back on, so the add box needs a kind, both floors
    // and a positive strength.
    if (mode_ == Mode::Add && (choice_.kinds.empty() || differing || choice_.fck <= 0))
        return false;
    if (mode_ == Mode::Change && choice_.fck != kDiffering && choice_.fck <= 0)
        return false;
    // Marked floors are no real floors and cannot be compared. Equal floors pass as a range of
    // one.
    if (!differing && building_.CompareFloors(choice_.start, choice_.end) > 0) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::BadFloorRange));
        return false;
    }
    return true;
}

} // namespace kestrane
