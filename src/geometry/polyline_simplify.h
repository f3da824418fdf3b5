/// Thinning a drawn path before bars are laid along it.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

/// Drops the inner vertices between two straight segments that lie within `minLength` of the vertex kept
/// before them, or where the path turns by no more than `maxTurnDegrees`; arcs keep their vertices and
/// bulges. The ends stay.
BulgePolyline SimplifyPolyline(const BulgePolyline& path, double minLength, double maxTurnDegrees);

} // namespace kestrane
