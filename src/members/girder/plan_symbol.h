/// The two lines that stand for the bars of a continuous girder in the plan, with the stirrups across.
/// Lengths are millimetres.
#pragma once

#include "geometry/point_list.h"

#include <array>

namespace kestrane {

class RbGirder;

/// Every stirrup line stands this far from the next.
inline constexpr double kPlanStirrupPitch = 200;

/// Along the first and the second face, inside the cover, out to the ends of the top bars and with a tick at
/// each end. Empty for a girder without spans.
std::array<BulgePolyline, 2> BuildBarOutline(const RbGirder& girder);
/// The four corners of the mark at the start of the first line, in the order of a solid.
std::optional<PointList> GetBarOutlineMark(const BulgePolyline& line);
/// The stations along a centre line of that length at which the plan shows a stirrup.
UcArrayTemplate<double> GetPlanStirrupStations(double length);

} // namespace kestrane
