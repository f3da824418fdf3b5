#include "widgets/report/table_report.h"

#include "geometry/outlines.h"
#include "platform/strings.h"
#include "widgets/grid/grid.h"

#include <numeric>

namespace kestrane {
namespace {

constexpr double kRowHeight = 8;
constexpr double kMultiLineRowHeight = 14;
constexpr double kTextHeight = 3;
constexpr double kMultiLineInset = 1;
constexpr double kPageNumberLevel = 2;

void AddFooter(KtDrawLib& page, const QString& text)
{
    page.AddText({page.extents.max.x / 2, kPageNumberLevel}, text, kTextHeight, kCanvasRed, 0,
                 Keypad::BottomCentre);
}

Keypad AlignmentOf(const GridCell* cell)
{
    if (cell && cell->format.testFlag(Qt::AlignHCenter))
        return Keypad::MiddleCentre;
    return cell && cell->format.testFlag(Qt::AlignRight) ? Keypad::MiddleRight : Keypad::MiddleLeft;
}

} // namespace

KtDrawPage& KtGridCtrlReport::NewPage()
{
    currentPage = &AddPage({}, GetPrintableSize());
    currentPage->currentColour = kCanvasBlack;
    cursorLeft = {0, currentPage->sheetSize.height() - topMargin};
    cursorRight = {currentPage->sheetSize.width(), cursorLeft.y};
    return *currentPage;
}

void KtGridCtrlReport::DrawPageCount()
{
    AddFooter(*currentPage, u"-%1-"_s.arg(GetPageCount()));
}

void KtGridCtrlReport::DrawPageNumber(int page, KtDrawLib& canvas)
{
    AddFooter(canvas, u"-%1/%2-"_s.arg(page).arg(GetPageCount()));
}

std::vector<int> KtGridCtrlReport::ColumnsOf(const KtGridCtrl& grid) const
{
    std::vector<int> columns(std::max(grid.GetColumnCount() - trailingColumnsLeftOut, 0));
    std::iota(columns.begin(), columns.end(), 0);
    return columns;
}

QStringList KtGridCtrlReport::ReadRow(const KtGridCtrl& grid, int row)
{
    const bool takeWidths = columnWidths_.empty();
    QStringList texts;
    columnAlignments_.clear();
    for (const int col : ColumnsOf(grid)) {
        if (takeWidths)
            columnWidths_.push_back(grid.GetColumnWidth(col));
        columnAlignments_.push_back(AlignmentOf(grid.GetCell(row, col)));
        texts.append(grid.GetItemText(row, col));
    }
    return texts;
}

double KtGridCtrlReport::SumColumnWidths() const
{
    return std::accumulate(columnWidths_.begin(), columnWidths_.end(), 0.0);
}

void KtGridCtrlReport::DrawHeader()
{
    const Extents row = TakeRow(kRowHeight);
    DrawTextRow(row, headerTexts, true);
    currentPage->AddFilledPolygon(MakeRectPolygon(row.min, row.max), kCanvasGrey);
}

void KtGridCtrlReport::DrawRow(const KtGridCtrl& grid, int row)
{
    const QStringList texts = ReadRow(grid, row);
    const bool multiLine =
        std::ranges::any_of(texts, [](const QString& text) { return text.contains(u'\n'); });
    DrawTextRow(TakeRow(multiLine ? kMultiLineRowHeight : kRowHeight), texts, false);
}

double KtGridCtrlReport::FinishPage(Closing closing, std::optional<double> bottom)
{
    const double limit = bottom.value_or(bottomLimit);
    const double room = cursorLeft.y - limit;
    if (room < 0)
        return room;
    if (closing != Closing::EmptyRows) {
        const Extents box = TakeRow(room);
        DrawBoxes(box, closing == Closing::Columns ? SplitColumns(box) : std::vector<Extents>());
        return 0;
    }
    while (cursorLeft.y - kRowHeight > limit)
        DrawTextRow(TakeRow(kRowHeight), {}, false);
    return room > kRowHeight ? cursorLeft.y - kRowHeight : room;
}

void KtGridCtrlReport::MoveCursorDown(double distance)
{
    cursorLeft.y -= distance;
    cursorRight.y -= distance;
}

Extents KtGridCtrlReport::TakeRow(double height)
{
    const UcPoint topRight = cursorRight;
    MoveCursorDown(height);
    return {cursorLeft, topRight};
}

std::vector<Extents> KtGridCtrlReport::SplitColumns(const Extents& row) const
{
    const double millimetresPerPixel = row.Width() / std::max(SumColumnWidths(), 1.0);
    std::vector<Extents> cells;
    for (const int width : columnWidths_) {
        const double left = cells.empty() ? row.min.x : cells.back().max.x;
        cells.push_back({{left, row.min.y}, {left + width * millimetresPerPixel, row.max.y}});
    }
    return cells;
}

void KtGridCtrlReport::DrawBoxes(const Extents& row, std::span<const Extents> cells)
{
    for (const Extents& cell : cells)
        currentPage->AddLine(cell.max, {cell.max.x, cell.min.y});
    currentPage->AddMarkerBox(row.Center(), row.Width() / 2, row.Height() / 2);
}

void KtGridCtrlReport::DrawTextRow(const Extents& row, const QStringList& texts, bool header)
{
    const std::vector<Extents> cells = SplitColumns(row);
    for (int i = 0; i < texts.size() && i < std::ssize(cells); ++i) {
        const bool centred = header || i >= std::ssize(columnAlignments_);
        // The text of a hidden column would lie over its neighbours'.
        if (cells[i].Width() > 0)
            CellText(cells[i], texts[i], centred ? Keypad::MiddleCentre : columnAlignments_[i], header);
    }
    DrawBoxes(row, cells);
}

void KtGridCtrlReport::CellText(const Extents& cell, const QString& text, Keypad alignment, bool bold)
{
    const QStringList lines = text.split(u'\n');
    if (lines.size() > 1)
        alignment = Keypad::MiddleCentre;
    const double x =
        std::lerp(cell.min.x + kTextHeight / 2, cell.max.x - kTextHeight / 2, ShareFromLeft(alignment));
    const double pitch = (cell.Height() - 2 * kMultiLineInset) / static_cast<double>(lines.size());
    for (int line = 0; line < lines.size(); ++line) {
        const double y = cell.max.y - kMultiLineInset - pitch * (line + 0.5);
        currentPage->AddText({x, y}, lines[line], kTextHeight, kCanvasBlack, 0, alignment, bold);
    }
}

} // namespace kestrane
