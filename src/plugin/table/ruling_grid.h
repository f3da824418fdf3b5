/// Finds the rectangles that horizontal and vertical lines form.
#pragma once

#include "records/grid_cell.h"

namespace kestrane {

struct RulingGrid {
    UcCurveArray horizontalLines;
    UcCurveArray verticalLines;

    /// For each vertical line at which all the horizontal lines that touch it begin, and end together.
    std::vector<CellRect> FindCells() const;
};

} // namespace kestrane
