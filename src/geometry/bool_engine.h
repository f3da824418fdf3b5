/// Polygon booleans on plan outlines, over GEOS.
#pragma once

#include "geometry/point_list.h"

#include <vector>

namespace kestrane {

/// The rings of a result: closed, with z = 0 and no vertex on a straight run.
///
/// Holes come back as rings of their own and are never bridged to the ring around them, since a bridge
/// would be an edge at which bars get cut.
struct BoolResults {
    /// Counter-clockwise, the largest first.
    std::vector<PointList> outlines;
    /// Clockwise, the largest first.
    std::vector<PointList> holes;
};

// The outlines may be open or closed and run either way; edges within 0.1 mm of each other are one edge. An
// outline that crosses itself stands for all its loops. Only a failure gives nothing: a point that is no
// number, or an outline too tangled to untie.

std::optional<BoolResults> BoolUnion(PointSpan a, PointSpan b);
std::optional<BoolResults> BoolIntersect(PointSpan a, PointSpan b);
std::optional<BoolResults> BoolSubtract(PointSpan a, PointSpan b);

} // namespace kestrane
