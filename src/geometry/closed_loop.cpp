#include "geometry/closed_loop.h"

#include "geometry/plane.h"
#include "geometry/polygon_measures.h"
#include "geometry/segments.h"

namespace kestrane {

namespace {

/// Fewer corners make no area.
constexpr int kLeastCorners = 3;

bool IsStraight(const UcPoint& start)
{
    return start.z == 0;
}

UcPoint InPlane(const UcPoint& p, double bulge = 0)
{
    return {p.x, p.y, bulge};
}

/// Where the straight segments `i` and `j` of `points` meet, each taken as far as the tolerance beyond its
/// ends.
std::optional<UcPoint> FindMeeting(PointSpan points, int i, int j, double tolerance)
{
    const UcPoint& a1 = points[static_cast<std::size_t>(i)];
    const UcPoint& a2 = points[static_cast<std::size_t>(i) + 1];
    const UcPoint& b1 = points[static_cast<std::size_t>(j)];
    const UcPoint& b2 = points[static_cast<std::size_t>(j) + 1];
    if (!IsStraight(a1) || !IsStraight(b1) || !DoSegmentsIntersect(a1, a2, b1, b2, tolerance))
        return std::nullopt;
    return GetLineIntersection(a1, a2, b1, b2, LineExtent::Infinite, tolerance);
}

/// The meeting point, the vertices after it on segment `i` up to segment `j`'s start, and the meeting
/// point again.
PointList MakeLoop(PointSpan points, int i, int j, const UcPoint& meeting)
{
    PointList loop;
    loop.Add(InPlane(meeting));
    for (int k = i + 1; k <= j; ++k)
        loop.Add(points[static_cast<std::size_t>(k)]);
    loop.GetLast().z = 0;
    loop.Add(InPlane(meeting));
    return loop;
}

int CountCorners(PointSpan loop, double tolerance)
{
    int corners = 1;
    for (std::size_t k = 1; k + 1 < loop.size(); ++k) {
        if (!IsSamePoint(loop[k], loop[k - 1], tolerance))
            ++corners;
    }
    return corners;
}

} // namespace

bool CloseLoopFromSegments(PointList& points, double tolerance)
{
    const int segments = points.GetCount() - 1;
    std::optional<PointList> best;
    double bestArea = 0;
    for (int i = 0; i < segments; ++i) {
        for (int j = i + 2; j < segments; ++j) {
            const std::optional<UcPoint> meeting = FindMeeting(points, i, j, tolerance);
            if (!meeting)
                continue;
            PointList loop = MakeLoop(points, i, j, *meeting);
            const double area = GetOutlineArea(loop);
            if (CountCorners(loop, tolerance) >= kLeastCorners && area > bestArea) {
                bestArea = area;
                best = std::move(loop);
            }
        }
    }
    // Ends that meet close the list as it is.
    if (points.GetCount() > kLeastCorners && IsSamePoint(points.GetFirst(), points.GetLast(), tolerance)) {
        PointList closed = points;
        closed.GetLast() = InPlane(closed.GetFirst());
        if (const double area = GetOutlineArea(closed); area > bestArea) {
            bestArea = area;
            best = std::move(closed);
        }
    }
    if (!best)
        return false;
    points = std::move(*best);
    return true;
}

} // namespace kestrane
