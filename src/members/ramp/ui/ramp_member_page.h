/// "부재속성" of a ramp: its mark, Fck, start level above the floor and end level above the storey height,
/// its length along the centre, and a picture. It writes into the ramp at once; the command that opened
/// the sheet keeps or drops the ramp.
#pragma once

#include "members/ramp/qo_ramp.h"
#include "widgets/dialogs/option_page.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace kestrane {

class KtDrawRect;

class CRbRampSub0Dlg : public OptionPage {
    Q_OBJECT

public:
    explicit CRbRampSub0Dlg(QoRamp& ramp, QWidget* parent = nullptr);

    bool IsModified() const override { return false; }
    bool Check() override;
    bool Store() override;

private:
    void ShowValues();
    /// The controls into the ramp.
    void ReadBack();
    void AskOtherEndLevel();
    /// The profile ends at the end level the page shows.
    void SetEndLevel(int level);

    QoRamp& ramp_;
    QComboBox* mark_;
    QComboBox* fck_;
    QLabel* fckNote_;
    QLineEdit* startLevel_;
    QComboBox* endLevel_;
    QLineEdit* length_;
    KtDrawRect* picture_;
};

} // namespace kestrane
