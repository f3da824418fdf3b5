/*
 * Walks from path to path to join them into a closed boundary. Paths come whole through SetPaths
 * or the borrowing constructor, or as segments that chains_ joins and UpdatePaths turns into paths
 * at the next query. Trace starts a walk in TraceFrom, where Step asks FindLinks for unused paths
 * that go on from the last vertex, picks one and appends it, until the ends meet or nothing links
 * on. The scratch lists links_, found_ and reversed_ are shared by the walks, so a tracer can run
 * just one trace at a time.
 */
#include "geometry/boundary_tracer.h"

#include "geometry/cleanup.h"
#include "geometry/path.h"
#include "geometry/polygon.h"
#include "geometry/tolerances.h"

#include <algorithm>
#include <array>

namespace kestrane {
namespace {

// Ends this close count as one shared vertex.
constexpr double kTouchingGap = 0.001;
/// The widest gap that a straight segment bridges.
constexpr double kBridgedGap = 3;
constexpr double kStraightDegrees = 0.0125;
/// Traced vertices are computed, not drawn: a hundred times the rounding of one point.
constexpr double kSameVertexTolerance = 100 * tolerance::kSamePoint;
constexpr double kSimplifyTolerance = tolerance::kJoin;
// Three corners and the closing point.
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
    std::vector<UcPoint> kept;
    kept.reserve(static_cast<std::size_t>(count));
    kept.push_back(points.GetLast());
    // A vertex is compared with the last kept one after it, not with its old neighbour, which may
    // just have gone. The first and last vertex are not tested.
    for (int i = count - 2; i > 0; --i) {
        if (!IsRedundant(points[i], points[i - 1], kept.back(), toleranceDegrees))
            kept.push_back(points[i]);
    }
    kept.push_back(points[0]);
    std::ranges::reverse(kept);
    points = PointList(std::move(kept));
    return points.GetCount() < count;
}

} // namespace

bool UcBoundaryTracer::UsedPaths::contains(int path) const
{
    return std::ranges::binary_search(paths_, path);
}

bool UcBoundaryTracer::UsedPaths::insert(int path)
{
    const auto at = std::ranges::lower_bound(paths_, path);
    if (at != paths_.end() && *at == path)
        return false;
    // Keeps the list sorted, which both binary searches rely on.
    paths_.insert(at, path);
    return true;
}

struct UcBoundaryTracer::Walk {
    PointList boundary;
    bool reverse = false;
    int lastPath = 0;
    /// The signed area so far, kept up so that choosing at a fork does not cost the whole boundary.
    double area = 0;

    const UcPoint& GetPrevious() const { return boundary[boundary.GetCount() - 2]; }
    double GetAreaWith(const UcPoint& p) const
    {
        // The area is a fan of triangles from the first vertex, so a new vertex adds just one
        // triangle. Bulges are not counted.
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
            // Comes before Add, while GetLast is still the vertex before `p`.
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
            // With an area of 0 or more, a candidate replaces the best when its angle is larger,
            // else when it is not. Of 90 and 200 degrees this takes 200 for a positive area and 90
            // for a negative one.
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

UcBoundaryTracer::UcBoundaryTracer(double tolerance, std::span<const PointSpan> paths) : tolerance_(tolerance)
{
    SetPaths(paths);
}

// Borrows the paths and the index, so both must stay alive while the tracer uses them, and the
// index must number its boxes as `paths` does. boxes_ stays empty, which makes BoxOf work out a
// box at each call.
UcBoundaryTracer::UcBoundaryTracer(double tolerance, std::span<const PointSpan> paths, const DynamicBoxIndex& index)
    : tolerance_(tolerance), paths_(paths), index_(&index)
{
}

void UcBoundaryTracer::AddSegment(const UcPoint& a, const UcPoint& b, double tolerance)
{
    chains_.Add(a, b, tolerance);
    chainsChanged_ = true;
}

void UcBoundaryTracer::AddPolyline(PointSpan points, double tolerance)
{
    // Set here too, so that a polyline of nothing but arcs still makes the next query rebuild the
    // paths.
    chainsChanged_ = true;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i - 1].z == 0)
            AddSegment(points[i - 1], points[i], tolerance);
    }
}

int UcBoundaryTracer::GetPathCount()
{
    UpdatePaths();
    return static_cast<int>(paths_.size());
}

// The view holds only until the paths are next rebuilt.
PointSpan UcBoundaryTracer::GetPath(int path)
{
    UpdatePaths();
    return PathAt(path);
}

PointSpan UcBoundaryTracer::PathAt(int path) const
{
    return paths_[static_cast<std::size_t>(path)];
}

template <typename Paths>
void UcBoundaryTracer::SetPaths(const Paths& paths)
{
    std::size_t count = 0;
    for (const auto& path : paths)
        count += PointSpan(path).size();
    // The old points go first, so `paths` must not view this tracer's own list.
    points_.clear();
    points_.reserve(count);
    for (const auto& path : paths) {
        const PointSpan points(path);
        points_.insert(points_.end(), points.begin(), points.end());
    }
    // The list is whole: the views into it stay.
    ownPaths_.clear();
    ownPaths_.reserve(paths.size());
    std::size_t start = 0;
    for (const auto& path : paths) {
        const std::size_t size = PointSpan(path).size();
        ownPaths_.push_back(PointSpan(points_).subspan(start, size));
        start += size;
    }
    paths_ = ownPaths_;
    IndexPaths();
}

void UcBoundaryTracer::UpdatePaths()
{
    if (!chainsChanged_)
        return;
    // A chain becomes a straight path of two points, and together the chains replace whatever
    // paths were set before.
    const std::vector<LineSegment> chains = chains_.GetChains();
    std::vector<std::array<UcPoint, 2>> paths;
    paths.reserve(chains.size());
    for (const auto& [start, end] : chains)
        paths.push_back({start, end});
    SetPaths(paths);
}

void UcBoundaryTracer::IndexPaths()
{
    // Also cancels a pending rebuild, so that paths just set are not overwritten by the chains at
    // the next query.
    chainsChanged_ = false;
    const int count = static_cast<int>(paths_.size());
    boxes_.clear();
    boxes_.reserve(static_cast<std::size_t>(count));
    ownIndex_ = {};
    ownIndex_.Reserve(count);
    for (int i = 0; i < count; ++i)
        ownIndex_.Set(i, boxes_.emplace_back(GetExtents(PathAt(i))));
    // An index passed in at construction numbered the former paths and no longer fits.
    index_ = &ownIndex_;
}

Extents UcBoundaryTracer::BoxOf(int path) const
{
    return boxes_.empty() ? GetExtents(PathAt(path)) : boxes_[static_cast<std::size_t>(path)];
}

// A reversed result lives in reversed_ and lasts until the next reversed call; Append copies the
// points before that.
PointSpan UcBoundaryTracer::Oriented(int path, bool reverse)
{
    const PointSpan points = PathAt(path);
    if (!reverse || points.size() < 2)
        return points;
    // Reversed, each segment keeps its bulge, negated, in the z of its new first vertex.
    const std::size_t count = points.size();
    reversed_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const UcPoint& p = points[count - 1 - i];
        // For A, B, C with a bulge of 0.5 at A, the result is C with 0, B with -0.5 and A with 0.
        const double bulge = i + 1 < count ? points[count - 2 - i].z : 0;
        reversed_.push_back({p.x, p.y, bulge == 0 ? 0 : -bulge});
    }
    return reversed_;
}

PointList UcBoundaryTracer::Trace(int start, UsedPaths& used)
{
    // GetPathCount also brings the paths up to date, which PathAt and BoxOf rely on. The path
    // counts as used even when it is turned down below.
    if (start < 0 || start >= GetPathCount() || !used.insert(start))
        return {};
    const PointSpan path = PathAt(start);
    const Extents box = BoxOf(start);
    if (path.size() < 2 || GetDistance(box.min, box.max) <= tolerance_)
        return {};
    if (IsSamePoint(path.front(), path.back(), tolerance_))
        return PointList(path);

    Walk forward = TraceFrom(start, used, false);
    if (forward.boundary.GetCount() < 2 || forward.EndsWithin(kSamePointTolerance))
        return std::move(forward.boundary);
    // The first walk ended open, so a second one goes the other way from the path where it
    // stopped. It shares `used` and so cannot take up the other paths of the first walk again. The
    // result with more vertices is returned, the first one on a tie.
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
    // Unlike AddPolyline, this takes segments with a bulge too. They join the chains already held.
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

UcBoundaryTracer::Walk UcBoundaryTracer::TraceFrom(int start, UsedPaths& used, bool reverse)
{
    Walk walk{{}, reverse, start};
    walk.Append(Oriented(start, reverse));
    // Ends at the latest when the paths run out, since a successful Step marks one more as used.
    while (!walk.EndsWithin(kTouchingGap)) {
        if (!Step(walk, used))
            break;
    }

    PointList& boundary = walk.boundary;
    // Ends that touch are made equal, while a wider gap gets a closing point of its own. This
    // comes before the clean-up, which looks at the seam only when the boundary is closed.
    if (walk.EndsWithin(kTouchingGap))
        boundary.GetLast() = boundary.GetFirst();
    else if (walk.EndsWithin(kBridgedGap) && IsNear(start, boundary.GetLast()))
        boundary.Add(boundary.GetFirst());
    if (!IsPolygonCCW(boundary))
        ReverseBulgePolyline(boundary);
    RemoveRedundantVertices(boundary, kStraightDegrees);
    return walk;
}

bool UcBoundaryTracer::Step(Walk& walk, UsedPaths& used)
{
    FindLinks(walk, used, kTouchingGap);
    const bool touching = !links_.empty();
    // A gap is bridged only when nothing touches, so a path that starts 2 away never competes with
    // one that meets the last vertex.
    if (!touching)
        FindLinks(walk, used, kBridgedGap);
    if (links_.empty())
        return false;

    const Link link = touching ? walk.ChooseTurn(links_) : walk.ChooseNearest(links_);
    const PointSpan points = Oriented(link.path, link.fromLastPoint);
    // The last vertex of a path starts no segment of its own, so the joint takes over the next
    // path's first vertex together with its bulge.
    if (touching)
        walk.boundary.GetLast() = points.front();
    walk.Append(points.subspan(touching ? 1 : 0));
    walk.lastPath = link.path;
    used.insert(link.path);
    return true;
}

void UcBoundaryTracer::FindLinks(const Walk& walk, const UsedPaths& used, double gap)
{
    const UcPoint& last = walk.boundary.GetLast();
    links_.clear();
    index_->FindOverlapping({last, last}, tolerance_, found_);
    for (const int path : found_) {
        // The tolerance also limits what can be bridged: with a tolerance_ of 1, a path from (12,
        // 0) to (20, 0) is passed over at (10, 0), though the gap of 2 is within kBridgedGap.
        if (used.contains(path) || !IsNear(path, last))
            continue;
        if (const auto link = Connect(walk, path, gap))
            links_.push_back(*link);
    }
}

std::optional<UcBoundaryTracer::Link> UcBoundaryTracer::Connect(const Walk& walk, int path, double gap) const
{
    const PointSpan points = PathAt(path);
    const std::size_t count = points.size();
    if (count < 2)
        return std::nullopt;
    const UcPoint& last = walk.boundary.GetLast();
    const auto at = [&](bool fromLast, std::size_t i) -> const UcPoint& {
        return points[fromLast ? count - 1 - i : i];
    };
    const auto touches = [&](bool fromLast, std::size_t i) { return IsSamePoint(at(fromLast, i), last, gap); };

    // An end segment shorter than the gap has no direction to go by.
    if ((touches(false, 0) && touches(false, 1)) || (touches(true, 0) && touches(true, 1))) {
        // The path is entered at its nearer end, and that end itself stands in as the next point.
        const bool fromLast = GetDistance(last, points.back()) < GetDistance(last, points.front());
        return Link{path, fromLast, at(fromLast, 0)};
    }
    // The walk's own direction is tried first, so a path that could be entered at both ends is
    // taken the way the walk runs.
    for (const bool fromLast : {walk.reverse, !walk.reverse}) {
        // A path whose second vertex is the walk's previous one would run straight back over the
        // last segment.
        if (touches(fromLast, 0) && !IsSamePoint(at(fromLast, 1), walk.GetPrevious(), gap))
            return Link{path, fromLast, at(fromLast, 1)};
    }
    return std::nullopt;
}

bool UcBoundaryTracer::IsNear(int path, const UcPoint& p) const
{
    const auto [low, high] = BoxOf(path);
    return p.x > low.x - tolerance_ && p.x < high.x + tolerance_ && p.y > low.y - tolerance_ &&
           p.y < high.y + tolerance_;
}

bool SimplifyBoundary(PointList& points, double tolerance)
{
    // `points` is replaced only when a closed boundary comes out; otherwise it stays as it was and
    // the result is false.
    auto boundary = UcBoundaryTracer(kSimplifyTolerance).TracePolyline(points, tolerance);
    if (boundary)
        points = std::move(*boundary);
    return boundary.has_value();
}

void RemoveRedundantVertices(PointList& points, double toleranceDegrees)
{
    // Dropping a vertex gives those beside it new neighbours to be judged by, so the passes go on
    // until one removes nothing.
    while (RemoveRedundantPass(points, toleranceDegrees)) {
    }
    // The passes leave the seam alone, so it is judged here between the vertices on its two sides.
    // A 10 by 10 square that starts at (5, 0) loses that point and then starts and ends at (0, 0).
    // With more than four points to begin with, at least a closed triangle is left by this step.
    const int count = points.GetCount();
    if (count > kLeastLoopPoints && points.GetFirst() == points.GetLast() &&
        IsRedundant(points.GetLast(), points[count - 2], points[1], toleranceDegrees)) {
        points.PopLast();
        points.GetFirst() = points.GetLast();
    }
    RemoveDuplicatePoints(points);
}

} // namespace kestrane
