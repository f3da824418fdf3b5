/// Finds the boxes in plan near a box, among boxes that come, change and go. For a fixed list see `BoxIndex`.
#pragma once

#include "geometry/extents.h"

#include <vector>

namespace kestrane {

/// Boxes are filed in grids whose cells match their size in each direction, within a bounded ratio of the
/// sides, so long thin boxes lying side by side stay apart and a search across a wide area reads few cells.
/// Ids are positions in the caller's lists: zero or more. Everything lies in flat arrays, so that a search
/// among many boxes reads little memory.
class DynamicBoxIndex {
public:
    /// Adds the box of `id`, or replaces it. An empty box is never found.
    void Set(int id, const Extents& box);
    void Remove(int id);
    /// The ids, ascending, of the boxes that meet `box` grown by the tolerance; touching counts.
    std::vector<int> FindOverlapping(const Extents& box, double tolerance = 0) const;

private:
    /// A cell keeps its boxes beside their ids, so that a search reads them where it finds them.
    struct Entry {
        int id = 0;
        Extents box;
    };
    struct CellKey {
        long long row = 0;
        long long column = 0;
        bool operator==(const CellKey&) const = default;
    };
    struct Cell {
        CellKey key;
        std::vector<Entry> entries;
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

        CellKey KeyOf(const UcPoint& p) const;
        const Cell* Find(const CellKey& key) const;
        Cell& Get(const CellKey& key);
        void Place(const CellKey& key, int cell);
        void Grow();
    };

    Grid& GetGrid(const Extents& box);
    const Grid* FindGrid(const Extents& box) const;
    void Search(const Grid& grid, const Extents& sought, std::vector<int>& found) const;

    std::vector<Grid> grids_;
    /// By id: the box filed, empty where none is.
    std::vector<Extents> boxes_;
};

} // namespace kestrane
