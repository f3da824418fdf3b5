#include "geometry/box_grid.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kestrane {
namespace {

/// About as many cells as boxes: a box of the usual size lies in one to four of them.
constexpr double kCellsPerBox = 1;

} // namespace

BoxGrid::BoxGrid(std::span<const Extents> boxes)
{
    boxes_.reserve(boxes.size());
    positions_.reserve(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (const std::optional<PlanBox> box = MakePlanBox(boxes[i], 0)) {
            boxes_.push_back(*box);
            positions_.push_back(static_cast<int>(i));
        }
    }
    if (boxes_.empty())
        return;
    PlanBox bounds = boxes_.front();
    for (const PlanBox& box : boxes_)
        bounds.Take(box);
    const double width = bounds.maxX - bounds.minX;
    const double height = bounds.maxY - bounds.minY;
    const double area = std::max(width * height, 0.0);
    const double cells = kCellsPerBox * static_cast<double>(boxes_.size());
    // No more cells along a side than there are boxes, where they lie in a row.
    cellSize_ = std::max(std::sqrt(area / cells), std::max(width, height) / cells);
    originX_ = bounds.minX;
    originY_ = bounds.minY;
    if (std::isfinite(cellSize_) && cellSize_ > 0) {
        columns_ = static_cast<int>(std::floor(width / cellSize_)) + 1;
        rows_ = static_cast<int>(std::floor(height / cellSize_)) + 1;
    } else {
        // All at one point, or spread beyond what a double measures: one cell holds them all.
        columns_ = 1;
        rows_ = 1;
    }

    // Counted first, then filed, so that every cell's entries lie together in the order of the boxes.
    cellStarts_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_) + 1, 0);
    const auto forEachCell = [this](const PlanBox& box, auto&& visit) {
        const CellRange xs = CellsAcross(box.minX, box.maxX, originX_, columns_);
        const CellRange ys = CellsAcross(box.minY, box.maxY, originY_, rows_);
        for (int y = ys.first; y <= ys.last; ++y)
            for (int x = xs.first; x <= xs.last; ++x)
                visit(static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_) +
                      static_cast<std::size_t>(x));
    };
    for (const PlanBox& box : boxes_)
        forEachCell(box, [&](std::size_t cell) { ++cellStarts_[cell + 1]; });
    for (std::size_t cell = 1; cell < cellStarts_.size(); ++cell)
        cellStarts_[cell] += cellStarts_[cell - 1];
    cellEntries_.resize(static_cast<std::size_t>(cellStarts_.back()));
    std::vector<int> filled(cellStarts_.begin(), cellStarts_.end() - 1);
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        forEachCell(boxes_[i], [&](std::size_t cell) {
            cellEntries_[static_cast<std::size_t>(filled[cell]++)] = static_cast<int>(i);
        });
}

BoxGrid::CellRange BoxGrid::CellsAcross(double low, double high, double origin, int count) const
{
    if (count == 1)
        return {0, 0};
    // Clamped as doubles first, so that a side far off the grid makes no number out of an int's range.
    const auto cell = [&](double at) {
        return static_cast<int>(
            std::clamp(std::floor((at - origin) / cellSize_), -1.0, static_cast<double>(count)));
    };
    return {std::max(cell(low), 0), std::min(cell(high), count - 1)};
}

void BoxGrid::FindOverlapping(const Extents& box, double tolerance, std::vector<int>& found) const
{
    found.clear();
    const std::optional<PlanBox> sought = MakePlanBox(box, tolerance);
    if (!sought || boxes_.empty())
        return;
    const CellRange xs = CellsAcross(sought->minX, sought->maxX, originX_, columns_);
    const CellRange ys = CellsAcross(sought->minY, sought->maxY, originY_, rows_);
    for (int y = ys.first; y <= ys.last; ++y) {
        for (int x = xs.first; x <= xs.last; ++x) {
            const std::size_t cell = static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_) +
                                     static_cast<std::size_t>(x);
            for (int entry = cellStarts_[cell]; entry < cellStarts_[cell + 1]; ++entry) {
                const auto i = static_cast<std::size_t>(cellEntries_[static_cast<std::size_t>(entry)]);
                if (boxes_[i].Meets(*sought))
                    found.push_back(positions_[i]);
            }
        }
    }
    // A box that spans several cells is met in each.
    std::ranges::sort(found);
    found.erase(std::ranges::unique(found).begin(), found.end());
}

} // namespace kestrane
