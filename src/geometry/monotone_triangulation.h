/// Cuts a plan polygon with holes into triangles through monotone pieces, in O(n log n) for n corners.
#pragma once

#include "geometry/point_list.h"

#include <array>
#include <vector>

namespace kestrane {

/// Triangles by their corners' places in the contours taken one after the other.
using TriangleCorners = std::array<int, 3>;

/// The outer contour counter-clockwise, the holes clockwise, none with a closing point, a repeated point or a
/// point on a straight run, and none crossing another. Nothing when the pieces do not come out whole, as
/// where a hole touches the outline at a corner: the caller then takes another way.
std::optional<std::vector<TriangleCorners>> TriangulateMonotone(std::span<const PointList> contours);

} // namespace kestrane
