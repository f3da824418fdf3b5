/// "벽체 입면 배근도": the dialog of a wall's elevation. The command picks one tag group of the wall's shop
/// drawings; the dialog shows the wall's data and covers, lets the user enter the openings in the drawing
/// and edit them in a list, shows the elevation in a preview, and on OK drags the elevation drawing into
/// place. Millimetres.
#pragma once

#include "shop/wall/ui/wall_shop_dialog.h"
#include "shop/wall/vy_shop_wall_elev.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kestrane {

class KtDrawRect;
class KtGridCtrl;

class CShopWallElevDlg : public WallShopDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 30457;
    /// Its own steps in the host's command context.
    static constexpr int kAddStep = 1099;
    static constexpr int kDrawPreviewStep = 1097;

    CShopWallElevDlg(UcCadLink& link, QWidget* parent);
    ~CShopWallElevDlg() override;

    VyShopWallElev& Elevation() { return elevation_; }

    /// The pick of the wall's tag group; false when the dialog should not open.
    bool RunCommandMenu(int param) override;

    // The handlers, public for the commands and the tests.
    void OnAdd();
    void OnDelete();
    void OnSet();
    void OnPreviewMenu();
    /// The openings into the grid; with `selectLast` the last row alone is selected.
    void FillOpeningGrid(bool selectLast);
    /// `row` -1 appends.
    void SetOpeningRow(int row, const WallOpening& opening);
    void UpdatePreview();

    KtGridCtrl* Grid() const { return grid_; }
    KtDrawRect* Preview() const { return preview_; }

protected:
    void InitControls() override;
    void UpdateControls() override;
    void ReadControls(QWidget* clicked) override;
    /// The highlights of the openings in the drawing, or with `final` the elevation itself.
    void RedrawPreview(bool final) override;
    void RunOwnStep(int step, int first, QWidget* second) override;

private:
    void BuildLayout();
    void PickOpening();
    void EditOpening(int row);
    std::vector<int> AllRows() const;

    VyShopWallElev elevation_;
    QComboBox* floor_;
    QComboBox* fck_;
    QLineEdit* storey_;
    QLineEdit* memberName_;
    QLabel* planPicture_;
    QLabel* sectionPicture_;
    QLineEdit* faceCover2_;
    QLineEdit* faceCover1_;
    QLineEdit* endCover_;
    QLineEdit* endCoverCopy_;
    QLineEdit* topZone_;
    QLineEdit* topCover_;
    QLineEdit* bottomCover_;
    KtDrawRect* preview_;
    QToolButton* previewMenu_;
    KtGridCtrl* grid_;
    QPushButton* add_;
    QPushButton* delete_;
    QPushButton* set_;
    QComboBox* scale_;
    QComboBox* numberSize_;
    QCheckBox* crossingBars_;
    QCheckBox* verticalBars_;
    QCheckBox* horizontalBars_;
    /// The copy of the end cover runs only once the controls were filled.
    bool ready_ = false;
};

/// Command 359: the open dialog, or a new one once the wall was picked; null when the pick ended without.
CShopWallElevDlg* OpenWallElevation(UcCadLink& link, QWidget* parent);

} // namespace kestrane
