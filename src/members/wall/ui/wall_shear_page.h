/// "전단보강": the shear reinforcement of a wall, rectangles of its elevation in which ties stand at a pair
/// of spacings, each with its bar and the three lengths of the tie. The selected regions are edited
/// together; "Set .." has the wall lay them again.
#pragma once

#include "members/wall/ui/wall_detail_host.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kestrane {

class WallZoneGrid;

/// The tie across the wall: its left leg, its top and its right leg bent at 45 degrees.
QPixmap DrawShearTiePicture(QSize size);

class CRbWallSub26Dlg : public WallTabPage {
    Q_OBJECT

public:
    explicit CRbWallSub26Dlg(WallDetailHost& host, QWidget* parent = nullptr);

    void Reload(bool keepFaceTab) override;
    int GetSelectedRegions(WallZoneSelection& out, WallBarZone* merged) override;

private:
    void FillGrid();
    void OnRegionSelected();
    void ShowRegion(const WallBarZone* merged);
    /// An emptied control sets its value to -1; one that showed nothing for differing values leaves them.
    void ReadRegion(WallBarZone& merged) const;
    void ApplyEdits();
    void OnDelete();
    void OnSet();

    bool loading_ = true;
    WallZoneGrid* grid_;
    QComboBox* grade_;
    QComboBox* size_;
    QComboBox* spacing1_;
    QComboBox* spacing2_;
    QLineEdit* leftLeg_;
    QLineEdit* top_;
    QLineEdit* rightLeg_;
    QPushButton* delete_;
    QPushButton* set_;
};

} // namespace kestrane
