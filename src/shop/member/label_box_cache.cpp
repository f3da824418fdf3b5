#include "shop/member/label_box_cache.h"

#include "geometry/collinear.h"
#include "geometry/extents.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kestrane {
namespace {

// The collinearity test takes a point within the tolerance of a segment's end, inside the segment's box
// grown by the tolerance, or beyond an end where the detour over it stays within the tolerance. For
// segments at least twice the tolerance long, a point of one whose projection falls on the other then lies
// within twice the tolerance of it, and every overlap has such a point: edges and lines that long overlap
// only where their boxes come within that distance. Shorter ones are compared with everything.
constexpr double kShortestIndexed = 3;
constexpr double kReach = 3;

double GetPlanLength(const LineSegment& segment)
{
    return std::hypot(segment.end.x - segment.start.x, segment.end.y - segment.start.y);
}

Extents GetBox(const LineSegment& segment)
{
    Extents box;
    UpdateExtents(box, segment.start);
    UpdateExtents(box, segment.end);
    return box;
}

/// The index never finds what lies out of its range or is no number.
constexpr double kFarthest = 1e12;

bool IsIndexable(const Extents& box)
{
    const auto inRange = [](const UcPoint& p) { return std::abs(p.x) < kFarthest && std::abs(p.y) < kFarthest; };
    return !box.IsEmpty() && inRange(box.min) && inRange(box.max);
}

} // namespace

bool IsEdgeAlongLine(const LineSegment& line, const LineSegment& edge, double tolerance, double overlap)
{
    return IsCollinear3P(line.start, line.end, edge.start, tolerance) &&
           IsCollinear3P(line.start, line.end, edge.end, tolerance) &&
           GetOverlapLength(line.start, line.end, edge.start, edge.end, tolerance) > overlap;
}

void LabelBoxCache::Clear()
{
    *this = {};
}

void LabelBoxCache::Add(const LineSegment& edge)
{
    const int id = GetCount();
    edges_.push_back(edge);
    const Extents box = GetBox(edge);
    if (IsIndexable(box))
        index_.Set(id, box);
    else
        unindexed_.push_back(id);
    shortest_ = std::min(shortest_, GetPlanLength(edge));
}

bool LabelBoxCache::HasEdgeAlong(const LineSegment& line, double tolerance, double overlap) const
{
    if (edges_.empty())
        return false;
    const Extents box = GetBox(line);
    const double shortest = kShortestIndexed * tolerance;
    // Also false for a tolerance or points that are no number.
    const bool indexed = tolerance >= 0 && tolerance < kFarthest && shortest_ >= shortest && GetPlanLength(line) >= shortest &&
                         IsIndexable(box);
    if (!indexed) {
        std::vector<int> all(edges_.size());
        std::iota(all.begin(), all.end(), 0);
        return IsAnyAlong(all, line, tolerance, overlap);
    }
    std::vector<int> candidates;
    index_.FindOverlapping(box, kReach * tolerance, candidates);
    candidates.insert(candidates.end(), unindexed_.begin(), unindexed_.end());
    return IsAnyAlong(candidates, line, tolerance, overlap);
}

bool LabelBoxCache::IsAnyAlong(const std::vector<int>& candidates, const LineSegment& line, double tolerance,
                               double overlap) const
{
    return std::ranges::any_of(candidates, [&](int id) {
        return IsEdgeAlongLine(line, edges_[static_cast<std::size_t>(id)], tolerance, overlap);
    });
}

} // namespace kestrane
