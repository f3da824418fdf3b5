#include "geometry/boundary_tracer.h"

#include "geometry/cleanup.h"
#include "geometry/path.h"
#include "geometry/polygon.h"
#include "geometry/tolerances.h"

namespace kestrane {
namespace {

constexpr double kTouchingGap = 0.001;
/// The widest gap that a straight segment bridges.
constexpr double kBridgedGap = 3;
constexpr double kStraightDegrees = 0.0125;
/// Traced vertices are computed, not drawn: a hundred times the rounding of one point.
constexpr double kSameVertexTolerance = 100 * tolerance::kSamePoint;
constexpr double kSimplifyTolerance = tolerance::kJoin;
constexpr int kLeastLoopPoints = 4;

bool IsRedundant(const UcPoint& vertex, const UcPoint& before, const UcPoint& after, double toleranceDegrees)
{
    return IsSamePoint(vertex, before, kSameVertexTolerance) ||
           IsSamePoint(vertex, after, kSameVertexTolerance) ||
           std::abs(GetVertexAngle(before, vertex, after) - kPi) < toleranceDegrees * kDegree ||
           GetPointSide(before, vertex, after) == LineSide::On;
}

/// One pass from the end to the start; whether it removed anything.
bool RemoveRedundantPass(PointList& points, double toleranceDegrees)
{
    const int count = points.GetCount();
    if (count < 3)
        return false;
    PointList kept{points.GetLast()};
    for (int i = count - 2; i > 0; --i) {
        if (!IsRedundant(points[i], points[i - 1], kept.GetLast(), toleranceDegrees))
            kept.Add(points[i]);
    }
    kept.Add(points[0]);
    kept.Reverse();
    points = std::move(kept);
    return points.GetCount() < count;
}

PointList Oriented(PointList path, bool reverse)
{
    if (reverse)
        ReverseBulgePolyline(path);
    return path;
}

} // namespace

/// A way to continue the boundary.
struct UcBoundaryTracer::Link {
    int path = 0;
    bool fromLastPoint = false;
    UcPoint next;
};

struct UcBoundaryTracer::Walk {
    PointList boundary;
    bool reverse = false;
    int lastPath = 0;
    /// The signed area so far, kept up so that choosing at a fork does not cost the whole boundary.
    double area = 0;

    const UcPoint& GetPrevious() const { return boundary[boundary.GetCount() - 2]; }
    double GetAreaWith(const UcPoint& p) const
    {
        return area + GetTriangleArea(boundary.GetFirst(), boundary.GetLast(), p);
    }
    bool EndsWithin(double gap) const
    {
        return boundary.GetCount() >= kLeastLoopPoints &&
               IsSamePoint(boundary.GetFirst(), boundary.GetLast(), gap);
    }

    void Append(PointSpan points)
    {
        for (const UcPoint& p : points) {
            area = boundary.IsEmpty() ? 0 : GetAreaWith(p);
            boundary.Add(p);
        }
    }

    /// At a fork the boundary keeps turning the way it has turned so far, as sharply as it can.
    const Link& ChooseTurn(const std::vector<Link>& links) const
    {
        const auto angle = [&](const Link& link) {
            return GetVertexAngle(boundary.GetLast(), GetPrevious(), link.next);
        };
        const Link* best = &links.front();
        for (const Link& link : std::span(links).subspan(1)) {
            if ((GetAreaWith(link.next) >= 0) == (angle(link) > angle(*best)))
                best = &link;
        }
        return *best;
    }

    const Link& ChooseNearest(const std::vector<Link>& links) const
    {
        return *std::ranges::min_element(
            links, {}, [&](const Link& link) { return GetDistance(boundary.GetLast(), link.next); });
    }
};

UcBoundaryTracer::UcBoundaryTracer(double tolerance, std::span<const PointList> paths) : tolerance_(tolerance)
{
    SetPaths(paths);
}

UcBoundaryTracer::UcBoundaryTracer(double tolerance, std::vector<PointList>&& paths)
    : tolerance_(tolerance), paths_(std::move(paths))
{
    IndexPaths();
}

void UcBoundaryTracer::AddSegment(const UcPoint& a, const UcPoint& b, double tolerance)
{
    chains_.Add(a, b, tolerance);
    chainsChanged_ = true;
}

void UcBoundaryTracer::AddPolyline(PointSpan points, double tolerance)
{
    chainsChanged_ = true;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i - 1].z == 0)
            AddSegment(points[i - 1], points[i], tolerance);
    }
}

std::span<const PointList> UcBoundaryTracer::GetPaths()
{
    if (chainsChanged_) {
        std::vector<PointList> paths;
        for (const auto& [start, end] : chains_.GetChains())
            paths.push_back({start, end});
        SetPaths(paths);
    }
    return paths_;
}

void UcBoundaryTracer::SetPaths(std::span<const PointList> paths)
{
    paths_.assign(paths.begin(), paths.end());
    IndexPaths();
}

void UcBoundaryTracer::IndexPaths()
{
    chainsChanged_ = false;
    boxes_.clear();
    boxes_.reserve(paths_.size());
    index_ = {};
    index_.Reserve(static_cast<int>(paths_.size()));
    for (int i = 0; i < std::ssize(paths_); ++i)
        index_.Set(i, boxes_.emplace_back(GetExtents(paths_[i])));
}

PointList UcBoundaryTracer::Trace(int start, UsedPaths& used)
{
    if (start < 0 || start >= std::ssize(GetPaths()) || !used.insert(start).second)
        return {};
    const PointList& path = paths_[start];
    if (path.GetCount() < 2 || GetDistance(boxes_[start].min, boxes_[start].max) <= tolerance_)
        return {};
    if (IsSamePoint(path.GetFirst(), path.GetLast(), tolerance_))
        return path;

    Walk forward = TraceFrom(start, used, false);
    if (forward.boundary.GetCount() < 2 || forward.EndsWithin(kSamePointTolerance))
        return std::move(forward.boundary);
    Walk back = TraceFrom(forward.lastPath, used, true);
    return std::move(back.boundary.GetCount() > forward.boundary.GetCount() ? back.boundary
                                                                            : forward.boundary);
}

std::optional<PointList> UcBoundaryTracer::TraceSet(std::span<const PointList> polylines)
{
    if (polylines.size() == 1)
        return IsClosedPolyline(polylines[0]) ? std::optional(polylines[0]) : std::nullopt;
    SetPaths(polylines);
    return TraceFirst();
}

std::optional<PointList> UcBoundaryTracer::TracePolyline(PointSpan points, double tolerance)
{
    for (std::size_t i = 1; i < points.size(); ++i)
        AddSegment(points[i - 1], points[i], tolerance);
    return TraceFirst();
}

std::optional<PointList> UcBoundaryTracer::TraceFirst()
{
    UsedPaths used;
    PointList boundary = Trace(0, used);
    return IsClosedPolyline(boundary) ? std::optional(std::move(boundary)) : std::nullopt;
}

UcBoundaryTracer::Walk UcBoundaryTracer::TraceFrom(int start, UsedPaths& used, bool reverse) const
{
    Walk walk{{}, reverse, start};
    walk.Append(Oriented(paths_[start], reverse));
    while (!walk.EndsWithin(kTouchingGap)) {
        if (!Step(walk, used))
            break;
    }

    PointList& boundary = walk.boundary;
    if (walk.EndsWithin(kTouchingGap))
        boundary.GetLast() = boundary.GetFirst();
    else if (walk.EndsWithin(kBridgedGap) && IsNear(start, boundary.GetLast()))
        boundary.Add(boundary.GetFirst());
    if (!IsPolygonCCW(boundary))
        ReverseBulgePolyline(boundary);
    RemoveRedundantVertices(boundary, kStraightDegrees);
    return walk;
}

bool UcBoundaryTracer::Step(Walk& walk, UsedPaths& used) const
{
    std::vector<Link> links = FindLinks(walk, used, kTouchingGap);
    const bool touching = !links.empty();
    if (!touching)
        links = FindLinks(walk, used, kBridgedGap);
    if (links.empty())
        return false;

    const Link& link = touching ? walk.ChooseTurn(links) : walk.ChooseNearest(links);
    const PointList points = Oriented(paths_[link.path], link.fromLastPoint);
    if (touching)
        walk.boundary.GetLast() = points.GetFirst();
    walk.Append(PointSpan(points).subspan(touching ? 1 : 0));
    walk.lastPath = link.path;
    used.insert(link.path);
    return true;
}

std::vector<UcBoundaryTracer::Link> UcBoundaryTracer::FindLinks(const Walk& walk, const UsedPaths& used,
                                                                double gap) const
{
    const UcPoint& last = walk.boundary.GetLast();
    std::vector<Link> links;
    for (const int path : index_.FindOverlapping({last, last}, tolerance_)) {
        if (used.contains(path) || !IsNear(path, last))
            continue;
        if (const auto link = Connect(walk, path, gap))
            links.push_back(*link);
    }
    return links;
}

std::optional<UcBoundaryTracer::Link> UcBoundaryTracer::Connect(const Walk& walk, int path, double gap) const
{
    const PointList& points = paths_[path];
    const int count = points.GetCount();
    if (count < 2)
        return std::nullopt;
    const UcPoint& last = walk.boundary.GetLast();
    const auto at = [&](bool fromLast, int i) -> const UcPoint& {
        return points[fromLast ? count - 1 - i : i];
    };
    const auto touches = [&](bool fromLast, int i) { return IsSamePoint(at(fromLast, i), last, gap); };

    // An end segment shorter than the gap has no direction to go by.
    if ((touches(false, 0) && touches(false, 1)) || (touches(true, 0) && touches(true, 1))) {
        const bool fromLast = GetDistance(last, points.GetLast()) < GetDistance(last, points.GetFirst());
        return Link{path, fromLast, at(fromLast, 0)};
    }
    for (const bool fromLast : {walk.reverse, !walk.reverse}) {
        if (touches(fromLast, 0) && !IsSamePoint(at(fromLast, 1), walk.GetPrevious(), gap))
            return Link{path, fromLast, at(fromLast, 1)};
    }
    return std::nullopt;
}

bool UcBoundaryTracer::IsNear(int path, const UcPoint& p) const
{
    const auto& [low, high] = boxes_[path];
    return p.x > low.x - tolerance_ && p.x < high.x + tolerance_ && p.y > low.y - tolerance_ &&
           p.y < high.y + tolerance_;
}

bool SimplifyBoundary(PointList& points, double tolerance)
{
    auto boundary = UcBoundaryTracer(kSimplifyTolerance).TracePolyline(points, tolerance);
    if (boundary)
        points = std::move(*boundary);
    return boundary.has_value();
}

void RemoveRedundantVertices(PointList& points, double toleranceDegrees)
{
    while (RemoveRedundantPass(points, toleranceDegrees)) {
    }
    const int count = points.GetCount();
    if (count > kLeastLoopPoints && points.GetFirst() == points.GetLast() &&
        IsRedundant(points.GetLast(), points[count - 2], points[1], toleranceDegrees)) {
        points.PopLast();
        points.GetFirst() = points.GetLast();
    }
    RemoveDuplicatePoints(points);
}

} // namespace kestrane
