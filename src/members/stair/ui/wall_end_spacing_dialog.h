/// "벽체단부 이격": how the bars end at a supporting wall, a clearance from its far face or a protrusion
/// past its near face, with a sketch. It stores nothing; the caller reads the end value after OK.
#pragma once

#include "members/stair/wall_end_spacing.h"
#include "widgets/forms/form_dialog.h"

class QCheckBox;
class QLineEdit;

namespace kestrane {

class KtDrawRect;

class CRbWEdgeCoverDlg : public FormDialog {
    Q_OBJECT

public:
    /// A thickness of 0 becomes 200 and an end value of 0 becomes 100; `side` -1 mirrors the sketch.
    CRbWEdgeCoverDlg(int wallThickness, int endValue, int side, QWidget* parent = nullptr);

    int GetEndValue() const { return spacing_.GetEndValue(); }

protected:
    void OnInitDialog() override;
    bool Validate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReadBoxes();
    void ShowValue();
    void Redraw();

    WallEndSpacing spacing_;
    KtDrawRect* sketch_;
    QLineEdit* clearance_;
    QCheckBox* protrusionCheck_;
    QLineEdit* protrusion_;
};

} // namespace kestrane
