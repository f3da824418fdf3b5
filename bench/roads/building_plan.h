/// The plan of one floor of the benchmark's building, as the scans read it: the framing plan's grid of
/// columns C1 and girders G1; in every bay a beam B1 across its middle, from girder to girder, which splits
/// the bay's slab into two panels, each with the slab mark S1; and three walls W1 drawn as two lines with
/// the mark between them, two in the lower panel and one in the upper.
#pragma once

#include "framing_plan.h"

namespace kestrane::bench {

inline constexpr int kWallColor = 3;
inline constexpr double kWallThickness = 200;
inline constexpr int kWallsInABay = 3;
/// B1, 300 wide: a secondary beam carried by the girders on either side of its bay.
inline constexpr double kBeamHalfWidth = 150;
inline constexpr int kPanelsInABay = 2;

/// The columns and girders of the grid, and the beams, walls and slab marks of its bays.
UcEntList MakeBuildingPlan(const FramingGrid& grid);
/// The bays between the grid's columns, one beam each.
int CountBays(const FramingGrid& grid);

} // namespace kestrane::bench
