/// Ruled table pages, filled row by row from a grid. Lengths are millimetres from the page's lower left
/// corner.
#pragma once

#include "widgets/report/report.h"

namespace kestrane {

class KtGridCtrl;

class KtGridCtrlReport : public KtDrawReport {
public:
    /// How the room that is left on a page is ruled.
    enum class Closing { Box, Columns, EmptyRows };

    KtDrawPage& NewPage();
    /// "-3-" on the current page.
    void DrawPageCount();
    /// "-3/7-".
    virtual void DrawPageNumber(int page, KtDrawLib& canvas);
    virtual void DrawTitle(const QString& /*title*/) {}

    /// Also takes the row's alignments, and on the first call the column widths.
    QStringList ReadRow(const KtGridCtrl& grid, int row);
    double SumColumnWidths() const;
    void DrawHeader();
    void DrawRow(const KtGridCtrl& grid, int row);
    /// Rules the page down to `bottom`, or to the bottom limit. Negative when the cursor is already below it.
    double FinishPage(Closing closing, std::optional<double> bottom = {});

    KtDrawPage* currentPage = nullptr;
    /// The ends of the next row's top edge.
    UcPoint cursorLeft;
    UcPoint cursorRight;
    QStringList headerTexts;
    double topMargin = 15;
    double bottomLimit = 16;
    int trailingColumnsLeftOut = 1;

protected:
    virtual std::vector<int> ColumnsOf(const KtGridCtrl& grid) const;
    void MoveCursorDown(double distance);

private:
    /// The row at the cursor, which moves below it.
    Extents TakeRow(double height);
    std::vector<Extents> SplitColumns(const Extents& row) const;
    void DrawBoxes(const Extents& row, std::span<const Extents> cells);
    void DrawTextRow(const Extents& row, const QStringList& texts, bool header);
    void CellText(const Extents& cell, const QString& text, Keypad alignment, bool bold);

    std::vector<int> columnWidths_;
    std::vector<Keypad> columnAlignments_;
};

} // namespace kestrane
