/// Finds, among many boxes in plan of about one size spread over an area, those near a box or a point, by
/// square cells: a search looks only at the cells that it meets, so that it costs the same however many
/// boxes there are, where a tree grows a level deeper.
#pragma once

#include "geometry/plan_box.h"

#include <span>
#include <vector>

namespace kestrane {

/// Built once from all its boxes. Searches give positions in that list in ascending order and find what a
/// `BoxIndex` of the same boxes finds. Empty boxes are never found.
class BoxGrid {
public:
    explicit BoxGrid(std::span<const Extents> boxes = {});

    /// The boxes that meet `box` grown by the tolerance, touching counting, into a list of the caller's.
    void FindOverlapping(const Extents& box, double tolerance, std::vector<int>& found) const;

private:
    struct CellRange {
        int first = 0;
        int last = -1;
    };

    CellRange CellsAcross(double low, double high, double origin, int count) const;

    std::vector<PlanBox> boxes_;
    std::vector<int> positions_;
    double originX_ = 0;
    double originY_ = 0;
    double cellSize_ = 1;
    int columns_ = 0;
    int rows_ = 0;
    /// Cell `i`'s entries, places in `boxes_`, are those from `cellStarts_[i]` to `cellStarts_[i + 1]`;
    /// cells run along x, row by row.
    std::vector<int> cellStarts_;
    std::vector<int> cellEntries_;
};

} // namespace kestrane
