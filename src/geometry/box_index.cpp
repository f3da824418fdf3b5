#include "geometry/box_index.h"

#include "geometry/geos.h"

#include <algorithm>
#include <numeric>

namespace kestrane {

namespace {

constexpr std::size_t kNodeCapacity = 10;

/// Null for a box that holds nothing.
GeosPtr<GEOSGeometry> MakeRectangle(const Extents& box, double margin)
{
    if (box.IsEmpty() || !IsValidPoint(box.min) || !IsValidPoint(box.max))
        return nullptr;
    return GeosPtr<GEOSGeometry>(GEOSGeom_createRectangle_r(
        GeosContext(), box.min.x - margin, box.min.y - margin, box.max.x + margin, box.max.y + margin));
}

void CollectPosition(void* position, void* found)
{
    static_cast<std::vector<int>*>(found)->push_back(*static_cast<const int*>(position));
}

} // namespace

struct BoxIndex::Tree {
    /// What the tree's items point at.
    std::vector<int> positions;
    GeosPtr<GEOSSTRtree> boxes{GEOSSTRtree_create_r(GeosContext(), kNodeCapacity)};
};

BoxIndex::BoxIndex(std::span<const Extents> boxes) : tree_(std::make_unique<Tree>())
{
    tree_->positions.resize(boxes.size());
    std::iota(tree_->positions.begin(), tree_->positions.end(), 0);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (const auto rectangle = MakeRectangle(boxes[i], 0))
            GEOSSTRtree_insert_r(GeosContext(), tree_->boxes.get(), rectangle.get(), &tree_->positions[i]);
    }
}

BoxIndex::BoxIndex(BoxIndex&&) noexcept = default;
BoxIndex& BoxIndex::operator=(BoxIndex&&) noexcept = default;
BoxIndex::~BoxIndex() = default;

std::vector<int> BoxIndex::FindOverlapping(const Extents& box, double tolerance) const
{
    std::vector<int> found;
    if (const auto rectangle = MakeRectangle(box, tolerance))
        GEOSSTRtree_query_r(GeosContext(), tree_->boxes.get(), rectangle.get(), CollectPosition, &found);
    std::ranges::sort(found);
    return found;
}

std::vector<int> BoxIndex::FindAt(const UcPoint& point, double tolerance) const
{
    return FindOverlapping({point, point}, tolerance);
}

} // namespace kestrane
