/// The tab "주철근" of the girder rebar sheet: how the top and bottom bars end at the girder's two ends, the
/// cut-off ratios, how bars are spliced, and for each main-bar size its laps, order, start and rounding
/// lengths and the ends of the bars cut inside the girder. Lengths are millimetres.
#pragma once

#include "members/girder/bar_size_row.h"
#include "members/girder/ui/girder_bar_end_editor.h"
#include "members/girder/ui/girder_detail_tabs.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kestrane {

class CRbGirderSub1Dlg;
class RbGirder;

class CRbGirderSub11Dlg : public GirderTabPage {
    Q_OBJECT

public:
    explicit CRbGirderSub11Dlg(CRbGirderSub1Dlg& host);

    void LoadPage() override;
    void ApplyPage() override;
    void ResetPage() override { inLoad_ = false; }

private:
    /// The anchorage of the bars cut inside the girder, top or bottom.
    struct CutEndControls {
        QComboBox* kind;
        QLabel* lengthLabel;
        QLineEdit* value;
        QCheckBox* userHook;
        QLineEdit* cover;
    };

    QWidget* MakeEndsGroup();
    QWidget* MakeRatiosGroup();
    QWidget* MakeSpliceGroup();
    QWidget* MakeCutEndsGroup();
    void ConnectEvents();

    void LoadSizes();
    void LoadValues();
    void LoadEnds(RbGirder& girder);
    void LoadCoupler(const RbGirder& girder);
    void LoadLaps(const RbGirder& girder);
    void LoadCutEnds(const RbGirder& girder);
    void LoadCutEnd(const CutEndControls& controls, RbGirderEndAnchorage& end, int standardHook, bool multiEdit);
    void FillJointList();
    void ShowPictures(bool force);

    /// What the page's own events write; the sheet's apply also lets the bottom ends follow the top ones.
    void ApplyValues();
    void ApplyEnds(RbGirder& girder);
    void ApplyCutEnds(RbGirder& girder);
    void ApplyCutEnd(const CutEndControls& controls, RbGirderEndAnchorage& end, bool multiEdit) const;
    void ApplyRatios(RbGirder& girder);
    /// False, telling the user and keeping the old ones, for a lap not shorter than the order length.
    bool ApplyLaps(RbGirder& girder);
    void ApplyJointMode(RbGirder& girder);

    void MarkNumberFields();
    bool ShowsTopEnds() const;
    bool IsCouplerOn() const;
    UcBarSize GetLapSize() const;
    UcBarSize GetCutSize() const;
    int GetStandardHook(int span) const;

    void OnChanged(bool pictures, bool forcePictures);
    void OnEdited();
    void OnSizeChosen();
    void OnOrderLengthChosen(QComboBox& chosen);
    void OnCouplerSwitched();
    void OnCouplerSet();

    CRbGirderSub1Dlg& host_;
    bool inLoad_ = false;
    bool showTop_ = true;
    int lapSize_ = 0;
    int cutSize_ = 0;

    QCheckBox* sameEnds_;
    QRadioButton* showTopEnds_;
    QRadioButton* showBottomEnds_;
    QLabel* leftPicture_;
    QLabel* rightPicture_;
    GirderBarEndEditor leftEnd_;
    GirderBarEndEditor rightEnd_;
    QLabel* ratioPicture_;
    QLineEdit* topOuterRatio_;
    QLineEdit* topInnerRatio_;
    QLineEdit* bottomOuterRatio_;
    QLineEdit* bottomInnerRatio_;
    QCheckBox* coupler_;
    QPushButton* couplerSet_;
    QComboBox* jointMode_;
    QComboBox* lapSizeList_;
    QLineEdit* topLap_;
    QLineEdit* bottomLap_;
    QCheckBox* userTopLap_;
    QCheckBox* userBottomLap_;
    QComboBox* orderLength_;
    QComboBox* startLength_;
    QComboBox* rounding_;
    QComboBox* cutSizeList_;
    CutEndControls topCut_;
    CutEndControls bottomCut_;
};

} // namespace kestrane
