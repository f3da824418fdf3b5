/// The short schedules of wall added bars, wall U-bars and coupler bars: the bars of the selected tags
/// of one kind, drawn as a table without totals where the user places it.
#pragma once

#include <QString>

namespace kestrane {

enum class ShortSchedule { WallAddedBars, WallUBars, Couplers };

/// Asks for the tags and the place; false when nothing was drawn.
bool DrawShortSchedule(ShortSchedule kind);

} // namespace kestrane
