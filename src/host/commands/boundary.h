/// Traces the closed area around a point from the curves of a drawing.
#pragma once

#include "host/database/shapes.h"

namespace drafter {

class Scene;

enum class Islands { Ignore, Detect };

/// Closed polylines in plan, arcs as bulges: first the smallest outline that the shown curves
/// (inside references too) close around `point`, counter-clockwise, then the outlines of the islands
/// in it. Empty when nothing encloses the point. The drawing stays as it is.
std::vector<Polyline> TraceBoundary(const Scene& scene, const UcPoint& point, Islands islands);

} // namespace drafter
