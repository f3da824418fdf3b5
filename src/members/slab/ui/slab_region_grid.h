/// The grid of regions that the region and level pages of the slab window show: one row for each region
/// of the slab, in list order, each keeping its region, and the selection shown in the host.
#pragma once

#include "members/slab/slab_region_list.h"
#include "widgets/grid/grid.h"

#include <functional>

namespace kestrane {

class UcCadLink;

class SlabRegionGrid : public KtGridCtrl {
    Q_OBJECT

public:
    /// The text of the third column.
    using ColumnText = std::function<QString(const CSlabRegion&)>;

    SlabRegionGrid(const QString& thirdHeading, ColumnText thirdColumn, QWidget* parent = nullptr);

    /// Every region of the list, all rows selected.
    void Fill(const CSlabRegionPtrArray& regions);
    /// Appends the region's row; with `select` it is added to the selection and scrolled into view.
    int AddRegionRow(CSlabRegion* region, bool select);
    void WriteRow(int row);
    /// Rewrites the region's row, where it has one.
    void WriteRegionRow(const CSlabRegion* region);
    void DeleteRegionRow(const CSlabRegion* region);
    CSlabRegion* RegionAt(int row) const;
    int FindRow(const CSlabRegion* region) const;
    int GetRegionCount() const { return GetRowCount() - GetFixedRowCount(); }

    /// In row order; the list does not own them.
    CSlabRegionPtrArray GetSelectedRegions() const;
    /// Exactly these rows, the last scrolled into view. No signal is sent.
    void SelectRegions(const CSlabRegionPtrArray& regions);
    void SelectAllRows();
    void ClearSelection();
    /// Whether the rows selected differ from those the grid last selected or reported. The grid reports
    /// a change once Qt is done with it, which may be after the page has selected rows itself.
    bool TakeSelectionChange();

private:
    void RememberSelection() { knownSelection_ = GetSelectedRows(); }

    ColumnText thirdColumn_;
    std::vector<int> knownSelection_;
};

/// Highlights the selection in the host: all regions when all are selected, else first the regions
/// highlighted so far back to plain (and their marks erased, with `withMarks`).
void ShowRegionSelection(UcCadLink& link, CSlabRegionPtrArray& all, CSlabRegionPtrArray& selected, bool on,
                         bool withMarks);

/// How wide the selection is drawn: the host's pick size, but never wider than this.
inline constexpr double kLargestSelectionWidth = 200;
/// The width of outlines that are no longer selected, and of those picked in the host.
inline constexpr double kPlainSelectionWidth = 100;
/// The height of the type marks shown in the host.
inline constexpr double kMarkTextHeight = 500;

} // namespace kestrane
