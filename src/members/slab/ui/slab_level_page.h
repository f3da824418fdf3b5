/// The page "레벨설정" of the slab window: the slab's regions with their levels above the floor, the level
/// of selected regions set, and the regions of one thickness or level selected for a look in the host.
#pragma once

#include "members/slab/slab_region_list.h"
#include "members/slab/ui/slab_window_page.h"

class QPushButton;

namespace kestrane {

class Qo4Slab;
class SlabRegionGrid;

class CRb4SlabSub3Dlg : public SlabWindowPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 30387;

    explicit CRb4SlabSub3Dlg(CRb4SlabDlg& window, QWidget* parent = nullptr);

    void Refresh() override { Refresh(true); }
    /// With `full`, or when the grid no longer has a row for each region, it is filled again.
    void Refresh(bool full);
    void ShowPage(bool show) override;
    void UpdateButtons() override;
    void SelectRegions(const CSlabRegionPtrArray& regions) override { SelectRegionRows(regions, false); }
    void RedrawSelection() override { ShowSelection(true); }

    void SelectRegionRows(const CSlabRegionPtrArray& regions, bool display);

    // The commands.
    void SetLevel();
    void SelectAtScreen();
    void ShowThicknessList();
    void ShowLevelList();
    void SelectAll();

private:
    Qo4Slab& Slab() const;
    void Fill();
    void OnSelectionChanged();
    void ShowSelection(bool on);
    void SetLevelOf(const CSlabRegionPtrArray& regions);
    /// A menu of the distinct values among the rows' regions; the chosen one selects its regions.
    void ChooseByValue(const QString& title, const std::function<int(const CSlabRegion&)>& value);

    bool gridFilled_ = false;

    SlabRegionGrid* grid_;
    QPushButton* setLevel_;
    QPushButton* selectAtScreen_;
    QPushButton* thicknessList_;
    QPushButton* levelList_;
    QPushButton* selectAll_;
};

/// Makes it page "레벨설정" of every slab window.
void RegisterSlabLevelPage();

} // namespace kestrane
