/// The borders of a table picture by their boxes, for the line ends that look for the borders they touch.
#pragma once

#include "geometry/extents.h"
#include "geometry/plan_box.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kestrane {

/// Built once from the boxes of the picture's items, by their positions in that list. A box is filed in a
/// grid whose cells are as wide and as high as it, or the next size up, in each direction on its own: the
/// level borders of a table's rows, as long as the table and of no height, lie one row of cells apart,
/// however many rows there are, and a line end meets the one or two of its cell. A box then covers one or
/// two cells each way and is filed in each; a search reads the cells it covers. Everything lies in flat
/// lists of positions, so that the index of a large picture stays small in memory.
class BorderIndex {
public:
    /// The boxes stay the caller's, and outlive the index.
    explicit BorderIndex(std::span<const Extents> boxes);

    /// The items whose boxes meet either box grown by the tolerance, ascending, each once; touching counts,
    /// and empty boxes are never found. The list is the index's own, kept for the
    /// next search, so that a search allocates nothing.
    const std::vector<int>& FindNear(const Extents& first, const Extents& second, double tolerance) const;

private:
    struct Cell {
        std::int32_t column = 0;
        std::int32_t row = 0;

        bool operator==(const Cell&) const = default;
    };
    /// Cells of one size, found by their column and row through an open-addressed table; a cell's items
    /// are the run of `items_` from `first` to `first + count`, ascending.
    struct Grid {
        double width = 0;
        double height = 0;
        double perWidth = 0;
        double perHeight = 0;
        struct Slot {
            Cell cell;
            std::int32_t first = 0;
            std::int32_t count = kFree;
        };
        static constexpr std::int32_t kFree = -1;
        std::vector<Slot> table;
        std::size_t cellCount = 0;

        Cell CellOf(double x, double y) const;
        /// The slot of the cell, or the free one where it would go.
        std::size_t SlotOf(const Cell& cell) const;
        const Slot* Find(const Cell& cell) const;
        /// Room for as many cells as this, laid out once.
        void Reserve(std::size_t cells);
        /// The cell's slot, made if it is not.
        Slot& Get(const Cell& cell);
        void Grow();
    };
    /// Items of no grid: more grids than a byte counts are never made.
    static constexpr std::uint8_t kNoGrid = 255;

    /// The grid of the box's size; nothing for a box past every size.
    std::optional<std::size_t> GridFor(const PlanBox& box);
    template <typename Take>
    static void ForEachCell(const Grid& grid, const PlanBox& box, Take take);
    bool Meets(int item, const PlanBox& sought) const;
    void Search(const PlanBox& sought) const;
    void Visit(const Grid::Slot& slot, const PlanBox& sought) const;

    /// The caller's boxes, which outlive the index: only the cells' lists of positions are its own.
    std::span<const Extents> boxes_;
    std::vector<Grid> grids_;
    std::vector<int> items_;
    /// Boxes too large for any grid's numbers, met by every search.
    std::vector<int> unfiled_;
    mutable std::vector<int> near_;
};

} // namespace kestrane
