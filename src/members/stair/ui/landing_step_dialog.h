/// "계단참 단차": edits one level step of a stair landing, its height and the two widths of the slab
/// under it, with a section sketch that follows the values and highlights the one being edited.
#pragma once

#include "members/stair/landing_step_edit.h"
#include "widgets/forms/form_dialog.h"

class QCheckBox;
class QLineEdit;

namespace kestrane {

class KtDrawRect;

class CRbStairPlateDlg : public FormDialog {
    Q_OBJECT

public:
    /// OK writes the edited values into `step`; Cancel leaves it. With `sd1Locked` the Sd1 check box
    /// stays as it is, and checking it from 0 gives twice the usual width.
    CRbStairPlateDlg(StairLandingStep& step, bool sd1Locked, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    bool Validate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReadBoxes();
    void ShowValues();
    void Redraw();
    LandingStepEdit::Focus FocusedValue() const;

    StairLandingStep& target_;
    LandingStepEdit edit_;
    KtDrawRect* sketch_;
    QLineEdit* height_;
    QCheckBox* sd1Check_;
    QLineEdit* sd1_;
    QCheckBox* sd2Check_;
    QLineEdit* sd2_;
};

} // namespace kestrane
