/// The page "배근옵션" of the column rebar command: the floor mode, heights, exterior or seismic column with
/// its end zone, and the splice of the template from which every selected column is reinforced.
#pragma once

#include "widgets/dialogs/option_page.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace kestrane {

class RbColumn;

class CRbColumnMakeDlg : public OptionPage {
    Q_OBJECT

public:
    explicit CRbColumnMakeDlg(RbColumn& tpl, QWidget* parent = nullptr);

    bool Store() override;

private:
    void LoadLists();
    void ShowOptions();
    void ReadOptions();
    void ReadHeights();
    void ReadEndZone();
    /// Whether the end height, or the end ratio, can be typed and holds a text that its rule refuses, which
    /// is left as typed.
    bool HoldsWrongEndHeight() const;
    bool HoldsWrongEndRatio() const;
    void OnClicked(QWidget* clicked);

    RbColumn& tpl_;
    int heightAuto_ = 1;
    int footingAuto_ = 1;
    int slabAuto_ = 1;
    int beamAuto_ = 1;
    QComboBox* floorMode_;
    QComboBox* storeyHeight_;
    QComboBox* footingDepth_;
    QComboBox* slabThickness_;
    QComboBox* beamDepth_;
    QCheckBox* exterior_;
    QCheckBox* seismic_;
    QRadioButton* endAuto_;
    QRadioButton* endHeight_;
    QLineEdit* endHeightValue_;
    QRadioButton* endRatio_;
    QComboBox* endRatioValue_;
    QCheckBox* coupler_;
    QCheckBox* weld_;
    QCheckBox* endBend_;
};

} // namespace kestrane
