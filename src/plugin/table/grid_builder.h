/// Tells the lines that rule a table from those that are drawn inside its cells.
#pragma once

#include "plugin/table/rulings.h"
#include "records/grid_table.h"

namespace kestrane {

/// Gives a table, whose tolerance is set, its lines, rows, columns and cells.
class GridBuilder {
public:
    /// The window is given by two opposite corners; it cuts the lines, and closes the table where it does.
    GridBuilder(UcGridTable& table, const std::optional<LineSegment>& window);

    void AddLine(const UcPoint& start, const UcPoint& end);
    /// False without a whole row and column.
    bool BuildGrid();
    /// After `BuildGrid`: the lines that rule nothing.
    const UcCurveArray& LooseLines() const { return loose_; }

private:
    std::optional<LineSegment> ClipToWindow(const UcPoint& start, const UcPoint& end) const;
    /// Rules the sides of the lines' extents, which are the window's where it cuts the table.
    void CloseFrame();
    void SortOutFrame();
    /// `ruling`, and those of `doubtful` that run from one crossing line to another.
    UcCurveArray WithSpanningLines(Orientation orientation, const UcCurveArray& ruling,
                                   const UcCurveArray& doubtful, const Rulings& crossing);

    UcGridTable& table_;
    Extents extents_;
    RulingCollector horizontal_;
    RulingCollector vertical_;
    UcCurveArray loose_;
};

} // namespace kestrane
