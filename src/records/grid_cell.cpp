/*
 * Measures how close the dots of a cell lie to one another in x, for one dot or as the least gap
 * among those at the corners.
 */
#include "records/grid_cell.h"

#include "geometry/outlines.h"

namespace kestrane {

double UcGridCell::GetDotGapX(int index) const
{
    const UcPoint& dot = dots[index];
    double gap = 0;
    for (int other = 0; other < dots.GetCount(); ++other) {
        const double dx = std::abs(dots[other].x - dot.x);
        // A dot 10 across and 4 up counts as beside; one 4 across and 10 up does not.
        if (other != index && dx >= std::abs(dots[other].y - dot.y) && (gap == 0 || dx < gap))
            gap = dx;
    }
    return gap;
}

double UcGridCell::GetCornerDotGap() const
{
    if (dots.GetCount() < 3)
        return 0;
    const Extents box = GetExtents(dots);
    double gap = std::numeric_limits<double>::max();
    for (const UcPoint& corner : MakeRectPolygon(box.min, box.max))
        gap = std::min(gap, GetDotGapX(FindNearestPointIndex(corner, dots).value_or(0)));
    return gap;
}

} // namespace kestrane
