/*
 * Stores a closed loop as two parallel lists, the points and the bar ends of the edge arriving at
 * each, which have to change together. The queries take edge `i` from vertex `i - 1` to `i` and
 * count on the last vertex repeating the first. `SetPoints` sees to that for more than two points,
 * whereas inserting nodes leaves closing to the caller.
 */
#include "geometry/region_loop.h"

#include "geometry/extents.h"
#include "geometry/segments.h"

namespace kestrane {

bool UC_EDGEEND::operator==(const UC_EDGEEND& other) const
{
    // Values beyond `kind` are ignored: two ends of kind 1 are equal whatever their second and
    // third values.
    return kind == other.kind && flag == other.flag && (kind < 1 || value1 == other.value1) &&
           (kind < 2 || value2 == other.value2) && (kind != 3 || value3 == other.value3);
}

void UcRegionLoop::SetSize(int capacity)
{
    points_.SetCapacity(capacity);
    edgeEnds_.SetCapacity(capacity);
}

void UcRegionLoop::InsertAt(int index, const UC_LOOPNODE& node)
{
    points_.InsertAt(index, node.point);
    edgeEnds_.InsertAt(index, node.edgeEnd);
}

void UcRegionLoop::SetPoints(PointSpan points)
{
    points_ = PointList(points);
    SetPointListZ(points_, 0);
    if (points.size() > 2 && !IsSamePoint(points_.GetFirst(), points_.GetLast()))
        points_.Add(points_.GetFirst());
    // Made after closing, so that the repeated point gets an entry too. Earlier bar ends are
    // replaced by defaults.
    edgeEnds_ = std::vector<UC_EDGEEND>(points_.size());
}

std::optional<int> UcRegionLoop::FindVertexAt(const UcPoint& p, double tolerance) const
{
    // The closing vertex repeats the first, so a point there gives 0.
    for (int i = 0; i < GetCount(); ++i) {
        if (IsSamePoint(points_[i], p, tolerance))
            return i;
    }
    return std::nullopt;
}

std::optional<int> UcRegionLoop::FindEdgeAt(const UcPoint& p, double tolerance) const
{
    return FindSegmentAtPoint(p, points_, tolerance);
}

PointLocation UcRegionLoop::TestPoint(const UcPoint& p, double tolerance) const
{
    // By distance, not by a square, so that turning the region does not change which bars graze a corner.
    for (int i = 1; i < GetCount(); ++i) {
        const UcPoint &a = points_[i - 1], &b = points_[i];
        // The height of `p` is left out, as the loop lies in plan.
        if (IsPointInRect(p, a, b, tolerance) &&
            GetNearestPointOnSegment({p.x, p.y}, a, b).distance <= tolerance)
            return PointLocation::OnOutline;
    }
    // The margin around the outline has been dealt with above, hence the tolerance of 0.
    return TestPointInPolygon(p, points_, 0);
}

PointList UcRegionLoop::IntersectLine(const UcPoint& start, const UcPoint& end, double tolerance) const
{
    PointList found;
    const auto add = [&](const UcPoint& p) {
        if (!found.Contains({p.x, p.y}))
            found.Add({p.x, p.y});
    };
    // Without the distance, a long slanted line would hold points that a level one does not.
    const auto holds = [&](const UcPoint& p) {
        return IsPointOnSegment(p, start, end, tolerance) && GetDistanceToLine(p, start, end) <= tolerance;
    };
    // Points come in edge order, not along the segment. In a square from (0,0) to (100,100)
    // running counter-clockwise, a level cut at 50 from left to right gives (100,50) before
    // (0,50).
    for (int i = 1; i < GetCount(); ++i) {
        const UcPoint &a = points_[i - 1], &b = points_[i];
        if (!DoSegmentsIntersect(start, end, a, b, tolerance))
            continue;
        if (holds(a) && holds(b)) {
            add(a);
            // The crossing is sought on endless lines, so it must also be shown to lie on the
            // edge.
            add(b);
        } else if (const auto p = GetLineIntersection(start, end, a, b, LineExtent::Infinite, tolerance);
                   p && IsPointOnSegment(*p, a, b)) {
            add(*p);
        }
    }
    return found;
}

} // namespace kestrane
