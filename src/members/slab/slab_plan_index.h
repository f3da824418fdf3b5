/// While a slab's plan is laid, the box indexes of its support girders and of its regions, so that every
/// bar end finds the few near it. Built once for a pass over the bars, from the lists as they stand then.
#pragma once

#include "geometry/box_index.h"
#include "model/object_lists.h"

#include <vector>

namespace kestrane {

class CSlabRegion;
class Qo4Slab;

class SlabPlanIndex {
public:
    SlabPlanIndex(std::span<QoObject* const> girders, const Qo4Slab* slab);

    /// In the order of the support list.
    MemberList FindGirdersAt(const UcPoint& p, double tolerance) const;
    /// In the order of the slab's regions.
    std::vector<const CSlabRegion*> FindRegionsAt(const UcPoint& p, double tolerance) const;
    /// Whose boxes meet the box, grown by the tolerance.
    std::vector<const CSlabRegion*> FindRegionsNear(const Extents& box, double tolerance) const;

private:
    MemberList girders_;
    BoxIndex girderBoxes_;
    std::vector<const CSlabRegion*> regions_;
    BoxIndex regionBoxes_;
};

} // namespace kestrane
