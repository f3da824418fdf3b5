/*
 * Builds the slab page and moves its values between the controls and a working copy of the
 * settings. Ordinary options are table rows fetched by key, while the bar size lists, the
 * projection summary and the deck record have bindings of their own. The slab letters stay outside
 * these bindings: their buttons edit the working copy's letter table directly and then refill the
 * list. Copying, reset, export and import cover the letters as well as the options. Pending edits
 * have to be stored before the options are exported or loaded back into the controls, or they
 * would be lost.
 */
#include "dialogs/rebar-settings/slab_options_page.h"

#include "base/field_ranges.h"
#include "base/messages.h"
#include "base/number_parse.h"
#include "dialogs/member-settings/lists/slab/slab_type_picker.h"
#include "dialogs/member-settings/lists/slab/slab_type_picture.h"
#include "dialogs/member-settings/page_commands.h"
#include "dialogs/rebar-settings/deck_bar_group.h"
#include "model/building_object.h"
#include "rebar/bar_context.h"
#include "records/canvas/canvas.h"
#include "widgets/canvas/preview.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/control_values.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"

#include <QListWidget>

namespace kestrane {
namespace {

using enum SlabOption;
using enum OptionShow;

constexpr int kFollowsD10 = -1; ///< A projection of the thicker bars that takes that of D10.
constexpr char16_t kFirstLetter = u'A';
constexpr char16_t kLastLetter = u'Z';
// These three arrays run in parallel: one index gives the nominal size, its option key and the
// word behind it in the menu. An entry added or moved in one must be added or moved in the others.
const std::array kProjectionSizes{10, 13, 16};
const std::array kProjectionKeys{SlabCutBarProjection, SlabCutBarProjectionD13, SlabCutBarProjectionD16};
const std::array kProjectionWords{u" 이하"_s, u" 이하"_s, u" 이상"_s};

QString BarName(int nearest)
{
    // The nominal size goes through the current bar table first, so the label names the diameter
    // that table has nearest to it.
    return FormatBarSize({kGradeSD300, GetBarTable().GetNearestDiameter(nearest)});
}

/// "전체규격", then the sizes nearest 10, 13 and 16 mm alone and together, in the stored order.
QStringList BarSizeChoices()
{
    // The position in the list is the stored value, so both returns must keep the same
    // combinations in the same order: index 3 is 10, 13 and 16 mm in either.
    if (GetBarTable().GetStandard() == BarStandard::KS)
        return {u"전체규격"_s, u"D10"_s, u"D10,13"_s, u"D10,13,16"_s, u"D10,16"_s, u"D13"_s, u"D13,16"_s, u"D16"_s};
    const QString d10 = BarName(10), d13 = BarName(13), d16 = BarName(16);
    const QString comma = u","_s;
    return {u"전체규격"_s, d10, d10 + comma + d13, d10 + comma + d13 + comma + d16, d10 + comma + d16,
            d13, d13 + comma + d16, d16};
}

std::vector<OptionRow> SlabRows()
{
    // The constructor fetches controls and lines again by these keys, so a row removed here must
    // also leave the layout there.
    return {
        {.key = int(SlabStraightBars), .name = "straightBars", .label = u"직선처리"_s, .show = Check},
        {.key = int(SlabCutBars), .name = "cutBars", .label = u"커트바 처리"_s, .show = Check},
        {.key = int(SlabSingleSpan), .name = "singleSpan", .label = u"단일스판"_s, .show = Check},
        {.key = int(SlabContinuityDistance), .name = "continuityDistance", .label = u"슬라브 연속조건 :"_s,
         .number = number_rules::kNotNegative},
        {.key = int(SlabFirstBarDistance), .name = "firstBarDistance", .label = u"첫단거리 (S1) :"_s,
         .show = Numbers, .choices = {{u"S/2"_s, kHalfSpacing}}, .numbers = {50}, .other = OtherRange{1, 500}},
        {.key = int(SlabTransitionDelta), .name = "transitionDelta", .label = u"변화구간 Delta :"_s, .show = Numbers,
         .numbers = {500, 1000, 2000}, .other = OtherRange{500, 8000}},
        {.key = int(SlabTopBarThickness), .name = "topBarThickness", .label = u"상부근 적용두께 :"_s,
         .number = field_ranges::kTopBarThickness},
        {.key = int(SlabTolerance1), .name = "tolerance1", .label = u"오차 1 :"_s, .show = Numbers,
         .numbers = {10, 25, 50, 75, 100, 125, 150, 175, 200, 225, 250, 300, 350, 400}},
        {.key = int(SlabTolerance2), .name = "tolerance2", .label = u"오차 2 :"_s, .show = Numbers,
         .numbers = Steps(100, 1000, 100)},
        {.key = int(SlabEdgeLineRange), .name = "edgeLineRange", .label = u"외단선 인식범위 :"_s,
         .number = field_ranges::kEdgeLineRange},
    };
}

QComboBox* MakeBarSizeList(const char* name)
{
    std::vector<Choice> sizes;
    const QStringList texts = BarSizeChoices();
    // The choice's value is its position, not a diameter; reordering the texts would change the
    // meaning of stored options.
    for (int i = 0; i < texts.size(); ++i)
        sizes.emplace_back(texts[i], i);
    return MakeChoiceList(name, sizes);
}

} // namespace

CSetRbSlabDlg::CSetRbSlabDlg(QWidget* parent)
    : DetailingOptionPage(SettingsSection::SlabOptions, ExchangeFileKind::SlabOptions, parent),
      straightSizes_(MakeBarSizeList("straightBarSizes")), singleSpanSizes_(MakeBarSizeList("singleSpanBarSizes")),
      letters_(Make<QListWidget>("slabTypes")), letterPicture_(Make<KtDrawRect>("slabTypePicture"))
{
    OptionForm& rows = Rows();
    // The rows go in first, because the controls and lines fetched by key further down come from
    // them.
    rows.Add(SlabRows());
    BindCutBarProjections();
    BindBarSizes(straightSizes_, SlabStraightBars, SlabStraightBarSizes);
    BindBarSizes(singleSpanSizes_, SlabSingleSpan, SlabSingleSpanBarSizes);
    // The deck bars go through their record, which the options hold.
    BindCustom([this] { deck_ = DeckBarSet::LoadFromSettings(Working()); }, [] {});
    auto* deck = new DeckBarGroup(*this, deck_);
    // Loading and storing deck_ are two bindings with one empty half each, the first made before
    // the group and this one after it.
    BindCustom([] {}, [this] { deck_.SaveToSettings(Working()); });
    connect(deck, &DeckBarGroup::Changed, this, [this] { SetModified(); });
    // These switches decide what other controls show and whether they are enabled, so a click
    // stores the controls and loads them back at once. The size lists beside straight bars and
    // single span fill or go blank that way.
    for (const SlabOption key : {SlabStraightBars, SlabCutBars, SlabSingleSpan})
        connect(qobject_cast<QCheckBox*>(rows.Control(int(key))), &QCheckBox::clicked, this, [this] {
            // The store has to come first: a load alone would put the old check state back over
            // the click.
            StoreControls();
            LoadControls();
        });

    QPushButton* projections = MakeButton("cutBarProjectionMenu", u"..."_s);
    // The field only sums up three options; they are changed through the menu button beside it.
    cutBarProjections_->setReadOnly(true);
    connect(projections, &QPushButton::clicked, this, &CSetRbSlabDlg::AskCutBarProjection);
    auto* bent = Group(u"벤트근 옵션 "_s,
                       Form({{rows.Control(int(SlabStraightBars)), straightSizes_},
                             {rows.Control(int(SlabCutBars))},
                             {rows.Control(int(SlabSingleSpan)), singleSpanSizes_}}));
    auto* distances = Group(u"배근설정"_s,
                            Form({rows.Line(SlabContinuityDistance, u"거리가 조건 이상일때\n끊어서 배근"_s),
                                  rows.Line(SlabFirstBarDistance), {u"커트바 내민길이 :"_s, cutBarProjections_, projections},
                                  rows.Line(SlabTransitionDelta), rows.Line(SlabTopBarThickness, u"상부 이음/정착 적용"_s),
                                  rows.Line(SlabEdgeLineRange)}));
    auto* tolerances = Group(u"오차설정"_s, rows.FormOf({SlabTolerance1, SlabTolerance2}));
    setLayout(Column({Grow(Row({Column({bent, distances, tolerances, Stretch()}),
                                Column({MakeLetterGroup(), deck, Stretch()})})),
                      CommandButtons()}));
}

LayoutItem CSetRbSlabDlg::MakeLetterGroup()
{
    letterPicture_->setMinimumSize(160, 120);
    // This covers selections made by the user. FillLetterList blocks the list's signals and calls
    // ShowLetter itself.
    connect(letters_, &QListWidget::currentRowChanged, this, [this] { ShowLetter(); });
    connect(addLetter_, &QPushButton::clicked, this, &CSetRbSlabDlg::AddLetter);
    connect(changeLetter_, &QPushButton::clicked, this, &CSetRbSlabDlg::ChangeLetter);
    connect(deleteLetter_, &QPushButton::clicked, this, &CSetRbSlabDlg::DeleteLetter);
    connect(clearLetters_, &QPushButton::clicked, this, &CSetRbSlabDlg::ClearLetters);
    return Group(u"RC 슬라브 타입"_s, Row({letters_, letterPicture_,
                                         Column({addLetter_, changeLetter_, deleteLetter_, clearLetters_, Stretch()})}));
}

void CSetRbSlabDlg::BindBarSizes(QComboBox* list, SlabOption on, SlabOption sizes)
{
    // The sizes mean something only while their treatment is on.
    const Field<int> field{[this, on, sizes]() -> std::optional<int> {
                               // The getter gives no value while the switch is 0. It does not
                               // touch the sizes option, so turning a treatment off does not by
                               // itself clear the stored choice.
                               return Options().GetInt(on) != 0 ? std::optional(Options().GetInt(sizes)) : std::nullopt;
                           },
                           [this, sizes](const int& index) { Options().SetInt(sizes, index); }};
    Bind(list, field);
    EnableWhen(list, [this, on] { return Options().GetInt(on) != 0; });
}

void CSetRbSlabDlg::BindCutBarProjections()
{
    // Only the load half does anything, since AskCutBarProjection writes the options itself.
    // Lengths of 300, 300 and 400 would show as "300/ 300/ 400".
    BindCustom(
        [this] {
            QStringList parts;
            for (const int size : kProjectionSizes)
                parts << QString::number(Working().GetSlabCutBarProjection(GetBarTable().GetNearestDiameter(size)));
            cutBarProjections_->setText(parts.join(u"/ "_s));
        },
        [] {});
}

void CSetRbSlabDlg::AskCutBarProjection()
{
    QStringList items;
    for (std::size_t i = 0; i < kProjectionSizes.size(); ++i)
        items << BarName(kProjectionSizes[i]) + kProjectionWords[i];
    // Menu ids start at kFirstMenuId, so the difference is an index into the three arrays. A
    // result outside 0 to 2 ends the call with nothing changed.
    const int chosen = ShowPopupMenu(this, items) - kFirstMenuId;
    if (chosen < 0 || chosen >= items.size())
        return;
    const auto index = static_cast<std::size_t>(chosen);
    int current = Options().GetInt(kProjectionKeys[index]);
    // The marker -1 is no length to show, so the box proposes the D10 length instead. With D10 at
    // 300 it opens with 300, and accepting that stores 300 for the thicker size, which then no
    // longer follows D10.
    if (current == kFollowsD10)
        current = Options().GetInt(SlabCutBarProjection);
    CSetDlg box(InputMode::Text, items[chosen], QString::number(current), this);
    // The box refuses what is no length above 0.
    box.number = Whole(number_rules::kLength);
    if (box.exec() != QDialog::Accepted)
        return;
    if (const int value = ParseInt(box.value); value > 0) {
        // Edits still waiting in the controls go into the options first, so they are already there
        // when TakeChange runs.
        StoreControls();
        Options().SetInt(kProjectionKeys[index], value);
        TakeChange();
    }
}

void CSetRbSlabDlg::CopySections(const StdSettingsDB& from, StdSettingsDB& to) const
{
    DetailingOptionPage::CopySections(from, to);
    // The letter table is a member beside the option table, so it is copied here in addition to
    // the sections the base class handles.
    to.slabLetters = from.slabLetters;
}

void CSetRbSlabDlg::Refill()
{
    // Without an argument the first row is selected, so a refill does not keep the earlier
    // selection.
    FillLetterList();
    DetailingOptionPage::Refill();
}

bool CSetRbSlabDlg::Store()
{
    // With a building open, its own length replaces the one in the options before the base class
    // stores them, so a reset or an imported file does not bring in another value. Without a
    // building the option goes through as it is. The line must stay ahead of the base call.
    if (const BuildingObject* building = Building())
        Options().SetInt(SlabNeckAnchorMinLength, building->settings.Get(SlabNeckAnchorMinLength));
    return DetailingOptionPage::Store();
}

void CSetRbSlabDlg::FillLetterList(int select)
{
    // Clearing and filling change the current row, and the signal would run ShowLetter on a
    // half-filled list. It is called once at the end instead.
    const QSignalBlocker quiet(letters_);
    letters_->clear();
    const SlabLetterTable& table = Working().slabLetters;
    for (int i = 0; i < table.GetCount(); ++i)
        letters_->addItem(GetSlabTypeName(table.GetLetterAt(i)));
    // The wanted row is limited to those that exist: with three letters, 5 becomes 2. An empty
    // list gets -1, which means no current row.
    letters_->setCurrentRow(letters_->count() > 0 ? std::clamp(select, 0, letters_->count() - 1) : -1);
    ShowLetter();
}

char16_t CSetRbSlabDlg::SelectedLetter() const
{
    // Callers take a result of 0 as no letter being selected.
    return WorkingCopy().slabLetters.GetLetterAt(letters_->currentRow());
}

void CSetRbSlabDlg::ShowLetter()
{
    const SlabLetterTable& table = Working().slabLetters;
    const char16_t letter = SelectedLetter();
    // The canvas is emptied before the test, so the picture goes blank when no letter is selected.
    letterPicture_->canvas.RemoveAll();
    if (letter != 0)
        DrawSlabStandardType(letterPicture_->canvas, table.GetStandardType(letter));
    letterPicture_->update();
    // Letters can be added until there are as many as there are standard types; AddLetter checks
    // the same limit again.
    addLetter_->setEnabled(table.GetCount() < SlabLetterTable::GetStandardTypeCount());
    // Changing also needs importedTypes_ to be empty, so after importing a file that holds slab
    // types, letters can be added and deleted but not changed.
    changeLetter_->setEnabled(letter != 0 && importedTypes_.empty());
    deleteLetter_->setEnabled(letter != 0);
}

void CSetRbSlabDlg::AddLetter()
{
    SlabLetterTable& table = Working().slabLetters;
    if (table.GetCount() >= SlabLetterTable::GetStandardTypeCount())
        return;
    // The first unused letter is proposed: with A, B and D taken it is C. The user may still
    // choose another in the picker.
    char16_t letter = kFirstLetter;
    while (letter <= kLastLetter && table.Find(letter))
        ++letter;
    CSetMbSlabTypeListDlg picker(table, letter, 1, false, this);
    // The table can refuse the entry as well as the user cancelling; in both cases the list and
    // the modified mark stay as they were.
    if (picker.exec() != QDialog::Accepted || !table.AddLetter(picker.chosenLetter, picker.chosenType))
        return;
    // table refers to the working copy, so the count already includes the new letter, which is the
    // last row and becomes the selected one.
    FillLetterList(table.GetCount() - 1);
    SetModified();
}

void CSetRbSlabDlg::ChangeLetter()
{
    SlabLetterTable& table = Working().slabLetters;
    const char16_t letter = SelectedLetter();
    if (letter == 0)
        return;
    const int row = letters_->currentRow();
    CSetMbSlabTypeListDlg picker(table, letter, table.GetStandardType(letter), true, this);
    if (picker.exec() != QDialog::Accepted)
        return;
    // The old entry is removed first, which frees its letter for a change of type alone.
    table.RemoveLetter(letter);
    table.AddLetter(picker.chosenLetter, picker.chosenType);
    // The entry keeps its place in the list, though its row went to the end of the table.
    FillLetterList(table.GetCount() - 1);
    if (QListWidgetItem* moved = letters_->takeItem(letters_->count() - 1)) {
        letters_->insertItem(row, moved);
        letters_->setCurrentRow(row);
    }
    SetModified();
}

void CSetRbSlabDlg::DeleteLetter()
{
    const char16_t letter = SelectedLetter();
    // The selection is tested before the question, so nothing is asked when there is nothing to
    // delete.
    if (letter == 0 || !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    // The row is read before the refill rebuilds the list. The selection then moves one row up:
    // deleting row 3 selects row 2, and deleting row 0 selects row 0 again if a letter is left.
    const int row = letters_->currentRow();
    Working().slabLetters.RemoveLetter(letter);
    FillLetterList(std::max(row - 1, 0));
    SetModified();
}

void CSetRbSlabDlg::ClearLetters()
{
    if (!AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteAllData)))
        return;
    // A default-constructed table goes in here, whereas ResetGroup puts in the built-in one.
    Working().slabLetters = SlabLetterTable();
    FillLetterList();
    SetModified();
}

void CSetRbSlabDlg::ResetGroup()
{
    if (!ConfirmReset(this))
        return;
    // Resetting the section is a separate step from replacing the letters. TakeChange follows once
    // both hold their new values.
    Working().slabLetters = SlabLetterTable::BuiltIn();
    Working().ResetSection(SettingsSection::SlabOptions);
    TakeChange();
}

void CSetRbSlabDlg::ExportGroup()
{
    // The file is written from the options, so what the controls show must be stored into them
    // first.
    StoreControls();
    ExportPageFile(this, ExchangeFileKind::SlabOptions, [this](UcTypedBuffer& out) {
        // This order is the file's layout: options, number of types, the types, letters. The
        // reader in ImportGroup takes them in the same order, so the two must be changed together.
        Options().Write(out);
        out.WriteInt(static_cast<int>(importedTypes_.size()));
        for (const MbSlabType& type : importedTypes_)
            type.Write(out);
        Working().slabLetters.Write(out);
    });
}

void CSetRbSlabDlg::ImportGroup()
{
    // Reading goes into this separate copy, so a failed or cancelled import returns with the
    // page's own data untouched.
    SlabFile file{Options(), importedTypes_, Working().slabLetters};
    const auto read = [](TypedReader& in, int /*version*/, SlabFile& into) {
        if (!into.options.Read(in))
            in.Fail();
        const int count = in.ReadCount();
        into.types.clear();
        // The loop also ends once the reader has failed, so a count larger than the data does not
        // keep it running.
        for (int i = 0; i < count && in.IsOk(); ++i) {
            MbSlabType type;
            if (!type.Read(in))
                break;
            into.types.push_back(std::move(type));
        }
        if (!into.letters.Read(in))
            in.Fail();
    };
    if (!ImportPageFile<SlabFile>(this, ExchangeFileKind::SlabOptions, file, read))
        return;
    // The parts replace the page's data only after the whole import has succeeded, and TakeChange
    // runs when they are all in place.
    Options() = std::move(file.options);
    importedTypes_ = std::move(file.types);
    Working().slabLetters = std::move(file.letters);
    TakeChange();
}

} // namespace kestrane
