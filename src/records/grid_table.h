/// A table of rows, columns and cells that may span several of them: the common form of tables drawn
/// in a drawing, of worksheets and of tab-separated text. Lengths are drawing units.
#pragma once

#include "records/grid_cell.h"

#include <deque>
#include <functional>

namespace kestrane {

class KtXlsSheet;

enum class CellSide { Left = -1, Right = 1 };

/// Owns its cells, which keep their addresses. Finding the cell at a position takes constant time.
class UcGridTable {
public:
    static constexpr double kDefaultTolerance = 2;

    UcPoint minCorner;
    UcPoint maxCorner;
    UcCurveArray horizontalLines; ///< Top first.
    UcCurveArray verticalLines;   ///< Left first.
    UcCurveArray slantedLines;
    UcCurveArray looseLines;             ///< Those that lie in no cell.
    UcArrayTemplate<double> rowTops;     ///< Of every row boundary below `maxCorner`, from 0.
    UcArrayTemplate<double> columnLefts; ///< Of every column boundary right of `minCorner`, from 0.
    UcArrayTemplate<double> dotSizes;    ///< The diameter of every bar dot in a cell.
    UcEntPtrArray outsideTexts;
    bool windowGiven = false; ///< Whether the table was read inside the window below.
    UcPoint windowMin;
    UcPoint windowMax;
    double tolerance = kDefaultTolerance;
    QString sheetName;

    /// Corners, window, tolerance and sheet name stay.
    void Clear();

    /// Where a cell already holds the (first) position, these give that cell, unchanged.
    UcGridCell* AddCell(int row, int column, const QString& text = {});
    UcGridCell* AddMergedCell(const GridRange& range, const QString& text = {});

    /// Adds a cell even where it overlaps another; lookups find the earlier one.
    UcGridCell& AppendCell(const GridRange& range);

    /// Widens a cell of this table by whole rows and columns, downward and to the right.
    void GrowCell(UcGridCell& cell, int rows, int columns);

    void AppendRow(double height);
    void AppendColumn(double width);

    /// In the order they were added.
    auto Cells() { return std::ranges::subrange(cells_); }
    const std::deque<UcGridCell>& Cells() const { return cells_; }
    UcGridCell* GetCell(int row, int column);
    const UcGridCell* GetCell(int row, int column) const;

    // Outside the grid, and for a null cell, these give 0 or nothing.
    int GetRowCount() const;
    int GetColumnCount() const;
    double GetRowHeight(int row) const;
    double GetColumnWidth(int column) const;
    /// Of one grid position, whatever cell holds it.
    std::optional<CellRect> GetCellRect(int row, int column) const;
    std::optional<CellRect> GetRangeRect(const GridRange& range) const;
    double GetRangeWidth(const GridRange& range) const;
    std::optional<CellRect> GetCellBounds(const UcGridCell* cell) const;
    double GetCellWidth(const UcGridCell* cell) const;
    /// Of the cell at the head of the column or row; both are shares of the table's width.
    double GetColumnWidthRatio(int column) const;
    double GetRowHeightRatio(int row) const;
    std::optional<GridRange> GetUsedRange() const;
    Extents GetCellsExtents(std::span<const UcGridCell* const> cells) const;

    /// The cell next to it that spans the same rows.
    const UcGridCell* FindSideNeighbour(const UcGridCell* cell, CellSide side) const;

    /// Whether the cell's rows meet whole cells on that side.
    bool IsRowSpanAligned(const UcGridCell& cell, CellSide side) const;
    /// On both sides of every cell that begins in one of the columns; with none, of every cell.
    bool AreRowSpansAligned(std::span<const int> columns = {}) const;

    /// Those of the cell's text entities.
    QStringList GetCellTexts(int row, int column) const;
    /// With `compose` the cell's text is composed anew; without, it is the first of `GetCellTexts`.
    QString GetCellText(int row, int column, bool compose, const TextWidthFunction& textWidth = {});
    /// The outside text that is centred in the position, or else runs through it from bottom to top.
    const UcEnt* FindEntInCell(int row, int column) const;

    bool DoesSegmentCrossCell(const UcPoint& a, const UcPoint& b, const UcGridCell* cell, double slack) const;
    std::vector<UcGridCell*> CollectCellsCrossedBy(const UcPoint& a, const UcPoint& b);
    const UcCurve* FindVerticalLineInCell(const UcGridCell* cell, const UcCurveArray& lines) const;

    /// The middle of the sizes that are left without the smallest and the largest.
    double GetTypicalDotSize() const;
    /// The most frequent one, and of equally frequent ones the first.
    double GetCommonTextHeight() const;

    // Tab-separated text, one line for each row and a tab after every position, in code page 949. A merged
    // cell's text stands at every position it covers. Reading adds to the table, with an empty cell in
    // column 0 below the last line. False when the file cannot be written or read.
    [[nodiscard]] bool WriteTextFile(const QString& path) const;
    [[nodiscard]] bool ReadTextFile(const QString& path);

    /// Writes the table as the one sheet of a workbook; without a path the workbook is opened for the user.
    /// `firstRowWidth`, when positive, widens the columns of the cells in row 0; without `merge` a merged
    /// cell's text is repeated in each position. False when the workbook was not written.
    [[nodiscard]] bool ExportExcel(const QString& path, const QString& sheetName, double firstRowWidth = 0,
                                   bool merge = true) const;
    /// Adds the sheet's sized rows and columns and its cells that hold a text; true when the table then
    /// has cells.
    bool LoadSheet(const KtXlsSheet& sheet);
    /// The first sheet of the workbook; false when it cannot be read or has no sheet.
    bool ReadExcel(const QString& path, const std::function<bool(int total, int step)>& progress = {});

private:
    void IndexCell(const UcGridCell& cell);
    bool IsRowSpanAligned(const UcGridCell& cell, CellSide side, bool mayLookBack) const;

    std::deque<UcGridCell> cells_;
    QHash<std::pair<int, int>, int> cellAt_;
    std::vector<int> largeCells_; ///< Too large to enter position by position.
};

} // namespace kestrane
