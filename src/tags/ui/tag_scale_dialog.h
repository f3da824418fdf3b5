/// "축척 & 문자높이": the drawing scale of tags, set directly or through the text height it gives.
#pragma once

#include "widgets/forms/form_dialog.h"

class QComboBox;

namespace kestrane {

class UcCadLink;

/// The text height, in drawing units, that tags of `scale` have; 0 for no scale.
int TagTextHeightFromScale(int scale);
/// The scale at which tags have `textHeight`.
int TagScaleFromTextHeight(int textHeight, int scale);

class CSetRebarTagScaleDlg : public FormDialog {
    Q_OBJECT

public:
    /// With `target` OK writes there; without it OK sets the drawing environment's tag scale.
    explicit CSetRebarTagScaleDlg(int* target, QWidget* parent = nullptr);
    /// The list boxes' edits end their editing as the dialog's children are destroyed; by then the dialog
    /// must no longer hear them.
    ~CSetRebarTagScaleDlg() override;

    int scale = 0;
    int textHeight = 0;
    /// The top-left corner on the screen; (0, 0) leaves the placing to the dialog.
    QPoint position;

    /// Beside the command window, 5 pixels to its right, its top 80 pixels above the drawing view's bottom.
    void PlaceBesideCommandWindow(UcCadLink& link);

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    void OnScaleChanged();
    void OnTextHeightChanged();
    void OnResetDefault();
    void ShowScale();
    void ShowTextHeight();

    int* target_;
    bool initialised_ = false;
    QComboBox* scaleList_;
    QComboBox* heightList_;
    QPushButton* resetButton_;
};

} // namespace kestrane
