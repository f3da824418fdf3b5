/// The shape of the selected bars of the selected end or crossing zone of a wall: the bar type, its six
/// detail lengths and the splice of its ends. A view of the merged entry of the selected bars; every change
/// goes into each selected bar's entry.
#pragma once

#include "members/wall/wall_bar_zone.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLineEdit;

namespace kestrane {

class CCouplerCombo;
class CRbWallSub25Dlg;
class KtButtonST;
class WallDetailHost;

class CRbWallSubCShapeDlg : public QWidget {
    Q_OBJECT

public:
    CRbWallSubCShapeDlg(WallDetailHost& host, CRbWallSub25Dlg& page, QWidget* parent = nullptr);

    void ShowShape(const WallBarEnd& entry, bool enable);

private:
    /// The edits of the shape's lengths, each read as it is left.
    std::array<QLineEdit*, 6> Lengths() const;
    void ReadShape(WallBarEnd& merged) const;
    void Apply();
    void OnPickType();
    bool IsDowelFloor() const;
    /// Whether the wall's vertical bars are spliced on either face at all.
    bool WallHasSplices() const;

    WallDetailHost& host_;
    CRbWallSub25Dlg& page_;
    bool guard_ = false;
    KtButtonST* type_;
    QLineEdit* topLength_;
    QLineEdit* bottomLength_;
    QLineEdit* sideLength_;
    QLineEdit* sideDepth_;
    QLineEdit* topDepth_;
    QLineEdit* bottomDepth_;
    QCheckBox* coupler_;
    QCheckBox* weld_;
    CCouplerCombo* startCoupler_;
    CCouplerCombo* endCoupler_;
};

} // namespace kestrane
