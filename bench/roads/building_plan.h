/// The plan of one floor of the benchmark's building, as the scans read it: the framing plan's grid of
/// columns C1 and girders G1, in every bay three walls W1 drawn as two lines with the mark between them, and
/// the slab mark S1 in the middle of the bay.
#pragma once

#include "framing_plan.h"

namespace kestrane::bench {

inline constexpr int kWallColor = 3;
inline constexpr double kWallThickness = 200;
inline constexpr int kWallsInABay = 3;

/// The columns and girders of the grid, and the walls and slab marks of its bays.
UcEntList MakeBuildingPlan(const FramingGrid& grid);
/// The bays between the grid's columns, one slab each.
int CountBays(const FramingGrid& grid);

} // namespace kestrane::bench
