/// "입면설계": what shapes a basement outer wall's elevation. Its doors and windows with the bars round
/// them, the girder bottom line over it, and the steps of its top and its bottom edge, each listed under a
/// tab; rows added and changed through the opening and step dialogs, typed into, or deleted.
#pragma once

#include "members/wall/level_mark.h"
#include "members/wall/ui/wall_detail_host.h"
#include "members/wall/ui/wall_elevation_pictures.h"

#include <array>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace kestrane {

class CRbWallSubCrxDlg;
class KtGridCtrl;
struct WallJunctionBars;
struct WallOpeningInput;

class CRbWallSub22Dlg : public WallTabPage {
    Q_OBJECT

public:
    explicit CRbWallSub22Dlg(WallDetailHost& host, QWidget* parent = nullptr);

    void Reload(bool keepFaceTab) override;
    int GetSelectedTab() const override { return currentTab_; }
    std::vector<WallJunction*> GetSelectedOpenings() const override;
    std::vector<int> GetSelectedSteps() const override;
    /// The opening bar panel's edit, into every selected opening.
    void ApplyOpeningBars();

private:
    enum Tab : int { kOpeningsTab, kGirderTab, kTopTab, kBottomTab };
    static constexpr int kTabCount = 4;

    static WallLevelLine LineOfTab(int tab) { return static_cast<WallLevelLine>(tab - 1); }
    LevelMarkList& Marks(int tab) const;
    KtGridCtrl& Grid() const { return *grids_[currentTab_]; }
    void ShowTab(int tab);
    void FillGrids(int tab);
    void FillOpenings();
    void FillSteps(int tab);
    void SelectRow(int row);
    void UpdateButtons();
    void UpdateOpeningPanel();
    bool CanAddOpening() const;
    /// The offset between the two faces at the wall's start, as the openings' stations differ by it.
    int GetFaceOffset() const;
    /// The bars of the selected openings merged, and whether all, none or some are doors (1, 0, -1).
    int MergeSelectedBars(WallJunctionBars& merged) const;
    /// Runs the dialog, letting the user pick the point in the drawing as often as asked; false on Cancel.
    bool RunOpeningDialog(WallOpeningInput& input);
    bool RunStepDialog(int& distance, int& height, bool fixed);
    void OnAdd();
    void OnModify();
    void OnDelete();
    void OnCellEdited(int row, int col);
    void ApplyCellEdit(int row, int col, const QString& text, int index);
    void OnTabChanged(int tab);
    void AfterEdit();
    /// A point moved along its line keeps the line in the order of its stations.
    void MovePoint(int tab, int index, double station);

    int currentTab_ = kOpeningsTab;
    bool loading_ = true;
    QTabBar* tabs_;
    QStackedWidget* stack_;
    std::array<KtGridCtrl*, kTabCount> grids_{};
    CRbWallSubCrxDlg* panel_;
    QLabel* picture_;
    QPushButton* add_;
    QPushButton* delete_;
    QPushButton* modify_;
};

} // namespace kestrane
