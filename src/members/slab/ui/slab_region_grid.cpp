/*
 * Lists slab regions in a grid with a number, a mark and a third column whose text the owner
 * supplies as a function. The number cell of a row holds the pointer to its region, and the
 * lookups between rows and regions go through it. Methods that change rows or selection end with
 * RememberSelection, so TakeSelectionChange can tell later changes from the grid's own.
 */
#include "members/slab/ui/slab_region_grid.h"

#include "cadlink/view_requests.h"

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

constexpr int kNumberWidth = 25;
constexpr int kMarkWidth = 50;
constexpr int kThirdWidth = 45;
enum Column { kNumberColumn = 0, kMarkColumn = 1, kThirdColumn = 2 };

} // namespace

SlabRegionGrid::SlabRegionGrid(const QString& thirdHeading, ColumnText thirdColumn, QWidget* parent)
    : KtGridCtrl(parent), thirdColumn_(std::move(thirdColumn))
{
    CreateGrid({{u"No"_s, kNumberWidth}, {u"부호"_s, kMarkWidth}, {thirdHeading, kThirdWidth}});
    SetListMode(true);
    ShowGridScrollBar(Qt::Horizontal, false);
    ShowGridScrollBar(Qt::Vertical, true);
    StretchColumnToFit();
}

// Replaces all rows and leaves every region selected.
void SlabRegionGrid::Fill(const CSlabRegionPtrArray& regions)
{
    DeleteNonFixedRows();
    for (CSlabRegion* region : regions)
        AddRegionRow(region, false);
    SelectAllRows();
}

// Reports a change once: when rows 1 and 2 become row 2 alone, the first call gives true and the
// next one false.
bool SlabRegionGrid::TakeSelectionChange()
{
    const std::vector<int> rows = GetSelectedRows();
    if (rows == knownSelection_)
        return false;
    knownSelection_ = rows;
    return true;
}

int SlabRegionGrid::AddRegionRow(CSlabRegion* region, bool select)
{
    const int row = InsertRow();
    // The grid keeps only the address, so a region must outlive its row. It is stored before
    // WriteRow, which finds the region through this cell.
    SetItemData(row, kNumberColumn, QVariant::fromValue(reinterpret_cast<quintptr>(region)));
    WriteRow(row);
    if (select) {
        SelectRow(row, true, true);
        EnsureVisible(row, kNumberColumn);
    }
    RememberSelection();
    return row;
}

void SlabRegionGrid::WriteRow(int row)
{
    const CSlabRegion* region = RegionAt(row);
    if (!region)
        return;
    // Fixed heading rows are not counted: with one of them, row 1 shows number 1.
    PutText(row, kNumberColumn, QString::number(row - GetFixedRowCount() + 1));
    PutText(row, kMarkColumn, region->typeMark);
    PutText(row, kThirdColumn, thirdColumn_(*region));
}

void SlabRegionGrid::WriteRegionRow(const CSlabRegion* region)
{
    if (const int row = FindRow(region); row >= 0)
        WriteRow(row);
}

// The region is compared by address only and not read. The selection is remembered again because
// the rows below move up.
void SlabRegionGrid::DeleteRegionRow(const CSlabRegion* region)
{
    if (const int row = FindRow(region); row >= 0)
        DeleteRow(row);
    RememberSelection();
}

// Gives null for heading rows and for rows outside the grid, so callers may pass any row number.
CSlabRegion* SlabRegionGrid::RegionAt(int row) const
{
    if (row < GetFixedRowCount() || row >= GetRowCount())
        return nullptr;
    return reinterpret_cast<CSlabRegion*>(GetItemData(row, kNumberColumn).value<quintptr>());
}

int SlabRegionGrid::FindRow(const CSlabRegion* region) const
{
    for (int row = GetFixedRowCount(); row < GetRowCount(); ++row) {
        if (RegionAt(row) == region)
            return row;
    }
    return -1;
}

CSlabRegionPtrArray SlabRegionGrid::GetSelectedRegions() const
{
    CSlabRegionPtrArray selected;
    for (const int row : GetSelectedRows()) {
        if (CSlabRegion* region = RegionAt(row))
            selected.push_back(region);
    }
    return selected;
}

// Replaces the selection; regions without a row are passed over.
void SlabRegionGrid::SelectRegions(const CSlabRegionPtrArray& regions)
{
    ClearSelection();
    for (const CSlabRegion* region : regions) {
        if (const int row = FindRow(region); row >= 0) {
            SelectRow(row, true, true);
            EnsureVisible(row, kNumberColumn);
        }
    }
    RememberSelection();
}

void SlabRegionGrid::SelectAllRows()
{
    for (int row = GetFixedRowCount(); row < GetRowCount(); ++row)
        SelectRow(row, true, true);
    RememberSelection();
}

void SlabRegionGrid::ClearSelection()
{
    SelectRow(kAllRows, false);
    SetFocusCell(-1, -1);
    RememberSelection();
}

// Highlights the selected regions, or takes their highlight away when on is false. The line width
// follows the pick size up to a fixed limit.
void ShowRegionSelection(UcCadLink& link, CSlabRegionPtrArray& all, CSlabRegionPtrArray& selected, bool on,
                         bool withMarks)
{
    const double width = std::min(GetPickSize(link), kLargestSelectionWidth);
    // With fewer regions selected than there are, say 3 of 5, the highlight of the marked ones is
    // removed first. With equal counts no region is left out, so this step is skipped.
    if (selected.GetCount() != all.GetCount()) {
        CSlabRegionPtrArray shown;
        all.GetMarked(shown);
        shown.Highlight(link, false, kPlainSelectionWidth);
        if (withMarks)
            shown.ShowMarks(link, false, kMarkTextHeight);
        shown.RemoveAll();
    }
    selected.Highlight(link, on, width);
}

} // namespace kestrane
