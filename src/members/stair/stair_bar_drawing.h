/// Drawing the bar items of the stair's and the ramp's drawings: each item is laid and tagged by an area
/// shop object from the bars' polylines, whose entities then join the drawing. Also the division of a
/// straight bar into stock pieces, with which the ramp generator splits its long bars.
#pragma once

#include "members/stair/stair_bar.h"

#include <span>
#include <vector>

namespace kestrane {

class QoEntMake;
class UcPolySet;
struct UcEnt;

/// How an item is drawn.
enum class StairItemMode : int {
    /// The bars of a plan view.
    Plan = 0,
    /// A bar drawn with its plan line as the extra polyline.
    WithPlanLine = 1,
    /// A connecting bar with its plan line.
    Connecting = 2,
    /// An entry of the bar detail list: every bar tagged on its own.
    Detail = 100,
};

/// The bars drawn as one item with its tag; `extra` holds further polylines of the item. `result` gets
/// the entities made for it, which `drawing` then owns.
void DrawStairBarItem(std::span<const StairBar* const> bars, std::vector<UcEnt*>& result, QoEntMake& drawing,
                      const StairBarSpec& spec, const UcPolySet& extra, StairItemMode mode);
void DrawStairBarList(std::span<const StairBar* const> bars, std::vector<UcEnt*>& result, QoEntMake& drawing,
                      const StairBarSpec& spec, StairItemMode mode);
void DrawStairBarWithExtra(const StairBar& bar, std::vector<UcEnt*>& result, QoEntMake& drawing,
                           const StairBarSpec& spec, const PointList& extra, StairItemMode mode);

/// The pieces into which stock of `orderLength` divides a straight bar of `length` with laps of `lap`,
/// the short pieces rounded to `module`: the start and end of each piece along the bar.
void SplitStraightBar(double length, UcArrayTemplate<double>& pieces, int lap, int orderLength, int module);

} // namespace kestrane
