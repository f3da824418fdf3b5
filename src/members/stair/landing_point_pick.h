/// Asks the host for a point on a landing's outline, as the landing step dialog takes a step's ends.
#pragma once

#include "geometry/point_list.h"

#include <optional>

namespace kestrane {

class UcCadLink;

/// With a base point, "Start point : " with a rubber line from it, else "End point : "; a point off the
/// outline is refused with a warning and asked for again. Nothing when the user cancels.
std::optional<UcPoint> PickPointOnLandingOutline(UcCadLink& link, const PointList& outline,
                                                 std::optional<UcPoint> base, double tolerance);

} // namespace kestrane
