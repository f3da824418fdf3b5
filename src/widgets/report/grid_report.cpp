/*
 * Lays out a grid page by page as a printed table. Row 0 supplies the heading that each page
 * repeats, and the other rows are drawn until the cursor falls below the bottom limit, which
 * starts a new page. The title and date stand on the first page only.
 */
#include "widgets/report/grid_report.h"

#include "widgets/grid/grid.h"
#include "widgets/report/grid_columns.h"

namespace kestrane {
namespace {

constexpr double kSideMargin = 5;
constexpr double kTitleHeight = 3.5;
constexpr double kTitleInset = 1.125;
constexpr double kFirstPageTopMargin = 20;

} // namespace

CMyGridCtrlReport::CMyGridCtrlReport(const GridReportOptions& options) : boldTitle_(options.boldTitle)
{
    trailingColumnsLeftOut = options.trailingColumnsLeftOut;
    if (options.orientation)
        SetOrientation(*options.orientation);
}

double CMyGridCtrlReport::BuildFromGrid(const KtGridCtrl& grid, const QString& title)
{
    int lastRow = grid.GetRowCount() - 1;
    // Only the reported columns count, so text in a column that is left out does not keep the last
    // row.
    if (!RowHasText(grid, lastRow, ColumnsOf(grid)))
        --lastRow;
    headerTexts = ReadRow(grid, 0);
    StartPage(title);
    for (int row = 1; row <= lastRow; ++row) {
        // Tested before a row is drawn, not after, so a full page at the very end does not bring
        // an empty one after it.
        if (cursorLeft.y < bottomLimit)
            StartPage(title);
        DrawRow(grid, row);
    }
    return FinishPage(Closing::Box);
}

void CMyGridCtrlReport::StartPage(const QString& title)
{
    NewPage();
    // Both cursors move inwards before anything is drawn, so title, rule and table share the same
    // side margins.
    cursorLeft.x += kSideMargin;
    cursorRight.x -= kSideMargin;
    DrawPageCount();
    if (GetPageCount() == 1)
        DrawTitle(title);
    DrawHeader();
}

void CMyGridCtrlReport::DrawTitle(const QString& title)
{
    currentPage->AddText(cursorLeft + UcPoint(kTitleInset, kTitleInset), title, kTitleHeight, kCanvasBlack, 0,
                         Keypad::BottomLeft, boldTitle_);
    currentPage->AddText(cursorRight + UcPoint(-kTitleInset, kTitleInset), ReportDateText(), kTitleHeight,
                         kCanvasBlack, 0, Keypad::BottomRight, boldTitle_);
    currentPage->AddLine(cursorLeft, cursorRight);
    // Pushes the first table down by the difference between the margins: with a topMargin of 8 the
    // cursor drops 12.
    MoveCursorDown(kFirstPageTopMargin - topMargin);
}

std::vector<int> CMyGridCtrlReport::ColumnsOf(const KtGridCtrl& grid) const
{
    return ReportedColumns(grid, trailingColumnsLeftOut);
}

} // namespace kestrane
