/*
 * Builds the tab of a girder type's main bars, stirrups and side bars and carries values both
 * ways. Fill copies type_ into the controls, and Read copies back what is filled in and, for
 * counts and spacings, enabled. Without a type the size lists show what the selected types have in
 * common. A chosen list entry runs Read, then any adjustment of the type, then Fill, and tells the
 * owner through TypeChanged. The handlers return early while filling_ is set, and those that write
 * to the type also do so in browse mode.
 */
#include "dialogs/member-settings/lists/girder/girder_bar_data_page.h"

#include "base/number_parse.h"
#include "base/program_caption.h"
#include "dialogs/member-settings/lists/girder/girder_list_page.h"
#include "geometry/bar_count.h"
#include "platform/program_language.h"
#include "platform/strings.h"
#include "rebar/bar_context.h"
#include "rebar/bar_table.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/windows/message_boxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace kestrane {

namespace {

// Marks a grade or diameter in which the selected types differ. FillSize shows it as a blank list;
// it is not meant to reach a type.
constexpr int kMixed = -999;
/// Side bars stand inside the depth less this, the covers of both faces.
constexpr int kSideBarCovers = 100;
constexpr int kLargestListedSideCount = 20;
const QString kBothEnds = u"양단"_s;
const QString kInnerEnd = u"내단"_s;
const QString kSideCountNote = u"*주의) 양쪽면 개수"_s;
const QString kBadSideCount = u"Be valid input number! (0,2,4,6,8,...)"_s;

constexpr std::array<const char16_t*, kGirderRowCount> kRowLabels = {u"상부1:", u"상부2:", u"상부3:",
                                                                     u"하부3:", u"하부2:", u"하부1:"};

QComboBox* MakeGradeList(const char* name)
{
    return MakeList(name, FillSteelGradeList(true, false));
}

QComboBox* MakeDiameterList(const char* name)
{
    return MakeList(name, GetBarTable().FillDiameterList());
}

/// Nothing for an empty text; a number missing from the list is added.
void SelectText(QComboBox* list, const QString& text)
{
    if (text.isEmpty())
        list->setCurrentIndex(-1);
    else
        SelectComboString(list, text, ComboSelect::Yes, ComboMatch::Exact);
}

} // namespace

CSetMbGirderSub1Dlg::CSetMbGirderSub1Dlg(CSetMbGirderDlg& owner)
    : owner_(owner),
      mainGrade_(MakeGradeList("mainGrade")),
      mainDiameter_(MakeDiameterList("mainDiameter")),
      stirrupGrade_(MakeGradeList("stirrupGrade")),
      stirrupDiameter_(MakeDiameterList("stirrupDiameter")),
      sideGrade_(MakeGradeList("sideGrade")),
      sideDiameter_(MakeDiameterList("sideDiameter")),
      sideCount_(MakeList("sideCount")),
      sideSpacing_(MakeLabel("sideSpacing")),
      sideNote_(MakeLabel("sideNote", kSideCountNote))
{
    sideCount_->addItem(kOtherEntry);
    // The count covers both faces, so just even numbers are offered: 0, 2, 4 up to 20.
    for (int count = 0; count <= kLargestListedSideCount; count += 2)
        sideCount_->addItem(QString::number(count));
    setLayout(Column({Group(u"주근"_s, MakeMainBars()), Group(u"전단근(스터럽)"_s, MakeStirrups()),
                      Group(u"측면근"_s, MakeSideBars()), Stretch()}));
    Connect();
}

QLayout* CSetMbGirderSub1Dlg::MakeMainBars()
{
    auto* grid = new QGridLayout;
    grid->addWidget(MakeLabel("mainBarLabel", u"철근 :"_s), 0, 0);
    grid->addLayout(Row({mainGrade_, mainDiameter_, Stretch()}), 0, 1, 1, kGirderPositionCount);
    const std::array<const char16_t*, kGirderPositionCount> heads = {u"", u"중앙", u"외단"};
    // The first heading is blank here because FillLabels writes it by the arrangement. Grid column
    // 0 holds the row labels, which is why positions are shifted by one.
    for (int position = 0; position < kGirderPositionCount; ++position) {
        const QByteArray name = "countHead" + QByteArray::number(position);
        countHeads_[position] = MakeLabel(name.constData(), QString::fromUtf16(heads[position]));
        countHeads_[position]->setAlignment(Qt::AlignCenter);
        grid->addWidget(countHeads_[position], 1, position + 1);
    }
    // The row index is also the one passed to GetBarCount and SetBarCount. The bottom layers run
    // from 3 to 1, so that the grid reads from the top face down to the bottom face.
    for (int row = 0; row < kGirderRowCount; ++row) {
        grid->addWidget(new QLabel(QString::fromUtf16(kRowLabels[row])), row + 2, 0);
        for (int position = 0; position < kGirderPositionCount; ++position) {
            const QByteArray name = "count" + QByteArray::number(row) + QByteArray::number(position);
            counts_[row][position] = MakeEdit(name.constData(), 4);
            // A layer without bars holds 0.
            MarkNumberField(counts_[row][position], Whole(number_rules::kNotNegative));
            // Cuts the colon off the label, so that "상부1:" is announced as "주근 상부1".
            counts_[row][position]->setAccessibleName(
                u"주근 %1"_s.arg(QString::fromUtf16(kRowLabels[row]).chopped(1)));
            grid->addWidget(counts_[row][position], row + 2, position + 1);
        }
    }
    return grid;
}

QLayout* CSetMbGirderSub1Dlg::MakeStirrups()
{
    LayoutItems spacingRow{u"간격 :"_s};
    const std::array<const char16_t*, kGirderPositionCount> heads = {u"", u"중앙", u"외단"};
    for (int position = 0; position < kGirderPositionCount; ++position) {
        const QByteArray name = "stirrupSpacing" + QByteArray::number(position);
        spacings_[position] = Editable(MakeList(name.constData()));
        MarkNumberField(spacings_[position], Whole(number_rules::kSpacing));
        spacings_[position]->setAccessibleName(u"전단근 간격"_s);
        // Lists 50 to 475 in steps of 25; other spacings can be typed.
        for (int spacing = 50; spacing < 500; spacing += 25)
            spacings_[position]->addItem(QString::number(spacing));
        const QByteArray head = "spacingHead" + QByteArray::number(position);
        spacingHeads_[position] = MakeLabel(head.constData(), QString::fromUtf16(heads[position]));
        spacingRow.push_back(spacingHeads_[position]);
        spacingRow.push_back(spacings_[position]);
    }
    spacingRow.push_back(Stretch());
    return Column({Row({u"철근 :"_s, stirrupGrade_, stirrupDiameter_, Stretch()}), Row(spacingRow)});
}

QLayout* CSetMbGirderSub1Dlg::MakeSideBars()
{
    return Column({Row({u"철근 :"_s, sideGrade_, sideDiameter_, Stretch()}),
                   Row({u"개수 :"_s, sideCount_, sideSpacing_, sideNote_, Stretch()})});
}

void CSetMbGirderSub1Dlg::Connect()
{
    for (const auto& row : counts_) {
        for (QLineEdit* edit : row) {
            // Typing just tells the owner that something changed. The number goes into the type
            // when the edit is finished, so a half-typed count is not stored by these handlers.
            connect(edit, &QLineEdit::editingFinished, this, &CSetMbGirderSub1Dlg::OnCountEdited);
            connect(edit, &QLineEdit::textEdited, this, [this] {
                if (!filling_ && !owner_.IsFilling())
                    owner_.TypeChanged(false);
            });
        }
    }
    // editTextChanged also comes when code sets the text, so without the filling_ test each Fill
    // would report a change.
    for (QComboBox* spacing : spacings_)
        connect(spacing, &QComboBox::editTextChanged, this, [this] {
            if (!filling_ && !owner_.IsFilling())
                owner_.TypeChanged(false);
        });
    for (QComboBox* list : {mainGrade_, stirrupGrade_, sideGrade_, mainDiameter_, stirrupDiameter_,
                            sideDiameter_, spacings_[0], spacings_[1], spacings_[2]})
        connect(list, &QComboBox::activated, this, [this, list] { OnSizeChosen(list); });
    connect(sideCount_, &QComboBox::activated, this, [this] {
        if (filling_ || !type_ || owner_.GetEditMode() == MemberListPage::EditMode::Browse)
            return;
        // Read skips the entry for other input, so the type still holds its old count when
        // ReadSideCount asks for a new one. If the user cancels there, the closing Fill puts the
        // old count back into the list.
        Read();
        ReadSideCount();
        owner_.TypeChanged(true);
        Fill();
    });
}

// Filling.

void CSetMbGirderSub1Dlg::Fill()
{
    // Setting the texts below raises signals that would otherwise reach the change handlers.
    filling_ = true;
    const MbGirderType* type = type_;
    FillLabels(type ? type->GetBarArrangement() : GirderArrangement::ThreeSections);
    // With no single type to show, the lists give what the selected types share.
    FillSize(mainGrade_, mainDiameter_, type ? std::optional(type->mainBar) : CommonSize(&MbGirderType::mainBar));
    FillCounts(type);
    FillStirrups(type);
    FillSideBars(type);
    const bool editing = owner_.GetEditMode() != MemberListPage::EditMode::Browse;
    for (QComboBox* list : {mainGrade_, mainDiameter_, stirrupGrade_, stirrupDiameter_})
        list->setEnabled(editing);
    filling_ = false;
}

void CSetMbGirderSub1Dlg::FillLabels(GirderArrangement arrangement)
{
    const QString first = arrangement == GirderArrangement::Full            ? LabelText("ALL")
                          : arrangement == GirderArrangement::EndsAndCentre ? kBothEnds
                                                                             : kInnerEnd;
    countHeads_[0]->setText(first);
    spacingHeads_[0]->setText(first);
    // The number of the arrangement is used as its count of positions: an arrangement of value 2
    // enables the heading at position 1 and greys the one at position 2.
    const int positions = static_cast<int>(arrangement);
    for (int position = 1; position < kGirderPositionCount; ++position) {
        countHeads_[position]->setEnabled(positions > position);
        spacingHeads_[position]->setEnabled(positions > position);
    }
}

void CSetMbGirderSub1Dlg::FillSize(QComboBox* grade, QComboBox* diameter, const std::optional<UcBarSize>& size)
{
    // Grade and diameter are blanked separately, so types that share just the grade still show it.
    // An absent size blanks both.
    const bool gradeKnown = size && size->grade != kMixed;
    const bool diameterKnown = size && size->diameter != kMixed;
    SelectText(grade, gradeKnown ? size->GetGradeText() : QString());
    SelectText(diameter, diameterKnown ? QString::number(size->diameter) : QString());
}

void CSetMbGirderSub1Dlg::FillCounts(const MbGirderType* type)
{
    const bool editing = owner_.GetEditMode() != MemberListPage::EditMode::Browse;
    // A lintel has one position, whatever its arrangement says.
    const int positions = type && !type->IsLintel() ? type->GetPositionCount() : 1;
    for (int row = 0; row < kGirderRowCount; ++row) {
        for (int position = 0; position < kGirderPositionCount; ++position) {
            QLineEdit* edit = counts_[row][position];
            // A position that the arrangement does not have carries no bars.
            const int count = type && position < positions ? type->GetBarCount(position, row) : 0;
            edit->setText(type ? QString::number(count) : QString());
            // Disabling marks a position that the type lacks, and Read passes over it, so the 0
            // shown there is not stored. Browse mode just makes the fields read-only.
            edit->setEnabled(type && position < positions);
            edit->setReadOnly(!editing);
        }
    }
}

void CSetMbGirderSub1Dlg::FillStirrups(const MbGirderType* type)
{
    const bool editing = owner_.GetEditMode() != MemberListPage::EditMode::Browse;
    FillSize(stirrupGrade_, stirrupDiameter_,
             type ? std::optional(type->stirrupBar) : CommonSize(&MbGirderType::stirrupBar));
    const int positions = type && !type->IsLintel() ? type->GetPositionCount() : 1;
    for (int position = 0; position < kGirderPositionCount; ++position) {
        QComboBox* spacing = spacings_[position];
        SelectText(spacing, type ? QString::number(type->GetStirrupSpacing(position, true)) : QString());
        // Clears the editable text too, so that no spacing of an earlier type stays in view.
        if (!type)
            spacing->setEditText({});
        spacing->setEnabled(type && editing && position < positions);
    }
}

void CSetMbGirderSub1Dlg::FillSideBars(const MbGirderType* type)
{
    const bool editing = owner_.GetEditMode() != MemberListPage::EditMode::Browse;
    // Three cases come here as not shown. Without a type, the size shared by the selection appears
    // and the count is blank. A type with no side bars shows 0 and a blank size, and just its
    // count can be changed, which is the way to add bars. A lintel shows a blank count and allows
    // no change.
    const bool shown = type && type->sideBarCount >= 1 && !type->IsLintel();
    if (!shown) {
        FillSize(sideGrade_, sideDiameter_, type ? std::nullopt : CommonSize(&MbGirderType::sideBar));
        SelectText(sideCount_, type && !type->IsLintel() ? u"0"_s : QString());
        sideSpacing_->hide();
        sideNote_->hide();
        sideGrade_->setEnabled(false);
        sideDiameter_->setEnabled(false);
        sideCount_->setEnabled(type && !type->IsLintel() && editing);
        return;
    }
    FillSize(sideGrade_, sideDiameter_, type->sideBar);
    SelectText(sideCount_, QString::number(type->sideBarCount));
    sideSpacing_->setText(u"@%1"_s.arg(type->sideBarSpacing));
    // Either the spacing or the note is visible: a spacing of 300 shows "@300", while 0 shows the
    // reminder that the count covers both faces.
    sideSpacing_->setVisible(type->sideBarSpacing > 0);
    sideNote_->setVisible(type->sideBarSpacing == 0);
    for (QComboBox* list : {sideGrade_, sideDiameter_, sideCount_})
        list->setEnabled(editing);
}

std::optional<UcBarSize> CSetMbGirderSub1Dlg::CommonSize(UcBarSize MbGirderType::*bar) const
{
    const std::vector<const MbGirderType*> selected = owner_.SelectedTypes();
    // A single type is shown through type_, so there is nothing to compare below two.
    if (selected.size() < 2)
        return std::nullopt;
    // Starts from the first type and marks each part on its own. Diameters of 16 and 19 with one
    // grade give that grade and a mixed diameter. A third type with 16 leaves it mixed, since 16
    // differs from the marker as well.
    UcBarSize common = selected.front()->*bar;
    for (const MbGirderType* type : selected) {
        if ((type->*bar).grade != common.grade)
            common.grade = kMixed;
        if ((type->*bar).diameter != common.diameter)
            common.diameter = kMixed;
    }
    return common;
}

// Reading.

void CSetMbGirderSub1Dlg::ReadSize(QComboBox* grade, QComboBox* diameter, UcBarSize& size) const
{
    // A blank list means that no value is known, so the size keeps what it has.
    if (!grade->currentText().isEmpty())
        size.grade = ParseSteelGrade(grade->currentText());
    if (!diameter->currentText().isEmpty())
        size.diameter = ParseInt(diameter->currentText());
}

void CSetMbGirderSub1Dlg::Read()
{
    if (!type_)
        return;
    ReadSize(mainGrade_, mainDiameter_, type_->mainBar);
    // Fields that are disabled or hold no whole number are skipped, and the type keeps its count
    // there.
    for (int row = 0; row < kGirderRowCount; ++row)
        for (int position = 0; position < kGirderPositionCount; ++position)
            if (const std::optional<int> count = ReadWholeField(counts_[row][position]);
                count && counts_[row][position]->isEnabled())
                type_->SetBarCount(position, row, *count);
    ReadSize(stirrupGrade_, stirrupDiameter_, type_->stirrupBar);
    for (int position = 0; position < kGirderPositionCount; ++position)
        if (const std::optional<int> spacing = ReadWholeField(spacings_[position]);
            spacing && spacings_[position]->isEnabled())
            type_->SetStirrupSpacing(position, *spacing);
    ReadSize(sideGrade_, sideDiameter_, type_->sideBar);
    const QString count = sideCount_->currentText();
    // The entry for other input is no number; ReadSideCount deals with it.
    if (!count.isEmpty() && count != kOtherEntry) {
        type_->sideBarCount = ParseInt(count);
        // Focus tells that the user has just picked a plain count, which replaces a spacing given
        // earlier. When Read runs for another control, the spacing of "8@300" survives.
        if (sideCount_->hasFocus())
            type_->sideBarSpacing = 0;
    }
}

// Understands three forms. "8" gives 8 bars and spacing 0, "8@300" gives both numbers, and "@300"
// derives the count from the depth. The result is empty for blank text and for a negative or odd
// count, so "7@300" is refused.
std::optional<CSetMbGirderSub1Dlg::SideBars> CSetMbGirderSub1Dlg::ParseSideBars(const QString& text, int depth)
{
    SideBars bars;
    const qsizetype at = text.indexOf(u'@');
    if (at < 0) {
        if (text.trimmed().isEmpty())
            return std::nullopt;
        bars.count = ParseInt(text.trimmed());
    } else {
        const QString before = text.left(at).trimmed();
        bars.spacing = ParseInt(text.mid(at + 1).trimmed());
        // With a depth of 900 the bars are counted over 900 - 100 = 800 at the given spacing, then
        // doubled for the two faces, so a derived count is even.
        bars.count = before.isEmpty() ? 2 * GetBarCountBetween(depth - kSideBarCovers, bars.spacing, false, false)
                                      : ParseInt(before);
    }
    if (bars.count < 0 || bars.count % 2 != 0)
        return std::nullopt;
    return bars;
}

void CSetMbGirderSub1Dlg::ReadSideCount()
{
    if (sideCount_->currentText() != kOtherEntry)
        return;
    // The box opens with the present value in the form that ParseSideBars reads, such as "8@300"
    // or "8".
    QString value = type_->sideBarSpacing > 0 ? u"%1@%2"_s.arg(type_->sideBarCount).arg(type_->sideBarSpacing)
                                              : QString::number(type_->sideBarCount);
    // Asks again until the text can be read or the user cancels. The refused text stays in `value`
    // and is offered for correction, and the type changes just on success.
    for (;;) {
        CSetDlg box(InputMode::Text, LabelText("Bar number (etc: @300 or 8@300)"), value, this);
        if (box.exec() != QDialog::Accepted)
            return;
        value = box.value;
        // A text without a spacing is a plain count, so the user is reminded that it means both
        // faces, even before the text is checked.
        if (!value.contains(u'@'))
            ShowWarning(this, kProgramCaption, kSideCountNote);
        if (const std::optional<SideBars> bars = ParseSideBars(value, type_->depth)) {
            type_->sideBarCount = bars->count;
            type_->sideBarSpacing = bars->spacing;
            return;
        }
        ShowWarning(this, kProgramCaption, kBadSideCount);
    }
}

// Changes.

void CSetMbGirderSub1Dlg::OnCountEdited()
{
    // editingFinished also comes when a field merely loses the focus, so browse mode has to be
    // ruled out here.
    if (filling_ || owner_.IsFilling() || owner_.GetEditMode() == MemberListPage::EditMode::Browse)
        return;
    Read();
    owner_.TypeChanged(false);
}

void CSetMbGirderSub1Dlg::OnSizeChosen(QComboBox* list)
{
    if (filling_ || !type_ || owner_.GetEditMode() == MemberListPage::EditMode::Browse)
        return;
    // The new diameter must be in the type before RefreshSteelGrade and UpdateStirrupItems work on
    // it. The spacing lists arrive here too and need no more than this Read and the Fill below.
    Read();
    const StdSettingsDB& settings = owner_.Settings();
    // The list that sent the change is the one that the user chose from.
    if (list == mainDiameter_)
        type_->RefreshSteelGrade(settings, &MbGirderType::mainBar);
    else if (list == stirrupDiameter_)
        type_->RefreshSteelGrade(settings, &MbGirderType::stirrupBar);
    else if (list == sideDiameter_)
        type_->RefreshSteelGrade(settings, &MbGirderType::sideBar);
    // Runs after the grade of the stirrup bar has been refreshed, so the items are updated from
    // the finished bar.
    if (list == stirrupDiameter_)
        type_->UpdateStirrupItems(settings, true, true);
    // Shows the grade as it stands after the refresh, before the owner hears of the change.
    Fill();
    // New stirrup items reach the list of "스터럽 상세" through the owner's fields.
    owner_.TypeChanged(list == stirrupDiameter_);
}

void CSetMbGirderSub1Dlg::SetEditable(bool editable)
{
    // Which lists stay off for the type shown is the next fill's to say.
    SetDlgChildrenEditable(this, editable);
}

} // namespace kestrane
