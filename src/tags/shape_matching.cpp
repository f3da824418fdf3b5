/*
 * Compares two polylines by form and looks a drawn one up among the catalogue's samples.
 * FindCatalogueShapeForPolyline passes four mirrored copies of the points to MatchShapePolylines,
 * which first compares traits of the whole line and then lets MatchPass walk the segments, in the
 * given order and, if that fails, reversed. Segment numbers go through GetSegmentStartIndex, whose
 * -1 makes the bend and direction functions return 0, so a loop may ask for the bend after the
 * last segment. No state is kept between calls.
 */
#include "tags/shape_matching.h"

#include "geometry/angles.h"
#include "geometry/plane.h"
#include "geometry/segments.h"
#include "rebar/shape_catalogue.h"

#include <cmath>

namespace kestrane {

namespace {

constexpr double kDefaultTolerance = 5;
constexpr double kEndLegTolerance = 5;
constexpr double kCrossTolerance = 0.1;
constexpr double kSmallShape = 10;
constexpr double kSmallShapeScale = 1000;
constexpr double kClosedTolerance = 0.001;
constexpr double kIntersectTolerance = 0.1;

double Degrees(double radians)
{
    return radians / kDegree;
}

/// Directions within 5° below 360 count as 0.
double DirectionDegrees(const UcPoint& from, const UcPoint& to)
{
    const double degrees = Degrees(GetAngle(from, to));
    // Keeps legs on either side of 0° comparable: 358° and 1° would differ by 357, but as 0° and
    // 1° they differ by 1.
    return degrees > 360 - kEndLegTolerance ? 0 : degrees;
}

bool IsClosed(PointSpan points)
{
    // Only x and y are compared, as z may hold a bulge. A single segment never counts as closed.
    return points.size() > 2 && std::abs(points.front().x - points.back().x) < kClosedTolerance &&
           std::abs(points.front().y - points.back().y) < kClosedTolerance;
}

PointList Flat(PointSpan points)
{
    PointList flat(points);
    SetPointListZ(flat, 0);
    return flat;
}

} // namespace

PointList GetSamplePoints(const XShapeCode& shape)
{
    return Flat(shape.picture.outline.points);
}

BulgePolyline GetSampleGeometry(const XShapeCode& shape)
{
    return {GetSamplePoints(shape), shape.picture.outline.bulges};
}

void ReverseBulges(PointList& points)
{
    // A segment's bulge sits in its start point, which after the reversal is its end point, so
    // each value moves one place forward and changes sign with the sense of travel. Going upwards
    // reads each z before it is overwritten. The last point keeps its old z, which starts no
    // segment.
    for (int i = 1; i < points.GetCount(); ++i)
        points[i - 1].z = -points[i].z;
}

int GetSegmentCount(PointSpan points)
{
    return points.size() < 2 ? 0 : static_cast<int>(points.size()) - 1;
}

bool EndLegsSameDirection(PointSpan points)
{
    if (points.size() < 2)
        return false;
    // Both legs are taken outwards, from the inner point to the free end, so a U with both legs up
    // gives true. Reversing the line merely swaps the two values.
    const double first = DirectionDegrees(points[1], points[0]);
    const double last = DirectionDegrees(points[points.size() - 2], points.back());
    return std::abs(first - last) <= kEndLegTolerance;
}

bool IsSelfCrossing(PointSpan points)
{
    PointList copy = Flat(points);
    const Extents extents = GetExtents(copy);
    // The tolerance of 0.1 is coarse for an outline under 10 units across: scaled, a gap of 0.05
    // between two points becomes 50 and no longer passes for a shared end.
    if (!extents.IsEmpty() && GetDistance(extents.min, extents.max) < kSmallShape)
        ScalePointList(copy, {}, kSmallShapeScale, kSmallShapeScale);
    const int count = GetSegmentCount(copy);
    for (int i = 1; i <= count; ++i) {
        for (int j = i + 1; j <= count; ++j) {
            const UcPoint& a1 = copy[i - 1];
            const UcPoint& a2 = copy[i];
            const UcPoint& b1 = copy[j - 1];
            const UcPoint& b2 = copy[j];
            const bool shareEnd = IsSamePoint(a1, b1, kCrossTolerance) || IsSamePoint(a1, b2, kCrossTolerance) ||
                                  IsSamePoint(a2, b1, kCrossTolerance) || IsSamePoint(a2, b2, kCrossTolerance);
            // Neighbouring segments meet in their common point, as do the first and last of a
            // closed line; that is no crossing.
            if (!shareEnd && DoSegmentsIntersect(a1, a2, b1, b2, kCrossTolerance))
                return true;
        }
    }
    return false;
}

int GetSegmentStartIndex(PointSpan points, int k)
{
    return k >= 1 && k <= GetSegmentCount(points) ? k - 1 : -1;
}

int GetBendClass(PointSpan points, int k, int m)
{
    const int first = GetSegmentStartIndex(points, k);
    const int second = GetSegmentStartIndex(points, m);
    if (first < 0 || second < 0)
        return 0;
    const UcPoint& a1 = points[first];
    const UcPoint& a2 = points[first + 1];
    const UcPoint& b1 = points[second];
    const UcPoint& b2 = points[second + 1];
    if (CompareDirections(GetAngle(a1, a2), GetAngle(b1, b2)) != DirectionMatch::None)
        return 180;
    // Infinite lines, because segments that are not neighbours may meet only when extended.
    const auto corner = GetLineIntersection(a1, a2, b1, b2, LineExtent::Infinite, kIntersectTolerance);
    if (!corner)
        return 180;
    double x = Degrees(GetVertexAngle(*corner, b2, a1));
    // Folds the angle to 0 to 180, so left and right bends get the same class: 270 becomes 90.
    if (x > 180)
        x = 360 - x;
    if (x < 5)
        return 180;
    // The order settles the borders: 13 to 75 gives 45, 105 to 165 gives 135, and 90 is left with
    // what lies strictly between 75 and 105. From 5 up to 13 and above 165 the result is 0.
    if (std::abs(x - 15) <= 2 || std::abs(x - 45) <= 30)
        return 45;
    if (std::abs(x - 135) <= 30)
        return 135;
    if (std::abs(x - 90) <= 15)
        return 90;
    return 0;
}

int SumBendClasses(PointSpan points)
{
    int sum = 0;
    // The corner where a closed line ends and begins is not counted: a rectangle of four segments
    // gives 3 × 90 = 270.
    for (int k = 1; k < GetSegmentCount(points); ++k)
        sum += GetBendClass(points, k, k + 1);
    return sum;
}

int GetSegmentDirection(PointSpan points, int k)
{
    const int start = GetSegmentStartIndex(points, k);
    if (start < 0)
        return 0;
    const double degrees = Degrees(GetAngle(points[start], points[start + 1]));
    if (degrees > 360 - kEndLegTolerance)
        return 0;
    // The small addition keeps 89.9995 from being cut to 89.
    return static_cast<int>(degrees + 0.001) % 360;
}

namespace {

bool MatchPass(PointSpan a, PointSpan c, double tolerance)
{
    const int count = GetSegmentCount(a);
    for (int k = 1; k <= count; ++k) {
        if (std::abs(GetSegmentDirection(a, k) - GetSegmentDirection(c, k)) > tolerance)
            return false;
        // Compares whether both segments are arcs or both straight, not how strongly they curve.
        if ((a[k - 1].z == 0) != (c[k - 1].z == 0))
            return false;
        if (GetBendClass(a, k, k + 1) != GetBendClass(c, k, k + 1))
            return false;
    }
    return true;
}

} // namespace

bool MatchShapePolylines(PointSpan a, PointSpan b, bool& reversed, double tolerance)
{
    reversed = false;
    if (tolerance == -1)
        tolerance = kDefaultTolerance;
    // These traits do not depend on the drawing direction, so a difference rules out both passes.
    // Equal counts also let MatchPass index both lines alike.
    if (GetSegmentCount(a) != GetSegmentCount(b) || EndLegsSameDirection(a) != EndLegsSameDirection(b) ||
        IsSelfCrossing(a) != IsSelfCrossing(b))
        return false;
    // Closed lines may start at different corners, so their segments cannot be paired; the sum of
    // bends decides and `reversed` stays false.
    if (IsClosed(a) && IsClosed(b))
        return SumBendClasses(a) == SumBendClasses(b);
    PointList c(b);
    if (MatchPass(a, c, tolerance))
        return true;
    ReversePointList(c);
    ReverseBulges(c);
    // Set before the result is known, so it has meaning only when the function returns true.
    reversed = true;
    return MatchPass(a, c, tolerance);
}

const XShapeCode* FindCatalogueShapeForPolyline(const XShapeCodeDB& catalogue, PointSpan points)
{
    PointList candidates[4] = {PointList(points), PointList(points), PointList(points), {}};
    MirrorPointList(candidates[1], {0, 0}, {0, 10});
    MirrorPointList(candidates[2], {0, 0}, {10, 0});
    candidates[3] = candidates[1];
    // Mirrored across both axes, which equals half a turn.
    MirrorPointList(candidates[3], {0, 0}, {10, 0});
    for (const XShapeCode& shape : catalogue.GetShapes()) {
        if (shape.GetFamily() != ShapeFamily::General)
            continue;
        const BulgePolyline sample = GetSampleGeometry(shape);
        const bool straight = std::ranges::all_of(sample.bulges, [](double bulge) { return bulge == 0; });
        if (!straight || sample.points.GetCount() < 2)
            continue;
        for (const PointList& candidate : candidates) {
            bool reversed = false;
            if (MatchShapePolylines(sample.points, candidate, reversed, kDefaultTolerance))
                return &shape;
        }
    }
    return nullptr;
}

} // namespace kestrane
