/// The closed areas that lines such as girder faces enclose between them, found as the faces of the plan
/// graph that the lines make where they cross, so that the cost grows with the lines and their crossings.
/// Millimetres.
#pragma once

#include "geometry/point_list.h"

#include <span>
#include <vector>

namespace kestrane {

/// Counter-clockwise and closed, each once. Points within the tolerance are one; a line that ends free
/// encloses nothing, and neither does the outside of all lines.
std::vector<PointList> TraceEnclosedAreas(std::span<const PointList> lines, double tolerance);

} // namespace kestrane
