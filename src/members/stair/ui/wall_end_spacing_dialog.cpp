/*
 * Edits one signed end value through two boxes and a check box that chooses between them.
 * WallEndSpacing holds the state: ReadBoxes passes the widgets' contents in, ShowValue writes the
 * texts and read-only states back, and Redraw draws the sketch from it. Leaving a box updates the
 * sketch, and OK checks the fields before reading them a last time.
 */
#include "members/stair/ui/wall_end_spacing_dialog.h"

#include "widgets/canvas/preview.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"

#include <QEvent>
#include <QLineEdit>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QSize kSketchSize(240, 160);
/// A clearance or a protrusion length in whole millimetres; an emptied box keeps the end value.
constexpr NumberRule kEndLengthRule = MayBeEmpty(Whole(number_rules::kNotNegative));

} // namespace

CRbWEdgeCoverDlg::CRbWEdgeCoverDlg(int wallThickness, int endValue, int side, QWidget* parent)
    : FormDialog(u"벽체단부 이격"_s, parent), spacing_(wallThickness, endValue, side),
      sketch_(Make<KtDrawRect>("sketch")), clearance_(MakeEdit("clearance")),
      protrusionCheck_(MakeCheck("protrusionCheck", u"내민길이"_s)), protrusion_(MakeEdit("protrusion"))
{
    sketch_->setMinimumSize(kSketchSize);
    SetContent(Column({sketch_, Form({{u"단부이격 :"_s, clearance_}, {protrusionCheck_, protrusion_}})}));
    clearance_->installEventFilter(this);
    protrusion_->installEventFilter(this);
    MarkNumberField(clearance_, kEndLengthRule);
    MarkNumberField(protrusion_, kEndLengthRule);
    // Uses clicked, which setChecked does not emit, so ShowValue can set the box without running
    // this again. The boxes are read first, or a text just typed would be overwritten.
    connect(protrusionCheck_, &QCheckBox::clicked, this, [this] {
        ReadBoxes();
        ShowValue();
        Redraw();
    });
}

void CRbWEdgeCoverDlg::OnInitDialog()
{
    ShowValue();
    Redraw();
}

bool CRbWEdgeCoverDlg::Validate()
{
    // The check comes before ReadBoxes, which would quietly turn a bad text into an empty one.
    if (!CheckNumberFields(this))
        return false;
    ReadBoxes();
    return true;
}

bool CRbWEdgeCoverDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The event is watched but not consumed; it goes on to the base class so that the box still
    // handles losing the focus.
    if (event->type() == QEvent::FocusOut && (watched == clearance_ || watched == protrusion_)) {
        ReadBoxes();
        Redraw();
    }
    return FormDialog::eventFilter(watched, event);
}

void CRbWEdgeCoverDlg::ReadBoxes()
{
    // A text that is no length, left while typing, keeps the end value until OK refuses it.
    const auto taken = [](const QLineEdit* box) {
        // "12a", for example, is passed on as an empty text.
        return IsAllowedNumberText(box->text(), kEndLengthRule) ? box->text() : QString();
    };
    spacing_.Read(taken(clearance_), taken(protrusion_), protrusionCheck_->isChecked());
}

void CRbWEdgeCoverDlg::ShowValue()
{
    clearance_->setText(spacing_.ClearanceText());
    clearance_->setReadOnly(!spacing_.IsClearanceEditable());
    protrusion_->setText(spacing_.ProtrusionText());
    protrusion_->setReadOnly(!spacing_.IsProtrusionEditable());
    protrusionCheck_->setChecked(spacing_.IsProtrusion());
}

void CRbWEdgeCoverDlg::Redraw()
{
    spacing_.DrawSketch(sketch_->canvas);
    sketch_->update();
}

} // namespace kestrane
