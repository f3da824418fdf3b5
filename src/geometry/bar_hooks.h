/// The small hooks drawn at the ends of a bar's polyline. Millimetres.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

/// A doubled start, a run `offset` to the right of a-b up to abreast of `p`, and a curl round `p`. Nothing
/// when `p` is not abreast of a-b.
std::optional<PointList> GetHookPoints(const UcPoint& a, const UcPoint& b, const UcPoint& p, double offset);
/// Replaces the first point by a hook that curls `distance` along the first segment.
void AddStartHook(PointList& points, double distance, double offset, bool mirrored = false);
/// Fits `hook` (four points, the first doubled) to a bar that ends in a doubled point; false when the two do
/// not meet.
bool AttachEndHook(PointSpan bar, PointList& hook, double offset);

} // namespace kestrane
