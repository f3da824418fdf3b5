/// The tab "C.J 지점" of the girder rebar sheet: the construction joints of the girder, where its main bars
/// are cut, to which side, how far the top, bottom and side bars project to lap there, and whether
/// couplers join them. Distances are millimetres along the girder.
#pragma once

#include "members/girder/ui/girder_detail_tabs.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kestrane {

class CCouplerCombo;
class CRbGirderSub1Dlg;
class KtGridCtrl;
class RbGirder;
struct RbGirderJoint;

class CRbGirderSub15Dlg : public GirderTabPage {
    Q_OBJECT

public:
    /// Of the side of the selected joint whose bars the preview shows.
    static constexpr int kShowLeft = 0;
    static constexpr int kShowRight = 1;

    explicit CRbGirderSub15Dlg(CRbGirderSub1Dlg& host);

    void LoadPage() override;
    void ApplyPage() override;

    /// The index of the only selected joint.
    std::optional<int> GetSelectedJoint() const;

private:
    struct LapControls {
        QLineEdit* edit;
        QCheckBox* user;
    };

    void FillGrid(bool reselect);
    void WriteRow(int row, const RbGirderJoint& joint);
    void UpdateButtons();
    void LoadJoint();
    void ClearJoint();
    /// The part of the girder on the shown side of the selected joint, for the host's next drawing.
    void UpdatePreviewView();
    void RedrawPreview();
    std::array<int, 3> GetStandardLaps() const;

    void OnChanged(bool notify);
    void OnDistanceEdited();
    /// False, changing nothing, for a distance off the girder or too near another joint.
    bool SetDistance(int distance);
    void AddJoint(int distance);
    void ShowMenu(bool adding);
    void PickFromDrawing(bool adding);
    std::optional<int> AskDistance();
    void DeleteSelected();
    void DeleteAll();

    CRbGirderSub1Dlg& host_;
    int shownSide_ = kShowLeft;
    int rowToSelect_ = -1;

    KtGridCtrl* grid_;
    QPushButton* add_;
    QPushButton* delete_;
    QPushButton* clear_;
    QLineEdit* distance_;
    QPushButton* resetDistance_;
    QRadioButton* cutLeft_;
    QRadioButton* cutRight_;
    std::array<LapControls, 3> laps_;
    QRadioButton* showLeft_;
    QRadioButton* showRight_;
    QCheckBox* coupler_;
    CCouplerCombo* leftCoupler_;
    CCouplerCombo* rightCoupler_;
    QCheckBox* leftOverlay_;
    QCheckBox* rightOverlay_;
};

} // namespace kestrane
