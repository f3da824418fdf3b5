/*
 * Tests whether an outline's corners lie on one circle round a centre, and answers the number of
 * corners, or 0 when they do not. ClassifyOutline finds the centre itself and passes no options,
 * so it accepts rectangles of any proportion; callers that pass options get long ones refused. The
 * circle-like test builds on the same check and adds a minimum number of points.
 */
#include "members/column/outline_shape.h"

#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/polygon_measures.h"
#include "geometry/tolerances.h"
#include "settings/member_scan_options.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

/// A closing point this near the first is the first again.
constexpr double kClosingTolerance = tolerance::kDrawing;
/// Corners may miss the circle by a hundredth of its radius, and never by more than this.
constexpr double kMaxRadiusTolerance = tolerance::kJoin;
constexpr double kRadiusShare = 0.01;

// Heights are ignored.
double PlaneDistance(const UcPoint& p, const UcPoint& q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

double RoundToHundredths(double value)
{
    return std::round(value * 100) / 100;
}

// The option holds tenths, so 35 allows sides up to 3.5 to 1, whichever side is longer.
bool IsTooLong(double c, double d, const MemberScanOptions& options)
{
    const double limit = RoundToHundredths(options.maxAspect / 10.0);
    return (c > d && c / d > limit) || (c < d && d / c > limit);
}

} // namespace

// The centroid needs three points; with fewer, or when none can be found, the centre of the box
// serves. No points give the default point.
UcPoint GetOutlineCentre(PointSpan points)
{
    if (points.size() >= 3) {
        if (const std::optional<UcPoint> centroid = GetPolygonCentroid(points))
            return *centroid;
    }
    return points.empty() ? UcPoint{} : GetExtents(points).Center();
}

int IsRegularOutline(const UcPoint& centre, PointSpan points, const MemberScanOptions* options)
{
    int corners = static_cast<int>(points.size());
    // A closed outline repeats its first point, which must not count as a corner.
    if (corners > 1 && IsSamePoint(points.front(), points.back(), kClosingTolerance))
        --corners;
    if (corners < 3)
        return 0;
    const double radius = PlaneDistance(centre, points[0]);
    // A radius of 300 allows 3, and the fixed maximum caps large outlines.
    const double tolerance = std::min(radius * kRadiusShare, kMaxRadiusTolerance);
    const bool onCircle = std::ranges::all_of(
        points, [&](const UcPoint& p) { return std::abs(PlaneDistance(centre, p) - radius) <= tolerance; });
    if (!onCircle)
        return 0;
    // Three corners must also have their first two sides equal within the same tolerance.
    if (corners == 3) {
        const double first = PlaneDistance(points[0], points[1]);
        const double second = PlaneDistance(points[1], points[2]);
        return std::abs(first - second) > tolerance ? 0 : 3;
    }
    // Every rectangle has its corners on a circle, so four corners do not mean a square; only the
    // options limit the proportion.
    if (corners == 4 && options) {
        const double c = PlaneDistance(points[0], points[1]);
        const double d = PlaneDistance(points[1], points[2]);
        return IsTooLong(c, d, *options) ? 0 : 4;
    }
    return corners;
}

int ClassifyOutline(PointSpan points)
{
    return IsRegularOutline(GetOutlineCentre(points), points);
}

bool IsCircleLikeOutline(const UcPoint& centre, PointSpan points)
{
    return static_cast<int>(points.size()) > kCircleLikeCorners && IsRegularOutline(centre, points) != 0;
}

} // namespace kestrane
