/*
 * Records which regions are taken and answers repeated geometric lookups from caches that are
 * filled on first use, even through const calls.
 */
#include "members/slab/slab_region_use_list.h"

#include "geometry/plane.h"

namespace kestrane {

// The list and the set must grow together, because `Contains` asks only the set.
void SlabRegionUseList::Take(CSlabRegion* region)
{
    push_back(region);
    taken_.insert(region);
}

const SlabEdgePair& SlabRegionUseList::GetOuterEdges(const CSlabRegion& region, double angle) const
{
    auto& cached = edges_[&region];
    for (const auto& [cachedAngle, pair] : cached) {
        if (cachedAngle == angle)
            return pair;
    }
    SlabEdgePair pair;
    UcCurveArray lines;
    // Any other count leaves the pair empty, and that result is cached too.
    if (region.GetEdgeLines(angle, lines, false) == 2) {
        pair = {lines[0], lines[1], true};
    }
    cached.emplace_back(angle, pair);
    // The reference points into a vector, so it holds only until another angle is added for this
    // region.
    return cached.back().second;
}

void SlabRegionUseList::IndexRegions(const CSlabRegionPtrArray& regions) const
{
    // The index is reused while the list's address and count stay the same.
    if (indexed_ == &regions && indexedCount_ == regions.GetCount())
        return;
    std::vector<Extents> boxes;
    largestHalfSize_ = 0;
    for (const CSlabRegion* region : regions) {
        const Extents box = kestrane::GetExtents(region->GetOutlinePoints());
        // A box of 6000 by 8000 has a diagonal of 10000 and gives 5000.
        largestHalfSize_ = std::max(largestHalfSize_, GetDistance(box.min, box.max) / 2);
        boxes.push_back(box);
    }
    index_ = BoxIndex(boxes);
    indexed_ = &regions;
    indexedCount_ = regions.GetCount();
}

std::vector<int> SlabRegionUseList::FindNear(const CSlabRegionPtrArray& regions, const Extents& box,
                                             double reach) const
{
    IndexRegions(regions);
    return index_.FindOverlapping(box, reach);
}

double SlabRegionUseList::GetLargestHalfSize(const CSlabRegionPtrArray& regions) const
{
    IndexRegions(regions);
    return largestHalfSize_;
}

} // namespace kestrane
