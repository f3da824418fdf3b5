/*
 * Answers which girders and regions lie near a point or box, using one box index for each of the
 * two lists. The indexes return positions, which are looked up in girders_ and regions_, so each
 * list has to keep the order and length of its boxes. The region pointers are borrowed from the
 * slab, which has to outlive the index.
 */
#include "members/slab/slab_plan_index.h"

#include "members/slab/qo_4slab.h"

namespace kestrane {

namespace {

// Each girder gets a box, even an empty one, because a skipped girder would shift the positions
// after it.
std::vector<Extents> GirderBoxes(std::span<QoObject* const> girders)
{
    std::vector<Extents> boxes;
    boxes.reserve(girders.size());
    for (const QoObject* girder : girders)
        boxes.push_back(girder->GetExtents());
    return boxes;
}

// Without a slab the list is empty, and the region queries then find nothing.
std::vector<const CSlabRegion*> RegionsOf(const Qo4Slab* slab)
{
    std::vector<const CSlabRegion*> regions;
    if (slab) {
        for (const CSlabRegion* region : static_cast<const CSlabRegionPtrArray&>(*slab))
            regions.push_back(region);
    }
    return regions;
}

std::vector<Extents> RegionBoxes(const std::vector<const CSlabRegion*>& regions)
{
    std::vector<Extents> boxes;
    boxes.reserve(regions.size());
    for (const CSlabRegion* region : regions)
        boxes.push_back(GetExtents(region->GetOutlinePoints()));
    return boxes;
}

} // namespace

// regions_ is declared before regionBoxes_ and is therefore filled first; the boxes are built from
// it.
SlabPlanIndex::SlabPlanIndex(std::span<QoObject* const> girders, const Qo4Slab* slab)
    : girderBoxes_(GirderBoxes(girders)), regions_(RegionsOf(slab)),
      regionBoxes_(RegionBoxes(regions_))
{
    for (QoObject* girder : girders)
        girders_.push_back(girder);
}

MemberList SlabPlanIndex::FindGirdersAt(const UcPoint& p, double tolerance) const
{
    MemberList found;
    for (const int i : girderBoxes_.FindAt(p, tolerance))
        found.push_back(girders_[i]);
    return found;
}

std::vector<const CSlabRegion*> SlabPlanIndex::FindRegionsAt(const UcPoint& p, double tolerance) const
{
    std::vector<const CSlabRegion*> found;
    for (const int i : regionBoxes_.FindAt(p, tolerance))
        found.push_back(regions_[static_cast<std::size_t>(i)]);
    return found;
}

std::vector<const CSlabRegion*> SlabPlanIndex::FindRegionsNear(const Extents& box, double tolerance) const
{
    std::vector<const CSlabRegion*> found;
    for (const int i : regionBoxes_.FindOverlapping(box, tolerance))
        found.push_back(regions_[static_cast<std::size_t>(i)]);
    return found;
}

} // namespace kestrane
