/*
 * Thins a traced run of points in one pass, then makes its last point exactly equal to its first.
 */
#include "geometry/traced_loop.h"
#include "geometry/plane.h"

namespace kestrane {

PointList CloseTracedLoop(PointSpan traced, double tolerance)
{
    PointList kept;
    for (const UcPoint& p : traced) {
        if (kept.IsEmpty() || !IsSamePoint(kept.GetLast(), p, tolerance))
            kept.push_back(p);
    }
    // A single kept point is doubled, since it would otherwise match itself.
    if (kept.size() > 2 && IsSamePoint(kept.GetFirst(), kept.GetLast(), tolerance))
        kept.GetLast() = kept.GetFirst();
    else if (!kept.IsEmpty())
        kept.push_back(kept.GetFirst());
    return kept;
}

} // namespace kestrane
