// Tables as worksheets of a workbook.
#include "platform/workbook/workbook.h"
#include "records/grid_table.h"

namespace kestrane {
namespace {

constexpr double kSheetFontSize = 10;
constexpr QStringView kSheetFont = u"Arial";
/// Drawn texts of this height give a sheet its usual sizes.
constexpr double kUsualTextHeight = 10;
// A column as wide as the common text height becomes 10 sheet units, a row as high as it 7. With
// text height 2.5, a column of 20 gives 80 and a row of 5 gives 14.
constexpr double kWidthPerTextHeight = 10;
constexpr double kHeightPerTextHeight = 7;
/// A sheet's row heights and column widths, in drawing units.
constexpr double kDrawingUnitsPerSheetUnit = 10;
// Stands in for a size that no record gives; LoadSheet turns it into 100 drawing units.
constexpr double kUnsizedSheetUnits = 10;

XlsRange SheetRange(const GridRange& range)
{
    // Sheets count from 1 and name the column first. Rows 0 to 1 of columns 2 to 3 become {3, 1,
    // 4, 2}.
    return {range.firstColumn + 1, range.firstRow + 1, range.lastColumn + 1, range.lastRow + 1};
}

void WriteCellContent(KtXlsCell& record, const UcGridCell& cell, double firstRowWidth)
{
    KtXlsCellContent& content = record.SetText(cell.text);
    content.numberFormat = cell.numberFormat;
    // This width is taken as sheet units, without the scaling by text height that ExportExcel
    // applies to the table's own columns.
    if (firstRowWidth > 0 && cell.Range().firstRow == 0)
        record.columnWidth = firstRowWidth;
}

void WriteCell(KtXlsSheet& sheet, const UcGridCell& cell, double firstRowWidth, bool merge)
{
    const XlsRange range = SheetRange(cell.Range());
    if (merge) {
        KtXlsCell& record = sheet.GetCell(range);
        // A cell of a single position is written as an ordinary record, not as a merge of one.
        record.merge = range.firstColumn != range.lastColumn || range.firstRow != range.lastRow;
        WriteCellContent(record, cell, firstRowWidth);
        return;
    }
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
            KtXlsCell& record = sheet.GetCell(column, row);
            record.merge = false;
            WriteCellContent(record, cell, firstRowWidth);
        }
    }
}

/// For each row (or column) from 1, the size of the first record over it that gives one, else the usual.
template <class Size>
std::vector<double> SheetSizes(const KtXlsSheet& sheet, int count, Size size)
{
    // One slot more than needed, so that rows and columns counted from 1 serve as indices; slot 0
    // stays unused.
    std::vector<std::optional<double>> found(static_cast<std::size_t>(count) + 1);
    for (const KtXlsCell& record : sheet.Cells()) {
        const auto [value, first, last] = size(record);
        if (!value)
            continue;
        // Clamped, as a record may begin before 1 or reach past the count. With a count of 3, size
        // 20 over 1 to 2 and then 30 over 2 to 3 give 20, 20, 30.
        for (int index = std::max(first, 1); index <= std::min(last, count); ++index)
            if (!found[static_cast<std::size_t>(index)])
                found[static_cast<std::size_t>(index)] = value;
    }
    std::vector<double> sizes;
    for (int index = 1; index <= count; ++index)
        sizes.push_back(found[static_cast<std::size_t>(index)].value_or(kUnsizedSheetUnits));
    return sizes;
}

/// The first record that covers a position starts there when it is the one that begins the position's cell.
std::vector<const KtXlsCell*> CellStarts(const KtXlsSheet& sheet, QSize used)
{
    const auto at = [&](int column, int row) {
        return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(used.width()) +
               static_cast<std::size_t>(column - 1);
    };
    std::vector<const KtXlsCell*> first(static_cast<std::size_t>(used.width()) * used.height());
    std::vector<const KtXlsCell*> starts;
    for (const KtXlsCell& record : sheet.Cells()) {
        const XlsRange& r = record.range;
        for (int row = std::max(r.firstRow, 1); row <= r.lastRow; ++row)
            for (int column = std::max(r.firstColumn, 1); column <= r.lastColumn; ++column)
                if (!first[at(column, row)])
                    first[at(column, row)] = &record;
    }
    // Going through the positions rather than the records returns the starts row by row, left to
    // right, whatever order the sheet holds them in.
    for (int row = 1; row <= used.height(); ++row) {
        for (int column = 1; column <= used.width(); ++column) {
            const KtXlsCell* record = first[at(column, row)];
            if (record && record->range.firstColumn == column && record->range.firstRow == row)
                starts.push_back(record);
        }
    }
    return starts;
}

} // namespace

bool UcGridTable::ExportExcel(const QString& path, const QString& sheetName, double firstRowWidth,
                              bool merge) const
{
    KtExcelLib2 book;
    KtXlsSheet& sheet = book.sheets.emplace_back(sheetName, QColor(), kSheetFontSize, kSheetFont.toString());
    double textHeight = GetCommonTextHeight();
    // The height is a divisor below, so a table whose cells have none needs a substitute.
    if (textHeight == 0)
        textHeight = kUsualTextHeight;
    // Sizes go in before the cells, so that a first row width given by the caller is set after
    // them. Column widths are put on records in row 1, row heights on records in column 1.
    for (int column = 0; column < GetColumnCount(); ++column)
        sheet.GetCell(column + 1, 1).columnWidth = kWidthPerTextHeight / textHeight * GetColumnWidth(column);
    for (int row = 0; row < GetRowCount(); ++row)
        sheet.GetCell(1, row + 1).rowHeight = kHeightPerTextHeight / textHeight * GetRowHeight(row);
    for (const UcGridCell& cell : cells_)
        WriteCell(sheet, cell, firstRowWidth, merge);
    return path.isEmpty() ? book.Export() : book.Save(path);
}

bool UcGridTable::LoadSheet(const KtXlsSheet& sheet)
{
    const QSize used = sheet.GetUsedSize();
    using Band = std::tuple<std::optional<double>, int, int>;
    // Bands are appended after those the table already has, while the cells below are placed from
    // row 0 and column 0. The corners are not touched, so rectangles are measured from whatever
    // corners the table holds.
    for (const double height : SheetSizes(sheet, used.height(), [](const KtXlsCell& record) {
             return Band{record.rowHeight, record.range.firstRow, record.range.lastRow};
         }))
        AppendRow(height * kDrawingUnitsPerSheetUnit);
    for (const double width : SheetSizes(sheet, used.width(), [](const KtXlsCell& record) {
             return Band{record.columnWidth, record.range.firstColumn, record.range.lastColumn};
         }))
        AppendColumn(width * kDrawingUnitsPerSheetUnit);
    for (const KtXlsCell* record : CellStarts(sheet, used)) {
        // A record may carry only a size and no content; its size was used above, and it makes no
        // cell.
        const QString text = record->content ? record->content->text : QString();
        if (text.isEmpty())
            continue;
        const XlsRange& r = record->range;
        // Back to counting from 0, row first. A position that already holds a cell keeps it and
        // its text.
        AddMergedCell({r.firstRow - 1, r.firstColumn - 1, r.lastRow - 1, r.lastColumn - 1}, text);
    }
    sheetName = sheet.name;
    return !cells_.empty();
}

bool UcGridTable::ReadExcel(const QString& path, const std::function<bool(int total, int step)>& progress)
{
    KtExcelLib2 book;
    book.progress = progress;
    if (!book.Import(path) || book.sheets.empty())
        return false;
    // The result is ignored on purpose of the contract: a sheet without any text was still read,
    // so the answer is true.
    LoadSheet(book.sheets.front());
    return true;
}

} // namespace kestrane
