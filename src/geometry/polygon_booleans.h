/// Union, intersection and difference of plan outlines. Results are counter-clockwise and closed.
#pragma once

#include "geometry/point_list.h"

#include <vector>

namespace kestrane {

/// Common parts and remainders up to this area, in square millimetres, count as none.
inline constexpr double kNegligibleArea = 10;

struct PolygonRemainder {
    /// The outer ring of the largest piece.
    PointList outline;
    /// The number of rings that the difference has, pieces and holes: 1 when `outline` is all of it.
    int outlineCount = 0;
};

/// The outer ring of the union; nothing when the polygons do not join into one piece.
std::optional<PointList> UnitePolygons(PointSpan a, PointSpan b);
/// The common parts, the largest first.
std::vector<PointList> IntersectPolygons(PointSpan a, PointSpan b);
/// The largest common part, unless it is negligible.
std::optional<PointList> GetPolygonOverlap(PointSpan a, PointSpan b);
/// `a` less `b`, unless what is left is negligible.
std::optional<PolygonRemainder> SubtractPolygons(PointSpan a, PointSpan b);
/// Replaces the members that `polygon` touches by their union with it, at the end of the set.
void MergePolygonIntoSet(std::vector<PointList>& set, PointList polygon);
void MergeOverlappingPolygons(std::vector<PointList>& set);

} // namespace kestrane
