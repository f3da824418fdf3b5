/// The page "주근배근" of the mat window, "철근배근" of the flat-slab window: one row for each run of an
/// area's edges, the commands that add, split, edit and delete areas, and for a mat the column strips on
/// tabs of their own with their scan.
#pragma once

#include "members/mat/ui/area_list_page.h"

class QTabBar;

namespace kestrane {

class RbShopPoly;

class CRbFootSlabSub2Dlg : public MatAreaListPage {
    Q_OBJECT

public:
    explicit CRbFootSlabSub2Dlg(CRbFootSlabDlg& window, QWidget* parent = nullptr);

    void Refresh() override;
    void UpdateButtons() override;
    /// The outlines of what is selected, as the model view highlights them.
    std::vector<PointList> CollectSelection() const override;

    /// The tab: 0 the general areas, 1 and 2 the strips along x and y, 3 the crossing areas.
    int GetTab() const;
    void SetTab(int tab);
    /// Lists the tab's areas and selects the rows of `area` at `rangeIndex` (-1: all of them), without an
    /// area every row.
    void Fill(const RbShopPoly* area = nullptr, int rangeIndex = -1);
    RbShopPoly* AreaAt(int row) const;
    int RangeAt(int row) const;
    bool AreTabsShown() const;

    // The commands, as the buttons run them.

    void EditProperties() override;
    void EditEndFaces();
    /// In the host's context: the selected run split at two of its vertices.
    void SplitRange();
    void DeleteSelected() override;
    void ClearAreas();
    void ToggleColumnStrips();
    /// In the host's context: the scan dialog for the selected area, then its strips.
    void ScanColumnStrips();
    void RescanCrossings();

private:
    std::vector<std::pair<QString, int>> GetExtraAddItems() const override;
    int GetPlatesWhich() const override;
    bool ConfirmsWholeOutline() const override { return true; }
    bool CreateArea(PointSpan polygon) override;
    bool PickAndSelect(int mode) override;
    void AddSelectionTo(UcEntList& list) const override;

    /// The selected rows' areas, each once, in row order.
    std::vector<RbShopPoly*> SelectedAreas() const;
    void WriteRow(int row);
    void ShowTabs(bool show);
    bool HasStrips() const;
    bool IsMat() const;
    /// A point given for the split, off the run: offered as a new vertex of an area with one run.
    void OfferMiddleVertex(RbShopPoly& area, const UcPoint& point, double pickSize);

    QTabBar* tabs_;
    QPushButton* split_;
    QPushButton* endFaces_;
    QPushButton* stripToggle_;
    QPushButton* scan_;
    QPushButton* rescan_;
};

/// Registers the page with the mat window.
void RegisterMatRebarAreasPage();

} // namespace kestrane
