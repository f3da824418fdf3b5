/*
 * Shows a result table in the grid and sorts it on request. `table_` is the source for the grid's
 * rows: `Refill` replaces it, `SortBy` reorders it, and both then have `FillRows` build the rows
 * anew.
 */
#include "nesting/ui/result_grid.h"

#include "platform/strings.h"

#include <QCollator>

namespace kestrane {
namespace {

using Shade = WovResultRow::Shade;

constexpr QColor kLightRow(231, 231, 239);
constexpr QColor kStrongRow(188, 212, 241);
constexpr QColor kDarkRow(115, 130, 148);
/// Blank rows fill the window under a short table.
constexpr int kLeastRowCount = 50;
constexpr int kBlankRowsAtEnd = 2;
constexpr int kStackedRowPadding = 8;

// Rows in another shade, or without cells, are not moved by sorting and mark the ends of a
// sortable run.
bool IsDataRow(const WovResultRow& row)
{
    return row.shade == Shade::Light && !row.cells.isEmpty();
}

} // namespace

ResultGrid::ResultGrid(bool sortable)
{
    SetFixedRowCount(1);
    SetListMode(true);
    if (!sortable)
        return;
    connect(this, &GridView::CellClicked, this, [this](int row, int column) {
        if (row == 0)
            SortBy(column);
    });
}

void ResultGrid::Refill(WovResultTable table)
{
    table_ = std::move(table);
    // Forgets the last sorted column, so the first click on a heading of the new table sorts
    // upwards.
    sortColumn_ = -1;
    SetupColumns();
    FillRows();
}

/// Widths that the user has changed stay. One more column, without a heading, takes the spare room.
void ResultGrid::SetupColumns()
{
    // Columns are created once, so later tables need the same number of them. The heading's width
    // plus two letters is the least a column gets.
    if (GetColumnCount() == 0) {
        for (const WovResultTable::Column& column : table_.columns)
            AddColumn({}, std::max(column.width, fontMetrics().horizontalAdvance(column.heading + u"MM"_s)));
        AddColumn({}, 0);
    }
    for (int i = 0; const WovResultTable::Column& column : table_.columns)
        SetItemText(0, i++, column.heading);
    SetRowColors(0, kDarkRow, Qt::white);
}

void ResultGrid::FillRows()
{
    DeleteNonFixedRows();
    for (const WovResultRow& data : table_.rows) {
        const int row = AppendRow(data.cells);
        if (data.shade == Shade::Dark)
            SetRowColors(row, kDarkRow, Qt::white);
        else
            SetRowColors(row, data.shade == Shade::Strong ? kStrongRow : kLightRow, Qt::black);
        if (data.stackedLines > 1)
            SetRowHeight(row, data.stackedLines * fontMetrics().lineSpacing() + kStackedRowPadding);
    }
    // Adds at least two blank rows and goes on up to 50 in total: 10 rows get 40 more, 60 get two.
    for (int blank = 0; blank < kBlankRowsAtEnd || GetRowCount() < kLeastRowCount; ++blank)
        SetRowColors(AppendRow({}), kLightRow);
}

/// Rows stay above their own subtotal, so that the sums remain true.
void ResultGrid::SortBy(int column)
{
    // With nothing sorted, a click on column 2 sorts upwards, a second click downwards and a third
    // upwards again. Another column starts upwards.
    descending_ = std::exchange(sortColumn_, column) == column && !descending_;
    QCollator collator(QLocale::Korean);
    collator.setNumericMode(true);
    const auto isBefore = [&](const WovResultRow& a, const WovResultRow& b) {
        // Without the commas, "1,200" compares as 1200, and numeric mode puts "D9" before "D10". A
        // row too short for the column counts as empty text.
        const int order =
            collator.compare(a.cells.value(column).remove(u','), b.cells.value(column).remove(u','));
        return descending_ ? order > 0 : order < 0;
    };
    // Sorts each run of data rows by itself. With two data rows, a subtotal and one more data row,
    // the ranges are the first two and the last. The stable sort keeps the earlier order among
    // equal values.
    for (auto first = table_.rows.begin(); first != table_.rows.end();) {
        const auto last = std::find_if_not(first, table_.rows.end(), IsDataRow);
        std::stable_sort(first, last, isBefore);
        first = std::find_if(last, table_.rows.end(), IsDataRow);
    }
    FillRows();
}

} // namespace kestrane
