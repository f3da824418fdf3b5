/// The regions that the groups of one collection have taken, with what the growth of the groups looks up
/// again and again: a box index of the regions searched and their outer edge lines at each bar direction.
#pragma once

#include "geometry/box_index.h"
#include "members/slab/slab_region_list.h"

#include <unordered_map>
#include <unordered_set>

namespace kestrane {

/// Two outer edge lines of a region; empty curves where it has no two.
struct SlabEdgePair {
    UcCurve first;
    UcCurve second;
    bool found = false;
};

class SlabRegionUseList : public CSlabRegionPtrArray {
public:
    bool Contains(const CSlabRegion* region) const { return taken_.contains(region); }
    void Take(CSlabRegion* region);

    /// The outer edge lines of the region at the angle, computed once.
    const SlabEdgePair& GetOuterEdges(const CSlabRegion& region, double angle) const;
    /// The positions in `regions`, in order, of those whose box comes within `reach` of the box.
    std::vector<int> FindNear(const CSlabRegionPtrArray& regions, const Extents& box, double reach) const;
    /// The largest half diagonal of the regions' boxes.
    double GetLargestHalfSize(const CSlabRegionPtrArray& regions) const;

private:
    void IndexRegions(const CSlabRegionPtrArray& regions) const;

    std::unordered_set<const CSlabRegion*> taken_;
    mutable const CSlabRegionPtrArray* indexed_ = nullptr;
    mutable int indexedCount_ = -1;
    mutable BoxIndex index_;
    mutable double largestHalfSize_ = 0;
    mutable std::unordered_map<const CSlabRegion*, std::vector<std::pair<double, SlabEdgePair>>> edges_;
};

} // namespace kestrane
