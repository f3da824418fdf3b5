/// A bar run of a four-edge slab: the regions, in order, through which the bars of one direction pass
/// across their supports, with the bar direction, a name and the strips that the bars fill. The regions
/// belong to the slab. Millimetres and radians.
#pragma once

#include "members/slab/slab_region_list.h"

namespace kestrane {

class CSlabRegionGroup : public CSlabRegionPtrArray {
public:
    CSlabRegionGroup(int maxGap, double zoneTol, double minZone, double angleTolerance);

    /// Empty until the caller sets it.
    QString name;
    /// Copied with the group; nothing reads it.
    int groupFlag = 1;
    /// The widest support across which two regions still count as neighbours.
    int maxGap = 0;
    /// Zone lines nearer than this are merged.
    double zoneTol = 0;
    /// Narrower zones are dropped.
    double minZone = 0;
    /// Of the bars; 0 until set.
    double barAngle = 0;
    UcArrayTemplate<UcDblLine> strips;
};

} // namespace kestrane
