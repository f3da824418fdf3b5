/// The step dialog "단차라인": the settings of one step chain of a mat or flat slab in three pages of an
/// option sheet, the haunch, the bar ends with the step girder, and the step wall. Each page edits its own
/// copy of the chain and takes from the others what they decide: the width from the haunch page, the
/// girder from the bar-ends page. OK writes back the haunch's, then the bar ends' and then the wall's part.
#pragma once

#include "members/mat/mat_region.h"
#include "members/mat/mat_step.h"
#include "widgets/dialogs/option_page.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrane {

class KtGridCtrl;

/// What every page knows of the chain: the levels of its two regions and their list.
struct StepChainView {
    const XRegionArray& regions;
    StepLevels levels;
};

/// "부재속성": the haunch, its width and the picture of the step.
class CQoIntPLNSub0Dlg : public OptionPage {
    Q_OBJECT

public:
    CQoIntPLNSub0Dlg(MatStep& chain, const StepChainView& view, QWidget* parent = nullptr);

    const MatStep& Working() const { return edit_; }
    /// The name of the step picture shown.
    QString GetPictureName() const;
    bool Check() override;
    bool Store() override;

private:
    void ShowControls();
    void ShowPicture();
    void ReadControls();
    void SetWidthByFactor(double factor);

    MatStep& chain_;
    const StepChainView& view_;
    MatStep edit_;
    QLabel* picture_;
    QCheckBox* haunch_;
    QLineEdit* width_;
    QPushButton* byHaunch_;
    QPushButton* byGirder_;
};

/// "단차배근": how the top and bottom bars end at the step, and the step girder.
class CQoIntPLNSub1Dlg : public OptionPage {
    Q_OBJECT

public:
    CQoIntPLNSub1Dlg(MatStep& chain, const StepChainView& view, const CQoIntPLNSub0Dlg& haunch,
                     QWidget* parent = nullptr);

    const MatStep& Working() const { return edit_; }
    /// The picture names of the top and the bottom button.
    QString GetButtonPictureName(bool top) const;
    void Shown(int subPage) override;
    bool Check() override;
    bool Store() override;

private:
    struct EndControls {
        QPushButton* picture = nullptr;
        QComboBox* hk1 = nullptr;
        QComboBox* hk2 = nullptr;
        QComboBox* el = nullptr;
    };
    EndControls MakeEndControls(bool top);
    void ShowAll();
    void ShowVisibility();
    void ShowControls();
    void ShowButtons();
    void ShowGrid();
    void ShowPreview();
    void ShowShapePicture();
    void ReadControls();
    /// "Other" chosen: a number asked for and selected, or the first entry when the user cancels.
    void TakeOther(QComboBox* combo);
    void ChooseEndType(bool top);
    void SwitchGirder();
    void GirderBarsChanged();
    void GridCellEdited(int row, int col);
    SectionBarItem* GirderItemOfRow(int row);

    MatStep& chain_;
    const StepChainView& view_;
    const CQoIntPLNSub0Dlg& haunch_;
    MatStep edit_;
    EndControls top_;
    EndControls bottom_;
    QCheckBox* girder_;
    QWidget* girderBlock_;
    QLabel* preview_;
    KtGridCtrl* grid_;
    QPushButton* shape_;
    QCheckBox* capBar_;
    QComboBox* spotBar_;
    QComboBox* stirrupBar_;
    QComboBox* stirrupSpacing_;
    QLineEdit* coverTopBottom_;
    QLineEdit* coverLeftRight_;
};

/// "단차벽": the wall of bars up the step's face.
class CQoIntPLNSub2Dlg : public OptionPage {
    Q_OBJECT

public:
    CQoIntPLNSub2Dlg(MatStep& chain, const StepChainView& view, const CQoIntPLNSub0Dlg& haunch,
                     const CQoIntPLNSub1Dlg& bars, QWidget* parent = nullptr);

    const MatStep& Working() const { return edit_; }
    void Shown(int subPage) override;
    bool Store() override;

private:
    void ShowControls();
    void ShowPreview();
    void ReadControls();
    void SwitchWall();

    MatStep& chain_;
    const StepChainView& view_;
    const CQoIntPLNSub0Dlg& haunch_;
    const CQoIntPLNSub1Dlg& bars_;
    MatStep edit_;
    QCheckBox* wall_;
    QWidget* wallBlock_;
    QLabel* preview_;
    QComboBox* barSize_;
    QComboBox* spacing_;
    QComboBox* topSize_;
    QComboBox* topCount_;
    QComboBox* bottomSize_;
    QComboBox* bottomCount_;
};

/// The sheet "단차라인" on the chain; true on OK, when the chain holds the edit.
bool ShowStepDialog(MatStep& chain, const XRegionArray& regions, QWidget* parent);

} // namespace kestrane
