/*
 * Reads the axis of a tag line from its polyline, lists the vertices along it and decides what a
 * picked point does to them. ReadTagLineAxis comes first, as the list and both Plan functions work
 * from the axis it gives. The Plan functions change nothing: they only name the action, which the
 * caller carries out, with FindDotNear to find the dot meant. Half a dot's size is the reach of a
 * pick, while the list has its own wider spacing.
 */
#include "utilities/tag_vertices.h"

#include "geometry/plane.h"

#include <algorithm>

namespace kestrane {
namespace {

constexpr int kTagLinePoints = 14;
constexpr int kStartPoint = 0;
constexpr int kEndOfStraight = 1;
// Corners of the end dot that lie its size apart.
constexpr int kDotAcrossFrom = 2;
constexpr int kDotAcrossTo = 5;
constexpr int kDotOppositeCorner = 4;
/// How far a dot's centre may lie off the straight part and still count as its vertex.
constexpr double kOnAxisTolerance = 0.1;

double GetAxisLength(const TagLineAxis& axis)
{
    return GetDistance(axis.start, axis.end);
}

/// Along the axis from its start, negative before it.
double GetAxisPosition(const TagLineAxis& axis, const UcPoint& foot)
{
    const UcVector direction = GetUnitVector(axis.start, axis.end);
    // The dot product with the unit direction keeps the sign: on an axis from (10, 0) to (50, 0),
    // a foot at (5, 0) gives -5.
    return (foot.x - axis.start.x) * direction.x + (foot.y - axis.start.y) * direction.y;
}

} // namespace

std::optional<TagLineAxis> ReadTagLineAxis(PointSpan points)
{
    if (points.size() != kTagLinePoints)
        return std::nullopt;
    const double dotSize = GetDistance(points[kDotAcrossFrom], points[kDotAcrossTo]);
    const UcPoint start = points[kStartPoint];
    const UcPoint rim = points[kEndOfStraight];
    // Without a length there is no direction in which to extend the line to the dot's centre.
    if (GetDistance(start, rim) <= kLengthTolerance)
        return std::nullopt;
    // The straight part ends at the rim of the end dot; its vertex is the dot's centre.
    return TagLineAxis{start, GetPointTowards(rim, start, GetDistance(start, rim) + dotSize / 2), dotSize};
}

UcPoint GetVertexDotCenter(PointSpan dot)
{
    return dot.size() > kDotOppositeCorner ? GetMidPoint(dot[0], dot[kDotOppositeCorner]) : UcPoint{};
}

TagVertexList::TagVertexList(const TagLineAxis& axis, PointSpan dotCenters) : start_(axis.start)
{
    points_.push_back(axis.start);
    for (const UcPoint& center : dotCenters) {
        if (GetNearestPointOnSegment(center, axis.start, axis.end).distance > kOnAxisTolerance)
            continue;
        if (GetDistance(center, points_.back()) > kVertexSpacing)
            points_.push_back(center);
    }
    if (GetDistance(axis.end, points_.back()) > kVertexSpacing)
        points_.push_back(axis.end);
    Order();
}

bool TagVertexList::Add(const UcPoint& point)
{
    const bool close = std::ranges::any_of(
        points_, [&](const UcPoint& vertex) { return GetDistance(vertex, point) <= kVertexSpacing; });
    if (close)
        return false;
    points_.push_back(point);
    Order();
    return true;
}

bool TagVertexList::Remove(const UcPoint& point)
{
    // Takes out only the first match, the one nearest the start; the rest stay in order, so no new
    // sort is needed. The start and end vertices can be removed too.
    const auto found = std::ranges::find_if(
        points_, [&](const UcPoint& vertex) { return GetDistance(vertex, point) <= kVertexSpacing; });
    if (found == points_.end())
        return false;
    points_.erase(found);
    return true;
}

void TagVertexList::Order()
{
    // Distance has no sign, so the order holds only for points at or past the start. `start_` is
    // kept apart from the list so that sorting still works once the start vertex is removed.
    std::ranges::stable_sort(points_, {}, [this](const UcPoint& p) { return GetDistance(start_, p); });
}

VertexAdd PlanVertexAdd(const TagLineAxis& axis, const UcPoint& point)
{
    const UcPoint foot = ProjectPointOnLine(point, axis.start, axis.end);
    const double half = axis.dotSize / 2;
    const double along = GetAxisPosition(axis, foot);
    // On an axis of 100 with dots of 4, feet at -5, 1, 99 and 101 are ignored, 50 is inside and
    // 130 lengthens. A foot exactly 2 from an end is accepted.
    if (along < 0 || GetDistance(foot, axis.start) < half || GetDistance(foot, axis.end) < half)
        return {VertexAddition::Ignored, foot};
    return {along > GetAxisLength(axis) ? VertexAddition::Lengthens : VertexAddition::Inside, foot};
}

VertexDeletion PlanVertexDelete(const TagLineAxis& axis, const UcPoint& point)
{
    const double half = axis.dotSize / 2;
    // Measured from the point itself, not from its foot on the axis. The start is tested first, so
    // it wins where both ends are in reach.
    if (GetDistance(point, axis.start) < half)
        return VertexDeletion::Ignored;
    return GetDistance(point, axis.end) < half ? VertexDeletion::EndVertex : VertexDeletion::Dot;
}

std::optional<int> FindDotNear(PointSpan centers, const UcPoint& point, double dotSize)
{
    for (std::size_t i = 0; i < centers.size(); ++i)
        if (GetDistance(centers[i], point) < dotSize / 2)
            return static_cast<int>(i);
    return std::nullopt;
}

} // namespace kestrane
