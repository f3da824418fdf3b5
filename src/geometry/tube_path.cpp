/*
 * Rounds a chain of corners in two passes. Corners are merged or dropped until no segment is
 * shorter than the bend radius or only two points remain; then each inner corner gives way to
 * points on an arc that touches both its segments.
 */
#include "geometry/tube_path.h"

namespace kestrane {
namespace {

// Compared with a squared sine, so lines within about 3e-5 radians count as parallel.
constexpr double kParallelLimit = 1e-9;

/// The point of the line a1-a2 nearest to the line b1-b2; nothing for parallel lines.
std::optional<UcPoint> FindMeeting(const UcPoint& a1, const UcPoint& a2, const UcPoint& b1, const UcPoint& b2)
{
    const UcVector u = GetUnitVector(a1, a2);
    const UcVector v = GetUnitVector(b1, b2);
    const double cosine = u.Dot(v);
    const double sineSquared = 1 - cosine * cosine;
    if (sineSquared < kParallelLimit)
        return std::nullopt;
    return a1 + u * (((b1 - a1).Dot(u) - cosine * (b1 - a1).Dot(v)) / sineSquared);
}

/// Removes the last segment that is too short for a bend; false when there is none.
bool DropShortSegment(PointList& points, double least)
{
    for (int a = points.GetCount() - 3; a >= 0; --a) {
        if ((points[a + 2] - points[a + 1]).Length() < least) {
            points.RemoveAt(a + 2);
            return true;
        }
        if ((points[a + 1] - points[a]).Length() < least) {
            // An inner short segment shrinks to one corner where its neighbours' lines meet, so
            // that in a plane both keep their directions; parallel neighbours leave the corner at
            // `a`.
            if (a > 0)
                points[a] =
                    FindMeeting(points[a], points[a - 1], points[a + 2], points[a + 1]).value_or(points[a]);
            points.RemoveAt(a > 0 ? a + 1 : 0);
            return true;
        }
    }
    return false;
}

void AddBend(PointList& path, const UcPoint& before, const UcPoint& corner, const UcPoint& after,
             double radius, double bendRadius)
{
    const UcVector in = GetUnitVector(before, corner);
    const UcVector out = GetUnitVector(corner, after);
    UcVector inward = out - in * in.Dot(out);
    // On a straight run or a full reversal nothing is left of `inward`, so there is no plane to
    // bend in; a zero radius would divide by zero below.
    if (inward.Normalize() < kSamePointTolerance || radius <= 0) {
        path.Add(corner);
        return;
    }
    const double turn = in.AngleTo(out);
    const double tangent = bendRadius * std::tan(turn / 2);
    const UcPoint start = corner - in * tangent;
    // A right angle with bend radius 10 and radius 2 gives a tangent of 10 and int(7.85) + 1 = 8
    // steps.
    const int steps = static_cast<int>(turn * bendRadius / radius) + 1;
    for (int k = 0; k < steps; ++k) {
        const double angle = k * turn / steps;
        path.Add(start + (in * std::sin(angle) + inward * (1 - std::cos(angle))) * bendRadius);
    }
    const UcPoint end = corner + out * tangent;
    // In a very slight bend the last sample nearly meets the end, and only the exact end is kept.
    if (path.GetLast().IsWithin(end, radius / 2))
        path.PopLast();
    path.Add(end);
}

} // namespace

PointList RoundTubePath(PointSpan corners, double radius, double bendRadius)
{
    if (corners.size() < 2)
        return {};
    PointList points(corners);
    while (DropShortSegment(points, bendRadius)) {
    }
    PointList path{points.GetFirst()};
    for (int i = 1; i + 1 < points.GetCount(); ++i)
        AddBend(path, points[i - 1], points[i], points[i + 1], radius, bendRadius);
    path.Add(points.GetLast());
    return path;
}

} // namespace kestrane
