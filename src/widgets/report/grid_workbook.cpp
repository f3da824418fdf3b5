/*
 * Copies a grid into a new worksheet, with optional title, merges and pictures. BuildSheet first
 * fixes the columns and the position of the heading; the helpers then place everything relative to
 * these two and write to the last sheet of the workbook. The position must therefore be final
 * before the first cell is written, and no other sheet may be appended meanwhile. Rows are chosen
 * before they are written, as the outline and the merges depend on where the table ends.
 */
#include "widgets/report/grid_workbook.h"

#include "platform/strings.h"
#include "widgets/grid/grid.h"
#include "widgets/report/grid_columns.h"
#include "widgets/report/report.h"

namespace kestrane {
namespace {

constexpr int kTitleRows = 3;
constexpr int kEmptyRowsThatEndTheTable = 2;
constexpr double kMarginColumnWidth = 6;
constexpr double kSpacerRowHeight = 9;
constexpr double kTitleFontSize = 12;
constexpr double kDateFontSize = 9;
constexpr QColor kHeaderColour(214, 211, 206);

} // namespace

KtXlsSheet& CExcelGridCtrl::BuildSheet(const KtGridCtrl& grid, const std::optional<QString>& title,
                                       int firstColumnOffset, bool writeMerges)
{
    KtXlsSheet& sheet = sheets.emplace_back(u"Report"_s, Qt::white);
    if (firstColumnOffset != 0)
        sheet.GetCell(1, 1).columnWidth = kMarginColumnWidth;
    columns_ = ReportedColumns(grid, options_.trailingColumnsLeftOut);
    if (columns_.empty())
        return sheet;

    // With offset 1 and three columns the heading spans columns 2 to 4 of row 1, or of row 4 under
    // a title. Grid row n then lands n rows below it.
    header_ = {firstColumnOffset + 1, 1, firstColumnOffset + static_cast<int>(columns_.size()), 1};
    if (title) {
        WriteTitle(*title, header_);
        header_.firstRow = header_.lastRow = kTitleRows + 1;
    }
    WriteHeaderRow(grid);
    const RowsToWrite rows = FindRows(grid);
    for (int row = 1; row <= rows.last; ++row)
        WriteDataRow(grid, row);
    // A table that ended at its second empty row is written without merges.
    if (writeMerges && !rows.cutShort)
        WriteMerges(grid, rows.last);

    XlsRange table = header_;
    // With the heading in row 4 and five data rows, the outline ends at row 9, or at row 10 with
    // openEnd.
    table.lastRow += options_.openEnd ? rows.last + 1 : rows.last;
    sheet.GetCell(table).border = kXlsOutline;
    return sheet;
}

// Empty rows are counted over the whole grid, not only adjacent ones. If rows 3 and 5 are empty
// and 4 has text, the table ends at 4 and is cut short, with row 3 kept as a gap. With openEnd,
// row 5 is kept too unless it is the grid's last.
CExcelGridCtrl::RowsToWrite CExcelGridCtrl::FindRows(const KtGridCtrl& grid) const
{
    RowsToWrite rows;
    int emptyRows = 0;
    for (int row = 1; row < grid.GetRowCount() && !rows.cutShort; ++row) {
        const bool hasText = RowHasText(grid, row, columns_);
        if (hasText || (options_.openEnd && row < grid.GetRowCount() - 1))
            rows.last = row;
        rows.cutShort = !hasText && ++emptyRows == kEmptyRowsThatEndTheTable;
    }
    return rows;
}

void CExcelGridCtrl::WriteHeaderRow(const KtGridCtrl& grid)
{
    int column = header_.firstColumn;
    // A width holds for the whole column, so it is set in row 1 whether or not a title stands
    // there. A grid width of 100 becomes 115 at the default factor.
    for (const int col : columns_)
        sheets.back().GetCell(column++, 1).columnWidth = options_.widthFactor * grid.GetColumnWidth(col);
    WriteRowCells(grid, 0);
    sheets.back().GetCell(header_).background = kHeaderColour;
}

void CExcelGridCtrl::WriteDataRow(const KtGridCtrl& grid, int row)
{
    WriteRowCells(grid, row);
    // Rows without text keep the sheet's own height.
    if (options_.rowHeights && RowHasText(grid, row, columns_))
        sheets.back().GetCell(header_.lastColumn, header_.firstRow + row).rowHeight = grid.GetRowHeight(row);
}

void CExcelGridCtrl::WriteRowCells(const KtGridCtrl& grid, int row)
{
    int column = header_.firstColumn;
    for (const int col : columns_) {
        KtXlsCellContent& content =
            sheets.back().GetCell(column++, header_.firstRow + row).SetText(grid.GetItemText(row, col));
        // Right and bottom lines are enough between neighbours; the outline adds the table's left
        // and top edges.
        content.border = KtXlsBorder{.bottom = true, .right = true};
        if (const GridCell* cell = grid.GetCell(row, col); cell && cell->decoration)
            content.picture.bitmap = FindPicture(cell->decoration->picture);
    }
}

void CExcelGridCtrl::WriteMerges(const KtGridCtrl& grid, int lastRow)
{
    // Columns that are left out move the later ones to the left.
    const auto sheetColumn = [this](int col) {
        // Counts the reported columns up to col, which relies on columns_ being sorted. With
        // columns 0, 2 and 3 and the table starting at sheet column 2, grid column 2 goes to 3. A
        // merge that ends in the missing column 1 ends at sheet column 2, the last one written
        // before it.
        return header_.firstColumn - 1 +
               static_cast<int>(std::ranges::upper_bound(columns_, col) - columns_.begin());
    };
    for (int row = 1; row <= lastRow; ++row) {
        for (const int col : columns_) {
            if (grid.GetCellMergeState(row, col) != CellMergeState::First)
                continue;
            const CellRange merged = grid.GetCellMergeRange(row, col);
            // A merge that reaches below the last written row is cut off there.
            const XlsRange range{sheetColumn(col), header_.firstRow + row, sheetColumn(merged.col2),
                                 header_.firstRow + std::min(merged.row2, lastRow)};
            sheets.back().GetCell(range).merge = true;
        }
    }
}

// Cells that show the same pixmap share one converted image, found by the pixmap's cache key.
QImage CExcelGridCtrl::FindPicture(const QPixmap& picture)
{
    QImage& image = pictures_[picture.cacheKey()];
    if (image.isNull())
        image = picture.toImage();
    return image;
}

void CMyExcelGridCtrl::WriteTitle(const QString& title, const XlsRange& range)
{
    KtXlsSheet& sheet = sheets.back();
    // For a range in row 1 the title goes into row 2, between low spacer rows 1 and 3, and the
    // table's heading follows in row 4.
    const int row = range.firstRow + 1;
    sheet.GetCell(1, row - 1).rowHeight = kSpacerRowHeight;
    sheet.GetCell(1, row + 1).rowHeight = kSpacerRowHeight;
    KtXlsFont& font =
        sheet.GetCell(range.firstColumn, row).SetText(title, kTitleFontSize, XlsAlignment::Left).font;
    font.bold = true;
    font.underline = XlsUnderline::Single;
    sheet.GetCell({range.firstColumn, row, range.lastColumn, row}).border = options_.titleBorder;
    // Beside a table of one column, so as not to overwrite the title.
    const int dateColumn = std::max(range.lastColumn, range.firstColumn + 1);
    sheet.GetCell(dateColumn, row).SetText(ReportDateText(), kDateFontSize, XlsAlignment::Right).font.bold =
        true;
}

} // namespace kestrane
