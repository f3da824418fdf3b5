/*
 * Edits the main bars and hoops of one column type in place, through the pointer given by
 * BindSubPage. Fill copies the type into the fields and Store copies the fields back; the handlers
 * for user changes run Store first and Fill after it, so that values adjusted on the way show at
 * once. BindSubPage must come before Fill, because it works out whether the main hoops have
 * spacings of their own. While Fill runs, filling_ keeps the spacing lists from reporting its
 * writes as changes by the user.
 */
#include "dialogs/member-settings/lists/column/column_main_bar_page.h"

#include "base/messages.h"
#include "dialogs/member-settings/lists/column/column_bar_combos.h"
#include "platform/strings.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kestrane {
namespace {

const QString kWholeSpacing = u"전체간격 :"_s;
const QString kMiddleSpacing = u"중앙부 간격 :"_s;
const QString kMiddle = u"중앙간격 :"_s;
// A wall column has two bars on the side along which the wall runs.
constexpr int kWallSideBars = 2;

} // namespace

// The two spacing labels start with the text for a column without an end zone; Fill swaps them
// when the bound type has one.
CSetMbColumnSub1Dlg::CSetMbColumnSub1Dlg(QWidget* parent)
    : QWidget(parent), mainGrade_(MakeGradeList("mainGrade")), mainDiameter_(MakeDiameterList("mainDiameter")),
      countXLabel_(MakeLabel("countXLabel", u"(가로)"_s)), countX_(MakeEdit("countX", 4)),
      countYLabel_(MakeLabel("countYLabel", u"(세로)"_s)), countY_(MakeEdit("countY", 4)),
      total_(MakeLabel("total")), shapeDetail_(MakeButton("shapeDetail", u"배근형상 상세 .."_s)),
      hoopGrade_(MakeGradeList("hoopGrade")), hoopDiameter_(MakeDiameterList("hoopDiameter")),
      tieDiameter_(MakeDiameterList("tieDiameter")), endZone_(MakeCheck("endZone", u"단부"_s)),
      hoopSpacingLabel_(MakeLabel("hoopSpacingLabel", kWholeSpacing)), hoopSpacing_(MakeSpacingList("hoopSpacing")),
      hoopEndLabel_(MakeLabel("hoopEndLabel", u"단부간격 :"_s)), hoopEndSpacing_(MakeSpacingList("hoopEndSpacing")),
      separate_(MakeCheck("separateMainHoop", u"메인후프"_s)),
      mainHoopSpacingLabel_(MakeLabel("mainHoopSpacingLabel", kWholeSpacing)),
      mainHoopSpacing_(MakeSpacingList("mainHoopSpacing")),
      mainHoopEndLabel_(MakeLabel("mainHoopEndLabel", u"단부간격 :"_s)),
      mainHoopEndSpacing_(MakeSpacingList("mainHoopEndSpacing")), mismatch_(MakeLabel("mismatch"))
{
    mismatch_->setStyleSheet(u"color: red"_s);
    setLayout(Column(
        {Group(u"주근"_s, Form({{u"철근 :"_s, mainGrade_, mainDiameter_},
                                {u"개수 :"_s, Row({countX_, countXLabel_, countY_, countYLabel_, Stretch()})},
                                {total_, shapeDetail_}})),
         Group(u"대근"_s, Form({{u"철근 :"_s, hoopGrade_, hoopDiameter_},
                                {u"보조대근 규격"_s, tieDiameter_},
                                {endZone_, hoopSpacingLabel_, hoopSpacing_},
                                {{}, hoopEndLabel_, hoopEndSpacing_},
                                {separate_, mainHoopSpacingLabel_, mainHoopSpacing_},
                                {{}, mainHoopEndLabel_, mainHoopEndSpacing_}})),
         mismatch_, Stretch()}));

    // The activated signal comes only from a choice by the user, so filling the lists from code
    // does not start a store.
    for (QComboBox* list : {mainGrade_, mainDiameter_, hoopGrade_, hoopDiameter_, tieDiameter_, hoopSpacing_,
                            hoopEndSpacing_, mainHoopSpacing_, mainHoopEndSpacing_})
        connect(list, &QComboBox::activated, this, [this, list] { OnListChosen(list); });
    // Spacings can also be typed. This signal comes from text set by code too, so it is held back
    // while Fill runs.
    for (QComboBox* list : {hoopSpacing_, hoopEndSpacing_, mainHoopSpacing_, mainHoopEndSpacing_})
        connect(list, &QComboBox::editTextChanged, this, [this] {
            if (!filling_)
                emit Changed();
        });
    countX_->setAccessibleName(u"주근 개수 (가로)"_s);
    countY_->setAccessibleName(u"주근 개수 (세로)"_s);
    // A side given 0 bars is stored with the fewest that a side takes.
    for (QLineEdit* edit : {countX_, countY_}) {
        MarkNumberField(edit, Whole(number_rules::kNotNegative));
        // Typing only reports the change; the count is stored when the field is left, so a
        // half-typed number never reaches the type.
        connect(edit, &QLineEdit::textEdited, this, [this] { emit Changed(); });
        connect(edit, &QLineEdit::editingFinished, this, &CSetMbColumnSub1Dlg::OnCountLeft);
    }
    connect(endZone_, &QCheckBox::clicked, this, &CSetMbColumnSub1Dlg::OnZoneClicked);
    connect(separate_, &QCheckBox::clicked, this, &CSetMbColumnSub1Dlg::OnZoneClicked);
    connect(shapeDetail_, &QPushButton::clicked, this, &CSetMbColumnSub1Dlg::OpenShapeEditor);
}

// The type is edited in place and must stay alive as long as it is bound. Whether the main hoops
// are separate is not read from a flag but from the spacings: 400 against 200 counts as separate,
// 200 against 200 does not. The end spacings are compared only when the type has an end zone.
void CSetMbColumnSub1Dlg::BindSubPage(MbColumnType* type, const StdSettingsDB* settings,
                                      std::vector<const MbColumnType*> selection)
{
    type_ = type;
    settings_ = settings;
    selection_ = std::move(selection);
    separateMainHoop_ = type && (type->mainHoopSpacing != type->hoopSpacing ||
                                 (type->hoopEndSpacing > 0 && type->mainHoopEndSpacing != type->hoopEndSpacing));
}

// Shows the bound type, or what the selection shares when there is none. It ends with the counts
// and the enabled states, which depend on the type's shape, its end zone and separateMainHoop_.
void CSetMbColumnSub1Dlg::Fill()
{
    filling_ = true;
    if (type_) {
        ShowGrade(mainGrade_, type_->mainBar.grade);
        ShowNumber(mainDiameter_, type_->mainBar.diameter);
        ShowGrade(hoopGrade_, type_->hoopBar.grade);
        ShowNumber(hoopDiameter_, type_->hoopBar.diameter);
        ShowNumber(tieDiameter_, type_->tieDiameter);
        ShowNumber(hoopSpacing_, type_->hoopSpacing);
        ShowNumber(mainHoopSpacing_, type_->mainHoopSpacing);
        // Without an end zone the stored end spacing is 0; the field is given no value instead of
        // that 0.
        ShowNumber(hoopEndSpacing_, HasEndZone() ? std::optional(type_->hoopEndSpacing) : std::nullopt);
        ShowNumber(mainHoopEndSpacing_, HasEndZone() ? std::optional(type_->mainHoopEndSpacing) : std::nullopt);
    } else {
        FillMerged();
    }
    // A warning shows only if the type carries a bar count from a schedule and the sides add up to
    // another total, such as 12 in the schedule against 10 on the sides.
    const bool mismatched = type_ && type_->scheduleBarCount && *type_->scheduleBarCount != type_->GetTotalBarCount();
    mismatch_->setText(mismatched ? GetMessageText(Message::MainBarCountShapeMismatch) : QString());
    mismatch_->setVisible(mismatched);
    hoopSpacingLabel_->setText(HasEndZone() ? kMiddleSpacing : kWholeSpacing);
    mainHoopSpacingLabel_->setText(HasEndZone() ? kMiddle : kWholeSpacing);
    endZone_->setChecked(HasEndZone());
    separate_->setChecked(separateMainHoop_);
    FillCounts();
    Enable();
    filling_ = false;
}

// Shows the main bar and the hoop grade where the selected types agree. Hoop diameter, ties and
// spacings get no value at all, even where the types agree. Store does nothing without a type, so
// these merged values are never written back.
void CSetMbColumnSub1Dlg::FillMerged()
{
    ShowGrade(mainGrade_, SharedBySelection(selection_, [](const MbColumnType& t) { return t.mainBar.grade; }));
    ShowNumber(mainDiameter_, SharedBySelection(selection_, [](const MbColumnType& t) { return t.mainBar.diameter; }));
    ShowGrade(hoopGrade_, SharedBySelection(selection_, [](const MbColumnType& t) { return t.hoopBar.grade; }));
    for (QComboBox* list : {hoopDiameter_, tieDiameter_, hoopSpacing_, mainHoopSpacing_, hoopEndSpacing_,
                            mainHoopEndSpacing_})
        ShowNumber(list, std::nullopt);
}

// Shows the counts by shape: a box has one for each direction, a round column only a total in the
// first field, and a polygon none, since its counts belong to its faces and are edited in the
// shape editor.
void CSetMbColumnSub1Dlg::FillCounts()
{
    // No type counts as a polygon here, which keeps the branch below from reading through a null
    // type_.
    const bool polygon = !type_ || type_->IsPolygon();
    const bool round = type_ && type_->IsRound();
    const int wall = type_ ? type_->wallSide : kNoWallSide;
    if (polygon) {
        countX_->clear();
        countY_->clear();
    } else {
        // On the side along which a wall runs, the fixed count is shown instead of the stored one,
        // and the field is locked further down.
        countX_->setText(QString::number(wall == kColumnSideX ? kWallSideBars : type_->GetBarCount(kColumnSideX)));
        countY_->setText(round ? QString()
                               : QString::number(wall == kColumnSideY ? kWallSideBars
                                                                      : type_->GetBarCount(kColumnSideY)));
    }
    countX_->setEnabled(editing_ && !polygon && wall != kColumnSideX);
    countY_->setEnabled(editing_ && type_ && type_->IsBox() && wall != kColumnSideY);
    countXLabel_->setText(round ? u"(전체)"_s : u"(가로)"_s);
    countYLabel_->setVisible(!round);
    countY_->setVisible(!round);
    shapeDetail_->setVisible(type_ && type_->IsPolygon());
    shapeDetail_->setEnabled(editing_ && type_ && type_->GetSideCount() > 2);
    total_->setText(u"(전체개수 : %1 Ea)"_s.arg(type_ ? type_->GetTotalBarCount() : 0));
    total_->setEnabled(type_ != nullptr);
}

// Enables the controls by three conditions: a type being edited, an end zone, and main hoops of
// their own. The end spacing of the main hoops needs all three.
void CSetMbColumnSub1Dlg::Enable()
{
    const bool e = editing_ && type_;
    const bool z = HasEndZone();
    const bool s = separateMainHoop_;
    for (QWidget* control : std::initializer_list<QWidget*>{mainGrade_, mainDiameter_, hoopGrade_, hoopDiameter_,
                                                            hoopSpacing_, endZone_, separate_, tieDiameter_})
        control->setEnabled(e);
    hoopEndLabel_->setEnabled(e && z);
    hoopEndSpacing_->setEnabled(e && z);
    mainHoopSpacingLabel_->setEnabled(e && s);
    mainHoopSpacing_->setEnabled(e && s);
    mainHoopEndLabel_->setEnabled(e && z && s);
    mainHoopEndSpacing_->setEnabled(e && z && s);
}

// Writes the fields to the type; a field that gives no value leaves the old one as it was. The
// order matters: spacings are read under the old separateMainHoop_, then the end zone box is
// applied, and last the main hoop box, which may change that flag.
void CSetMbColumnSub1Dlg::Store()
{
    if (!type_)
        return;
    MbColumnType& type = *type_;
    type.mainBar.grade = ReadGrade(mainGrade_).value_or(type.mainBar.grade);
    type.mainBar.diameter = ReadNumber(mainDiameter_).value_or(type.mainBar.diameter);
    if (!type.IsPolygon()) {
        // The wall side shows the fixed count, so storing its field would overwrite the type's own
        // count.
        if (const auto count = ReadWholeField(countX_); count && type.wallSide != kColumnSideX)
            type.SetBarCount(kColumnSideX, *count);
        if (const auto count = ReadWholeField(countY_); count && type.IsBox() && type.wallSide != kColumnSideY)
            type.SetBarCount(kColumnSideY, *count);
    }
    type.hoopBar.grade = ReadGrade(hoopGrade_).value_or(type.hoopBar.grade);
    type.hoopBar.diameter = ReadNumber(hoopDiameter_).value_or(type.hoopBar.diameter);
    type.tieDiameter = ReadNumber(tieDiameter_).value_or(type.tieDiameter);
    type.hoopSpacing = ReadNumber(hoopSpacing_).value_or(type.hoopSpacing);
    type.hoopEndSpacing = ReadNumber(hoopEndSpacing_).value_or(type.hoopEndSpacing);

    // The main hoops follow the hoops unless they are already separate. A box ticked just now is
    // not yet in separateMainHoop_ and is handled below.
    type.mainHoopSpacing = type.hoopSpacing;
    type.mainHoopEndSpacing = type.hoopEndSpacing;
    if (separateMainHoop_) {
        type.mainHoopSpacing = ReadNumber(mainHoopSpacing_).value_or(type.mainHoopSpacing);
        type.mainHoopEndSpacing = ReadNumber(mainHoopEndSpacing_).value_or(type.mainHoopEndSpacing);
    }
    // An end spacing of 0 is how the type says that it has no end zone. Ticking the box therefore
    // has to give a value above 0, and half the spacing is used: hoops at 300 get 150 at the ends,
    // and separate main hoops at 400 get 200.
    if (!endZone_->isChecked()) {
        type.hoopEndSpacing = type.mainHoopEndSpacing = 0;
    } else if (type.hoopEndSpacing <= 0) {
        type.hoopEndSpacing = type.hoopSpacing / 2;
        type.mainHoopEndSpacing = type.mainHoopSpacing / 2;
    }

    // Main hoops that have just been made separate start at twice the hoop spacing, so 150 gives
    // 300. The differing value is also what lets BindSubPage recognise them as separate later.
    if (separate_->isChecked() && !separateMainHoop_) {
        separateMainHoop_ = true;
        type.mainHoopSpacing = 2 * type.hoopSpacing;
        type.mainHoopEndSpacing = type.hoopEndSpacing;
    } else if (!separate_->isChecked()) {
        separateMainHoop_ = false;
        type.mainHoopSpacing = type.hoopSpacing;
        // With an end zone, main hoops that match the hoops in both spacings are no longer
        // separate, so the box is cleared to agree.
        type.mainHoopEndSpacing = type.hoopEndSpacing;
    } else if (type.hoopEndSpacing > 0 && type.mainHoopSpacing == type.hoopSpacing &&
               type.mainHoopEndSpacing == type.hoopEndSpacing) {
        separateMainHoop_ = false;
        separate_->setChecked(false);
    }
}

// Stores the choice first, then lets dependent values follow: a new diameter refreshes the bar's
// grade from the settings, and a new hoop diameter is also given to the ties. Fill then shows the
// result.
void CSetMbColumnSub1Dlg::OnListChosen(QComboBox* list)
{
    if (filling_ || !type_)
        return;
    Store();
    if (list == mainDiameter_ && settings_)
        type_->RefreshGrade(*settings_, &MbColumnType::mainBar);
    if (list == hoopDiameter_) {
        if (settings_)
            type_->RefreshGrade(*settings_, &MbColumnType::hoopBar);
        type_->tieDiameter = type_->hoopBar.diameter;
    }
    // A new hoop spacing is copied to the matching main hoop field, replacing a separate value
    // there: choosing 200 turns main hoops at 400 into 200. The second Store is needed because the
    // first one read that field before the copy.
    if (list == hoopSpacing_ || list == hoopEndSpacing_) {
        (list == hoopSpacing_ ? mainHoopSpacing_ : mainHoopEndSpacing_)->setEditText(list->currentText());
        Store();
    }
    Fill();
    emit Redraw();
    emit Changed();
}

// Fill after Store shows the count that the type really took, which may differ from the typed one,
// and renews the total and the mismatch warning.
void CSetMbColumnSub1Dlg::OnCountLeft()
{
    if (filling_ || !type_ || !editing_)
        return;
    Store();
    Fill();
    emit Redraw();
}

// Store reads the boxes in their new state and fills in default spacings, so Fill must follow to
// show those and to enable the fields that go with them.
void CSetMbColumnSub1Dlg::OnZoneClicked()
{
    if (!type_)
        return;
    Store();
    Fill();
    emit Redraw();
}

// Fill comes last because its finer rules, such as a locked wall side or a missing end zone, must
// win over the general state set on all the children.
void CSetMbColumnSub1Dlg::SetEditable(bool editing)
{
    editing_ = editing;
    SetDlgChildrenEditable(this, editing);
    Fill();
}

} // namespace kestrane
