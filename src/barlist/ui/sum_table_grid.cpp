/*
 * Rebuilds a list grid from a SumTable: columns and heading first, then the rows, the merges and a
 * filler row. ShowSumTable leads and ShowRow styles one row by its kind. The merges count from the
 * table's first row, so they are applied once the heading and the table's rows are in place.
 */
#include "barlist/ui/sum_table_grid.h"

#include "barlist/quantity_summation.h"
#include "widgets/grid/framed_list_grid.h"

namespace kestrane {

namespace {

// QColor::fromRgb ignores alpha, so the missing alpha byte still gives an opaque colour.
constexpr QRgb kHeadingTextColor = 0x323232;
constexpr int kFileColumn = 4;

void ShowRow(CSubGridWnd2& grid, const SumTable& table, const SumRow& row)
{
    const int at = grid.AppendRow(row.cells);
    const QColor headingBack = QColor::fromRgb(CSubGridWnd2::kHeadingColor);
    const QColor headingText = QColor::fromRgb(kHeadingTextColor);
    switch (row.kind) {
    case SumRow::Kind::Drawing:
        grid.PutTextFormat(at, kFileColumn, row.cells[kFileColumn], Qt::AlignLeft | Qt::AlignVCenter);
        grid.SetCellMargin(at, kFileColumn, kFileCellMargin);
        break;
    case SumRow::Kind::Member:
        break;
    case SumRow::Kind::Summation:
        grid.PutTextFormat(at, table.NoteColumn(), row.cells[table.NoteColumn()],
                           Qt::AlignLeft | Qt::AlignVCenter);
        grid.SetRowColors(at, headingBack, headingText);
        break;
    case SumRow::Kind::Total:
        grid.SetRowHeight(at, kTotalRowHeight);
        grid.SetRowColors(at, headingBack, headingText);
        break;
    }
}

} // namespace

void ShowSumTable(CSubGridWnd2& grid, const SumTable& table)
{
    grid.setUpdatesEnabled(false);
    grid.DeleteAllItems();
    grid.m_nStretchColumn = 0;
    grid.SetFixedRowCount(1);
    grid.SetListMode(true);
    for (const SumColumn& column : table.columns)
        grid.AddColumn(column.heading, column.width);
    grid.SetGridLineColor(grid.GetFrameColor());
    grid.SetRowColors(0, QColor::fromRgb(CSubGridWnd2::kHeadingColor), QColor::fromRgb(kHeadingTextColor));
    // Table row 0 lies below the heading, so with one heading row a merge of rows 2 to 4 covers
    // grid rows 3 to 5.
    const int firstRow = grid.GetRowCount();
    for (const SumRow& row : table.rows)
        ShowRow(grid, table, row);
    for (const SumMerge& merge : table.merges)
        grid.MergeCellRange(firstRow + merge.row1, merge.col1, firstRow + merge.row2, merge.col2);
    grid.InsertRow();
    grid.StretchToFit();
    // The stretch runs once with column 0 and once with column 1, which stays set afterwards.
    grid.m_nStretchColumn = 1;
    grid.StretchToFit();
    grid.setUpdatesEnabled(true);
    grid.update();
}

} // namespace kestrane
