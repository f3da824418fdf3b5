/*
 * Tells whether a footing of the same footprint was added before, without comparing against all of
 * them. Footings are filed by the grid cell of their middle point; the cells sit in a hash table
 * with linear probing, and each leads to a chain of entries linked by position, newest first.
 * Searching and placing follow the same probe path and stop at a free slot, so the table must
 * never fill up.
 */
#include "members/footing/footprint_cells.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace kestrane {

namespace {

constexpr std::size_t kFirstSlots = 16;

long long CellIndex(double coordinate, double cell)
{
    // Rounds down rather than towards zero: -50 in cells of 100 gives -1, so the cell at zero is
    // no wider than the others.
    return static_cast<long long>(std::floor(coordinate / cell));
}

/// The first slot that a key tries in a table of `mask` + 1 slots.
std::size_t FirstSlot(std::uint64_t key, std::size_t mask)
{
    std::uint64_t h = key * 0x9E3779B97F4A7C15ULL;
    h ^= h >> 29;
    return static_cast<std::size_t>(h) & mask;
}

} // namespace

bool FootprintCells::HasFootprint(const UcDblLine& faces) const
{
    // The middle of a footing of this footprint lies within the tolerance of this one's, so only the cells
    // that this reach meets can hold it.
    const UcPoint middle = faces.GetMidPoint();
    const UcPoint reach(kMiddleReach, kMiddleReach);
    const UcPoint low = middle - reach;
    const UcPoint high = middle + reach;
    // With a reach of 2 and cells of 100, a middle at x = 199 spans 197 to 201 and so columns 1
    // and 2; at most four cells are searched.
    for (long long r = CellIndex(low.y, kCell); r <= CellIndex(high.y, kCell); ++r) {
        for (long long c = CellIndex(low.x, kCell); c <= CellIndex(high.x, kCell); ++c) {
            const Slot* cell = Find(KeyOf(r, c));
            if (!cell)
                continue;
            for (int at = cell->last; at >= 0; at = entries_[static_cast<std::size_t>(at)].next) {
                if (entries_[static_cast<std::size_t>(at)].footing->IsSameFootprint(faces, kTolerance))
                    return true;
            }
        }
    }
    return false;
}

void FootprintCells::Add(const QoISO& footing)
{
    const UcPoint middle = footing.GetMidPoint();
    const std::uint64_t key = KeyOf(CellIndex(middle.y, kCell), CellIndex(middle.x, kCell));
    const Slot* found = Find(key);
    // Grows before placing, and only for a new cell, so no found slot is left pointing into the
    // old table. With 16 slots the ninth cell gives 18 > 16 and doubles them.
    if (!found && 2 * (static_cast<std::size_t>(cellCount_) + 1) > table_.size())
        Rehash(std::max(kFirstSlots, 2 * table_.size()));
    Slot& cell = found ? table_[static_cast<std::size_t>(found - table_.data())] : Place(key);
    if (!found)
        ++cellCount_;
    const int at = static_cast<int>(entries_.size());
    // The new entry becomes the head of its cell's chain and links to the former head, or to -1 in
    // a new cell, which ends the chain.
    entries_.push_back({&footing, std::exchange(cell.last, at)});
}

std::uint64_t FootprintCells::KeyOf(long long row, long long column)
{
    // The column is cut to 32 bits so that a negative one does not spread its sign into the row's
    // half.
    return (static_cast<std::uint64_t>(row) << 32) ^ static_cast<std::uint32_t>(column);
}

const FootprintCells::Slot* FootprintCells::Find(std::uint64_t key) const
{
    if (table_.empty())
        return nullptr;
    const std::size_t mask = table_.size() - 1;
    for (std::size_t at = FirstSlot(key, mask);; at = (at + 1) & mask) {
        const Slot& slot = table_[at];
        if (slot.last == Slot::kFree)
            return nullptr;
        if (slot.key == key)
            return &slot;
    }
}

// For a key not yet in the table. The slot still counts as free until the caller sets `last`.
FootprintCells::Slot& FootprintCells::Place(std::uint64_t key)
{
    const std::size_t mask = table_.size() - 1;
    std::size_t at = FirstSlot(key, mask);
    while (table_[at].last != Slot::kFree)
        at = (at + 1) & mask;
    table_[at].key = key;
    return table_[at];
}

void FootprintCells::Reserve(int count)
{
    if (count <= 0)
        return;
    entries_.reserve(static_cast<std::size_t>(count));
    // At most half the slots are taken, as `Add` keeps them.
    const std::size_t size = std::bit_ceil(std::max(kFirstSlots, 2 * static_cast<std::size_t>(count)));
    if (size > table_.size())
        Rehash(size);
}

void FootprintCells::Rehash(std::size_t size)
{
    // Slots are placed again because their positions depend on the table's size; the entries keep
    // their positions, so the chains stay valid.
    std::vector<Slot> old = std::exchange(table_, std::vector<Slot>(size));
    for (const Slot& slot : old) {
        if (slot.last != Slot::kFree)
            Place(slot.key).last = slot.last;
    }
}

} // namespace kestrane
