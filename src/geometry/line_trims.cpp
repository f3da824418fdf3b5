/*
 * Moves a segment's end to a crossing with a line, keeping the end's own z, and writes to the
 * caller's values only once a crossing is found.
 */
#include "geometry/line_trims.h"

#include "geometry/arcs.h"
#include "geometry/plane.h"
#include "geometry/segments.h"

namespace kestrane {

bool TrimSegmentToLine(const UcPoint& start, UcPoint& end, const UcPoint& line1, const UcPoint& line2)
{
    const auto crossing = GetLineIntersection(start, end, line1, line2);
    if (!crossing)
        return false;
    end = {crossing->x, crossing->y, end.z};
    return true;
}

bool TrimArcToLine(const UcPoint& start, UcPoint& end, double& bulge, const UcPoint& line1, const UcPoint& line2)
{
    const auto center = GetBulgeCenter(start, end, bulge);
    if (!center)
        return false;
    const PointList crossings = IntersectLineCircle(line1, line2, *center, GetDistance(*center, start));
    if (crossings.IsEmpty())
        return false;
    UcPoint nearest = crossings.GetFirst();
    for (const UcPoint& p : crossings) {
        if (GetDistance(p, end) < GetDistance(nearest, end))
            nearest = p;
    }
    // The old bulge gives the sweep that the new one is chosen by, so it is read in the same step
    // that replaces it.
    bulge = GetBulgeNearSweep(start, nearest, *center, GetBulgeSweep(bulge));
    end = {nearest.x, nearest.y, end.z};
    return true;
}

} // namespace kestrane
