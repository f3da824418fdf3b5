#include "geometry/path_distance.h"

#include "geometry/plane.h"
#include "geometry/segments.h"

namespace kestrane {

double GetPathDistanceToCrossing(const UcPoint& a, const UcPoint& b, PointSpan points, double tolerance)
{
    double walked = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const UcPoint& start = points[i - 1];
        const UcPoint& end = points[i];
        if (DoSegmentsIntersect(a, b, start, end, tolerance)) {
            if (const std::optional<UcPoint> at = GetLineIntersection(a, b, start, end))
                return walked + GetDistance(start, *at);
        }
        walked += GetDistance(start, end);
    }
    return walked;
}

double GetPathDistanceToFoot(const UcPoint& p, PointSpan points, double tolerance)
{
    double walked = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const UcPoint& start = points[i - 1];
        const UcPoint& end = points[i];
        if (IsProjectionOnSegment(p, start, end, tolerance))
            return walked + GetDistance(start, ProjectPointOnLine(p, start, end));
        walked += GetDistance(start, end);
    }
    return walked;
}

} // namespace kestrane
