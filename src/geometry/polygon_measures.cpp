/*
 * Measures outlines and finds a spot inside one for a label. The label search builds on the rest:
 * it thins the corners, takes their centroid and keeps it when the shape is nearly round or the
 * point is not outside. Otherwise it triangulates the corners and uses the largest triangle. The
 * centroid is computed on a flattened, closed, counter-clockwise copy, so the caller's outline
 * stays as it was.
 */
#include "geometry/polygon_measures.h"

#include "geometry/cleanup.h"
#include "geometry/extents.h"
#include "geometry/polygon.h"
#include "geometry/triface.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

constexpr double kRoundnessShare = 0.01;
constexpr double kLargestRoundnessTolerance = 1.0;
constexpr double kRectangleSideTolerance = 2.0;
constexpr double kLabelVertexTolerance = 1.0;
constexpr double kLabelRoundnessTolerance = 10;

// Expects corners without the closing point, since a closed rectangle has five points and would
// fail the count.
bool IsNearRectangle(PointSpan corners)
{
    return corners.size() == 4 && std::abs(GetDistance(corners[0], corners[1]) -
                                           GetDistance(corners[2], corners[3])) < kRectangleSideTolerance;
}

} // namespace

double GetOutlineArea(PointSpan outline, bool counterClockwise)
{
    const double area = GetPolygonArea(outline);
    return counterClockwise ? std::abs(area) : area;
}

bool IsCircularPolygon(PointSpan outline, std::optional<double> tolerance)
{
    // Also guards `front()` below against an empty outline.
    if (WithoutClosingPoint(outline).size() < 3)
        return false;
    const UcPoint center = GetExtents(outline).Center();
    const double radius = GetDistance(center, outline.front());
    // A radius of 50 allows 0.5 of deviation; from a radius of 100 on, the limit stays at 1.
    const double slack = tolerance.value_or(std::min(radius * kRoundnessShare, kLargestRoundnessTolerance));
    return std::ranges::all_of(
        outline, [&](const UcPoint& p) { return std::abs(radius - GetDistance(center, p)) <= slack; });
}

std::optional<UcPoint> GetPolygonCentroid(PointSpan outline)
{
    PointList ring(outline);
    SetPointListZ(ring, 0);
    MakeCounterClockwise(ring, Closing::Close);
    const PointSpan corners = WithoutClosingPoint(ring);
    if (corners.size() < 3)
        return std::nullopt;
    if (IsNearRectangle(corners))
        return GetExtents(corners).Center();
    // Fans triangles out from the first corner and weights each by its area. For (0,0), (3,0),
    // (0,3) the corner sum is (3,3) and the area 4.5, so the moment (13.5,13.5) divided by 3 * 4.5
    // gives (1,1).
    UcPoint moment;
    for (std::size_t i = 2; i < corners.size(); ++i)
        moment += (corners[i - 1] + corners[i] - corners[0] * 2) *
                  GetTriangleArea(corners[0], corners[i - 1], corners[i]);
    const UcPoint centroid = corners[0] + moment / (3 * GetPolygonArea(corners));
    // An outline without area divides by zero above, so the result is checked before it goes out.
    return IsValidPoint(centroid) ? std::optional(centroid) : std::nullopt;
}

std::optional<UcPoint> GetPolygonInnerPoint(PointSpan outline)
{
    PointList corners(outline);
    RemoveCollinearPoints(corners, kLabelVertexTolerance);
    // Corners without a centroid fall back on the middle of their box.
    const UcPoint center = GetPolygonCentroid(corners).value_or(GetExtents(corners).Center());
    if (IsCircularPolygon(corners, kLabelRoundnessTolerance) ||
        TestPointInPolygon(center, corners) != PointLocation::Outside)
        return center;
    const UcTriface triangles(corners);
    const auto largest = triangles.FindLargestTriangle();
    if (!largest)
        return std::nullopt;
    // The mean of three corners lies within their triangle, even where the outline bends inwards.
    const auto& [a, b, c] = *triangles.GetTriangle(*largest);
    return UcPoint((a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3);
}

} // namespace kestrane
