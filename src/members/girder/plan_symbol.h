/// The two lines that stand for the bars of a continuous girder in the plan.
#pragma once

#include "geometry/point_list.h"
#include <array>

namespace kestrane {

class RbGirder;

/// Along the first and the second face, inside the cover, out to the ends of the top bars and with a tick at
/// each. Empty for a girder without spans.
std::array<BulgePolyline, 2> BuildBarOutline(const RbGirder& girder);

} // namespace kestrane
