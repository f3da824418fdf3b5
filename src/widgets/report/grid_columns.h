/// Which of a grid's columns and rows go into a report or a sheet.
#pragma once

#include <vector>

namespace kestrane {

class KtGridCtrl;

/// All but the last `leftOut`, and but those whose heading is merged.
std::vector<int> ReportedColumns(const KtGridCtrl& grid, int leftOut);

bool RowHasText(const KtGridCtrl& grid, int row, const std::vector<int>& columns);

} // namespace kestrane
