/// "벽체 전단보강" of command 334: the start menu of the wall shear ties and the dialog of the storey values
/// from which their tiers follow. The menu's first item lays one set of ties at the vertical bars of each
/// picked vertical-bar group, with the storey values of this dialog beside the drawing; the other two start
/// a single set in the shear-tie dialog. The shear-tie dialog opens the same values modally for its tiers.
/// Millimetres.
#pragma once

#include "shop/wall/shear_storey_values.h"
#include "shop/wall/ui/wall_shop_dialog.h"
#include "shop/wall/vy_shop_wall_vert.h"

#include <QPoint>

class QComboBox;
class QLabel;
class QLineEdit;

namespace kestrane {

class CShopWallSAddBatchDlg : public WallShopDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 30473;
    /// The start menu's items.
    static constexpr int kVerticalBarsItem = 1;
    static constexpr int kTwoCornersItem = 2;
    static constexpr int kFacePointsItem = 3;

    /// `beside` the drawing, the dialog of the command, which lays the sets on OK; otherwise a modal
    /// dialog of the storey values alone, with the horizontal bar spacing in place of the tier ratio.
    CShopWallSAddBatchDlg(UcCadLink& link, QWidget* parent, bool besideDrawing = true);
    ~CShopWallSAddBatchDlg() override;

    /// Command 334: the open dialog, or the start menu from `mode` (0 the choice of the last run); null when
    /// the menu ended without this dialog.
    static CShopWallSAddBatchDlg* Open(UcCadLink& link, int mode, QWidget* parent);

    ShearStoreyValues& Values() { return values_; }
    /// Where the modal dialog's top left corner shows, on the screen.
    void SetPosition(QPoint position) { position_ = position; }

    bool RunCommandMenu(int param) override;

    void accept() override;
    void reject() override;

protected:
    void InitControls() override;
    void UpdateControls() override;
    void ReadControls(QWidget* clicked) override;
    /// Nothing to preview; with `final`, the sets laid and drawn.
    void RedrawPreview(bool final) override;
    bool CommitEdit() override;
    void RestoreGroups() override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    /// The picked vertical-bar groups that have shear ties in their member list, all on one floor.
    bool TakeVerticalBarGroups();
    void LaySets();
    void EndSelection();

    bool besideDrawing_;
    ShearStoreyValues values_;
    VyShopWallVert vert_;
    QString settingsPath_;
    QPoint position_;
    QLineEdit* storeyEdit_;
    QLineEdit* slabEdit_;
    QLabel* spacingLabel_;
    QLineEdit* spacingEdit_;
    QComboBox* ratioList_;
    QLabel* offsetsPicture_;
    QComboBox* topList_;
    QComboBox* bottomList_;
    QLabel* storeyPicture_;
};

} // namespace kestrane
