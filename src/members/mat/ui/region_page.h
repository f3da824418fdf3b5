/// The regions page of the mat window, "기초 슬라브" or "FLAT 슬라브": the mat as a tree of its regions and
/// its step chains, with the commands that add regions in the host, divide, merge, delete and reorder them,
/// edit their properties and move the whole mat.
#pragma once

#include "geometry/point_list.h"
#include "members/mat/ui/mat_window_page.h"

#include <QList>

class QPushButton;
class QTreeWidgetItem;

namespace kestrane {

class KtMultiTree;
class QoFSlab;
struct XREGION;

class CRbFootSlabSub1Dlg : public MatWindowPage {
    Q_OBJECT

public:
    /// What a tree item stands for.
    enum ItemType : int { Root = 1, StepGroup = 2, Region = 11, StepChain = 12 };
    /// How "&Add" takes a region's outline.
    enum class AddInput : int { SelectPolyline = 1, EnterPoints = 2 };

    explicit CRbFootSlabSub1Dlg(CRbFootSlabDlg& window, QWidget* parent = nullptr);

    void Refresh() override;
    void ShowPage(bool show) override;
    void UpdateButtons() override;
    void RedrawSelection(int flag) override;
    /// A click over a region selects it, over none the mat; a double click over one opens its properties.
    bool PickInModelView(QPoint point, bool doubleClick) override;

    /// The type of the one selected item, 0 for none or several.
    int GetSingleSelectionType() const;
    /// The distinct types of the selected items, in tree order.
    QList<int> GetSelectionTypes() const;
    /// The root for `Root`, or the first item of the type, unless it is the single selection already.
    void SelectItemOfType(int type);
    KtMultiTree& Tree() const { return *tree_; }

    // The commands, as the buttons run them.

    void ShowAddMenu();
    /// In the host's context: one region from the user's outline; repeated by Enter until it is cancelled.
    void AddRegionInput(AddInput input);
    /// The outline given: the region proposed, asked in the region dialog and added.
    void AddRegionAfter(PointSpan outline, AddInput input);
    void DivideRegion();
    void MergeRegions();
    void DeleteRegions();
    void ClearRegions();
    void SelectAllRegions();
    void MoveRegionItem(int step);
    /// Of the selected regions in the region dialog, or of the selected step chains in the step dialog.
    void EditProperties();
    void EditStepProperties();
    void ShowStepMenu();
    void RebuildStepLines();

private:
    QoFSlab& Mat() const;
    QTreeWidgetItem* RootItem() const;
    QTreeWidgetItem* FindStepGroup() const;
    static int TypeOf(const QTreeWidgetItem* item);
    static int NumberOf(const QTreeWidgetItem* item);
    QTreeWidgetItem* InsertRegionItem(int number);
    /// The region numbers of the selected region items, in tree order.
    std::vector<int> SelectedRegionNumbers() const;
    void SelectOnly(QTreeWidgetItem* item);
    void RenumberRegionItems();
    void EnableHost(bool enable);
    void ShowSelection(bool show, bool eraseFirst);
    void DrawSelectionInCad(bool eraseFirst);
    /// In a window of the program: the selected region or chain lit in the 3-D model view, or the mat.
    void Highlight3D();
    /// The region's item, or the root for none, selected and lit.
    void SelectPickedRegion(const XREGION* region);
    bool AskYesNo(const QString& text);
    void ShowWarning(const QString& text);
    void FocusCad();
    /// After 200 ms the same add waits for Enter in the host.
    void RearmAdd(AddInput input);

    KtMultiTree* tree_;
    QPushButton* add_;
    QPushButton* merge_;
    QPushButton* divide_;
    QPushButton* properties_;
    QPushButton* delete_;
    QPushButton* clear_;
    QPushButton* selectAll_;
    QPushButton* move_;
    QPushButton* up_;
    QPushButton* down_;
    bool treeReady_ = false;
};

/// Registers the page with the mat window.
void RegisterMatRegionPage();

} // namespace kestrane
