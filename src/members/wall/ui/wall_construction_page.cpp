/*
 * Edits the width-fixing bars and the dowels' horizontal support bars of one wall. ShowValues
 * fills the controls from the wall, ReadValues writes the fields back into it, and the two switch
 * handlers change the wall first and then show it afresh. The sign of a diameter is the on/off
 * switch of its kind, so showing, reading and switching all depend on it. loading_ is set while
 * the controls are filled and keeps ReadValues from storing a half-filled page.
 */
#include "members/wall/ui/wall_construction_page.h"

#include "base/member_kind.h"
#include "base/messages.h"
#include "base/number_rule.h"
#include "base/program_caption.h"
#include "core/dialog_lists.h"
#include "members/wall/rb_wall.h"
#include "members/wall/ui/wall_typed_numbers.h"
#include "platform/program_language.h"
#include "rebar/steel_grade.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/forms/unused_mark.h"
#include "widgets/pictures/bitmaps.h"
#include "widgets/windows/message_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

// The lengths offered run from 6000 to 10000 in steps of 1000. The list is editable, so a length
// between them can be typed.
constexpr int kFirstSupportLength = 6000;
constexpr int kLastSupportLength = 10000;
constexpr int kSupportLengthStep = 1000;
constexpr int kMaxPieces = 10;
constexpr int kMaxRows = 5;
constexpr int kListWidth = 90;
const QSize kShapePictureSize(90, 60);

// Whole millimetres and counts, read by integer parsing; an empty field leaves its value.
constexpr NumberRule kDiameterRule = MayBeEmpty(Whole(number_rules::kAboveZero));
constexpr NumberRule kLengthRule = MayBeEmpty(Whole(number_rules::kLength));
constexpr NumberRule kSpacingRule = MayBeEmpty(Whole(number_rules::kSpacing));
/// A support bar without a piece of full length, or without a rest, has 0 of them.
constexpr NumberRule kPartsRule = MayBeEmpty(Whole(number_rules::kNotNegative));
constexpr NumberRule kRowsRule = MayBeEmpty(Whole(number_rules::kCount));

QString Number(int value)
{
    return QString::number(value);
}

// A kind that is off holds its diameter as a negative number, so 0 and anything below it count as
// off.
bool IsOn(const UcBarSize& bar)
{
    return bar.diameter >= 1;
}


// An empty text leaves the grade alone: ShowBar shows a bar without a valid grade as blank, and
// reading that blank back must not replace what is stored.
void ReadGrade(const QComboBox* list, int& grade)
{
    if (const QString text = GetComboTextUnstarred(list); !text.isEmpty())
        grade = ParseSteelGrade(text);
}

// A negative grade shows as blank even while the bar is on.
void ShowBar(QComboBox* grade, QComboBox* size, const UcBarSize& bar, bool on)
{
    SetComboTextStarred(grade, on && bar.grade >= 0 ? FormatSteelGrade(bar.grade) : QString());
    SetComboTextStarred(size, on ? Number(bar.diameter) : QString());
}

// An off kind shows blank fields, though the wall still keeps its numbers.
void ShowEdit(QLineEdit* edit, int value, bool on)
{
    edit->setText(on ? Number(value) : QString());
    edit->setEnabled(on);
}

/// Its sign is the switch; the size stays.
void SwitchBar(UcBarSize& bar, bool on)
{
    // Switching 10 off gives -10, and switching it on again gives 10. Taking the absolute value
    // first makes a repeated call harmless. A diameter of 0 has no sign to carry and stays off.
    bar.diameter = on ? std::abs(bar.diameter) : -std::abs(bar.diameter);
}

} // namespace

// The sides are fractions of the size: at 90 x 60 the line runs from (76.5, 9) to (13.5, 9), down
// to (13.5, 51) and back to (76.5, 51), which leaves the U open to the right.
QPixmap DrawWidthBarPicture(QSize size)
{
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        painter.setPen(QPen(QColor(0xD0, 0x20, 0x20), 2.5));
        painter.drawPolyline(QPolygonF{
            {w * 0.85, h * 0.15}, {w * 0.15, h * 0.15}, {w * 0.15, h * 0.85}, {w * 0.85, h * 0.85}});
    });
}

// The lists offer usual values but are editable. That is why their texts, and not their indices,
// are shown and read throughout.
CRbWallSub27Dlg::CRbWallSub27Dlg(WallDetailHost& host, QWidget* parent)
    : WallTabPage(host, parent), widthOn_(MakeCheck("widthBars", u"폭고정근"_s)),
      widthGrade_(Editable(MakeList("widthGrade"))), widthSize_(Editable(MakeList("widthSize"))),
      spacingX_(MakeEdit("widthSpacingX", 5)), spacingY_(MakeEdit("widthSpacingY", 5)),
      leg1_(MakeEdit("widthLeg1", 5)), leg2_(MakeEdit("widthLeg2", 5)), leg3_(MakeEdit("widthLeg3", 5)),
      regen_(MakeButton("widthRegen", LabelText("Regen"))),
      supportOn_(MakeCheck("supportBars", u"다월 수평 지지근"_s)),
      supportGrade_(Editable(MakeList("supportGrade"))), supportSize_(Editable(MakeList("supportSize"))),
      supportLength_(Editable(MakeList("supportLength"))),
      supportPieces_(Editable(MakeList("supportPieces"))), supportRest_(MakeEdit("supportRest", 5)),
      supportRows_(Editable(MakeList("supportRows")))
{
    const QStringList grades = GetSteelGradeList(MemberKind::Wall, true, false);
    const QStringList sizes = GetBarSizeList(MemberKind::Wall, false);
    for (QComboBox* list : {widthGrade_, supportGrade_})
        list->addItems(grades);
    for (QComboBox* list : {widthSize_, supportSize_})
        list->addItems(sizes);
    FillComboRange(supportLength_, kFirstSupportLength, kLastSupportLength, u"%1"_s, kSupportLengthStep);
    FillComboRange(supportPieces_, 1, kMaxPieces, u"%1"_s);
    FillComboRange(supportRows_, 1, kMaxRows, u"%1"_s);
    MarkFields();

    for (QComboBox* list :
         {widthGrade_, supportGrade_, widthSize_, supportSize_, supportLength_, supportPieces_, supportRows_})
        list->setFixedWidth(kListWidth);
    // The U across the wall: its back at the left, the legs pointing right, each with its length.
    auto* shape = new QGridLayout;
    // The fields sit where the picture has their sides: leg 1 above it, leg 2 at the back on the
    // left, leg 3 below.
    shape->addWidget(leg1_, 0, 1, Qt::AlignLeft);
    shape->addWidget(leg2_, 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    shape->addWidget(MakePicture("widthBarPicture", DrawWidthBarPicture(kShapePictureSize)), 1, 1);
    shape->addWidget(leg3_, 2, 1, Qt::AlignLeft);
    QGroupBox* widthGroup =
        Group(u"폭고정근"_s, Column({widthOn_, Row({u"철근규격 :"_s, widthGrade_, widthSize_, Stretch()}),
                                     Row({u"배근간격 :"_s, spacingX_, u"x"_s, spacingY_, Stretch()}),
                                     Row({u"형상길이 :"_s, shape, Stretch()}), Row({Stretch(), regen_})}));
    supportGroup_ = Group(u"다월 수평 지지근"_s,
                          Column({supportOn_, Row({u"철근규격 :"_s, supportGrade_, supportSize_, Stretch()}),
                                  Row({u"철근길이 :"_s, supportLength_, u"x"_s, supportPieces_, Stretch()}),
                                  Row({u"추가길이 :"_s, supportRest_, Stretch()}),
                                  Row({u"설치단수 :"_s, supportRows_, Stretch()})}));
    setLayout(Column({widthGroup, supportGroup_, Stretch()}));

    for (QLineEdit* edit : {spacingX_, spacingY_, leg1_, leg2_, leg3_, supportRest_})
        connect(edit, &QLineEdit::editingFinished, this, &CRbWallSub27Dlg::ReadValues);
    for (QComboBox* list : {widthGrade_, widthSize_})
        connect(list, &QComboBox::activated, this, &CRbWallSub27Dlg::ReadValues);
    // These lists are followed through their line edits, so that a typed number is read when the
    // field is left.
    for (QComboBox* list : {supportLength_, supportPieces_, supportRows_})
        connect(list->lineEdit(), &QLineEdit::editingFinished, this, &CRbWallSub27Dlg::ReadValues);
    // `clicked` and not `toggled`: ShowValues sets the boxes too, and that must not run the switch
    // handlers again.
    connect(widthOn_, &QCheckBox::clicked, this, &CRbWallSub27Dlg::OnWidthBarsSwitch);
    connect(supportOn_, &QCheckBox::clicked, this, &CRbWallSub27Dlg::OnSupportBarsSwitch);
    connect(regen_, &QPushButton::clicked, this, &CRbWallSub27Dlg::OnRegen);
}

// Ties the number fields to the rules they are checked by. The two grade lists have none, since
// ReadGrade takes them as text.
void CRbWallSub27Dlg::MarkFields()
{
    MarkWallField(widthSize_, kDiameterRule, u"폭고정근 지름"_s);
    MarkWallField(spacingX_, kSpacingRule, u"폭고정근 가로 간격"_s);
    MarkWallField(spacingY_, kSpacingRule, u"폭고정근 세로 간격"_s);
    MarkWallField(leg1_, kLengthRule, u"폭고정근 형상길이 (상부)"_s);
    MarkWallField(leg2_, kLengthRule, u"폭고정근 형상길이 (폭)"_s);
    MarkWallField(leg3_, kLengthRule, u"폭고정근 형상길이 (하부)"_s);
    MarkWallField(supportSize_, kDiameterRule, u"다월 수평 지지근 지름"_s);
    MarkWallField(supportLength_, kLengthRule, u"다월 수평 지지근 철근길이"_s);
    // Pieces and rest share a rule that admits 0, so a support bar can be made of full lengths
    // alone or of the rest alone.
    MarkWallField(supportPieces_, kPartsRule, u"다월 수평 지지근 개수"_s);
    MarkWallField(supportRest_, kPartsRule, u"다월 수평 지지근 추가길이"_s);
    MarkWallField(supportRows_, kRowsRule, u"다월 수평 지지근 설치단수"_s);
}

// The flag makes no difference to this page. Without a wall the controls keep what they show.
void CRbWallSub27Dlg::Reload(bool)
{
    if (Wall())
        ShowValues();
}

// Needs a wall: it is used without a test, so callers check first or act on a wall already shown.
void CRbWallSub27Dlg::ShowValues()
{
    const RbWall& wall = *Wall();
    // Shutting a field that has the focus can send editingFinished, which would call ReadValues
    // while some controls still show the former state.
    loading_ = true;
    const bool widthOn = IsOn(wall.widthBarSize);
    ShowBar(widthGrade_, widthSize_, wall.widthBarSize, widthOn);
    ShowEdit(leg1_, wall.widthBarLeg1, widthOn);
    ShowEdit(leg2_, wall.widthBarLeg2, widthOn);
    ShowEdit(leg3_, wall.widthBarLeg3, widthOn);
    ShowEdit(spacingX_, wall.widthBarSpacingX, widthOn);
    ShowEdit(spacingY_, wall.widthBarSpacingY, widthOn);
    for (QWidget* control : std::initializer_list<QWidget*>{widthGrade_, widthSize_, regen_})
        control->setEnabled(widthOn);
    widthOn_->setChecked(widthOn);
    // Width-fixing bars tie two layers together, so the box can be used on a double-layer wall
    // only.
    widthOn_->setEnabled(wall.IsDoubleLayer());

    const bool supportOn = IsOn(wall.supportBarSize);
    ShowBar(supportGrade_, supportSize_, wall.supportBarSize, supportOn);
    SetComboTextStarred(supportLength_, supportOn ? Number(wall.supportBarLength) : QString());
    SetComboTextStarred(supportPieces_, supportOn ? Number(wall.supportBarPieces) : QString());
    SetComboTextStarred(supportRows_, supportOn ? Number(wall.supportBarRows) : QString());
    ShowEdit(supportRest_, wall.supportBarRest, supportOn);
    for (QWidget* control : std::initializer_list<QWidget*>{supportGrade_, supportSize_, supportLength_,
                                                            supportPieces_, supportRows_})
        control->setEnabled(supportOn);
    supportOn_->setChecked(supportOn);
    // Support bars stand on a foundation floor only: elsewhere the whole group is shut.
    const bool foundation = wall.IsOnFoundation();
    supportOn_->setEnabled(foundation);
    // Shutting the group also shuts the controls inside it, whatever was set for them one by one
    // above.
    supportGroup_->setEnabled(foundation);
    // What the wall holds passes as shown, even where it was set to none of the fields' numbers.
    KeepShownNumbers(this);
    loading_ = false;
}

// Reads both kinds whichever control was left, so one slot serves the fields of both groups.
void CRbWallSub27Dlg::ReadValues()
{
    RbWall* wall = Wall();
    if (!wall || loading_)
        return;
    // A kind that is off is skipped: its fields are blank, and its negative diameter has to
    // survive until it is switched on again.
    if (wall->widthBarSize.diameter > 0) {
        ReadGrade(widthGrade_, wall->widthBarSize.grade);
        ReadWallField(widthSize_, wall->widthBarSize.diameter);
        ReadWallField(spacingX_, wall->widthBarSpacingX);
        ReadWallField(spacingY_, wall->widthBarSpacingY);
        ReadWallField(leg1_, wall->widthBarLeg1);
        ReadWallField(leg2_, wall->widthBarLeg2);
        ReadWallField(leg3_, wall->widthBarLeg3);
    }
    if (wall->supportBarSize.diameter > 0) {
        ReadGrade(supportGrade_, wall->supportBarSize.grade);
        ReadWallField(supportSize_, wall->supportBarSize.diameter);
        ReadWallField(supportLength_, wall->supportBarLength);
        ReadWallField(supportRest_, wall->supportBarRest);
        ReadWallField(supportPieces_, wall->supportBarPieces);
        ReadWallField(supportRows_, wall->supportBarRows);
    }
    NotifyParentChanged();
}

// Takes the state from the box, so it serves a click as well as OnRegen, which sets the box
// itself. ShowValues has to follow the change of sign, because it opens or blanks the fields by
// it.
void CRbWallSub27Dlg::OnWidthBarsSwitch()
{
    SwitchBar(Wall()->widthBarSize, widthOn_->isChecked());
    ShowValues();
    Host().RedrawPreview();
    NotifyParentChanged();
}

void CRbWallSub27Dlg::OnSupportBarsSwitch()
{
    SwitchBar(Wall()->supportBarSize, supportOn_->isChecked());
    ShowValues();
    Host().RedrawPreview();
    NotifyParentChanged();
}

void CRbWallSub27Dlg::OnRegen()
{
    if (!AskYesNo(this, kProgramCaption, GetMessageText(Message::ResetAllToDefaults)))
        return;
    // The defaults keep the switch that the user set.
    const bool on = widthOn_->isChecked();
    // The reset may bring back a diameter with either sign, so the switch is applied again
    // afterwards. With the box off, a default of 10 would end as -10.
    Wall()->ResetWidthBars();
    // setChecked sends no `clicked`, so the handler is called by hand; it also shows the new
    // values, redraws the preview and tells the parent.
    widthOn_->setChecked(on);
    OnWidthBarsSwitch();
}

} // namespace kestrane
