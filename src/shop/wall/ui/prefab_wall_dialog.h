/// "벽체 - 선조립 제작도": the modeless dialog of the prefabricated walls. It reads the picked wall shop
/// drawings, shows their modules in the drawing and in a grid, lets the user lengthen, shift, add, delete,
/// flip and renumber modules, and on OK draws the plan and one sheet per module.
#pragma once

#include "shop/wall/ui/wall_shop_dialog.h"
#include "shop/wall/vy_prefab_wall.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kestrane {

class KtGridCtrl;

/// The steps of the dialog that run in the host's command context.
namespace prefab_step {
inline constexpr int kRenumber = 4;
inline constexpr int kPickOnScreen = 1314;
} // namespace prefab_step

class CVyPrefabWallDlg : public WallShopDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 30456;

    CVyPrefabWallDlg(UcCadLink& link, QWidget* parent = nullptr);
    ~CVyPrefabWallDlg() override;

    /// Command 338: the open dialog, or a new one over a selection of wall drawings; null when nothing was
    /// read or no module was made.
    static CVyPrefabWallDlg* Open(UcCadLink& link, QWidget* parent);

    VyPrefabWall& Wall() { return wall_; }
    KtGridCtrl* Grid() const { return grid_; }

    bool RunCommandMenu(int param) override;

protected:
    void InitControls() override;
    void UpdateControls() override;
    void ReadControls(QWidget* clicked) override;
    void RedrawPreview(bool final) override;
    void RunOwnStep(int step, int first, QWidget* second) override;

private:
    void FillGrid();
    void SetGridRow(int row, const VyPrefabModule& module);
    void UpdateButtons();
    /// The one selected module's index, if exactly one row is selected.
    std::optional<int> SelectedModule() const;
    std::vector<int> SelectedRows() const;
    void SelectRow(int row);
    /// An edit of the selected module; on a change the preview is drawn again.
    void EditSelected(const std::function<bool(int index)>& edit);

    void OnAddAtEnd();
    void OnDelete();
    void OnMaxLengthChanged();
    void PickOnScreen();
    void Renumber();

    VyPrefabWall wall_;
    std::unique_ptr<PrefabProgress> progress_;
    QoEntMake preview_;
    UcEntId markerHandle_;
    UcEntId previewHandle_;
    bool undoOpen_ = false;
    KtGridCtrl* grid_ = nullptr;
    QComboBox* floors_ = nullptr;
    QLineEdit* storey_ = nullptr;
    QComboBox* maxLengths_ = nullptr;
    QRadioButton* left_ = nullptr;
    QRadioButton* right_ = nullptr;
    std::vector<QPushButton*> editButtons_;
};

} // namespace kestrane
