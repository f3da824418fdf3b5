/// The curves that the area commands pick as paths and bounds of their bars.
#pragma once

#include "geometry/point_list.h"
#include "records/ent.h"

#include <optional>

namespace kestrane {

/// A picked line, arc or polyline as points with the bulge of each segment; nothing for other kinds.
std::optional<BulgePolyline> ReadPickedCurve(const UcEnt& ent);

} // namespace kestrane
