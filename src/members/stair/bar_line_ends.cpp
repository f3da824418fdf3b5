/*
 * Extends the points as a curve and writes the result back over the list.
 */
#include "members/stair/bar_line_ends.h"

#include "base/exception.h"
#include "geometry/curve.h"

namespace kestrane {

void ExtendPolylineEnds(PointList& points, double atStart, double atEnd)
{
    if (points.IsEmpty())
        ThrowArrayFault();
    UcCurve line = UcCurve::Polyline(points);
    line.Extend(atStart, atEnd);
    // A curve that is not a polyline is taken by its two ends.
    points = line.IsPolyline() ? line.vertices : PointList{line.start, line.end};
}

} // namespace kestrane
