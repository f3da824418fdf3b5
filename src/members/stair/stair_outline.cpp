/*
 * Finds vertices and edges on the closed outline of a cut and tidies the small jogs in it. Vertex
 * numbers wrap round, so a search may start anywhere and run past the last vertex. The first point
 * is stored again at the end, and each edit has to keep that pair equal. Closing jogs can remove
 * or add points, so vertex numbers found earlier must be looked up again afterwards.
 */
#include "members/stair/stair_outline.h"

#include "geometry/angles.h"
#include "geometry/cleanup.h"
#include "geometry/segments.h"

#include <cmath>

namespace kestrane {

namespace {

constexpr double kLevelTolerance = 1;
constexpr double kProjectTolerance = 0.1;
constexpr double kOnSegmentTolerance = 10;
/// The probes along an edge whose middle faces no edge.
constexpr double kProbeStep = 100;
constexpr double kProbeCrossTolerance = 1;
constexpr double kCrossTolerance = 0.1;
/// `FindOppositeEdge`'s offsets: up to this from the edge's start, beyond it measured back from there.
constexpr int kOffsetFromStart = 10000;
/// A skipped edge moves the probe this far before its end.
constexpr double kSkipShift = 5;
constexpr double kJogTolerance = 0.1;
constexpr double kCleanAngle = 0.5 * kDegree;

// Two points that coincide within the tolerance have no direction and are not level.
bool IsLevel(const UcPoint& a, const UcPoint& b)
{
    return !IsSamePoint(a, b, kLevelTolerance) && std::abs(a.y - b.y) <= kLevelTolerance;
}

} // namespace

// The second modulo brings negative numbers into range: with 6 edges, -1 becomes 5 and 7 becomes
// 1. An outline without edges gives 0 instead of dividing by zero.
int CutOutline::Wrap(int index) const
{
    const int m = std::max(EdgeCount(), 1);
    return ((index % m) + m) % m;
}

// `forward` picks both the side and the walk: the largest x going up the numbers, or the smallest
// going down. Among vertices that share the extreme, the first one met from `start` wins. The
// exact comparison holds because the extreme is copied from a vertex.
int CutOutline::FindExtremeXVertex(int start, bool forward) const
{
    double extreme = At(0).x;
    for (int i = 0; i < EdgeCount(); ++i)
        extreme = forward ? std::max(extreme, At(i).x) : std::min(extreme, At(i).x);
    for (int step = 0; step < EdgeCount(); ++step) {
        const int index = Wrap(start + (forward ? step : -step));
        if (At(index).x == extreme)
            return index;
    }
    return Wrap(start);
}

// On equal distances the lower vertex number wins.
std::optional<int> CutOutline::FindNearestVertex(const UcPoint& p) const
{
    std::optional<int> nearest;
    double best = 0;
    for (int i = 0; i < EdgeCount(); ++i) {
        const double d = GetDistance(At(i), p);
        if (!nearest || d < best) {
            nearest = i;
            best = d;
        }
    }
    return nearest;
}

bool CutOutline::IsHorizontalEdge(int i, int j) const
{
    return IsLevel(At(i), At(j));
}

// Looks for the edge that lies `thickness` above or below this one, by `sign`. The middle is
// probed first, then points every `kProbeStep` from vertex i towards larger x until one hits or
// leaves the edge. A hit on an edge that does not run horizontally is refused.
std::optional<OutlineEdge> CutOutline::FindFacingEdge(int i, int j, int sign, double thickness) const
{
    if (!IsHorizontalEdge(i, j))
        return std::nullopt;
    const UcPoint& a = At(i);
    const UcPoint& b = At(j);
    const auto segmentAt = [&](const UcPoint& probe) -> std::optional<int> {
        if (!IsProjectionOnSegment(probe, a, b, kProjectTolerance))
            return std::nullopt;
        return FindSegmentAtPoint(probe, points_, kOnSegmentTolerance);
    };
    const UcPoint middle = GetMidPoint(a, b);
    std::optional<int> k = segmentAt({middle.x, middle.y + sign * thickness});
    for (double along = kProbeStep; !k; along += kProbeStep) {
        const UcPoint probe(a.x + along, a.y + sign * thickness);
        if (!IsProjectionOnSegment(probe, a, b, kProjectTolerance))
            break;
        k = segmentAt(probe);
    }
    if (!k)
        return std::nullopt;
    const int k1 = Wrap(*k + 1);
    const double direction = GetAngle(At(*k), At(k1));
    if (CompareDirections(direction, 0) == DirectionMatch::None)
        return std::nullopt;
    return OutlineEdge{*k, k1};
}

// One number encodes where the probe stands. With i at x 1000 and j at x 3000, 0 gives the middle
// 2000, 200 gives 1200 from i, 10200 gives 800 on the other side of i, and -200 gives 2800 back
// from j.
double CutOutline::ProbeX(int i, int j, int xOffset) const
{
    if (xOffset == 0)
        return (At(i).x + At(j).x) / 2;
    if (xOffset >= 1 && xOffset <= kOffsetFromStart)
        return At(i).x + xOffset;
    if (xOffset > kOffsetFromStart)
        return At(i).x + (kOffsetFromStart - xOffset);
    return At(j).x + xOffset;
}

// Answers the first level edge that the vertical probe meets in outline order from j, which need
// not be the nearest in height. The search ends without an answer on coming round to i.
std::optional<OutlineEdge> CutOutline::FindOppositeEdge(int i, int j, int xOffset, double rise,
                                                        std::optional<OutlineEdge> skip) const
{
    if (!IsHorizontalEdge(i, j))
        return std::nullopt;
    double x = ProbeX(i, j, xOffset);
    const double y = At(i).y;
    bool skipped = false;
    for (int step = 0; step < EdgeCount(); ++step) {
        const int k = Wrap(j + step);
        if (k == Wrap(i))
            return std::nullopt;
        const int k1 = Wrap(k + 1);
        if (!IsHorizontalEdge(k, k1) ||
            !DoSegmentsIntersect({x, y}, {x, y + rise}, At(k), At(k1), kProbeCrossTolerance))
            continue;
        // The edge to skip is passed over once; the probe then moves to just before that edge's
        // end, and the walk goes on from there without trying earlier edges again.
        if (skip && !skipped && Wrap(skip->start) == k && Wrap(skip->end) == k1) {
            skipped = true;
            x = At(k1).x - kSkipShift;
            continue;
        }
        return OutlineEdge{k, k1};
    }
    return std::nullopt;
}

// Both ends are included and the run may pass the closing point: with 6 edges, 4 to 1 gives
// vertices 4, 5, 0, 1. Equal ends give a single point.
PointList CutOutline::GetOutlineRun(int a, int b) const
{
    PointList run;
    const int last = Wrap(b);
    for (int i = Wrap(a), guard = 0; guard <= EdgeCount(); i = Wrap(i + 1), ++guard) {
        run.Add(At(i));
        if (i == last)
            break;
    }
    return run;
}

// When the outline steps back to a smaller x after b and then runs vertically, b is moved along
// its edge onto that vertical: with b at x 1000 and the vertical at 990, b goes to 990. Nothing
// changes if the vertex after b is `stop`.
void CutOutline::CloseVerticalJog(int a, int b, int stop)
{
    const int e = Wrap(b + 1);
    const int d = Wrap(b + 2);
    if (e == Wrap(stop) || !(At(e).x < At(b).x) || std::abs(At(e).x - At(d).x) >= kJogTolerance)
        return;
    const std::optional<UcPoint> corner = GetLineIntersection(At(a), At(b), At(e), At(d));
    if (!corner)
        return;
    points_[Wrap(b)] = *corner;
    // Vertex 0 is also stored as the last point, so both must move or the outline would come open.
    if (Wrap(b) == 0)
        points_.GetLast() = *corner;
    RemoveDuplicatePoints(points_, kLevelTolerance);
}

void CutOutline::CloseOutlineJogs(double tolerance)
{
    // From the end towards the start, until no short edge is left that can be closed.
    for (int i = EdgeCount() - 1; i >= 0 && EdgeCount() > 3; --i) {
        const UcPoint p = At(i);
        const UcPoint q = At(i + 1);
        if (GetDistance(p, q) >= tolerance)
            continue;
        const UcPoint before = At(i - 1);
        const UcPoint after = At(i + 2);
        const std::optional<UcPoint> corner =
            GetLineIntersection(before, p, q, after, LineExtent::Infinite, kCrossTolerance);
        const bool onBoth = corner && IsPointOnSegment(*corner, before, p, kCrossTolerance) &&
                            IsPointOnSegment(*corner, q, after, kCrossTolerance);
        const bool inLine = IsPointOnSegment(p, before, after, kCrossTolerance) &&
                            IsPointOnSegment(q, before, after, kCrossTolerance);
        // A short edge goes only if its neighbours cross, when their crossing replaces both ends,
        // or if both ends lie on the straight line between the neighbours, when both are dropped.
        // For (0, 0), (1000, 0), (990, -5), (990, 500) the crossing is (990, 0). Other short edges
        // are real shape and stay.
        if (!onBoth && !inLine)
            continue;
        PointList next;
        for (int k = 0; k < EdgeCount(); ++k) {
            if (k == Wrap(i + 1))
                continue;
            if (k != Wrap(i))
                next.Add(At(k));
            else if (onBoth)
                next.Add(*corner);
        }
        next.Add(next[0]);
        points_ = std::move(next);
        // Starts again from the end, since the numbering has changed and a closed jog can make a
        // new one; each round removes at least one vertex, so this ends.
        i = EdgeCount();
    }
    RemoveCollinearPoints(points_, kJogTolerance, kCleanAngle);
    RestoreOrigin();
}

// The clean-up drops vertices in the middle of a straight edge, and the origin can be one of them.
// It is put back on the edge that passes through it; if none does, the outline stays as it is.
void CutOutline::RestoreOrigin()
{
    const UcPoint origin;
    for (int i = 0; i < EdgeCount(); ++i) {
        if (IsSamePoint(At(i), origin, kJogTolerance))
            return;
    }
    for (int i = 0; i < EdgeCount(); ++i) {
        if (IsPointOnSegment(origin, At(i), At(i + 1), kJogTolerance)) {
            points_.InsertAt(i + 1, origin);
            return;
        }
    }
}

} // namespace kestrane
