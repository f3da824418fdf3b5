/*
 * Finds feet and crossings on a polyline in which the z of each segment's start point is its
 * bulge. A point is first given a segment, then projected on that segment's whole line or circle,
 * and the distance to that foot decides whether it is on the polyline. The crossing search gathers
 * one candidate from each segment, passes it through that same test and keeps the one nearest to
 * an end of the cutting segment.
 */
#include "geometry/polyline_search.h"

#include "geometry/arcs.h"
#include "geometry/segments.h"

#include <limits>

namespace kestrane {
namespace {

/// `from` carries the bulge.
std::optional<UcPoint> CrossSegment(const UcPoint& from, const UcPoint& to, const UcPoint& a,
                                    const UcPoint& b)
{
    // A segment without a centre is treated as straight.
    const auto center = GetBulgeCenter(from, to, from.z);
    if (!center)
        return DoSegmentsIntersect(a, b, from, to) ? GetLineIntersection(a, b, from, to) : std::nullopt;
    // The arc itself is tried first, then its whole circle. The circle may give a point beyond the
    // arc, which `IntersectPolylineSegment` still has to test against the polyline.
    PointList crossings = IntersectSegmentBulgeArc(a, b, {from, to, from.z});
    if (crossings.IsEmpty())
        crossings = IntersectSegmentCircle(a, b, *center, GetDistance(*center, from));
    return crossings.IsEmpty() ? std::nullopt : std::optional(crossings.GetFirst());
}

std::optional<UcPoint> CrossLine(const UcPoint& from, const UcPoint& to, const UcPoint& a, const UcPoint& b)
{
    // Parallel lines have no single crossing, so they are turned away before the intersection.
    if (CompareDirections(GetAngle(from, to), GetAngle(a, b)) != DirectionMatch::None)
        return std::nullopt;
    return GetLineIntersection(a, b, from, to);
}

} // namespace

bool IsPointInSegmentBand(const UcPoint& p, const UcPoint& start, const UcPoint& end, double bulge,
                          double tolerance)
{
    return bulge != 0 ? IsPointOnBulgeArc(p, start, end, bulge, tolerance)
                      : IsProjectionOnSegment(p, start, end, tolerance);
}

UcPoint ProjectPointOnSegmentCarrier(const UcPoint& p, const UcPoint& start, const UcPoint& end, double bulge)
{
    const auto onArc = bulge != 0 ? ProjectPointOnBulgeArc(p, start, end, bulge) : std::nullopt;
    // The start is rebuilt without its z, which is a bulge here and not a height.
    return onArc ? *onArc : ProjectPointOnLine(p, {start.x, start.y}, end);
}

int FindSegmentForPoint(PointSpan points, const UcPoint& p, double tolerance)
{
    std::optional<int> nearest;
    double least = std::numeric_limits<double>::infinity();
    for (int i = 0; i + 1 < std::ssize(points); ++i) {
        const UcPoint &from = points[i], &to = points[i + 1];
        // Arcs use their own end tolerance; the caller's applies to straight segments.
        if (!IsPointInSegmentBand(p, from, to, from.z, from.z != 0 ? kArcEndTolerance : tolerance))
            continue;
        // The band bounds the position along a straight segment but not the distance across it, so
        // several segments may qualify and the distances are compared.
        const double distance = GetDistance(p, ProjectPointOnSegmentCarrier(p, from, to, from.z));
        if (distance < least) {
            least = distance;
            nearest = i;
        }
    }
    // Vertex 3 ends segment 2, hence the step back by one. Vertex 0 ends no segment and gives 0,
    // as does a list without points.
    return nearest ? *nearest : std::max(FindNearestPointIndex(p, points).value_or(0) - 1, 0);
}

UcPoint GetClosestPointOnPolyline(PointSpan points, const UcPoint& p, double tolerance)
{
    // Must come first: the search returns 0 even when there is no segment, and `points[1]` would
    // then be read past the end.
    if (points.size() < 2)
        ThrowArrayFault();
    const int i = FindSegmentForPoint(points, p, tolerance);
    return ProjectPointOnSegmentCarrier(p, points[i], points[i + 1], points[i].z);
}

bool IsPointOnPolyline(PointSpan points, const UcPoint& p, double tolerance)
{
    // The size test keeps short lists from raising the fault. As the foot lies on the endless
    // line, a point on the extension of an end segment also counts.
    return points.size() >= 2 && GetDistance(p, GetClosestPointOnPolyline(points, p, tolerance)) <= tolerance;
}

std::optional<UcPoint> IntersectPolylineSegment(PointSpan points, const UcPoint& a, const UcPoint& b,
                                                double tolerance)
{
    // With ends at 0 and 100 on a line, a crossing at 90 scores 10 and beats one at 30, which
    // scores 30.
    const auto score = [&](const UcPoint& p) { return std::min(GetDistance(p, a), GetDistance(p, b)); };
    std::optional<UcPoint> best;
    const auto offer = [&](const std::optional<UcPoint>& p) {
        // On equal scores the earlier offer stays. The copy leaves z out.
        if (p && (!best || score(*p) < score(*best)))
            best = UcPoint(p->x, p->y);
    };

    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto crossing = CrossSegment(points[i - 1], points[i], a, b);
        if (crossing && IsPointOnPolyline(points, *crossing, tolerance))
            offer(crossing);
    }
    // Two points make one segment, whose line is not extended here.
    if (!best && points.size() >= 3) {
        // Equally near, the line of the last segment wins.
        offer(CrossLine(points[points.size() - 2], points.back(), a, b));
        offer(CrossLine(points[0], points[1], a, b));
    }
    return best;
}

} // namespace kestrane
