/*
 * Shows and edits two kinds of extra column bars, surface bars with corner groups and wall bars,
 * straight in the column type bound to the page. BindSubPage hands over the type, Fill copies it
 * into the controls and Store copies the controls back. The handlers of the lists, check boxes and
 * radio buttons run Store, then Fill, then emit Changed, so the controls always end up showing
 * what the type holds. Two members steer this path: filling_ marks a refill in progress, and
 * clicked_ tells Store which control started it, since switching a feature on or off needs more
 * than copying values.
 */
#include "dialogs/member-settings/lists/column/column_side_bar_page.h"

#include "base/program_caption.h"
#include "dialogs/member-settings/lists/column/column_bar_combos.h"
#include "geometry/bar_count.h"
#include "platform/program_language.h"
#include "platform/strings.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/message_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

namespace kestrane {
namespace {

const QString kBadCount = u"Be valid input number! (0,2,4,6,8,...)"_s;
const QString kNoSurfaceBars = u"주근개수(홀수) 때문에  유효하지 않습니다."_s;

// The entry for a typed count comes first, ahead of the fixed counts. Store recognises it by its
// text and then opens the input box.
QComboBox* MakeCountList(const char* name, std::vector<int> counts)
{
    QComboBox* list = MakeList(name, {kOtherEntry});
    for (const int count : counts)
        list->addItem(QString::number(count));
    return list;
}

} // namespace

CSetMbColumnSub2Dlg::CSetMbColumnSub2Dlg(QWidget* parent)
    : QWidget(parent), surface_(MakeCheck("surface", u"코너배열 + 표면근"_s)),
      surfaceGrade_(MakeGradeList("surfaceGrade")), surfaceDiameter_(MakeDiameterList("surfaceDiameter")),
      surfaceCount_(MakeCountList("surfaceCount", Steps(0, 20, 4))), wall_(MakeCheck("wall", u"벽체기둥 (WC)"_s)),
      wallGrade_(MakeGradeList("wallGrade")), wallDiameter_(MakeDiameterList("wallDiameter")),
      wallCount_(MakeCountList("wallCount", Steps(2, 40, 2))), position_(MakeCheck("position", u"위치"_s)),
      up_(MakeButton("positionUp", u"▲"_s)), down_(MakeButton("positionDown", u"▼"_s)),
      alongX_(MakeRadio("alongX", u"X"_s)), alongY_(MakeRadio("alongY", u"Y"_s))
{
    setLayout(Column({Group(u"표면근"_s, Form({{surface_},
                                               {u"철근 :"_s, surfaceGrade_, surfaceDiameter_},
                                               {u"개수 :"_s, surfaceCount_, u"(EA)"_s}})),
                      Group(u"벽체기둥"_s, Form({{wall_},
                                                 {u"철근 :"_s, wallGrade_, wallDiameter_},
                                                 {u"개수 :"_s, wallCount_},
                                                 {position_, up_, down_},
                                                 {u"방향 :"_s, alongX_, alongY_}})),
                      Stretch()}));
    // The signals clicked and activated come from the user's actions, not from setChecked or
    // setCurrentIndex, so Fill can set the controls without starting another Store.
    connect(surface_, &QCheckBox::clicked, this, &CSetMbColumnSub2Dlg::OnSurfaceSwitched);
    for (QComboBox* list : {surfaceGrade_, surfaceDiameter_, surfaceCount_, wallGrade_, wallDiameter_, wallCount_})
        connect(list, &QComboBox::activated, this, [this, list] { OnListChosen(list); });
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{wall_, position_, alongX_, alongY_})
        connect(button, &QAbstractButton::clicked, this, [this, button] { OnWallClicked(button); });
    connect(up_, &QPushButton::clicked, this, [this] { MovePosition(kPositionStep); });
    connect(down_, &QPushButton::clicked, this, [this] { MovePosition(-kPositionStep); });
}

// Keeps the pointers without taking ownership and leaves the controls as they are, so Fill has to
// follow. With a null type, Fill falls back on the selection, whose types must therefore still
// exist then.
void CSetMbColumnSub2Dlg::BindSubPage(MbColumnType* type, const StdSettingsDB* settings,
                                      std::vector<const MbColumnType*> selection)
{
    type_ = type;
    settings_ = settings;
    selection_ = std::move(selection);
}

// Counts the bars of one face over the length less the inset at both ends, then doubles it for the
// two faces. The result is therefore always even: 9 bars on a face give 18.
int CSetMbColumnSub2Dlg::CountWallBars(int length, int spacing)
{
    return 2 * GetBarCountBetween(length - 2 * kWallBarsInset, spacing, true, true);
}

// Needs a bound type, as type_ is used unchecked.
int CSetMbColumnSub2Dlg::WallLength(int side) const
{
    return type_->IsPolygon() ? type_->GetSideLength(side) : type_->GetSideSize(side);
}

void CSetMbColumnSub2Dlg::Fill()
{
    filling_ = true;
    // Surface bars are shown for a box section with corner groups and no wall side. A count of 0
    // leaves the three lists blank.
    const bool surface = type_ && type_->IsBox() && type_->wallSide == kNoWallSide && type_->cornerGroups;
    const bool shown = surface && type_->GetSurfaceCount(0) > 0;
    if (type_) {
        ShowGrade(surfaceGrade_, shown ? std::optional(type_->surfaceBar.grade) : std::nullopt);
        ShowNumber(surfaceDiameter_, shown ? std::optional(type_->surfaceBar.diameter) : std::nullopt);
    } else {
        // Without a single type, the grade and diameter come from what the selected types share.
        ShowGrade(surfaceGrade_, SharedBySelection(selection_, [](const MbColumnType& t) { return t.surfaceBar.grade; }));
        ShowNumber(surfaceDiameter_,
                   SharedBySelection(selection_, [](const MbColumnType& t) { return t.surfaceBar.diameter; }));
    }
    surfaceCount_->setCurrentIndex(shown ? surfaceCount_->findText(QString::number(type_->GetSurfaceCount(0))) : -1);
    surface_->setChecked(type_ && type_->cornerGroups);

    const bool wall = type_ && type_->wallSide != kNoWallSide;
    ShowGrade(wallGrade_, wall ? std::optional(type_->wallBar.grade) : std::nullopt);
    ShowNumber(wallDiameter_, wall ? std::optional(type_->wallBar.diameter) : std::nullopt);
    // A count typed by the user or worked out from a spacing may be missing from the list, so it
    // is added first; otherwise findText would give -1 and the list would look empty.
    if (wall && wallCount_->findText(QString::number(type_->wallBarCount)) < 0)
        wallCount_->addItem(QString::number(type_->wallBarCount));
    wallCount_->setCurrentIndex(wall ? wallCount_->findText(QString::number(type_->wallBarCount)) : -1);
    wall_->setChecked(wall);
    position_->setChecked(wall && type_->wallOffset != kSpreadWallBars);
    // Qt does not let the checked button of an exclusive group be unchecked. Taking alongX_ out of
    // the group leaves alongY_ without a partner too, so both can be cleared when there is no
    // wall.
    alongX_->setAutoExclusive(false);
    alongX_->setChecked(wall && type_->wallSide == kColumnSideX);
    alongY_->setChecked(wall && type_->wallSide == kColumnSideY);
    alongX_->setAutoExclusive(true);
    Enable();
    filling_ = false;
}

void CSetMbColumnSub2Dlg::Enable()
{
    const bool e = editing_ && type_;
    const bool boxWithoutWall = type_ && type_->IsBox() && type_->wallSide == kNoWallSide;
    const bool surfaceOn = boxWithoutWall && type_->cornerGroups;
    // Grade and diameter need at least one surface bar, while the count list stays open at 0 so
    // that bars can be added again.
    surfaceGrade_->setEnabled(e && surfaceOn && type_->GetSurfaceCount(0) > 0);
    surfaceDiameter_->setEnabled(surfaceGrade_->isEnabled());
    surfaceCount_->setEnabled(e && surfaceOn);
    surface_->setEnabled(e);
    const bool possible = type_ && type_->GetWallDirection() != kNoWallSide;
    const bool wall = possible && type_->wallSide != kNoWallSide;
    wall_->setEnabled(e && possible);
    for (QWidget* control : std::initializer_list<QWidget*>{wallGrade_, wallDiameter_, wallCount_, position_,
                                                            alongX_, alongY_})
        control->setEnabled(e && wall);
    up_->setEnabled(e && wall && type_->wallOffset != kSpreadWallBars);
    down_->setEnabled(up_->isEnabled());
}

// Asks again until the entry is an even count of 0 or more, and gives nullopt on cancel. With a
// wall length, "@300" is also accepted and turned into the count at that spacing; "7", "@0" and an
// empty text bring the warning.
std::optional<int> CSetMbColumnSub2Dlg::AskEvenCount(const QString& caption, int current,
                                                     std::optional<int> wallLength)
{
    for (;;) {
        CSetDlg input(InputMode::Text, caption, QString::number(current), this);
        if (input.exec() != QDialog::Accepted)
            return std::nullopt;
        const QString text = input.value.trimmed();
        std::optional<int> count;
        bool ok = false;
        if (wallLength && text.startsWith(u'@')) {
            const int spacing = text.mid(1).toInt(&ok);
            if (ok && spacing > 0)
                count = CountWallBars(*wallLength, spacing);
        } else if (const int value = text.toInt(&ok); ok) {
            count = value;
        }
        if (count && *count >= 0 && *count % 2 == 0)
            return count;
        ShowWarning(this, kProgramCaption, kBadCount);
    }
}

// Copies the controls into the type; a blank list leaves the type's value as it was. Returns false
// when a count prompt is cancelled, but values stored before the prompt stay.
bool CSetMbColumnSub2Dlg::Store()
{
    if (!type_)
        return true;
    MbColumnType& type = *type_;
    type.surfaceBar.grade = ReadGrade(surfaceGrade_).value_or(type.surfaceBar.grade);
    type.surfaceBar.diameter = ReadNumber(surfaceDiameter_).value_or(type.surfaceBar.diameter);
    if (surfaceCount_->currentText() == kOtherEntry) {
        const std::optional<int> count =
            AskEvenCount(LabelText("Bar number"), type.GetSurfaceCount(0), std::nullopt);
        if (!count) {
            // Refilling moves the list off the entry for typed counts; left there, the next Store
            // would prompt again.
            Fill();
            return false;
        }
        type.SetSurfaceCount(0, *count);
    } else if (const auto count = ReadNumber(surfaceCount_)) {
        type.SetSurfaceCount(0, *count);
    }
    type.cornerGroups = surface_->isChecked();
    // This has to come after the count list is read, because it overrides that value: switching on
    // starts with 4 bars on side 0, switching off clears all sides.
    if (clicked_ == surface_) {
        if (type.cornerGroups)
            type.SetSurfaceCount(0, 4);
        else
            type.SetSurfaceCount(kAllColumnSides, 0);
    }

    // Clearing the side is enough to remove the wall. Its grade, diameter and count stay in the
    // type.
    if (!wall_->isChecked()) {
        type.wallSide = kNoWallSide;
        return true;
    }
    type.wallBar.grade = ReadGrade(wallGrade_).value_or(type.wallBar.grade);
    type.wallBar.diameter = ReadNumber(wallDiameter_).value_or(type.wallBar.diameter);
    // A wall that is just being switched on has no side yet, so WallLength could not serve a typed
    // spacing. Its count is proposed further down instead.
    if (type.wallSide != kNoWallSide && wallCount_->currentText() == kOtherEntry) {
        const std::optional<int> count =
            AskEvenCount(LabelText("Bar number (etc: 12 or @300)"), type.wallBarCount,
                         WallLength(type.wallSide));
        if (!count) {
            Fill();
            return false;
        }
        type.wallBarCount = *count;
    } else if (const auto count = ReadNumber(wallCount_)) {
        type.wallBarCount = *count;
    }
    if (type.wallSide == kNoWallSide) {
        // The side must be set before the count, which is worked out from the length of that side.
        type.SetWallSide(type.GetWallDirection());
        type.wallBarCount = CountWallBars(WallLength(type.wallSide), kProposedWallSpacing);
    }
    // Ticking the position replaces the spread marker with offset 0, while an offset already set
    // is kept.
    if (!position_->isChecked())
        type.wallOffset = kSpreadWallBars;
    else if (type.wallOffset == kSpreadWallBars)
        type.wallOffset = 0;
    const int asked = alongY_->isChecked() ? kColumnSideY : kColumnSideX;
    // Changing direction drops the offset and proposes a new count, as both belonged to the other
    // side. A click on wall_ is left out, so that the radio buttons cannot override the direction
    // just taken from the type.
    if ((alongX_->isChecked() || alongY_->isChecked()) && asked != type.wallSide && clicked_ != wall_) {
        type.wallSide = asked;
        type.wallOffset = kSpreadWallBars;
        type.wallBarCount = CountWallBars(WallLength(asked), kProposedWallSpacing);
    }
    return true;
}

void CSetMbColumnSub2Dlg::OnSurfaceSwitched()
{
    if (!type_)
        return;
    // Refuses corner groups before anything is stored, so the type stays unchanged and only the
    // tick is taken back.
    if (surface_->isChecked() && !(editing_ && type_->CanUseCornerGroups())) {
        ShowWarning(this, kProgramCaption, kNoSurfaceBars);
        surface_->setChecked(false);
        return;
    }
    clicked_ = surface_;
    Store();
    clicked_ = nullptr;
    Fill();
    emit Changed();
}

void CSetMbColumnSub2Dlg::OnListChosen(QComboBox* list)
{
    if (filling_ || !type_)
        return;
    Store();
    // Store has already written the new diameter, so the grade is refreshed for that one, and the
    // Fill below then shows the result.
    if (list == surfaceDiameter_ && settings_)
        type_->RefreshGrade(*settings_, &MbColumnType::surfaceBar);
    if (list == wallDiameter_ && settings_)
        type_->RefreshGrade(*settings_, &MbColumnType::wallBar);
    Fill();
    emit Changed();
}

void CSetMbColumnSub2Dlg::OnWallClicked(QWidget* control)
{
    if (filling_ || !type_)
        return;
    clicked_ = control;
    Store();
    clicked_ = nullptr;
    Fill();
    emit Changed();
    // Switching the wall on or off asks for a wider refill through a second signal, sent after the
    // type is complete.
    if (control == wall_)
        emit Refill();
}

// Moves the wall bars by one signed step. Spread bars have no offset to move, and no Fill is
// needed because no control shows the size of the offset.
void CSetMbColumnSub2Dlg::MovePosition(int step)
{
    if (!type_ || type_->wallOffset == kSpreadWallBars)
        return;
    type_->wallOffset += step;
    emit Changed();
}

void CSetMbColumnSub2Dlg::SetEditable(bool editing)
{
    editing_ = editing;
    SetDlgChildrenEditable(this, editing);
    // Fill comes last because its Enable sets the controls again by what the type allows,
    // narrowing the general switch above.
    Fill();
}

} // namespace kestrane
