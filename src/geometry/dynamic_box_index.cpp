#include "geometry/dynamic_box_index.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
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

/// Bits of the grids' maps of made cells for each slot of their tables, a whole number of words for the
/// least table: at most one bit in 64 is set, so that a search across many empty cells meets few
/// that only share a bit with a made one.
constexpr std::size_t kMadeBitsPerSlot = 32;
constexpr std::size_t kWordBits = 64;
static_assert(kFirstSlots * kMadeBitsPerSlot % kWordBits == 0);

/// A run of slots holds a square of 2^`kRunBits` by 2^`kRunBits` cells: neighbours lie side by side, and a
/// search that reads one of them has the others in the same lines of memory.
constexpr int kRunBits = 1;
constexpr std::int32_t kRunMask = (1 << kRunBits) - 1;
static_assert(kFirstSlots >= std::size_t{1} << (2 * kRunBits));

/// The farthest rows and columns a cell takes: a search reaches one cell below them and a cell count across
/// them stays within 32 bits.
constexpr double kFarthestCell = 1 << 30;

/// The cell below `at`, counted in cells from zero: `std::floor` within the farthest cells.
inline std::int32_t ToCell(double at)
{
    if (!(std::abs(at) < kFarthestCell))
        return static_cast<std::int32_t>(at < 0 ? -kFarthestCell : kFarthestCell);
    const auto cell = static_cast<std::int32_t>(at);
    return static_cast<double>(cell) > at ? cell - 1 : cell;
}

/// The hash of a cell's square of neighbours, whose low bits choose its run of slots and whose high bits
/// are kept in the slot.
std::uint64_t HashOf(std::int32_t row, std::int32_t column)
{
    const auto squareRow = static_cast<std::uint64_t>(static_cast<std::int64_t>(row >> kRunBits));
    const auto squareColumn = static_cast<std::uint64_t>(static_cast<std::int64_t>(column >> kRunBits));
    std::uint64_t h = squareRow * 0x9E3779B97F4A7C15ULL ^ squareColumn;
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 29;
    const auto inSquare = static_cast<std::uint64_t>((row & kRunMask) << kRunBits | (column & kRunMask));
    // The place in the square goes into the high bits too, so that they tell the cells of a square apart.
    return (h << (2 * kRunBits) | inSquare) ^ inSquare << (64 - 2 * kRunBits);
}

/// The first slot that a cell of `hash` tries in a table of `mask` + 1 slots: its square's run, spread over
/// the table, and its place in the square.
std::size_t FirstSlot(std::uint64_t hash, std::size_t mask)
{
    return static_cast<std::size_t>(hash) & mask;
}

/// The hash bits that a slot of a table of `mask` + 1 slots keeps above a cell's position plus one, which
/// takes the bits of the mask: the high ones, apart from those that chose the slot.
std::uint32_t CheckBits(std::uint64_t hash, std::size_t mask)
{
    return static_cast<std::uint32_t>(hash >> 32) & ~static_cast<std::uint32_t>(mask);
}

} // namespace

std::uint64_t DynamicBoxIndex::Grid::RowStart(std::int32_t row)
{
    std::uint64_t h = static_cast<std::uint64_t>(static_cast<std::int64_t>(row)) * 0x9E3779B97F4A7C15ULL;
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 29;
    return h;
}

std::uint64_t DynamicBoxIndex::Grid::MadeBits() const
{
    return made.size() * kWordBits;
}

DynamicBoxIndex::CellKey DynamicBoxIndex::Grid::KeyOf(double x, double y) const
{
    return {ToCell(y / height), ToCell(x / width)};
}

std::uint64_t DynamicBoxIndex::Grid::MadeBit(const CellKey& key) const
{
    return (RowStart(key.row) + static_cast<std::uint64_t>(static_cast<std::int64_t>(key.column))) & (MadeBits() - 1);
}

template <typename Take>
void DynamicBoxIndex::Grid::ForEachMayHold(std::int32_t row, std::int32_t from, std::int32_t to, Take&& take) const
{
    if (made.empty())
        return;
    // The columns of a row lie side by side in the map, each run up to the map's last bit: a word of it
    // passes 64 columns by at once.
    const std::uint64_t bitsInMap = MadeBits();
    for (std::int64_t column = from; column <= to;) {
        const std::uint64_t first = MadeBit({row, static_cast<std::int32_t>(column)});
        const auto run = std::min(static_cast<std::uint64_t>(to - column + 1), bitsInMap - first);
        for (std::uint64_t bit = first; bit < first + run; bit += kWordBits - bit % kWordBits) {
            std::uint64_t bits = made[bit / kWordBits] >> (bit % kWordBits);
            if (const std::uint64_t left = first + run - bit; left < kWordBits)
                bits &= (std::uint64_t{1} << left) - 1;
            for (; bits != 0; bits &= bits - 1)
                take(static_cast<std::int32_t>(column + static_cast<std::int64_t>(bit - first) + std::countr_zero(bits)));
        }
        column += static_cast<std::int64_t>(run);
    }
}

void DynamicBoxIndex::Grid::Mark(const CellKey& key)
{
    const std::uint64_t bit = MadeBit(key);
    made[bit / kWordBits] |= std::uint64_t{1} << (bit % kWordBits);
}

const DynamicBoxIndex::Cell* DynamicBoxIndex::Grid::Find(const CellKey& key) const
{
    if (table.empty())
        return nullptr;
    const std::size_t mask = table.size() - 1;
    const std::uint64_t hash = HashOf(key.row, key.column);
    const std::uint32_t check = CheckBits(hash, mask);
    const std::uint32_t* places = table.data();
    for (std::size_t at = FirstSlot(hash, mask);; at = (at + 1) & mask) {
        const std::uint32_t slot = places[at];
        if (slot == 0)
            return nullptr;
        // The position plus one where the slot's check bits are the cell's, more than the mask where not; a
        // slot holds only positions of cells made.
        const std::uint32_t position = slot ^ check;
        if (position <= mask && cells.data()[position - 1].key == key)
            return cells.data() + (position - 1);
    }
}

int& DynamicBoxIndex::Grid::Get(const CellKey& key)
{
    if (const Cell* found = Find(key))
        return cells[static_cast<std::size_t>(found - cells.data())].first;
    if (2 * (cells.size() + 1) > table.size())
        Grow();
    Mark(key);
    Place(HashOf(key.row, key.column), static_cast<int>(cells.size()));
    return cells.emplace_back(Cell{key, -1}).first;
}

void DynamicBoxIndex::Grid::Place(std::uint64_t hash, int position)
{
    const std::size_t mask = table.size() - 1;
    std::size_t at = FirstSlot(hash, mask);
    while (table[at] != 0)
        at = (at + 1) & mask;
    table[at] = CheckBits(hash, mask) | static_cast<std::uint32_t>(position + 1);
}

void DynamicBoxIndex::Grid::Grow()
{
    table.assign(std::max(kFirstSlots, 2 * table.size()), 0);
    made.assign(kMadeBitsPerSlot * table.size() / kWordBits, 0);
    for (std::size_t at = 0; at < cells.size(); ++at) {
        const CellKey& key = cells[at].key;
        Place(HashOf(key.row, key.column), static_cast<int>(at));
        Mark(key);
    }
}

DynamicBoxIndex::Grid& DynamicBoxIndex::GetGrid(double width, double height)
{
    if (const Grid* grid = FindGrid(width, height))
        return grids_[static_cast<std::size_t>(grid - grids_.data())];
    Grid& grid = grids_.emplace_back();
    grid.height = GetCellSize(std::max(height, width / kMostCellRatio));
    grid.width = GetCellSize(std::max(width, height / kMostCellRatio));
    return grid;
}

const DynamicBoxIndex::Grid* DynamicBoxIndex::FindGrid(double width, double height) const
{
    const double cellHeight = GetCellSize(std::max(height, width / kMostCellRatio));
    const double cellWidth = GetCellSize(std::max(width, height / kMostCellRatio));
    const auto grid = std::ranges::find_if(
        grids_, [&](const Grid& g) { return g.height == cellHeight && g.width == cellWidth; });
    return grid == grids_.end() ? nullptr : &*grid;
}

void DynamicBoxIndex::Reserve(int count)
{
    entryOf_.reserve(static_cast<std::size_t>(count));
    entries_.reserve(static_cast<std::size_t>(count));
}

void DynamicBoxIndex::Set(int id, const Extents& box)
{
    Remove(id);
    if (id < 0 || !IsUsable(box))
        return;
    const auto at = static_cast<std::size_t>(id);
    if (at >= entryOf_.size())
        entryOf_.resize(at + 1, -1);
    Grid& grid = GetGrid(box.Width(), box.Height());
    int& first = grid.Get(grid.KeyOf(box.min.x, box.min.y));
    const Entry entry{box.min.x, box.min.y, box.max.x, box.max.y, id, first};
    if (freeEntry_ >= 0) {
        first = std::exchange(freeEntry_, entries_[static_cast<std::size_t>(freeEntry_)].next);
        entries_[static_cast<std::size_t>(first)] = entry;
    } else {
        first = static_cast<int>(entries_.size());
        entries_.push_back(entry);
    }
    entryOf_[at] = first;
}

void DynamicBoxIndex::Remove(int id)
{
    const auto at = static_cast<std::size_t>(id);
    if (id < 0 || at >= entryOf_.size() || entryOf_[at] < 0)
        return;
    const int gone = std::exchange(entryOf_[at], -1);
    const Entry& filed = entries_[static_cast<std::size_t>(gone)];
    Grid& grid = GetGrid(filed.maxX - filed.minX, filed.maxY - filed.minY);
    int* link = &grid.Get(grid.KeyOf(filed.minX, filed.minY));
    while (*link >= 0 && *link != gone)
        link = &entries_[static_cast<std::size_t>(*link)].next;
    if (*link >= 0) {
        *link = entries_[static_cast<std::size_t>(gone)].next;
        entries_[static_cast<std::size_t>(gone)].next = std::exchange(freeEntry_, gone);
    }
}

void DynamicBoxIndex::Search(const Grid& grid, const Extents& sought, std::vector<int>& found) const
{
    const auto visit = [&](int first) {
        for (int at = first; at >= 0;) {
            const Entry& filed = entries_[static_cast<std::size_t>(at)];
            if (filed.minX <= sought.max.x && sought.min.x <= filed.maxX && filed.minY <= sought.max.y &&
                sought.min.y <= filed.maxY)
                found.push_back(filed.id);
            at = filed.next;
        }
    };
    // A box is filed under its lower left corner, and reaches into the next cell at most.
    CellKey low = grid.KeyOf(sought.min.x, sought.min.y);
    --low.row;
    --low.column;
    const CellKey high = grid.KeyOf(sought.max.x, sought.max.y);
    const double cellsInReach =
        static_cast<double>(high.row - low.row + 1) * static_cast<double>(high.column - low.column + 1);
    if (cellsInReach > static_cast<double>(grid.cells.size())) {
        for (const Cell& cell : grid.cells) {
            const CellKey& key = cell.key;
            if (cell.first >= 0 && key.row >= low.row && key.row <= high.row && key.column >= low.column &&
                key.column <= high.column)
                visit(cell.first);
        }
        return;
    }
    for (std::int32_t row = low.row; row <= high.row; ++row) {
        grid.ForEachMayHold(row, low.column, high.column, [&](std::int32_t column) {
            if (const Cell* cell = grid.Find({row, column}))
                visit(cell->first);
        });
    }
}

std::vector<int> DynamicBoxIndex::FindOverlapping(const Extents& box, double tolerance) const
{
    std::vector<int> found;
    FindOverlapping(box, tolerance, found);
    return found;
}

void DynamicBoxIndex::FindOverlapping(const Extents& box, double tolerance, std::vector<int>& found) const
{
    found.clear();
    const UcPoint slack(tolerance, tolerance);
    const Extents sought{box.min - slack, box.max + slack};
    if (!IsUsable(sought))
        return;
    for (const Grid& grid : grids_)
        Search(grid, sought, found);
    std::ranges::sort(found);
}

} // namespace kestrane
