/// The bars of the girder chain and the column that the whole road draws, and of the walls that the building
/// road draws, worked by hand from the sample
/// site's plan and member types and the settings of a new building, each figure by the rule of detailing
/// that gives it, with what the bending schedule and the cutting plan make of them. Millimetres, kilograms.
#pragma once

#include "roads/road_files.h"

#include <set>
#include <utility>
#include <vector>

namespace kestrane::test::worked {

/// The bars as the bending schedules list them, one row for each diameter, length and shape, with the
/// kilograms that the row prints, each under the member kind that its schedule is booked under.
std::vector<BarRow> ScheduleRows();

/// The stock bars that the cutting plan needs at the fewest: the order length as the length, and how many.
std::vector<BarRow> StockBars();

/// The upright bars of the first W1 of the foundation plan, as the bending schedule lists them, and the
/// stock bars that cut them at the fewest.
std::vector<BarRow> WallVerticalBars();
std::vector<BarRow> WallStockBars();
/// The same of the basement plan's exterior wall BW1.
std::vector<BarRow> BasementWallVerticalBars();
std::vector<BarRow> BasementWallStockBars();

/// The bars that each face of the foundation plan's mat holds in one direction, laid across its outline: the
/// bars along x, and those along y.
struct MatFaceBars {
    int alongX = 0;
    int alongY = 0;
};
MatFaceBars MatBarsPerFace();
/// Of them, those that the mat's tower-crane footing TC1 cuts in two when it is attached.
MatFaceBars MatBarsCutByTowerFooting();

/// The foundation plan's mat with its one rebar area, both faces drawn, as the bending schedule lists its
/// bars: each bar cut into pieces of order lengths, every piece counted, with the kilograms that each row
/// prints; alone, and around its tower-crane footing TC1.
std::vector<BarRow> MatRows();
std::vector<BarRow> MatRowsAroundTowerFooting();
/// The same around its isolated footing F1, attached to it: the bars that F1 cuts in two on the bottom face,
/// and how many of them it cuts each way.
std::vector<BarRow> MatRowsAroundIsolatedFooting();
MatFaceBars MatBarsCutByIsolatedFooting();

/// The bars of the isolated footing F1 of the foundation plan, attached to the mat and drawn on the mat's
/// footing pages, and its chairs, drawn on the mat's chair page, as the bending schedule lists them; and the
/// stock bars that cut them at the fewest.
std::vector<BarRow> IsolatedFootingBars();
std::vector<BarRow> IsolatedFootingStockBars();

/// The pit of the foundation plan as its command draws it with what it proposes, as the bending schedule
/// lists its bars: the footing slab's, the walls' horizontal and upright bars on both faces and the chairs.
std::vector<BarRow> PitRows();

/// The bars of the middle zone of an S1 panel of the slab plan, inside its cut-off rectangle: of the short-span
/// bars, spaced along the long span, and of the long-span bars, spaced along the short span.
struct SlabMiddleZone {
    int shortSpanBars = 0;
    int longSpanBars = 0;
    /// The bars of each side strip between the middle zone and a girder, either way.
    int sideBars = 0;
};
SlabMiddleZone SlabPanelMiddleZone();
/// The slab plan's four-edge slab, its five panels found between the frame's supports and both faces drawn,
/// as the bending schedule lists its bars: main, bent and cut bars, each bar cut into pieces of order
/// lengths, every piece counted, with the kilograms that each row prints.
std::vector<BarRow> SlabRows();

/// The flat-slab bay of the slab plan, 7,200 along x and 6,000 along y, with the middle strip's MS1 over it
/// whole: the rows of its bars along x and along y, both faces in each.
std::vector<BarRow> FlatSlabBayRows();

/// The slab plan's stair ST1: its two flights, and the bars of one of a flight's kinds that a cut across the
/// flight holds on both faces.
inline constexpr int kStairFlights = 2;
int StairFlightBars();
/// ST1 whole as the bending schedule lists its bars: the flights' lower and main bars, the bars across the
/// flights and along and across the landings, and the end bars along the landings' far edges.
std::vector<BarRow> StairRows();

/// The slab plan's ramp SR1 as its rebar command makes it and its drawing tags it, as the bending schedule
/// lists its bars: the short bars across the slope in their two hooked pieces, the long bars along it cut
/// into order lengths, each row counting both layers; and the stock bars that cut them at the fewest.
std::vector<BarRow> RampRows();
std::vector<BarRow> RampStockBars();

/// The slab plan's balcony parapet WB1, drawn in plan, as the bending schedule lists its bars: the hoops
/// that close round its two layers and the horizontal bars of its upturned part on either face; and the
/// stock bars that cut them at the fewest.
std::vector<BarRow> BalconyRows();
std::vector<BarRow> BalconyStockBars();

} // namespace kestrane::test::worked
