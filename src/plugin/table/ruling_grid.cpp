/*
 * Turns each vertical line into at most one rectangle, built from the horizontal lines that touch
 * it. FindCells indexes the horizontals once and then tries the verticals in turn.
 */
#include "plugin/table/ruling_grid.h"

#include "plugin/table/rulings.h"

namespace kestrane {
namespace {

constexpr double kTolerance = 10;

std::optional<CellRect> FindCellRect(const UcCurve& vertical, const Rulings& horizontals)
{
    Extents box = GetExtents(std::array{vertical.start, vertical.end});
    CellRect rect;
    for (const int index : horizontals.FindNear(vertical.start, vertical.end, kTolerance)) {
        const UcCurve& line = horizontals[index];
        if (!CurvesCross(vertical, line, kTolerance))
            continue;
        const auto [left, right] = std::minmax(line.start.x, line.end.x);
        // The right end is compared with that of the line before; the first line has none, as the
        // width is still 0. For a vertical at x 100, a left end at 90 passes, and one at 85
        // rejects the whole rectangle.
        if (vertical.start.x - left > kTolerance ||
            (rect.Width() != 0 && std::abs(rect.bottomRight.x - right) > kTolerance))
            return std::nullopt;
        UpdateExtents(box, std::array{line.start, line.end});
        rect = {{left, box.max.y}, {right, box.min.y}};
    }
    return rect.Width() > kTolerance ? std::optional(rect) : std::nullopt;
}

} // namespace

std::vector<CellRect> RulingGrid::FindCells() const
{
    const Rulings horizontals(horizontalLines);
    std::vector<CellRect> cells;
    for (const UcCurve& vertical : verticalLines) {
        if (const std::optional<CellRect> rect = FindCellRect(vertical, horizontals))
            cells.push_back(*rect);
    }
    return cells;
}

} // namespace kestrane
