/*
 * Sorts points about a reference, drops them onto a line, and encloses them by a fitted segment or
 * a turned rectangle. The sorts are stable and work in place, while the other functions return new
 * values. Projection runs through ProjectPointsWithEnds, which hands its feet to
 * SortDistinctPoints, and FitSegmentToPoints grows a segment over such feet before it moves it
 * sideways.
 */
#include "geometry/point_sets.h"

#include "geometry/cleanup.h"
#include "geometry/extents.h"
#include "geometry/segments.h"

#include <algorithm>

namespace kestrane {

namespace {

double GetFarthestOnSide(PointSpan points, const LineSegment& line, LineSide side)
{
    double farthest = 0;
    for (const UcPoint& p : points) {
        if (GetPointSide(line.start, line.end, p) == side)
            farthest = std::max(farthest, GetDistanceToLine(p, line.start, line.end));
    }
    return farthest;
}

// The strict comparison keeps the first of equal segments. The step from the last point back to
// the first counts if the list repeats its first point.
LineSegment FindLongestSegment(PointSpan points)
{
    LineSegment longest;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (GetDistance(points[i - 1], points[i]) > GetDistance(longest.start, longest.end))
            longest = {points[i - 1], points[i]};
    }
    return longest;
}

} // namespace

// The keys capture by value, because callers pass points of the list itself.

void SortPointsByDistance(PointList& points, const UcPoint& reference)
{
    std::ranges::stable_sort(points, {}, [=](const UcPoint& p) { return GetDistance(reference, p); });
}

void SortPointsByAngle(PointList& points, const UcPoint& center, const UcPoint& reference)
{
    std::ranges::stable_sort(points, {},
                             [=](const UcPoint& p) { return GetVertexAngle(center, reference, p); });
}

void SortDistinctPoints(PointList& points, const UcPoint& reference, double tolerance)
{
    if (points.GetCount() < 2)
        return;
    SortPointsByDistance(points, reference);
    RemoveDuplicatePoints(points, tolerance);
}

PointList ProjectPointsOnLine(PointSpan points, const UcPoint& a, const UcPoint& b, double tolerance)
{
    return ProjectPointsWithEnds(points, a, b, false, tolerance);
}

PointList ProjectPointsWithEnds(PointSpan points, const UcPoint& a, const UcPoint& b, bool withEnds,
                                double tolerance)
{
    PointList feet;
    for (const UcPoint& p : points)
        feet.Add(ProjectPointOnLine(p, a, b));
    if (withEnds)
        feet.Append({a, b});
    if (feet.GetCount() > 1)
        RemoveDuplicatePoints(feet, tolerance);
    // Distance has no sign, so feet on both sides of `a` come out mixed: with `a` at 0, feet at
    // -3, 2 and 5 return as 2, -3, 5.
    SortDistinctPoints(feet, a, tolerance);
    return feet;
}

LineSegment FitSegmentToPoints(PointSpan points, const UcPoint& start, const UcPoint& end, LineSide side)
{
    LineSegment fitted{start, end};
    for (const UcPoint& foot : ProjectPointsOnLine(points, start, end)) {
        if (IsSamePoint(foot, fitted.start) || IsSamePoint(foot, fitted.end))
            continue;
        // A foot beyond the start leaves the start between itself and the end. On a segment from 0
        // to 10, a foot at -3 moves the start to -3; one at 14 fails here and moves the end below.
        if (IsProjectionOnSegment(fitted.start, foot, fitted.end))
            fitted.start = foot;
        if (IsProjectionOnSegment(fitted.end, fitted.start, foot))
            fitted.end = foot;
    }
    return OffsetSegment(fitted.start, fitted.end, -SideSign(side) * GetFarthestOnSide(points, fitted, side));
}

PointList GetAlignedBoundingRect(PointSpan points)
{
    const auto [start, end] = FindLongestSegment(points);
    if (GetDistance(start, end) == 0)
        return {};
    // The box is taken in the frame of the longest side, which may be far shorter than the whole.
    const double angle = GetAngle(start, end);
    // Turned by `-angle` about `start`, the longest segment lies along x, so plain extents measure
    // the box. The corners are turned back about the same point.
    PointList turned(points);
    RotatePointList(turned, start, -angle);
    auto [low, high] = GetExtents(turned);
    // The swap starts the corners at the other end of the box and reverses their sense.
    if (IsAngleReadReversed(angle))
        std::swap(low.x, high.x);
    PointList corners{{low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}};
    RotatePointList(corners, start, angle);
    return corners;
}

} // namespace kestrane
