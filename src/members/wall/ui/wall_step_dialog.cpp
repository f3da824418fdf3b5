/*
 * Shows a form for a step's distance along a wall and its height, with a picture that follows the
 * sign of the height. OnInitDialog copies the public fields into the edits, and ReadValues copies
 * the edits back, both while the height is typed and when Validate judges the input. A caller
 * therefore sets the fields before the dialog opens and reads them after it closes.
 */
#include "members/wall/ui/wall_step_dialog.h"

#include "base/number_parse.h"
#include "base/program_caption.h"
#include "members/wall/ui/wall_elevation_pictures.h"
#include "members/wall/ui/wall_opening_dialog.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/window_tools.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QSize kPictureSize(240, 160);
const QString kWrongData = u"wrong data !"_s;

} // namespace

CRbWallStepDlg::CRbWallStepDlg(QWidget* parent)
    : FormDialog(u"벽체 단차"_s, parent), distance_(MakeEdit("distance")),
      pick_(MakeButton("pick", u"도면에서 지점 선택"_s)), height_(MakeEdit("height")),
      picture_(MakePicture("picture"))
{
    picture_->setFixedSize(kPictureSize);
    SetContent(
        Column({picture_, Form({{u"지점거리 (PL) : "_s, distance_, pick_}, {u"단차 SH : "_s, height_}})}));
    // A distance of 0 or less `Validate` tells with the window's own words; a step falls as well as rises.
    MarkNumberField(distance_, Whole(number_rules::kLevel));
    MarkNumberField(height_, Whole(number_rules::kOffset));
    connect(pick_, &QPushButton::clicked, this, [this] { done(kPickPointResult); });
    // textEdited reports typing but not setText, so filling the edits in OnInitDialog does not
    // come through here.
    connect(height_, &QLineEdit::textEdited, this, [this] {
        ReadValues();
        ChoosePicture();
    });
}

void CRbWallStepDlg::OnInitDialog()
{
    distance_->setText(QString::number(pointDistance));
    height_->setText(QString::number(stepHeight));
    distance_->setReadOnly(pointFixed);
    pick_->setEnabled(!pointFixed);
    ChoosePicture();
    if (const QWidget* owner = parentWidget(); owner && owner->isVisible()) {
        adjustSize();
        PlaceWindowAtFoot(WindowFrameAround(*owner), *this);
    }
}

void CRbWallStepDlg::ReadValues()
{
    pointDistance = ParseInt(distance_->text().trimmed());
    stepHeight = ParseInt(height_->text().trimmed());
}

void CRbWallStepDlg::ChoosePicture()
{
    const bool rising = stepHeight > 0;
    // An empty pictureRising_ equals neither true nor false, so the first call draws. After that,
    // going from 300 to 200 keeps the picture, while going from 300 to 0 draws the falling one.
    if (pictureRising_ == rising)
        return;
    pictureRising_ = rising;
    ++pictureLoads_;
    picture_->setPixmap(DrawWallStepPicture(atTop, rising, kPictureSize));
}

bool CRbWallStepDlg::Validate()
{
    if (!CheckNumberFields(this))
        return false;
    ReadValues();
    // A fixed distance passes whatever its value, while a typed 0 is refused and left selected for
    // retyping.
    if (pointFixed || pointDistance > 0)
        return true;
    ShowWarning(this, kProgramCaption, kWrongData);
    distance_->setFocus();
    distance_->selectAll();
    return false;
}

} // namespace kestrane
