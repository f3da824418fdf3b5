#include "drafting/border_index.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

namespace kestrane {
namespace {

constexpr double kLeastCell = 16;
constexpr double kCellGrowth = 4;
constexpr std::size_t kFirstSlots = 16;
/// The farthest columns and rows a cell takes: coordinates beyond them share the last cells, which a search
/// there then reads.
constexpr double kFarthestCell = 1 << 30;

/// The least cell of the sizes that holds `length`; nothing for a length past every number.
std::optional<double> GetCellSize(double length)
{
    if (!std::isfinite(length))
        return std::nullopt;
    double size = kLeastCell;
    while (size < length)
        size *= kCellGrowth;
    return std::isfinite(size) ? std::optional(size) : std::nullopt;
}

/// The cell below `at`, counted in cells from zero, within the farthest cells: rounded down alike for every
/// coordinate, so that a box and a search that share a point share its cell.
inline std::int32_t ToCell(double at)
{
    if (!(std::abs(at) < kFarthestCell))
        return static_cast<std::int32_t>(at < 0 ? -kFarthestCell : kFarthestCell);
    const auto cell = static_cast<std::int32_t>(at);
    return static_cast<double>(cell) > at ? cell - 1 : cell;
}

/// Neighbouring cells land far apart in the table.
std::size_t HashOf(std::int32_t column, std::int32_t row)
{
    std::uint64_t h = static_cast<std::uint64_t>(static_cast<std::uint32_t>(column)) << 32 |
                      static_cast<std::uint32_t>(row);
    h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ULL;
    h = (h ^ (h >> 27)) * 0x94d049bb133111ebULL;
    return static_cast<std::size_t>(h ^ (h >> 31));
}

} // namespace

inline BorderIndex::Cell BorderIndex::Grid::CellOf(double x, double y) const
{
    // The sizes are powers of two, so that a product with the inverse is the quotient itself.
    return {ToCell(x * perWidth), ToCell(y * perHeight)};
}

inline std::size_t BorderIndex::Grid::SlotOf(const Cell& cell) const
{
    const std::size_t mask = table.size() - 1;
    std::size_t at = HashOf(cell.column, cell.row) & mask;
    while (table[at].count != kFree && !(table[at].cell == cell))
        at = (at + 1) & mask;
    return at;
}

const BorderIndex::Grid::Slot* BorderIndex::Grid::Find(const Cell& cell) const
{
    if (table.empty())
        return nullptr;
    const Slot& slot = table[SlotOf(cell)];
    return slot.count == kFree ? nullptr : &slot;
}

BorderIndex::Grid::Slot& BorderIndex::Grid::Get(const Cell& cell)
{
    if (2 * (cellCount + 1) > table.size())
        Grow();
    Slot& slot = table[SlotOf(cell)];
    if (slot.count == kFree) {
        slot = {cell, 0, 0};
        ++cellCount;
    }
    return slot;
}

void BorderIndex::Grid::Reserve(std::size_t cells)
{
    table.assign(std::max(kFirstSlots, std::bit_ceil(2 * cells + 1)), Slot{});
}

void BorderIndex::Grid::Grow()
{
    std::vector<Slot> old = std::exchange(table, std::vector<Slot>(std::max(kFirstSlots, 2 * table.size())));
    const std::size_t mask = table.size() - 1;
    for (const Slot& slot : old) {
        if (slot.count == kFree)
            continue;
        std::size_t at = HashOf(slot.cell.column, slot.cell.row) & mask;
        while (table[at].count != kFree)
            at = (at + 1) & mask;
        table[at] = slot;
    }
}

std::optional<std::size_t> BorderIndex::GridFor(const PlanBox& box)
{
    const std::optional<double> width = GetCellSize(box.maxX - box.minX);
    const std::optional<double> height = GetCellSize(box.maxY - box.minY);
    if (!width || !height)
        return std::nullopt;
    const auto same = [&](const Grid& grid) { return grid.width == *width && grid.height == *height; };
    if (const auto found = std::ranges::find_if(grids_, same); found != grids_.end())
        return static_cast<std::size_t>(found - grids_.begin());
    Grid& grid = grids_.emplace_back();
    grid.width = *width;
    grid.height = *height;
    grid.perWidth = 1 / *width;
    grid.perHeight = 1 / *height;
    return grids_.size() - 1;
}

template <typename Take>
void BorderIndex::ForEachCell(const Grid& grid, const PlanBox& box, Take take)
{
    const Cell low = grid.CellOf(box.minX, box.minY);
    const Cell high = grid.CellOf(box.maxX, box.maxY);
    for (std::int32_t row = low.row; row <= high.row; ++row)
        for (std::int32_t column = low.column; column <= high.column; ++column)
            take(Cell{column, row});
}

BorderIndex::BorderIndex(std::span<const Extents> boxes) : boxes_(boxes)
{
    // Each box's grid and cells are counted first, so that every table is laid out once; then each cell's
    // items are given their run, one cell after the other, and filed in list order.
    std::vector<std::uint8_t> gridOf(boxes.size(), kNoGrid);
    std::vector<std::size_t> filings;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const std::optional<PlanBox> box = MakePlanBox(boxes[i], 0);
        if (!box)
            continue;
        const std::optional<std::size_t> grid = grids_.size() < kNoGrid ? GridFor(*box) : std::nullopt;
        if (!grid) {
            unfiled_.push_back(static_cast<int>(i));
            continue;
        }
        gridOf[i] = static_cast<std::uint8_t>(*grid);
        filings.resize(grids_.size());
        ForEachCell(grids_[*grid], *box, [&](const Cell&) { ++filings[*grid]; });
    }
    for (std::size_t grid = 0; grid < grids_.size(); ++grid)
        grids_[grid].Reserve(filings[grid]);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (gridOf[i] != kNoGrid) {
            Grid& grid = grids_[gridOf[i]];
            ForEachCell(grid, *MakePlanBox(boxes[i], 0), [&](const Cell& cell) { ++grid.Get(cell).count; });
        }
    }
    std::int32_t filed = 0;
    for (Grid& grid : grids_) {
        for (Grid::Slot& slot : grid.table) {
            if (slot.count == Grid::kFree)
                continue;
            slot.first = filed;
            filed += slot.count;
            slot.count = 0;
        }
    }
    items_.resize(static_cast<std::size_t>(filed));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (gridOf[i] == kNoGrid)
            continue;
        Grid& grid = grids_[gridOf[i]];
        ForEachCell(grid, *MakePlanBox(boxes[i], 0), [&](const Cell& cell) {
            Grid::Slot& slot = grid.table[grid.SlotOf(cell)];
            items_[static_cast<std::size_t>(slot.first + slot.count++)] = static_cast<int>(i);
        });
    }
}

bool BorderIndex::Meets(int item, const PlanBox& sought) const
{
    // Only boxes that hold something are filed: their x runs in order, and y is put in order as it is filed.
    const Extents& box = boxes_[static_cast<std::size_t>(item)];
    return sought.Meets(
        {box.min.x, std::min(box.min.y, box.max.y), box.max.x, std::max(box.min.y, box.max.y)});
}

void BorderIndex::Visit(const Grid::Slot& slot, const PlanBox& sought) const
{
    const auto first = items_.begin() + slot.first;
    for (auto at = first; at != first + slot.count; ++at)
        if (Meets(*at, sought))
            near_.push_back(*at);
}

void BorderIndex::Search(const PlanBox& sought) const
{
    for (const Grid& grid : grids_) {
        const Cell low = grid.CellOf(sought.minX, sought.minY);
        const Cell high = grid.CellOf(sought.maxX, sought.maxY);
        const double cellsInReach = (static_cast<double>(high.row) - low.row + 1) *
                                    (static_cast<double>(high.column) - low.column + 1);
        if (cellsInReach > static_cast<double>(grid.cellCount)) {
            for (const Grid::Slot& slot : grid.table)
                if (slot.count != Grid::kFree && slot.cell.row >= low.row && slot.cell.row <= high.row &&
                    slot.cell.column >= low.column && slot.cell.column <= high.column)
                    Visit(slot, sought);
            continue;
        }
        ForEachCell(grid, sought, [&](const Cell& cell) {
            if (const Grid::Slot* slot = grid.Find(cell))
                Visit(*slot, sought);
        });
    }
    for (const int item : unfiled_)
        if (Meets(item, sought))
            near_.push_back(item);
}

const std::vector<int>& BorderIndex::FindNear(const Extents& first, const Extents& second,
                                              double tolerance) const
{
    near_.clear();
    for (const Extents& box : {first, second})
        if (const std::optional<PlanBox> sought = MakePlanBox(box, tolerance))
            Search(*sought);
    std::ranges::sort(near_);
    near_.erase(std::ranges::unique(near_).begin(), near_.end());
    return near_;
}

} // namespace kestrane
