#include "geometry/vertex_cells.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

constexpr int kNone = -1;
/// Beyond this a cell number would not fit its integer.
constexpr double kLargestCell = 1e15;
constexpr std::size_t kFirstSlots = 64;
/// Wide cells, so that most searches look into one cell only: a neighbour is looked into only where the point
/// lies within the distance of the border between them.
constexpr double kCellsPerDistance = 10;
/// Cells are centred on whole multiples of their width, so that the many points drawn on whole millimetres lie
/// in the middle of a cell and not on the corner of eight.
constexpr double kCellCentre = 0.5;

std::uint64_t Mix(std::uint64_t v)
{
    // The finaliser of SplitMix64: neighbouring cells land far apart.
    v = (v ^ (v >> 30)) * 0xbf58476d1ce4e5b9ULL;
    v = (v ^ (v >> 27)) * 0x94d049bb133111ebULL;
    return v ^ (v >> 31);
}

/// The low bits of a hash of the cell's numbers, which place it in the table.
std::uint32_t Tag(const std::array<std::int64_t, 3>& key)
{
    std::uint64_t hash = 0;
    for (const std::int64_t k : key)
        hash = Mix(hash + static_cast<std::uint64_t>(k) + 0x9e3779b97f4a7c15ULL);
    return static_cast<std::uint32_t>(hash);
}

} // namespace

void VertexCells::Clear()
{
    slots_.clear();
    used_ = 0;
    nextInCell_.clear();
    unindexed_.clear();
}

std::optional<VertexCells::CellKey> VertexCells::GetCell(const UcPoint& p) const
{
    CellKey key{};
    const std::array<double, 3> coordinates{p.x, p.y, p.z};
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const double cell = std::floor(coordinates[axis] / (kCellsPerDistance * distance_) + kCellCentre);
        if (!(std::abs(cell) < kLargestCell))
            return std::nullopt;
        key[axis] = static_cast<std::int64_t>(cell);
    }
    return key;
}

std::size_t VertexCells::FindSlot(PointSpan points, const CellKey& key, std::uint32_t tag) const
{
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = tag & mask;
    const auto holdsKey = [&](const Slot& slot) {
        return slot.tag == tag && GetCell(points[static_cast<std::size_t>(slot.first)]) == key;
    };
    while (slots_[at].first != kNone && !holdsKey(slots_[at]))
        at = (at + 1) & mask;
    return at;
}

void VertexCells::Reserve(int count)
{
    if (count <= 0)
        return;
    nextInCell_.reserve(static_cast<std::size_t>(count));
    std::size_t slotCount = std::max(kFirstSlots, slots_.size());
    while (slotCount < 2 * static_cast<std::size_t>(count))
        slotCount *= 2;
    if (slotCount > slots_.size())
        Rehash(slotCount);
}

void VertexCells::Grow()
{
    Rehash(std::max(kFirstSlots, 2 * slots_.size()));
}

void VertexCells::Rehash(std::size_t slotCount)
{
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(slotCount, Slot());
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.first == kNone)
            continue;
        std::size_t at = slot.tag & mask;
        while (slots_[at].first != kNone)
            at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

void VertexCells::Add(PointSpan points, int index)
{
    nextInCell_.resize(points.size(), kNone);
    const std::optional<CellKey> key = GetCell(points[static_cast<std::size_t>(index)]);
    if (!key)
        return unindexed_.push_back(index);
    // At most half the slots are used, so that a search soon meets an empty one.
    if (2 * (used_ + 1) > slots_.size())
        Grow();
    const std::uint32_t tag = Tag(*key);
    Slot& slot = slots_[FindSlot(points, *key, tag)];
    if (slot.first == kNone) {
        slot = {tag, index};
        ++used_;
        return;
    }
    // The search takes the lowest index of a cell, wherever it stands in the chain.
    nextInCell_[static_cast<std::size_t>(index)] = slot.first;
    slot.first = index;
}

std::optional<int> VertexCells::FindFirstNear(PointSpan points, const UcPoint& p) const
{
    std::optional<int> first;
    const auto consider = [&](int index) {
        if ((!first || index < *first) && points[static_cast<std::size_t>(index)].IsWithin(p, distance_))
            first = index;
    };
    std::ranges::for_each(unindexed_, consider);
    const std::optional<CellKey> center = GetCell(p);
    if (!center || slots_.empty())
        return first;
    // A neighbour on an axis is searched only where the point lies within the distance of the border with it.
    CellKey step{};
    const std::array<double, 3> coordinates{p.x, p.y, p.z};
    const double width = kCellsPerDistance * distance_;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const double low = (static_cast<double>((*center)[axis]) - kCellCentre) * width;
        step[axis] = coordinates[axis] - low < distance_            ? -1
                     : low + width - coordinates[axis] <= distance_ ? 1
                                                                    : 0;
    }
    for (int corner = 0; corner < 8; ++corner) {
        CellKey key = *center;
        bool needed = true;
        for (std::size_t axis = 0; axis < 3; ++axis)
            if (corner & (1 << axis)) {
                needed = needed && step[axis] != 0;
                key[axis] += step[axis];
            }
        if (!needed)
            continue;
        const Slot& slot = slots_[FindSlot(points, key, Tag(key))];
        for (int index = slot.first; index != kNone; index = nextInCell_[static_cast<std::size_t>(index)])
            consider(index);
    }
    return first;
}

} // namespace kestrane
