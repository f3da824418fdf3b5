/// Joining the pieces of a member's face across the gap between them.
#pragma once

#include "geometry/curve.h"

namespace kestrane {

/// Extends `curve` over `other` and returns the gap that was bridged. Collinear lines join, and so do the end
/// segments of polylines when one is an arc or both lie on one circle. Otherwise `curve` stays as it is.
std::optional<UcCurve> JoinCurve(UcCurve& curve, UcCurve other);

} // namespace kestrane
