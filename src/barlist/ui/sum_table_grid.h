/// Puts a table of the quantity totals into a list grid: the headings, the rows with their merged cells and
/// the summation rows in the heading colour, then the filler row.
#pragma once

namespace kestrane {

class CSubGridWnd2;
struct SumTable;

/// The height of the total row, in pixels.
inline constexpr int kTotalRowHeight = 40;
/// The margin of the drawing-name cells.
inline constexpr int kFileCellMargin = 7;

void ShowSumTable(CSubGridWnd2& grid, const SumTable& table);

} // namespace kestrane
