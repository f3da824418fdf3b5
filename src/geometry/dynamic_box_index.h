/// Finds the boxes in plan near a box, among boxes that come, change and go. For a fixed list see `BoxIndex`.
#pragma once

#include "geometry/extents.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kestrane {

/// Boxes are filed in grids whose cells match their size in each direction, within a bounded ratio of the
/// sides, so long thin boxes lying side by side stay apart and a search across a wide area reads few cells.
/// Ids are positions in the caller's lists: zero or more. Everything lies in flat arrays, so that a search
/// among many boxes reads little memory.
class DynamicBoxIndex {
public:
    /// Room for the boxes of ids below `count`, for as many as are known to come.
    void Reserve(int count);
    /// Adds the box of `id`, or replaces it. An empty box is never found.
    void Set(int id, const Extents& box);
    void Remove(int id);
    /// The box filed for `id`, as it was set; empty where none is. Inline: a caller that keeps nothing but
    /// the index reads its boxes back after each search.
    Extents GetBox(int id) const;
    /// The ids, ascending, of the boxes that meet `box` grown by the tolerance; touching counts.
    std::vector<int> FindOverlapping(const Extents& box, double tolerance = 0) const;
    /// The same into a list of the caller's, for many searches in a row.
    void FindOverlapping(const Extents& box, double tolerance, std::vector<int>& found) const;

private:
    /// A box beside its id, in the list of its cell: the position of the next one there, or -1.
    struct Entry {
        double minX = 0;
        double minY = 0;
        double maxX = 0;
        double maxY = 0;
        int id = 0;
        int next = -1;
    };
    /// A cell's row and column; cells beyond the reach of 32 bits are taken to the last ones within it,
    /// which then hold every box past them.
    struct CellKey {
        std::int32_t row = 0;
        std::int32_t column = 0;
        bool operator==(const CellKey&) const = default;
    };
    /// A cell and the position of its first entry, -1 for none left.
    struct Cell {
        CellKey key;
        int first = -1;
    };
    /// Cells of one size, kept in the order they were made and found by their row and column through an
    /// open-addressed table of their positions: boxes filed one after another, and searched in that order,
    /// read their cells one after another, and the table takes four bytes a slot.
    struct Grid {
        double height = 0;
        double width = 0;
        std::vector<Cell> cells;
        /// A slot holds 0 when free, or the position of a cell plus one, which stays below half the slots, in
        /// the bits of the slots' count less one, under bits of the cell's hash that tell most other cells apart
        /// without reading them. The size is a power of two; the cells of a square of neighbours lie in one run
        /// of slots, so that a search and the next one nearby read few lines of the table.
        std::vector<std::uint32_t> table;
        /// One bit for each cell, set where a cell was made: a search passes the many empty cells by it
        /// without reading the table. The columns of a row follow each other round the map from a place
        /// scattered by the row, so that the cells of rows at a regular spacing, as the bays of a plan give
        /// them, fall on bits apart and not on the same few, however wide the grid spreads.
        std::vector<std::uint64_t> made;

        /// The bit of the row's column nought, before the map's size is taken.
        static std::uint64_t RowStart(std::int32_t row);
        std::uint64_t MadeBits() const;
        CellKey KeyOf(double x, double y) const;
        std::uint64_t MadeBit(const CellKey& key) const;
        /// Calls `take` with each column from `from` to `to` of the row whose bit is set in the map.
        template <typename Take>
        void ForEachMayHold(std::int32_t row, std::int32_t from, std::int32_t to, Take&& take) const;
        const Cell* Find(const CellKey& key) const;
        /// The first entry's position of the cell, made if it is not.
        int& Get(const CellKey& key);
        void Place(std::uint64_t hash, int position);
        void Mark(const CellKey& key);
        void Grow();
    };

    Grid& GetGrid(double width, double height);
    const Grid* FindGrid(double width, double height) const;
    void Search(const Grid& grid, const Extents& sought, std::vector<int>& found) const;

    std::vector<Grid> grids_;
    /// Every cell's entries, and those removed, for reuse from `freeEntry_`.
    std::vector<Entry> entries_;
    int freeEntry_ = -1;
    /// By id: the position of its entry, -1 where none is.
    std::vector<int> entryOf_;
};

inline Extents DynamicBoxIndex::GetBox(int id) const
{
    const auto at = static_cast<std::size_t>(id);
    if (id < 0 || at >= entryOf_.size() || entryOf_[at] < 0)
        return {};
    const Entry& filed = entries_[static_cast<std::size_t>(entryOf_[at])];
    return {{filed.minX, filed.minY}, {filed.maxX, filed.maxY}};
}

} // namespace kestrane
