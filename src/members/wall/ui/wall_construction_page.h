/// "시공철근": the bars that only hold a wall's reinforcement in place while it is built. The width-fixing
/// bars, U-shaped across the wall between its two layers, and the horizontal support bars of the dowels on
/// a foundation floor; each kind switched on and off by its box, which keeps its diameter. Every control
/// writes into the wall as it is left.
#pragma once

#include "members/wall/ui/wall_detail_host.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kestrane {

/// The width-fixing bar: a U on its side, its back across the wall.
QPixmap DrawWidthBarPicture(QSize size);

class CRbWallSub27Dlg : public WallTabPage {
    Q_OBJECT

public:
    explicit CRbWallSub27Dlg(WallDetailHost& host, QWidget* parent = nullptr);

    void Reload(bool keepFaceTab) override;

private:
    void MarkFields();
    void ShowValues();
    void ReadValues();
    void OnWidthBarsSwitch();
    void OnSupportBarsSwitch();
    void OnRegen();

    bool loading_ = false;
    QCheckBox* widthOn_;
    QComboBox* widthGrade_;
    QComboBox* widthSize_;
    QLineEdit* spacingX_;
    QLineEdit* spacingY_;
    QLineEdit* leg1_;
    QLineEdit* leg2_;
    QLineEdit* leg3_;
    QPushButton* regen_;
    QGroupBox* supportGroup_;
    QCheckBox* supportOn_;
    QComboBox* supportGrade_;
    QComboBox* supportSize_;
    QComboBox* supportLength_;
    QComboBox* supportPieces_;
    QLineEdit* supportRest_;
    QComboBox* supportRows_;
};

} // namespace kestrane
