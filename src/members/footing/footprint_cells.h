/// Isolated footings by the cell of their middle point, for finding one of a footprint among many: two of
/// one footprint lie in one cell or in neighbouring ones. Millimetres.
#pragma once

#include "members/footing/qo_iso.h"

#include <cstdint>
#include <vector>

namespace kestrane {

/// The footings and the cells lie in two flat lists, so that adding one allocates nothing of its own and a
/// search reads a few slots side by side.
class FootprintCells {
public:
    /// Footprints closer than this are one footing.
    static constexpr double kTolerance = 1.0;

    /// Room for this many footings, so that adding them never moves the cells.
    void Reserve(int count);
    /// Whether a footing added has the footprint of these faces.
    bool HasFootprint(const UcDblLine& faces) const;
    /// The footing is held by address: it must outlive the cells.
    void Add(const QoISO& footing);

private:
    static constexpr double kCell = 100;
    /// How far the middles of two footings of one footprint may lie apart, with room for rounding.
    static constexpr double kMiddleReach = 2 * kTolerance;
    static_assert(kMiddleReach < kCell, "a footprint's neighbours lie in the cells next to its own");

    /// A footing beside the position of the next one of its cell, or -1.
    struct Entry {
        const QoISO* footing = nullptr;
        int next = -1;
    };
    /// A cell's key and the position of its last footing; the table's size is a power of two.
    struct Slot {
        static constexpr int kFree = -1;
        std::uint64_t key = 0;
        int last = kFree;
    };

    static std::uint64_t KeyOf(long long row, long long column);
    const Slot* Find(std::uint64_t key) const;
    Slot& Place(std::uint64_t key);
    /// Moves the cells into a table of `size` slots, a power of two.
    void Rehash(std::size_t size);

    std::vector<Entry> entries_;
    std::vector<Slot> table_;
    int cellCount_ = 0;
};

} // namespace kestrane
