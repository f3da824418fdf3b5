/// The page "전단 보강근" of an isolated footing whose type has shear bars: the arrangement of the bars, the
/// legs of the cap bar and the lower bars, and the height of the lower bars, computed or given.
#pragma once

#include "members/footing/rb_iso.h"
#include "widgets/dialogs/option_page.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrane {

class MatSite;

class CRbISOSub3Dlg : public OptionPage {
    Q_OBJECT

public:
    CRbISOSub3Dlg(RbISO& rebar, const MatSite* mat, QWidget* parent = nullptr);

protected:
    void OnControlChanged() override;

private:
    void ChooseType();
    void Reload();
    void ShowState();
    void ShowHeight();
    void StoreHeight();

    RbISO& rebar_;
    const MatSite* mat_;
    QPushButton* type_;
    QPushButton* changeType_;
    QLabel* capPicture_;
    QComboBox* capLegA_;
    QComboBox* capBaseB_;
    QLabel* lowerPicture_;
    QComboBox* lowerLegA_;
    QComboBox* lowerHookC_;
    QLineEdit* thickness_;
    QLineEdit* topCover_;
    QLineEdit* bottomCover_;
    QLineEdit* topBar_;
    QComboBox* topLayers_;
    QLineEdit* bottomBar_;
    QComboBox* bottomLayers_;
    QComboBox* allowance_;
    QLineEdit* height_;
    QCheckBox* heightGiven_;
    bool filling_ = false;
};

} // namespace kestrane
