/*
 * Chooses grid columns by their heading in row 0 and tests rows for text in the chosen columns.
 */
#include "widgets/report/grid_columns.h"

#include "widgets/grid/grid.h"

namespace kestrane {

std::vector<int> ReportedColumns(const KtGridCtrl& grid, int leftOut)
{
    std::vector<int> columns;
    // With 6 columns and leftOut 1, columns 0 to 4 are examined, in ascending order.
    for (int col = 0; col < grid.GetColumnCount() - leftOut; ++col) {
        if (grid.GetCellMergeState(0, col) == CellMergeState::Plain)
            columns.push_back(col);
    }
    return columns;
}

bool RowHasText(const KtGridCtrl& grid, int row, const std::vector<int>& columns)
{
    return std::ranges::any_of(columns, [&](int col) { return !grid.GetItemText(row, col).isEmpty(); });
}

} // namespace kestrane
