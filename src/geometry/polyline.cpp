/*
 * Answers questions about a path of points whose segments are straight at bulge 0 and arcs
 * otherwise. Bulge `i` belongs to the segment from point `i` to point `i + 1`, so the loops stop
 * one point early and a path of fewer than two points has no segments. Nearest-point and
 * nearest-segment queries share one search for the closest foot, and the side test starts from the
 * segment that search finds. Distances along the path come from a separate walk that adds up
 * segment lengths until one holds the point.
 */
#include "geometry/polyline.h"

#include "base/rounding.h"
#include "geometry/arcs.h"
#include "geometry/segments.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

BulgeSegment SegmentAt(PointSpan points, BulgeSpan bulges, std::size_t index)
{
    return {points[index], points[index + 1], GetBulgeAt(bulges, index)};
}

/// The foot of `p` on the segment, when it lies within the segment's band or sweep.
std::optional<UcPoint> FindFoot(const UcPoint& p, const BulgeSegment& segment, double tolerance,
                                double angleTolerance)
{
    const auto& [start, end, bulge] = segment;
    if (bulge == 0 && IsProjectionOnSegment(p, start, end, tolerance))
        return ProjectPointOnLine(p, start, end);
    if (IsPointOnBulgeArc(p, start, end, bulge, tolerance, angleTolerance))
        return ProjectPointOnBulgeArc(p, start, end, bulge);
    return std::nullopt;
}

std::optional<PolylineHit> FindNearestFoot(PointSpan points, BulgeSpan bulges, const UcPoint& p,
                                           double tolerance, double angleTolerance)
{
    std::optional<PolylineHit> nearest;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const auto foot = FindFoot(p, SegmentAt(points, bulges, i), tolerance, angleTolerance);
        // The strict comparison keeps the earlier segment on a tie, as at a vertex that two
        // segments share.
        if (foot && (!nearest || GetDistance(p, *foot) < GetDistance(p, nearest->point)))
            nearest = PolylineHit{static_cast<int>(i), *foot};
    }
    return nearest;
}

std::optional<PathPosition> LocateOnSegment(const UcPoint& p, const BulgeSegment& segment, double tolerance)
{
    const auto& [start, end, bulge] = segment;
    if (bulge == 0) {
        // A straight segment is accepted when it passes through the square around `p`; the
        // distance is then measured to the foot, not to `p`.
        if (!DoesSegmentCrossSquare(p, start, end, tolerance))
            return std::nullopt;
        const UcPoint foot = ProjectPointOnLine(p, start, end);
        return PathPosition{GetDistance(start, foot), foot};
    }
    // Arcs use the fixed arc tolerances here; the caller's tolerance counts only for snapping to
    // the start below.
    const auto foot = FindFoot(p, segment, kArcEndTolerance, kAngleTolerance);
    if (!foot)
        return std::nullopt;
    const UcPoint center = *GetBulgeCenter(start, end, bulge);
    // The ends swap with the sign of the bulge, so that the length is measured the way the arc
    // turns.
    const double run = bulge > 0 ? GetArcLength(center, start, *foot) : GetArcLength(center, *foot, start);
    // A point just short of the start is not a whole circle away from it.
    const bool shortOfStart =
        run > GetSegmentLength(start, end, bulge) && GetDistance(*foot, start) < GetDistance(*foot, end);
    // On a quarter arc of radius 100, about 157 long, a foot 1 short of the start measures about
    // 627 round the circle. That exceeds the arc and is nearer to the start, so it becomes 0, as
    // does a foot within `tolerance` of the start.
    return PathPosition{shortOfStart || IsSamePoint(*foot, start, tolerance) ? 0 : run, *foot};
}

std::optional<LineSide> FindSide(const UcPoint& p, const BulgeSegment& segment)
{
    const auto& [start, end, bulge] = segment;
    if (bulge == 0 && IsProjectionOnSegment(p, start, end))
        return GetPointSide(start, end, p);
    if (!IsPointOnBulgeArc(p, start, end, bulge))
        return std::nullopt;
    const UcPoint center = *GetBulgeCenter(start, end, bulge);
    // Positive outside the circle. An arc with a positive bulge turns left and has its centre on
    // the left, so outside is right; a negative bulge mirrors this, which the product covers. At
    // radius 100, a point 120 from the centre gives 20 * 1 and lies right, but with bulge -1 it
    // lies left.
    const double outward = GetDistance(center, p) - GetDistance(center, start);
    return outward * bulge > 0 ? LineSide::Right : LineSide::Left;
}

} // namespace

double GetPolylineLength(PointSpan points, BulgeSpan bulges)
{
    double length = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        length += GetSegmentLength(points[i], points[i + 1], GetBulgeAt(bulges, i));
    return length;
}

PathPosition GetDistanceAlongPolyline(const UcPoint& p, PointSpan points, BulgeSpan bulges, double tolerance)
{
    double run = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const BulgeSegment segment = SegmentAt(points, bulges, i);
        // The first segment that accepts the point ends the walk, even if a later one passes
        // nearer. `run` holds only the segments before it.
        if (const auto position = LocateOnSegment(p, segment, tolerance))
            return {run + position->distance, position->point};
        run += GetSegmentLength(segment.start, segment.end, segment.bulge);
    }
    return {run, p};
}

std::optional<UcPoint> GetNearestPointOnPolyline(PointSpan points, BulgeSpan bulges, const UcPoint& p,
                                                 double tolerance, double angleTolerance)
{
    const auto nearest = FindNearestFoot(points, bulges, p, tolerance, angleTolerance);
    return nearest ? std::optional(nearest->point) : std::nullopt;
}

std::optional<int> FindNearestArcSegment(PointSpan points, BulgeSpan bulges, const UcPoint& p,
                                         std::optional<double> maxDistance)
{
    // The limit doubles as the band tolerance. Without a limit, the foot may lie at any distance
    // across a straight segment.
    const auto nearest =
        FindNearestFoot(points, bulges, p, maxDistance.value_or(kLengthTolerance), kAngleTolerance);
    // The band test alone does not bound the distance to the foot, so it is checked here; a foot
    // exactly at the limit is refused.
    if (!nearest || (maxDistance && GetDistance(p, nearest->point) >= *maxDistance))
        return std::nullopt;
    return nearest->index;
}

std::optional<int> FindNearestSegment(PointSpan points, const UcPoint& p, std::optional<double> maxDistance)
{
    // An empty bulge list makes every segment straight.
    return FindNearestArcSegment(points, {}, p, maxDistance);
}

LineSide GetPolylineSide(PointSpan points, BulgeSpan bulges, const UcPoint& p)
{
    std::optional<LineSide> side;
    // The nearest segment decides first. If it yields no side, the first segment in path order
    // that yields one does.
    if (const auto nearest = FindNearestArcSegment(points, bulges, p))
        side = FindSide(p, SegmentAt(points, bulges, static_cast<std::size_t>(*nearest)));
    for (std::size_t i = 0; !side && i + 1 < points.size(); ++i)
        side = FindSide(p, SegmentAt(points, bulges, i));
    return side.value_or(LineSide::On);
}

Extents GetPolylineExtents(PointSpan points, BulgeSpan bulges)
{
    Extents box = GetExtents(points);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (const double bulge = GetBulgeAt(bulges, i); bulge != 0)
            UpdateExtents(box, GetBulgeMidPoint(points[i], points[i + 1], bulge));
    }
    return box;
}

void ReversePolylineWithBulges(PointList& points, BulgeList& bulges)
{
    BulgeList reversed;
    if (!bulges.IsEmpty()) {
        // Points `n` make `n - 1` segments, so the last segment's bulge sits at `n - 2` and comes
        // first after reversal. Three points with bulges 0.5, 0, 0 end up with 0, -0.5, 0.
        for (int i = points.GetCount() - 2; i >= 0; --i) {
            const double bulge = GetBulgeAt(bulges, static_cast<std::size_t>(i));
            // Travelling an arc backwards flips its turn. Zero is passed through so that no
            // negative zero is stored.
            reversed.Add(bulge == 0 ? 0 : -bulge);
        }
    }
    reversed.Add(0);
    bulges = std::move(reversed);
    ReversePointList(points);
}

int GetArcStepLength(PointSpan points, BulgeSpan bulges, double maxStep, int divisions)
{
    // The sign of `maxStep` is dropped. With a step of 50, ten divisions and an arc 157 long, the
    // step falls to 15.7 and then 15, and truncating can only make the pieces more numerous.
    double step = std::abs(maxStep);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (const double bulge = GetBulgeAt(bulges, i); bulge != 0)
            step = std::min(step, GetSegmentLength(points[i], points[i + 1], bulge) / divisions);
    }
    return TruncateToInt(step);
}

} // namespace kestrane
