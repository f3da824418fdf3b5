#include "geometry/dynamic_box_index.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kestrane {
namespace {

constexpr double kLeastCell = 16;
constexpr double kCellGrowth = 4;
/// A cell is at most this many times longer than it is wide: a search across a wide area then reads a few
/// cells of the long thin boxes, not one for each of their widths.
constexpr double kMostCellRatio = 16;
constexpr std::size_t kFirstSlots = 16;

bool IsUsable(const Extents& box)
{
    // Also false for coordinates that are not numbers.
    const auto inRange = [](const UcPoint& p) { return std::abs(p.x) < 1e15 && std::abs(p.y) < 1e15; };
    return !box.IsEmpty() && inRange(box.min) && inRange(box.max);
}

double GetCellSize(double length)
{
    double size = kLeastCell;
    while (size < length)
        size *= kCellGrowth;
    return size;
}

bool Meet(const Extents& a, const Extents& b)
{
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

/// The first slot that a cell tries in a table of `mask` + 1 slots.
std::size_t FirstSlot(long long row, long long column, std::size_t mask)
{
    std::uint64_t h =
        static_cast<std::uint64_t>(row) * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint64_t>(column);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 29;
    return static_cast<std::size_t>(h) & mask;
}

} // namespace

DynamicBoxIndex::CellKey DynamicBoxIndex::Grid::KeyOf(const UcPoint& p) const
{
    return {static_cast<long long>(std::floor(p.y / height)),
            static_cast<long long>(std::floor(p.x / width))};
}

const DynamicBoxIndex::Cell* DynamicBoxIndex::Grid::Find(const CellKey& key) const
{
    if (table.empty())
        return nullptr;
    const std::size_t mask = table.size() - 1;
    for (std::size_t at = FirstSlot(key.row, key.column, mask);; at = (at + 1) & mask) {
        const Slot& slot = table[at];
        if (slot.cell == 0)
            return nullptr;
        if (slot.key == key)
            return &cells[static_cast<std::size_t>(slot.cell - 1)];
    }
}

DynamicBoxIndex::Cell& DynamicBoxIndex::Grid::Get(const CellKey& key)
{
    if (const Cell* found = Find(key))
        return cells[static_cast<std::size_t>(found - cells.data())];
    if (2 * (cells.size() + 1) > table.size())
        Grow();
    cells.push_back({key, {}});
    Place(key, static_cast<int>(cells.size()));
    return cells.back();
}

void DynamicBoxIndex::Grid::Place(const CellKey& key, int cell)
{
    const std::size_t mask = table.size() - 1;
    std::size_t at = FirstSlot(key.row, key.column, mask);
    while (table[at].cell != 0)
        at = (at + 1) & mask;
    table[at] = {key, cell};
}

void DynamicBoxIndex::Grid::Grow()
{
    table.assign(std::max(kFirstSlots, 2 * table.size()), Slot{});
    for (std::size_t i = 0; i < cells.size(); ++i)
        Place(cells[i].key, static_cast<int>(i + 1));
}

DynamicBoxIndex::Grid& DynamicBoxIndex::GetGrid(const Extents& box)
{
    if (const Grid* grid = FindGrid(box))
        return grids_[static_cast<std::size_t>(grid - grids_.data())];
    const double height = box.Height();
    const double width = box.Width();
    Grid& grid = grids_.emplace_back();
    grid.height = GetCellSize(std::max(height, width / kMostCellRatio));
    grid.width = GetCellSize(std::max(width, height / kMostCellRatio));
    return grid;
}

const DynamicBoxIndex::Grid* DynamicBoxIndex::FindGrid(const Extents& box) const
{
    const double height = GetCellSize(std::max(box.Height(), box.Width() / kMostCellRatio));
    const double width = GetCellSize(std::max(box.Width(), box.Height() / kMostCellRatio));
    const auto grid =
        std::ranges::find_if(grids_, [&](const Grid& g) { return g.height == height && g.width == width; });
    return grid == grids_.end() ? nullptr : &*grid;
}

void DynamicBoxIndex::Set(int id, const Extents& box)
{
    Remove(id);
    if (id < 0 || !IsUsable(box))
        return;
    const auto at = static_cast<std::size_t>(id);
    if (at >= boxes_.size())
        boxes_.resize(at + 1, Extents{});
    boxes_[at] = box;
    Grid& grid = GetGrid(box);
    grid.Get(grid.KeyOf(box.min)).entries.push_back({id, box});
}

void DynamicBoxIndex::Remove(int id)
{
    const auto at = static_cast<std::size_t>(id);
    if (id < 0 || at >= boxes_.size() || boxes_[at].IsEmpty())
        return;
    Grid& grid = GetGrid(boxes_[at]);
    std::erase_if(grid.Get(grid.KeyOf(boxes_[at].min)).entries,
                  [id](const Entry& filed) { return filed.id == id; });
    boxes_[at] = Extents{};
}

void DynamicBoxIndex::Search(const Grid& grid, const Extents& sought, std::vector<int>& found) const
{
    const auto visit = [&](const Cell& cell) {
        for (const Entry& filed : cell.entries) {
            if (Meet(filed.box, sought))
                found.push_back(filed.id);
        }
    };
    // A box is filed under its lower left corner, and reaches into the next cell at most.
    CellKey low = grid.KeyOf(sought.min);
    --low.row;
    --low.column;
    const CellKey high = grid.KeyOf(sought.max);
    const double cellsInReach =
        static_cast<double>(high.row - low.row + 1) * static_cast<double>(high.column - low.column + 1);
    if (cellsInReach > static_cast<double>(grid.cells.size())) {
        for (const Cell& cell : grid.cells) {
            const CellKey& key = cell.key;
            if (key.row >= low.row && key.row <= high.row && key.column >= low.column &&
                key.column <= high.column)
                visit(cell);
        }
        return;
    }
    for (long long row = low.row; row <= high.row; ++row) {
        for (long long column = low.column; column <= high.column; ++column) {
            if (const Cell* cell = grid.Find({row, column}))
                visit(*cell);
        }
    }
}

std::vector<int> DynamicBoxIndex::FindOverlapping(const Extents& box, double tolerance) const
{
    const UcPoint slack(tolerance, tolerance);
    const Extents sought{box.min - slack, box.max + slack};
    std::vector<int> found;
    if (!IsUsable(sought))
        return found;
    for (const Grid& grid : grids_)
        Search(grid, sought, found);
    std::ranges::sort(found);
    return found;
}

} // namespace kestrane
