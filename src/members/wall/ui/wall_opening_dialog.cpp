/*
 * Lets the user enter one opening's numbers and hands them back in `values`. The caller sets
 * `values`, `position` and `pickDisabled` before the dialog opens, since `OnInitDialog` reads them
 * then. A click on a kind reads the texts, converts the numbers with `SwitchKind` and shows them
 * again. `Validate` reads the texts once more and refuses unusable numbers, while the pick button
 * ends the dialog with its own result code.
 */
#include "members/wall/ui/wall_opening_dialog.h"

#include "base/number_parse.h"
#include "base/program_caption.h"
#include "core/core_windows.h"
#include "core/notices.h"
#include "members/wall/ui/wall_elevation_pictures.h"
#include "platform/program_language.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/window_tools.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QSize kPictureSize(260, 180);
/// "지점거리를 설정해야 합니다."
constexpr int kDistanceNotice = 7;
const QString kWrongData = u"wrong data !"_s;

} // namespace

// A window with a sill of 800 and a height of 1200 becomes a door 2000 high, its top unchanged.
// Switched back, it gets the standard sill, 1000, and a height of 1000, so the earlier 800 is not
// restored.
void WallOpeningInput::SwitchKind(bool door)
{
    // Clicking the kind that is already chosen also arrives here; without this return each click
    // on the window button would take another 1000 off the height.
    if (door == isDoor)
        return;
    isDoor = door;
    if (door) {
        openingHeight += sillHeight;
        sillHeight = 0;
        return;
    }
    sillHeight = kWindowSill;
    openingHeight -= kWindowSill;
    // A door 900 high would leave -100; it becomes a window 500 high above the 1000 sill, so its
    // top rises to 1500.
    if (openingHeight < 0)
        openingHeight = kLeastWindowHeight;
}

CRbWallOpenDlg::CRbWallOpenDlg(QWidget* parent)
    : FormDialog(u"벽체 개구부"_s, parent), distance_(MakeEdit("distance")),
      pick_(MakeButton("pick", u"도면에서 지점 선택"_s)), width_(MakeEdit("width")), sill_(MakeEdit("sill")),
      sillLabel_(MakeLabel("sillLabel", u"하단높이 BH :"_s)), height_(MakeEdit("height")),
      window_(MakeRadio("window", LabelText("Window"))), door_(MakeRadio("door", LabelText("Door"))),
      picture_(MakePicture("picture"))
{
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(window_);
    kinds->addButton(door_);
    picture_->setFixedSize(kPictureSize);
    SetContent(Row({Column({Row({u"타입 :"_s, window_, door_, Stretch()}), picture_}),
                    Column({Form({{u"지점거리 (PL) :"_s, distance_},
                                  {u"폭 W :"_s, width_},
                                  {sillLabel_, sill_},
                                  {u"높이 H :"_s, height_}}),
                            pick_, Stretch()})}));
    // What lies outside each field's range `Validate` tells with the window's own words.
    for (QLineEdit* edit : {distance_, width_, sill_, height_})
        MarkNumberField(edit, Whole(number_rules::kLevel));
    // `clicked` does not follow from `setChecked`, so `ShowValues` can set the buttons without
    // starting `OnKind` again.
    connect(window_, &QRadioButton::clicked, this, &CRbWallOpenDlg::OnKind);
    connect(door_, &QRadioButton::clicked, this, &CRbWallOpenDlg::OnKind);
    connect(pick_, &QPushButton::clicked, this, [this] { done(kPickPointResult); });
}

void CRbWallOpenDlg::OnInitDialog()
{
    ShowValues();
    pick_->setEnabled(!pickDisabled && IsUnderCadWindow(this));
    Place();
}

void CRbWallOpenDlg::Place()
{
    // A position given by the caller wins over the place at the owner's foot.
    if (!position.isNull()) {
        move(position);
        return;
    }
    const QWidget* owner = parentWidget();
    if (!owner || !owner->isVisible())
        return;
    // The dialog takes its final size first, because its place at the foot depends on it.
    adjustSize();
    PlaceWindowAtFoot(WindowFrameAround(*owner), *this);
}

void CRbWallOpenDlg::ShowValues()
{
    (values.isDoor ? door_ : window_)->setChecked(true);
    distance_->setText(QString::number(values.pointDistance));
    width_->setText(QString::number(values.width));
    sill_->setText(QString::number(values.sillHeight));
    height_->setText(QString::number(values.openingHeight));
    sill_->setVisible(!values.isDoor);
    sillLabel_->setVisible(!values.isDoor);
    picture_->setPixmap(DrawWallOpeningPicture(values.isDoor, kPictureSize));
}

void CRbWallOpenDlg::ReadValues()
{
    values.pointDistance = ParseInt(distance_->text().trimmed());
    values.width = ParseInt(width_->text().trimmed());
    // The sill edit is hidden for a door, so its text is not read.
    values.sillHeight = values.isDoor ? 0 : ParseInt(sill_->text().trimmed());
    values.openingHeight = ParseInt(height_->text().trimmed());
}

void CRbWallOpenDlg::OnKind()
{
    // The texts are read under the old kind, before the switch. Otherwise numbers just typed would
    // be lost, and a window's sill would not join the door's height.
    ReadValues();
    values.SwitchKind(door_->isChecked());
    ShowValues();
}

void CRbWallOpenDlg::Refuse(QLineEdit* edit, bool distance)
{
    if (distance)
        ShowMessageByCode(this, kDistanceNotice);
    else
        ShowWarning(this, kProgramCaption, kWrongData);
    // The refused text is selected, so that typing replaces it.
    edit->setFocus();
    edit->selectAll();
}

bool CRbWallOpenDlg::Validate()
{
    if (!CheckNumberFields(this))
        return false;
    ReadValues();
    // The default distance of 0 means that no point has been set yet, so it gets its own notice.
    if (values.pointDistance <= 0) {
        Refuse(distance_, true);
        return false;
    }
    // The first wrong field in the order of the form is chosen. A sill of 0 passes, while the
    // width and the height must be above 0.
    QLineEdit* wrong = values.width <= 0           ? width_
                       : values.sillHeight < 0     ? sill_
                       : values.openingHeight <= 0 ? height_
                                                   : nullptr;
    if (wrong) {
        Refuse(wrong, false);
        return false;
    }
    return true;
}

} // namespace kestrane
