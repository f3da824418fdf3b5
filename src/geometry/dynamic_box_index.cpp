#include "geometry/dynamic_box_index.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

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

/// Bits of the grids' maps of made cells for each slot of their tables.
constexpr std::size_t kMadeBitsPerSlot = 8;
constexpr int kWordBits = 64;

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

bool DynamicBoxIndex::Grid::MayHold(const CellKey& key) const
{
    const std::uint64_t mask = (std::uint64_t{1} << side) - 1;
    const std::uint64_t bit = ((static_cast<std::uint64_t>(key.row) & mask) << side) |
                              (static_cast<std::uint64_t>(key.column) & mask);
    return !made.empty() && (made[bit / kWordBits] >> (bit % kWordBits) & 1) != 0;
}

void DynamicBoxIndex::Grid::Mark(const CellKey& key)
{
    const std::uint64_t mask = (std::uint64_t{1} << side) - 1;
    const std::uint64_t bit = ((static_cast<std::uint64_t>(key.row) & mask) << side) |
                              (static_cast<std::uint64_t>(key.column) & mask);
    made[bit / kWordBits] |= std::uint64_t{1} << (bit % kWordBits);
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
    cells.push_back({key, -1});
    Place(key, static_cast<int>(cells.size()));
    Mark(key);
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
    // A square of cells with at least the bits for each slot.
    side = 0;
    while ((std::size_t{1} << (2 * side)) < kMadeBitsPerSlot * table.size())
        ++side;
    made.assign(std::max<std::size_t>(1, (std::size_t{1} << (2 * side)) / kWordBits), 0);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Place(cells[i].key, static_cast<int>(i + 1));
        Mark(cells[i].key);
    }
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

void DynamicBoxIndex::Reserve(int count)
{
    boxes_.reserve(static_cast<std::size_t>(count));
    entries_.reserve(static_cast<std::size_t>(count));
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
    Cell& cell = grid.Get(grid.KeyOf(box.min));
    const Entry entry{box.min.x, box.min.y, box.max.x, box.max.y, id, cell.first};
    if (freeEntry_ >= 0) {
        cell.first = std::exchange(freeEntry_, entries_[static_cast<std::size_t>(freeEntry_)].next);
        entries_[static_cast<std::size_t>(cell.first)] = entry;
    } else {
        cell.first = static_cast<int>(entries_.size());
        entries_.push_back(entry);
    }
}

void DynamicBoxIndex::Remove(int id)
{
    const auto at = static_cast<std::size_t>(id);
    if (id < 0 || at >= boxes_.size() || boxes_[at].IsEmpty())
        return;
    Grid& grid = GetGrid(boxes_[at]);
    int* link = &grid.Get(grid.KeyOf(boxes_[at].min)).first;
    while (*link >= 0 && entries_[static_cast<std::size_t>(*link)].id != id)
        link = &entries_[static_cast<std::size_t>(*link)].next;
    if (*link >= 0) {
        const int gone = *link;
        *link = entries_[static_cast<std::size_t>(gone)].next;
        entries_[static_cast<std::size_t>(gone)].next = std::exchange(freeEntry_, gone);
    }
    boxes_[at] = Extents{};
}

void DynamicBoxIndex::Search(const Grid& grid, const Extents& sought, std::vector<int>& found) const
{
    const auto visit = [&](const Cell& cell) {
        for (int at = cell.first; at >= 0;) {
            const Entry& filed = entries_[static_cast<std::size_t>(at)];
            if (filed.minX <= sought.max.x && sought.min.x <= filed.maxX && filed.minY <= sought.max.y &&
                sought.min.y <= filed.maxY)
                found.push_back(filed.id);
            at = filed.next;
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
            if (!grid.MayHold({row, column}))
                continue;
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
