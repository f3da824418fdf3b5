/*
 * Tests points against segments and finds where segments, lines and point lists meet, within a
 * tolerance. The segment test rejects by box first, then looks for an end that touches the other
 * line, and compares sides last. The search for a meeting point shares the touching step, but
 * computes a crossing from slopes when no end touches. The point list functions run these over
 * their segments in list order and stop at the first hit.
 */
#include "geometry/segments.h"

#include "geometry/extents.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kestrane {

namespace {

/// A coordinate difference below this is none.
constexpr double kNoExtent = 1e-4;
// Length of the perpendiculars that IsProjectionOnSegment raises at the ends, whatever the length
// of the segment.
constexpr double kPerpendicularLength = 100;
/// Slopes this close, relative to their size, differ only by rounding.
constexpr double kSameSlope = 1e-10;

// The ends may come in either order. A gap on one axis is enough, but it must exceed the
// tolerance: with a tolerance of 1, boxes that are 0.5 apart still count as meeting.
bool AreBoxesApart(const UcPoint& a1, const UcPoint& a2, const UcPoint& b1, const UcPoint& b2,
                   double tolerance)
{
    return std::min(a1.x, a2.x) - tolerance > std::max(b1.x, b2.x) ||
           std::min(a1.y, a2.y) - tolerance > std::max(b1.y, b2.y) ||
           std::min(b1.x, b2.x) - tolerance > std::max(a1.x, a2.x) ||
           std::min(b1.y, b2.y) - tolerance > std::max(a1.y, a2.y);
}

std::optional<UcPoint> FindNearFoot(const UcPoint& p, const UcPoint& start, const UcPoint& end,
                                    LineExtent extent, double tolerance)
{
    if (extent == LineExtent::Segments && !IsPointOnSegment(p, start, end, tolerance))
        return std::nullopt;
    // IsPointOnSegment may accept a point that is further from the line than the tolerance, so the
    // distance to the foot is checked as well. The caller gets the foot, not `p`.
    const UcPoint foot = ProjectPointOnLine(p, start, end);
    return GetDistance(p, foot) <= tolerance ? std::optional(foot) : std::nullopt;
}

/// The foot of the first of the four ends that lies on the other line.
std::optional<UcPoint> FindTouchingEnd(const UcPoint& a1, const UcPoint& a2, const UcPoint& b1,
                                       const UcPoint& b2, LineExtent extent, double tolerance)
{
    if (const auto foot = FindNearFoot(a1, b1, b2, extent, tolerance))
        return foot;
    if (const auto foot = FindNearFoot(a2, b1, b2, extent, tolerance))
        return foot;
    if (const auto foot = FindNearFoot(b1, a1, a2, extent, tolerance))
        return foot;
    return FindNearFoot(b2, a1, a2, extent, tolerance);
}

/// A line in slope form, which keeps crossings with axis-parallel lines exact.
struct SlopedLine {
    // A vertical line also gets slope 0, which avoids the division by nothing. The `vertical` flag
    // must therefore be consulted before the slope is used.
    SlopedLine(const UcPoint& start, const UcPoint& end)
        : origin(start), vertical(std::abs(end.x - start.x) < kNoExtent),
          horizontal(std::abs(end.y - start.y) < kNoExtent),
          slope(vertical || horizontal ? 0 : (end.y - start.y) / (end.x - start.x))
    {
    }

    UcPoint At(double x) const { return {x, origin.y + slope * (x - origin.x), 0}; }

    UcPoint origin;
    bool vertical;
    bool horizontal;
    double slope;
};

std::optional<UcPoint> CrossLines(SlopedLine a, SlopedLine b)
{
    // After this, `a` is vertical only if both lines are. The parameters are copies, so the swap
    // does not reach the caller.
    if (a.vertical)
        std::swap(a, b);
    if (b.horizontal) {
        if (a.horizontal)
            return std::nullopt;
        // The y is taken straight from the horizontal line rather than computed, so it carries no
        // rounding error.
        return UcPoint(a.vertical ? a.origin.x : a.origin.x + (b.origin.y - a.origin.y) / a.slope, b.origin.y,
                       0);
    }
    if (b.vertical)
        return a.vertical ? std::nullopt : std::optional(a.At(b.origin.x));
    // The limit grows with the slopes, since steep ones carry larger rounding errors. Slopes 2 and
    // 2.0000000001 differ by 1e-10, which is below 5e-10, so they count as parallel.
    if (std::abs(a.slope - b.slope) <= kSameSlope * (1 + std::abs(a.slope * b.slope)))
        return std::nullopt;
    // Setting both line equations equal gives the step in x from the origin of `a`. For slope 1
    // through (0, 0) and slope -1 through (4, 0), the gap is (4, 0), the step is 4 / 2 = 2 and the
    // crossing is (2, 2).
    const UcPoint gap = b.origin - a.origin;
    return a.At(a.origin.x + (gap.y - b.slope * gap.x) / (a.slope - b.slope));
}

} // namespace

bool IsProjectionOnSegment(const UcPoint& p, const UcPoint& start, const UcPoint& end, double tolerance)
{
    // A segment without length has no direction to raise a perpendicular on, and its length is a
    // divisor below.
    if (IsSamePoint(start, end, kNoExtent))
        return false;
    const auto isAnEnd = [&](const UcPoint& q) {
        return IsSamePoint(q, start, tolerance) || IsSamePoint(q, end, tolerance);
    };
    // An end counts within the tolerance, both for the point itself and for its foot on the line.
    if (isAnEnd(p) || isAnEnd(ProjectPointOnLine(p, start, end)))
        return true;
    const UcPoint across =
        UcPoint(start.y - end.y, end.x - start.x, 0) * (kPerpendicularLength / GetDistance(start, end));
    // Both perpendiculars point the same way, so a point between them lies on different sides of
    // the two, and a point beyond either end on the same side of both. For a segment from x = 0 to
    // 10, x = 5 gives different sides and x = 12 equal ones.
    const LineSide ofStart = GetPointSide(start, start + across, p);
    const LineSide ofEnd = GetPointSide(end, end + across, p);
    return ofStart != ofEnd || ofStart == LineSide::On;
}

bool IsPointOnSegment(const UcPoint& p, const UcPoint& start, const UcPoint& end, double tolerance,
                      Measure measure)
{
    if (!IsPointInRect(p, start, end, tolerance))
        return false;
    if (IsSamePoint(p, start, tolerance) || IsSamePoint(p, end, tolerance))
        return true;
    // Accepts points on the line itself without depending on the lengths below, which are the only
    // place where `measure` plays a part.
    if (GetPointSide(p, start, end) == LineSide::On && IsProjectionOnSegment(p, start, end))
        return true;
    // The detour grows slowly beside the middle: a point 1 away from the middle of a segment 100
    // long adds only about 0.02. The box test above is what limits this for segments parallel to
    // an axis.
    const double detour =
        GetDistance(p, start, measure) + GetDistance(p, end, measure) - GetDistance(start, end, measure);
    return std::abs(detour) <= tolerance;
}

bool DoesSegmentCrossSquare(const UcPoint& p, const UcPoint& start, const UcPoint& end, double halfSize)
{
    // A line that passes through the square from side to side must cut a diagonal, so two tests
    // replace four. The tolerance of half of `halfSize` also catches segments that stop a little
    // short of a diagonal.
    const auto [low, high] = GetPointBox(p, halfSize);
    return DoSegmentsIntersect(start, end, low, high, halfSize / 2) ||
           DoSegmentsIntersect(start, end, {high.x, low.y, 0}, {low.x, high.y, 0}, halfSize / 2);
}

std::optional<int> FindSegmentAtPoint(const UcPoint& p, PointSpan points, double halfSize)
{
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (DoesSegmentCrossSquare(p, points[i - 1], points[i], halfSize))
            return static_cast<int>(i - 1);
    }
    return std::nullopt;
}

bool DoSegmentsIntersect(const UcPoint& a1, const UcPoint& a2, const UcPoint& b1, const UcPoint& b2,
                         double tolerance)
{
    if (AreBoxesApart(a1, a2, b1, b2, tolerance))
        return false;
    // An end that stops just short of the other segment has both ends on one side of it, so
    // touching is tested separately. For a true crossing, each segment must separate the ends of
    // the other; one condition alone would also accept a meeting on the extension of a segment.
    return FindTouchingEnd(a1, a2, b1, b2, LineExtent::Segments, tolerance) ||
           (GetPointSide(b1, b2, a1) != GetPointSide(b1, b2, a2) &&
            GetPointSide(a1, a2, b1) != GetPointSide(a1, a2, b2));
}

bool DoPolylinesIntersect(PointSpan a, PointSpan b, double tolerance)
{
    const Extents boxA = GetExtents(a);
    const Extents boxB = GetExtents(b);
    // Spares comparing every pair of segments when the lists lie apart as a whole.
    if (!DoSegmentBoxesOverlap(boxA.min, boxA.max, boxB.min, boxB.max, tolerance))
        return false;
    for (std::size_t i = 1; i < a.size(); ++i) {
        for (std::size_t j = 1; j < b.size(); ++j) {
            if (DoSegmentsIntersect(a[i - 1], a[i], b[j - 1], b[j], tolerance))
                return true;
        }
    }
    return false;
}

bool DoesSegmentCrossPolyline(const UcPoint& start, const UcPoint& end, PointSpan points, double tolerance)
{
    return DoPolylinesIntersect(points, std::array{start, end}, tolerance);
}

std::optional<UcPoint> GetLineIntersection(const UcPoint& a1, const UcPoint& a2, const UcPoint& b1,
                                           const UcPoint& b2, LineExtent extent, double tolerance)
{
    // A shared end is returned unchanged, even when the lines are parallel and have no single
    // crossing.
    for (const UcPoint& end : {a1, a2}) {
        if (IsSamePoint(end, b1, tolerance) || IsSamePoint(end, b2, tolerance))
            return end;
    }
    if (const auto foot = FindTouchingEnd(a1, a2, b1, b2, extent, tolerance))
        return foot;
    const auto crossing = CrossLines({a1, a2}, {b1, b2});
    // The crossing was computed for infinite lines. It already lies on both, so the band test is
    // enough to tell whether it falls within the segments.
    if (crossing && extent == LineExtent::Segments &&
        !(IsProjectionOnSegment(*crossing, a1, a2) && IsProjectionOnSegment(*crossing, b1, b2)))
        return std::nullopt;
    return crossing;
}

std::optional<PolylineHit> FindPolylineIntersection(const UcPoint& start, const UcPoint& end,
                                                    PointSpan points, double tolerance)
{
    // Vertices go first, over the whole list, so a vertex late in the list is preferred to an
    // earlier crossing. The third vertex gives index 2, while a crossing between the second and
    // the third gives 1.
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (IsPointOnSegment(points[i], start, end, tolerance) &&
            GetDistanceToLine(points[i], start, end) < tolerance)
            return PolylineHit{static_cast<int>(i), points[i]};
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (!DoSegmentsIntersect(start, end, points[i - 1], points[i], tolerance))
            continue;
        // That the segments meet is already settled, so the point is sought on the infinite lines;
        // limiting it again could lose a contact that only the tolerance allows. If no point
        // results, the search goes on with the next segment.
        if (const auto crossing =
                GetLineIntersection(start, end, points[i - 1], points[i], LineExtent::Infinite, tolerance))
            return PolylineHit{static_cast<int>(i - 1), *crossing};
    }
    return std::nullopt;
}

} // namespace kestrane
