/*
 * Edits one landing step through edit_, which sits between the controls and the caller's step.
 * ReadBoxes carries the controls into edit_, ShowValues carries its values and states back, and
 * Redraw draws the sketch from it. target_ is written only in Validate, and as it is a reference
 * the step must outlive the dialog.
 */
#include "members/stair/ui/landing_step_dialog.h"

#include "base/number_rule.h"
#include "widgets/canvas/preview.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QSize kSketchSize(300, 200);
/// The level change runs up or down; the widths under it are lengths.
constexpr NumberRule kHeightRule = Whole(number_rules::kLevel);
constexpr NumberRule kWidthRule = Whole(number_rules::kLength);

/// A text that its field's rule refuses is not read: OK refuses it.
QString TakenText(const QLineEdit* box)
{
    return HoldsAllowedNumber(box) ? box->text() : QString();
}

} // namespace

CRbStairPlateDlg::CRbStairPlateDlg(StairLandingStep& step, bool sd1Locked, QWidget* parent)
    : FormDialog(u"계단참 단차"_s, parent), target_(step), edit_(step, sd1Locked),
      sketch_(Make<KtDrawRect>("sketch")), height_(MakeEdit("height")),
      sd1Check_(MakeCheck("sd1Check", u"Sd1 ="_s)), sd1_(MakeEdit("sd1")),
      sd2Check_(MakeCheck("sd2Check", u"Sd2 ="_s)), sd2_(MakeEdit("sd2"))
{
    blockEscape_ = true;
    sketch_->setMinimumSize(kSketchSize);
    SetContent(Column({sketch_, Form({{u"Ht = "_s, height_}, {sd1Check_, sd1_}, {sd2Check_, sd2_}})}));
    CheckNumber(height_, kHeightRule);
    sd1_->setAccessibleName(u"Sd1"_s);
    CheckNumber(sd1_, kWidthRule);
    sd2_->setAccessibleName(u"Sd2"_s);
    CheckNumber(sd2_, kWidthRule);
    // The check boxes are watched too, because FocusedValue counts a check box as part of its
    // width, so the highlight must be redrawn when one gains focus.
    for (QWidget* control : std::initializer_list<QWidget*>{height_, sd1Check_, sd1_, sd2Check_, sd2_})
        control->installEventFilter(this);
    // clicked comes from the user only. ShowValues calls setChecked, which would emit toggled and
    // run this handler again from inside itself.
    for (QCheckBox* check : {sd1Check_, sd2Check_}) {
        connect(check, &QCheckBox::clicked, this, [this] {
            ReadBoxes();
            ShowValues();
            Redraw();
        });
    }
}

void CRbStairPlateDlg::OnInitDialog()
{
    ShowValues();
    Redraw();
}

bool CRbStairPlateDlg::Validate()
{
    // Enter can accept the dialog while a box still has focus, so no FocusOut has stored its text
    // yet.
    ReadBoxes();
    target_ = edit_.GetStep();
    return true;
}

bool CRbStairPlateDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && (watched == height_ || watched == sd1_ || watched == sd2_)) {
        ReadBoxes();
        Redraw();
    } else if (event->type() == QEvent::FocusIn) {
        Redraw();
    }
    // Focus events are only observed here; the base filter decides whether the control gets them.
    return FormDialog::eventFilter(watched, event);
}

void CRbStairPlateDlg::ReadBoxes()
{
    edit_.Read(TakenText(height_), TakenText(sd1_), sd1Check_->isChecked(), TakenText(sd2_), sd2Check_->isChecked());
}

void CRbStairPlateDlg::ShowValues()
{
    height_->setText(edit_.HeightText());
    sd1_->setText(edit_.Sd1Text());
    sd1_->setReadOnly(!edit_.IsSd1Editable());
    sd1Check_->setChecked(edit_.IsSd1Checked());
    sd1Check_->setEnabled(edit_.IsSd1CheckEnabled());
    sd2_->setText(edit_.Sd2Text());
    sd2_->setReadOnly(!edit_.IsSd2Editable());
    sd2Check_->setChecked(edit_.IsSd2Checked());
    sd2_->setEnabled(edit_.IsSd2Enabled());
    sd2Check_->setEnabled(edit_.IsSd2Enabled());
}

LandingStepEdit::Focus CRbStairPlateDlg::FocusedValue() const
{
    // This is the dialog's own focus child, which stays set when the window loses activation, so
    // the highlight stays too.
    const QWidget* focused = focusWidget();
    if (focused == height_)
        return LandingStepEdit::Focus::Height;
    if (focused == sd1_ || focused == sd1Check_)
        return LandingStepEdit::Focus::Sd1;
    if (focused == sd2_ || focused == sd2Check_)
        return LandingStepEdit::Focus::Sd2;
    return LandingStepEdit::Focus::None;
}

void CRbStairPlateDlg::Redraw()
{
    edit_.DrawSketch(sketch_->canvas, FocusedValue());
    sketch_->update();
}

} // namespace kestrane
