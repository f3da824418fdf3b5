/// The pie of a company's used disk share: a circle of radius 100 about the origin and, for a share above
/// 0, the sector from the top clockwise, filled in the pie's colour (slot 10 of the canvas's table).
#pragma once

#include "records/canvas/canvas.h"

namespace kestrane {

inline constexpr double kPieRadius = 100.0;
inline constexpr int kPieSegments = 128;
inline constexpr int kPieFillSlot = 10;
inline constexpr int kPieLineColour = 1;

/// Replaces what the canvas holds by the pie of `share` (0 to 1).
void DrawUsagePie(KtDrawLib& canvas, double share);

} // namespace kestrane
