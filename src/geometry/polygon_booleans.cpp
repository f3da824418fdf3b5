#include "geometry/polygon_booleans.h"

#include "geometry/bool_engine.h"
#include "geometry/polygon.h"
#include "geometry/segments.h"

#include <algorithm>

namespace kestrane {

namespace {

/// Closed, so that the tests on segments see the last edge too.
PointList ToRing(PointSpan outline)
{
    PointList ring(outline);
    MakeCounterClockwise(ring, Closing::Close);
    return ring;
}

bool Contains(const PointList& outer, const PointList& inner)
{
    if (!IsPointsInPolygon(outer, inner))
        return false;
    // An edge can bridge a notch of the outer ring between its ends and its middle.
    return std::ranges::none_of(WithoutClosingPoint(outer), [&](const UcPoint& corner) {
        return TestPointInPolygon(corner, inner) == PointLocation::Inside;
    });
}

} // namespace

std::optional<PointList> UnitePolygons(PointSpan a, PointSpan b)
{
    const PointList ringA = ToRing(a);
    const PointList ringB = ToRing(b);
    if (Contains(ringA, ringB))
        return ringA;
    if (Contains(ringB, ringA))
        return ringB;
    if (!DoPolylinesIntersect(ringA, ringB))
        return std::nullopt;
    auto results = BoolUnion(a, b);
    // Polygons that meet only at a corner stay two pieces, and neither may be lost.
    if (!results || results->outlines.size() != 1)
        return std::nullopt;
    return std::move(results->outlines.front());
}

std::vector<PointList> IntersectPolygons(PointSpan a, PointSpan b)
{
    const PointList ringA = ToRing(a);
    const PointList ringB = ToRing(b);
    if (Contains(ringA, ringB))
        return {ringB};
    if (Contains(ringB, ringA))
        return {ringA};
    return BoolIntersect(a, b).value_or(BoolResults()).outlines;
}

std::optional<PointList> GetPolygonOverlap(PointSpan a, PointSpan b)
{
    std::vector<PointList> parts = IntersectPolygons(a, b);
    if (parts.empty() || GetPolygonArea(parts.front()) <= kNegligibleArea)
        return std::nullopt;
    return std::move(parts.front());
}

std::optional<PolygonRemainder> SubtractPolygons(PointSpan a, PointSpan b)
{
    auto results = BoolSubtract(a, b);
    if (!results || results->outlines.empty() || GetPolygonArea(results->outlines.front()) <= kNegligibleArea)
        return std::nullopt;
    const auto rings = static_cast<int>(results->outlines.size() + results->holes.size());
    return PolygonRemainder{std::move(results->outlines.front()), rings};
}

void MergePolygonIntoSet(std::vector<PointList>& set, PointList polygon)
{
    for (auto member = set.end(); member != set.begin();) {
        --member;
        if (auto united = UnitePolygons(*member, polygon)) {
            polygon = std::move(*united);
            member = set.erase(member);
        }
    }
    set.push_back(std::move(polygon));
}

void MergeOverlappingPolygons(std::vector<PointList>& set)
{
    std::vector<PointList> merged;
    for (auto member = set.rbegin(); member != set.rend(); ++member)
        MergePolygonIntoSet(merged, std::move(*member));
    set = std::move(merged);
}

} // namespace kestrane
