/// Finds the boxes in plan near a box, among boxes that come, change and go. For a fixed list see `BoxIndex`.
#pragma once

#include "geometry/extents.h"

#include <map>
#include <unordered_map>
#include <vector>

namespace kestrane {

/// Boxes are filed in grids whose cells match their size in each direction, so long thin boxes lying side by
/// side stay apart.
class DynamicBoxIndex {
public:
    /// Adds the box of `id`, or replaces it. An empty box is never found.
    void Set(int id, const Extents& box);
    void Remove(int id);
    /// The ids, ascending, of the boxes that meet `box` grown by the tolerance; touching counts.
    std::vector<int> FindOverlapping(const Extents& box, double tolerance = 0) const;

private:
    /// A cell's height and width, or its row and column.
    using Pair = std::pair<double, double>;
    /// A cell keeps its boxes beside their ids, so that a search reads them where it finds them.
    struct Entry {
        int id = 0;
        Extents box;
    };
    using Grid = std::map<Pair, std::vector<Entry>>;

    std::vector<Entry>& GetCell(const Extents& box);

    std::map<Pair, Grid> grids_;
    std::unordered_map<int, Extents> boxes_;
};

} // namespace kestrane
