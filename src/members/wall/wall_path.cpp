#include "members/wall/wall_path.h"

#include "geometry/arcs.h"
#include "geometry/cleanup.h"
#include "geometry/path.h"
#include "geometry/polyline.h"

#include <array>

namespace kestrane {
namespace {

/// Paths of up to this many points are split on the stack when measured: a straight wall's path has two, and
/// its bars ask for their stations by the thousand.
constexpr std::size_t kSplitInPlace = 16;

UcPoint InPlan(const UcPoint& p)
{
    return {p.x, p.y, 0};
}

/// The station of the foot of `p` on a polyline in plan.
double GetStationOnPolyline(PointSpan points, BulgeSpan bulges, const UcPoint& p)
{
    const UcPoint plane = InPlan(p);
    const std::optional<UcPoint> foot = GetNearestPointOnPolyline(points, bulges, plane, kStationTolerance);
    return GetDistanceAlongPolyline(foot.value_or(plane), points, bulges, kStationTolerance).distance;
}

} // namespace

BulgePolyline SplitPathBulges(PointSpan path)
{
    BulgePolyline split;
    // A wall's bars ask for their stations along the path by the thousand.
    split.points.Reserve(static_cast<int>(path.size()));
    split.bulges.Reserve(static_cast<int>(path.size()));
    for (const UcPoint& p : path) {
        split.points.Add({p.x, p.y, 0});
        split.bulges.Add(p.z);
    }
    return split;
}

// The length and the points of a path are read from it as it stands, each segment's bulge from the z of its
// start, as a wall's bars ask for them by the thousand.

double GetPathLength(PointSpan path)
{
    double length = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        length += GetSegmentLength(InPlan(path[i]), InPlan(path[i + 1]), path[i].z);
    return length;
}

UcPoint GetPathPoint(PointSpan path, double station)
{
    if (path.empty())
        return {};
    double run = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const UcPoint start = InPlan(path[i]);
        const UcPoint end = InPlan(path[i + 1]);
        const double length = GetSegmentLength(start, end, path[i].z);
        if (station <= run + length)
            return GetPointAlongSegment(station - run, start, end, path[i].z);
        run += length;
    }
    return InPlan(path.back());
}

double GetPathStation(PointSpan path, const UcPoint& p)
{
    if (path.size() > kSplitInPlace) {
        const BulgePolyline split = SplitPathBulges(path);
        return GetStationOnPolyline(split.points, split.bulges, p);
    }
    const std::size_t count = path.size();
    std::array<UcPoint, kSplitInPlace> points;
    std::array<double, kSplitInPlace> bulges;
    for (std::size_t i = 0; i < count; ++i) {
        points[i] = InPlan(path[i]);
        bulges[i] = path[i].z;
    }
    return GetStationOnPolyline(PointSpan(points).first(count), BulgeSpan(bulges).first(count), p);
}

UcDblLine JoinDblLines(std::span<const UcDblLine> lines, double arcStep, double tolerance,
                       double angleTolerance)
{
    PointList first;
    PointList second;
    for (const UcDblLine& line : lines) {
        first.Append(line.first.ToOffsetPoints(arcStep));
        second.Append(line.second.ToOffsetPoints(arcStep));
    }
    for (PointList* face : {&first, &second}) {
        for (UcPoint& p : *face)
            p.z = 0;
        RemoveCollinearPoints(*face, tolerance, angleTolerance);
    }
    UcDblLine out;
    if (first.GetCount() < 2 || second.GetCount() < 2)
        return out;
    out.first = UcCurve(first.GetFirst(), first.GetLast());
    out.second = UcCurve(second.GetFirst(), second.GetLast());
    if (first.GetCount() > 2 || second.GetCount() > 2) {
        out.first.SetVertices(first);
        out.second.SetVertices(second);
    }
    return out;
}

double GetCurveStation(const UcCurve& curve, const UcPoint& p)
{
    const UcPoint foot = curve.GetClosestPoint({p.x, p.y, 0});
    return curve.GetDistanceAlong(foot);
}

UcCurve ClipCurve(const UcCurve& curve, double from, double to)
{
    if (from > to)
        std::swap(from, to);
    if (curve.IsLine()) {
        return {curve.GetPointAtLength(from), curve.GetPointAtLength(to)};
    }
    const BulgePolyline vertices = curve.GetVertices();
    UcCurve piece;
    piece.SetFromBulgePolyline(vertices.points, vertices.bulges, from, to);
    return piece;
}

UcDblLine ClipDblLineAtStations(const UcDblLine& lines, PointSpan path, double a, double b)
{
    const UcPoint p = GetPathPoint(path, a);
    const UcPoint q = GetPathPoint(path, b);
    const auto clip = [&](const UcCurve& face) {
        return ClipCurve(face, GetCurveStation(face, p), GetCurveStation(face, q));
    };
    return {clip(lines.first), clip(lines.second)};
}

} // namespace kestrane
