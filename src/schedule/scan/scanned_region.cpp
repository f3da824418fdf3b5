/*
 * Finds where a type was read by growing one box over its source cells, flattened to z 0.
 */
#include "schedule/member_type.h"
#include "schedule/scan/schedule_scan.h"

namespace kestrane {

std::optional<Extents> GetScannedRegion(const MbType& type)
{
    Extents region;
    for (const SourceCell& cell : type.sourceCells) {
        UpdateExtents(region, cell.bounds.topLeft);
        UpdateExtents(region, cell.bounds.bottomRight);
    }
    // Walls read from a box have no source cells; their first two points are its corners.
    if (region.IsEmpty() && type.points.GetCount() >= 2) {
        UpdateExtents(region, type.points[0]);
        UpdateExtents(region, type.points[1]);
    }
    if (region.IsEmpty())
        return std::nullopt;
    region.min.z = region.max.z = 0;
    return region;
}

} // namespace kestrane
