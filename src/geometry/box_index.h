/// Finds, among many boxes in plan, those near a box or a point.
#pragma once

#include "geometry/extents.h"

#include <memory>
#include <vector>

namespace kestrane {

/// Built once from all its boxes. Searches give positions in that list in ascending order, so a loop over
/// them meets its items in the order of a loop over the whole list. Empty boxes are never found.
class BoxIndex {
public:
    explicit BoxIndex(std::span<const Extents> boxes = {});
    BoxIndex(BoxIndex&&) noexcept;
    BoxIndex& operator=(BoxIndex&&) noexcept;
    ~BoxIndex();

    /// The boxes that meet `box` grown by the tolerance; touching counts.
    std::vector<int> FindOverlapping(const Extents& box, double tolerance = 0) const;
    /// The same into a list of the caller's, for many searches in a row.
    void FindOverlapping(const Extents& box, double tolerance, std::vector<int>& found) const;
    std::vector<int> FindAt(const UcPoint& point, double tolerance = 0) const;

private:
    struct Tree;
    std::unique_ptr<Tree> tree_;
};

} // namespace kestrane
