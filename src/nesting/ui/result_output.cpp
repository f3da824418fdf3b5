/*
 * Sends a result grid to a workbook, the printer or a text file for the drawing. `ExportExcel` and
 * `WriteCadTable` build the sheet with the same options, so both start from the same cells;
 * `PrintPreview` hands the grid itself to the report manager.
 */
#include "nesting/ui/result_output.h"

#include "base/number_format.h"
#include "base/text_file.h"
#include "widgets/report/grid_workbook.h"
#include "widgets/report/report_manager.h"

#include <map>

namespace kestrane {
namespace {

/// The last column of a result grid only takes up the spare room.
constexpr int kSpareColumns = 1;
constexpr GridSheetOptions kSheetOptions{.trailingColumnsLeftOut = kSpareColumns,
                                         .widthFactor = 1,
                                         .titleBorder = {.bottom = true},
                                         .rowHeights = false,
                                         .openEnd = true};
constexpr int kMarginColumns = 1;
constexpr double kUsualWidth = 100;
constexpr double kLineHeight = 22;
constexpr int kSizeDecimals = 3;

struct CadRow {
    double height = kLineHeight;
    QStringList texts;
};

/// The file has no way to quote its separator, and writes a line feed as a backslash.
QString AsField(QString text)
{
    return text.replace(u';', u',').replace(u'\n', u'\\');
}

// The first line holds the column widths. Then comes a line for each row number from 1, with the
// height before the texts.
QString FormatCadTable(const KtXlsSheet& sheet)
{
    std::vector<double> widths;
    std::map<int, CadRow> rows;
    for (const KtXlsCell& cell : sheet.Cells()) {
        // Columns count from 1. The list only grows: with two widths known, a cell in column 4
        // adds two usual widths before its own is set.
        widths.resize(std::max<std::size_t>(widths.size(), cell.range.firstColumn), kUsualWidth);
        if (cell.columnWidth)
            widths[cell.range.firstColumn - 1] = *cell.columnWidth;
        CadRow& row = rows[cell.range.firstRow];
        const QString text = cell.content ? cell.content->text : QString();
        const auto lines = static_cast<double>(text.count(u'\n') + 1);
        // Text of several lines sets the height by their number, so three lines give 66. A
        // one-line cell uses its own height if it has one, and otherwise leaves the row's as it
        // is.
        row.height = lines > 1 ? lines * kLineHeight : cell.rowHeight.value_or(row.height);
        row.texts.append(AsField(text));
    }

    QStringList widthTexts;
    for (double width : widths)
        widthTexts.append(FormatDecimal(width, kSizeDecimals));
    QString file = widthTexts.join(u';') + u'\n';
    // The map is sorted, so its last key is the highest row number. A number without cells gives
    // an empty line, which keeps the following rows in their places.
    for (int number = 1; number <= rows.rbegin()->first; ++number) {
        if (const auto row = rows.find(number); row != rows.end())
            file += FormatDecimal(row->second.height, kSizeDecimals) + u';' + row->second.texts.join(u';');
        file += u'\n';
    }
    return file;
}

} // namespace

void ExportExcel(const KtGridCtrl& grid, const QString& title)
{
    CMyExcelGridCtrl workbook(kSheetOptions);
    workbook.BuildSheet(grid, title, kMarginColumns, false);
    workbook.Export();
}

void PrintPreview(CReportManager& reports, const KtGridCtrl& grid, const QString& title)
{
    // The spare column has to be left out here as well, as this path does not use `kSheetOptions`.
    reports.PrintGridReport(
        grid, title,
        {.orientation = QPageLayout::Portrait, .trailingColumnsLeftOut = kSpareColumns, .boldTitle = false});
}

bool WriteCadTable(const KtGridCtrl& grid, const QString& title, const QString& path)
{
    CMyExcelGridCtrl workbook(kSheetOptions);
    return WriteTextFile(path, FormatCadTable(workbook.BuildSheet(grid, title, kMarginColumns, false)));
}

} // namespace kestrane
