/// Finds the boxes in plan near a box, among boxes that come, change and go. For a fixed list see `BoxIndex`.
#pragma once

#include "geometry/extents.h"

#include <cstdint>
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
    /// The ids, ascending, of the boxes that meet `box` grown by the tolerance; touching counts.
    std::vector<int> FindOverlapping(const Extents& box, double tolerance = 0) const;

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
    struct CellKey {
        long long row = 0;
        long long column = 0;
        bool operator==(const CellKey&) const = default;
    };
    struct Cell {
        CellKey key;
        /// The position of its first entry, or -1.
        int first = -1;
    };
    /// Cells of one size, found by their row and column through an open-addressed table.
    struct Grid {
        double height = 0;
        double width = 0;
        std::vector<Cell> cells;
        /// Each slot holds a cell's key and its position plus one, 0 in a free slot; the size is a power of
        /// two.
        struct Slot {
            CellKey key;
            int cell = 0;
        };
        std::vector<Slot> table;
        /// One bit for the cells of each row and column modulo a side of 2^`side` cells, set where a cell
        /// was made: a search passes the many empty cells by it without reading the table.
        std::vector<std::uint64_t> made;
        int side = 0;

        CellKey KeyOf(const UcPoint& p) const;
        bool MayHold(const CellKey& key) const;
        const Cell* Find(const CellKey& key) const;
        Cell& Get(const CellKey& key);
        void Place(const CellKey& key, int cell);
        void Mark(const CellKey& key);
        void Grow();
    };

    Grid& GetGrid(const Extents& box);
    const Grid* FindGrid(const Extents& box) const;
    void Search(const Grid& grid, const Extents& sought, std::vector<int>& found) const;

    std::vector<Grid> grids_;
    /// Every cell's entries, and those removed, for reuse from `freeEntry_`.
    std::vector<Entry> entries_;
    int freeEntry_ = -1;
    /// By id: the box filed, empty where none is.
    std::vector<Extents> boxes_;
};

} // namespace kestrane
