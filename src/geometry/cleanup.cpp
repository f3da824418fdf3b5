#include "geometry/cleanup.h"

#include "geometry/arcs.h"
#include "geometry/collinear.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <cstdint>
#include <map>

namespace kestrane {

namespace {

/// A closed outline with fewer points has no vertex to spare.
constexpr int kLeastPointsToMoveStart = 5;

/// One pass from the end; returns whether it dropped a vertex.
template <class IsStraight>
bool DropStraightVertices(PointList& points, const IsStraight& isStraight)
{
    if (points.GetCount() < 3)
        return false;
    PointList kept;
    kept.Reserve(points.GetCount());
    kept.Add(points.GetLast());
    for (int i = points.GetCount() - 2; i >= 1; --i) {
        if (!isStraight(points[i], points[i - 1], kept.GetLast()))
            kept.Add(points[i]);
    }
    kept.Add(points.GetFirst());
    kept.Reverse();
    const bool dropped = kept.GetCount() < points.GetCount();
    points = std::move(kept);
    return dropped;
}

/// `isStraight` takes a vertex and its neighbours before and after.
template <class IsStraight>
void RemoveStraightVertices(PointList& points, const IsStraight& isStraight)
{
    while (DropStraightVertices(points, isStraight)) {
    }
    const bool closed = points.GetCount() >= kLeastPointsToMoveStart && points.GetFirst() == points.GetLast();
    if (closed && isStraight(points.GetLast(), points[points.GetCount() - 2], points[1])) {
        points.PopLast();
        points.GetFirst() = points.GetLast();
    }
}

struct BulgeVertex {
    UcPoint point;
    double bulge = 0;
};

/// The centre of the circle that both segments lie on; a straight one may be a chord of it.
std::optional<UcPoint> FindCommonCenter(const BulgeVertex& first, const BulgeVertex& second,
                                        const UcPoint& end, double tolerance)
{
    const auto firstCenter = GetBulgeCenter(first.point, second.point, first.bulge);
    const auto secondCenter = GetBulgeCenter(second.point, end, second.bulge);
    if (first.bulge != 0 && second.bulge != 0)
        return firstCenter && secondCenter && IsSamePoint(*firstCenter, *secondCenter, tolerance)
                   ? firstCenter
                   : std::nullopt;
    const auto center = firstCenter ? firstCenter : secondCenter;
    return center && std::abs(GetDistance(first.point, *center) - GetDistance(end, *center)) < tolerance
               ? center
               : std::nullopt;
}

/// The bulge of the one segment that can stand for both.
std::optional<double> FindMergedBulge(const BulgeVertex& first, const BulgeVertex& second, const UcPoint& end,
                                      double tolerance, double angleTolerance)
{
    if (first.bulge == 0 && second.bulge == 0)
        return IsCollinearVertex(second.point, first.point, end, tolerance, angleTolerance)
                   ? std::optional(0.0)
                   : std::nullopt;
    const auto center = FindCommonCenter(first, second, end, tolerance);
    if (!center)
        return std::nullopt;
    const auto sweepOf = [&](const BulgeVertex& from, const UcPoint& to) {
        return GetBulgeSweep(from.bulge != 0 ? from.bulge : GetBulgeFromCenter(from.point, to, *center));
    };
    // Whatever later rebuilds a bulge from its centre takes the shorter arc, so no longer one is made.
    const double sweep = sweepOf(first, second.point) + sweepOf(second, end);
    if (std::abs(sweep) > kPi + kAngleTolerance)
        return std::nullopt;
    return GetBulgeNearSweep(first.point, end, *center, sweep);
}

} // namespace

void RemoveDuplicatePoints(PointList& points, double tolerance)
{
    BulgeList noBulges;
    RemoveDuplicateBulgePoints(points, noBulges, tolerance);
}

void RemoveDuplicateBulgePoints(PointList& points, BulgeList& bulges, double tolerance)
{
    BulgePolyline kept;
    kept.points.Reserve(points.GetCount());
    kept.bulges.Reserve(points.GetCount());
    if (points.GetCount() >= 2)
        kept.points.Add(points.GetFirst());
    for (int i = 1; i < points.GetCount(); ++i) {
        if (IsSamePoint(points[i - 1], points[i], tolerance))
            continue;
        kept.points.Add(points[i]);
        kept.bulges.Add(GetBulgeAt(bulges, static_cast<std::size_t>(i - 1)));
    }
    points = std::move(kept.points);
    bulges = std::move(kept.bulges);
}

void RemoveAllDuplicatePoints(PointList& points, double tolerance)
{
    // Kept points by cells of the tolerance, so that a point is compared only with those in the cells
    // around it. Points that are no numbers, or too far out for a cell number, never repeat another.
    constexpr double kLargestCell = 1e15;
    using Cell = std::pair<std::int64_t, std::int64_t>;
    std::map<Cell, std::vector<int>> cells;
    const auto cellOf = [tolerance](const UcPoint& p) -> std::optional<Cell> {
        const double cx = std::floor(p.x / tolerance);
        const double cy = std::floor(p.y / tolerance);
        if (!(std::abs(cx) < kLargestCell && std::abs(cy) < kLargestCell))
            return std::nullopt;
        return Cell(static_cast<std::int64_t>(cx), static_cast<std::int64_t>(cy));
    };
    PointList kept;
    for (const UcPoint& p : points) {
        const std::optional<Cell> cell = tolerance > 0 ? cellOf(p) : std::nullopt;
        const auto repeats = [&] {
            if (!cell)
                return std::ranges::any_of(kept,
                                           [&](const UcPoint& q) { return IsSamePoint(p, q, tolerance); });
            for (std::int64_t dx = -1; dx <= 1; ++dx)
                for (std::int64_t dy = -1; dy <= 1; ++dy) {
                    const auto near = cells.find({cell->first + dx, cell->second + dy});
                    if (near != cells.end() && std::ranges::any_of(near->second, [&](int i) {
                            return IsSamePoint(p, kept[i], tolerance);
                        }))
                        return true;
                }
            return false;
        };
        if (repeats())
            continue;
        if (cell)
            cells[*cell].push_back(kept.GetCount());
        kept.Add(p);
    }
    points = std::move(kept);
}

void RemoveCollinearVertices(PointList& points)
{
    RemoveStraightVertices(points, [](const UcPoint& vertex, const UcPoint& p, const UcPoint& q) {
        return IsCollinear3P(vertex, p, q);
    });
}

void RemoveCollinearPoints(PointList& points, double tolerance, double angleTolerance)
{
    RemoveStraightVertices(points, [&](const UcPoint& vertex, const UcPoint& p, const UcPoint& q) {
        return IsCollinearVertex(vertex, p, q, tolerance, angleTolerance);
    });
    RemoveDuplicatePoints(points, tolerance);
}

void MergeBulgeSegments(PointList& points, BulgeList& bulges, double tolerance, double angleTolerance)
{
    if (points.GetCount() < 3)
        return;
    const int segments = points.GetCount() - 1;
    // The settled tail, last vertex first. A merge changes only its front, so one pass is enough.
    std::vector<BulgeVertex> tail;
    tail.reserve(points.size());
    tail.push_back({points.GetLast()});
    for (int i = segments - 1; i >= 0; --i) {
        BulgeVertex vertex{points[i], bulges[i]};
        while (tail.size() >= 2) {
            const auto merged =
                FindMergedBulge(vertex, tail.back(), tail[tail.size() - 2].point, tolerance, angleTolerance);
            if (!merged)
                break;
            vertex.bulge = *merged;
            tail.pop_back();
        }
        tail.push_back(vertex);
    }
    // Every vertex settled as it was: the outline stands.
    if (tail.size() == points.size())
        return;
    const BulgeSpan beyond = BulgeSpan(bulges).subspan(static_cast<std::size_t>(segments));
    BulgePolyline merged;
    merged.points.Reserve(static_cast<int>(tail.size()));
    merged.bulges.Reserve(static_cast<int>(tail.size() + beyond.size()));
    for (auto vertex = tail.rbegin(); vertex != tail.rend(); ++vertex) {
        merged.points.Add(vertex->point);
        merged.bulges.Add(vertex->bulge);
    }
    merged.bulges.PopLast();
    merged.bulges.Append(beyond);
    points = std::move(merged.points);
    bulges = std::move(merged.bulges);
}

} // namespace kestrane
