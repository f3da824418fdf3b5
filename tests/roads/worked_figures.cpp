#include "roads/worked_figures.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <tuple>

namespace kestrane::test::worked {
namespace {

// What the sample site gives. The plan: three bays of 7200 along x between square columns C1, the first
// chain of G1 girders between their faces. The types: C1 600 x 600 on floors 1 to 3, G1 400 x 700 on floors
// 2 to 5 with 3 bars in the top row and 3 in the bottom row over the whole girder; both take what a new
// type has: main bars of the standard diameter nearest 22, stirrups and hoops nearest 13 at 200, 4 column
// bars on each side; the sample sets C1's end spacing to 150. The road draws floor 2, under floor 3.
constexpr int kBays = 3;
constexpr int kBay = 7200;
constexpr int kColumnSide = 600;
constexpr int kGirderWidth = 400;
constexpr int kGirderDepth = 700;
constexpr int kGirderBars = 3;
constexpr int kMainDiameter = 22;
constexpr int kTieDiameter = 13;
constexpr int kTieSpacing = 200;
constexpr int kHoopEndSpacing = 150;
constexpr int kBarsPerSide = 4;

// What a new building has. Its floors: storeys of 3000, slabs of 200, girders 800 deep. No Fck row, so
// concrete of 24 MPa everywhere; SD400 for every diameter of 6 to 34, whose yield is 400 MPa. Covers of 40
// to columns and to both faces of girders. An empty hook table, so the standard bar table's hooks stand:
// 360 for a D22 main bar, 120 for a D13 tie at 90 or at 135 degrees. Main bars of girders hook 150 inside
// the outer face of the end columns. Order lengths of 8000, the last piece of a girder bar rounded up to
// 100. Stirrup end zones a quarter of the clear span, the first stirrup 50 from the face, a cap bar for
// every stirrup. The standard bar table's unit weights: 3.04 kg/m for D22, 0.995 for D13.
constexpr int kStorey = 3000;
constexpr int kSlab = 200;
constexpr int kFloorGirderDepth = 800;
constexpr double kFck = 24;
constexpr double kYield = 400;
constexpr int kCover = 40;
constexpr int kMainHook = 360;
constexpr int kTieHook = 120;
constexpr int kHookClearance = 150;
constexpr int kOrderLength = 8000;
constexpr int kGirderRounding = 100;
constexpr int kStirrupZoneShare = 4;
constexpr int kFirstStirrup = 50;

// The seismic end zones of a column's hoops are at least 450 long.
constexpr int kLeastHoopZone = 450;
// The cutting plan works on a grid of 100: pieces rounded up, order lengths down.
constexpr int kCuttingGrid = 100;
// Every D13 piece on that grid is a multiple of this.
constexpr int kTieGridModule = 600;

/// Whole millimetres as the code formula takes them.
int Truncate(double length)
{
    return static_cast<int>(length + 0.05);
}

constexpr int RoundUp(int length, int module)
{
    return (length + module - 1) / module * module;
}

struct Laps {
    int lap = 0;
    int topLap = 0;
};

/// The code formula: the development length 0.6 db fy / sqrt(fck), in full above D19; a top bar's is 1.3
/// times as long; each lap 1.3 times its development length.
struct Development {
    int plain = 0;
    int top = 0;
};

Development CodeDevelopment(int diameter, double yield, double fck)
{
    const int basic = Truncate(0.6 * diameter * yield / std::sqrt(fck) + 0.5);
    const double share = diameter <= 19 ? 0.8 : 1.0;
    return {std::max(Truncate(basic * share), 300), std::max(Truncate(basic * share * 1.3), 300)};
}

Laps CodeLaps(int diameter, double yield, double fck)
{
    const Development development = CodeDevelopment(diameter, yield, fck);
    return {Truncate(development.plain * 1.3 + 0.5), Truncate(development.top * 1.3 + 0.5)};
}

/// A bar of `length`, hooks included, cut into order lengths from its start, each starting a lap before
/// the last one ends; the last takes what is left, rounded up.
std::vector<int> OrderLengthPieces(int length, int lap)
{
    std::vector<int> pieces;
    int start = 0;
    for (; start + kOrderLength < length; start += kOrderLength - lap)
        pieces.push_back(kOrderLength);
    pieces.push_back(RoundUp(length - start, kGirderRounding));
    return pieces;
}

/// Positions from `start` by `spacing` up to `end`, and one more where the rest exceeds half a spacing.
constexpr int EndZoneCount(int start, int end, int spacing)
{
    const int count = (end - start) / spacing + 1;
    const int rest = end - (start + (count - 1) * spacing);
    return count + (2 * rest > spacing ? 1 : 0);
}

/// The inner points of the gap between the end zones' last ties, cut into equal spaces of at most `spacing`.
constexpr int MiddleCount(int gap, int spacing)
{
    return (gap + spacing - 1) / spacing - 1;
}

/// Ties in one clear length: a zone at either end at `endSpacing` from `first` off the face, and the
/// middle divided at `spacing`.
constexpr int TieCount(int clear, int zone, int first, int endSpacing, int spacing)
{
    const int zoneTies = EndZoneCount(first, zone, endSpacing);
    const int lastZoneTie = first + (zoneTies - 1) * endSpacing;
    return 2 * zoneTies + MiddleCount(clear - 2 * lastZoneTie, spacing);
}

/// A schedule row's kilograms: its metres by the unit weight, to the nearest kilogram, at least 1.
double RowKilograms(const BarRow& row)
{
    return std::max(std::trunc(row.count * row.length / 1000.0 * UnitMass(row.diameter) + 0.5 + 1e-6), 1.0);
}

/// The bars of the girder chain and the column, each with whether it is bent.
struct Bars {
    std::map<std::tuple<int, int, bool>, int> counts;

    void Add(int diameter, int length, bool bent, int count) { counts[{diameter, length, bent}] += count; }
};

// The chain's main bars run from 150 inside the first column's outer face to 150 inside the last one's,
// over the bays and a column's width: 21,900, and hook 360 down at both ends: 22,620. At fck 24 the lap of
// D22 is 1401, its top-bar lap 1821. Cut into 8000s: three of them, and a last piece of 22,620 + 3 x 1821 -
// 24,000 = 4083, so 4100, at the top; 22,620 + 3 x 1401 - 24,000 = 2823, so 2900, at the bottom. The
// first and the last piece carry the hooks.
void AddGirderMainBars(Bars& bars)
{
    const int line = kBays * kBay + kColumnSide - 2 * kHookClearance;
    const Laps laps = CodeLaps(kMainDiameter, kYield, kFck);
    for (const int lap : {laps.topLap, laps.lap}) {
        const std::vector<int> pieces = OrderLengthPieces(line + 2 * kMainHook, lap);
        for (std::size_t i = 0; i < pieces.size(); ++i)
            bars.Add(kMainDiameter, pieces[i], i == 0 || i + 1 == pieces.size(), kGirderBars);
    }
}

// Per clear span of 6600: end zones of 1650 with stirrups from 50 to 1650 at 200, nine each, and the
// 3300 between cut into 17 spaces, 16 stirrups: 34, and as many cap bars. A stirrup is an open U inside
// the covers, 320 wide and 620 deep, with a 135-degree hook at both ends: 120 + 620 + 320 + 620 + 120 =
// 1800; its cap bar closes it over the width, hooked at either end: 120 + 320 + 120 = 560.
void AddStirrups(Bars& bars)
{
    const int clear = kBay - kColumnSide;
    const int perSpan = TieCount(clear, clear / kStirrupZoneShare, kFirstStirrup, kTieSpacing, kTieSpacing);
    const int width = kGirderWidth - 2 * kCover;
    const int depth = kGirderDepth - 2 * kCover;
    bars.Add(kTieDiameter, 2 * kTieHook + 2 * depth + width, true, kBays * perSpan);
    bars.Add(kTieDiameter, 2 * kTieHook + width, true, kBays * perSpan);
}

// The column's 12 bars run the storey and lap the column above by D22's lap, 1401 (a column's bars take
// the plain lap wherever they stand): 4401. With an end spacing the column is seismic: its end zones are the
// largest of a sixth of the 2200 under the 800 floor girder, its side of 600, and 450. Half an end spacing
// off the floor and off the girder's soffit, hoops at 75 to 525 and 2125 down to 1675, four each, and the
// 1150 between divided into six spaces: 4 + 5 + 4 = 13. Each closes round the 520 inside the covers with a
// hook at either end: 120 + 4 x 520 + 120 = 2320.
void AddColumnBars(Bars& bars)
{
    const int lap = CodeLaps(kMainDiameter, kYield, kFck).lap;
    bars.Add(kMainDiameter, kStorey + lap, false, 4 * kBarsPerSide - 4);
    const int clear = kStorey - std::max(kSlab, kFloorGirderDepth);
    const int zone = std::max({clear / 6, kColumnSide, kLeastHoopZone});
    const int hoops = TieCount(clear, zone, kHoopEndSpacing / 2, kHoopEndSpacing, kTieSpacing);
    bars.Add(kTieDiameter, 2 * kTieHook + 4 * (kColumnSide - 2 * kCover), true, hoops);
}

// The foundation plan's first W1 runs along the grid line Y1 from X1 to X3, 14,400; on the first floor W1 is
// 200 thick with D10 at 200 upright on either face. The bars stand between the wall's end covers, which a
// new building keeps below half a spacing: 72 spaces of 200 hold 73 bars on a face, 146 in all. Each runs
// the storey and laps the bar of the storey above by D10's lap: 0.6 x 10 x 400 / sqrt(24) = 490, 0.8 of it
// below D19, 392, and 1.3 times that, 510: 3510.
constexpr int kWallLength = 2 * kBay;
constexpr int kWallDiameter = 10;
constexpr int kWallSpacing = 200;
constexpr int kWallFaces = 2;

} // namespace

std::vector<BarRow> WallVerticalBars()
{
    const int perFace = kWallLength / kWallSpacing + 1;
    BarRow row{kWallDiameter, kStorey + CodeLaps(kWallDiameter, kYield, kFck).lap, kWallFaces * perFace};
    row.kilograms =
        std::max(std::trunc(row.count * row.length / 1000.0 * UnitMass(row.diameter) + 0.5 + 1e-6), 1.0);
    return {row};
}

namespace {
/// The fewest order lengths that cut the pieces of one row, as many to a stock bar as fit on the grid.
BarRow StockBarsOf(const BarRow& row)
{
    const int perStock = kOrderLength / RoundUp(row.length, kCuttingGrid);
    return {row.diameter, kOrderLength, (row.count + perStock - 1) / perStock};
}
} // namespace

// Two 3510s, 3600 each on the grid, fill an 8000: 73 bars.
std::vector<BarRow> WallStockBars()
{
    return {StockBarsOf(WallVerticalBars().front())};
}

// The basement plan's BW1 runs along the grid line Y3 from X2 to X3, 7,200, with free ends. Its mark names
// a type of the outer-wall list, so it is a basement exterior wall; on the basement floor B1 that type is 300
// thick with D13 at 200 upright on either face. A basement exterior wall keeps no end-bar groups, so its
// upright bars stand between the end covers as W1's do: 36 spaces of 200 hold 37 bars on a face, 74 in all.
// B1 is the lowest floor, which stands on the foundation, with the storey of a new building's floors, 3,000,
// and no top storey: each bar runs the storey and laps the bar above by D13's lap, 0.6 x 13 x 400 / sqrt(24)
// = 637, 0.8 of it below D19, 509, and 1.3 times that, 662: 3662. The type's added upright bars are no runs
// of the sheet's vertical bars: the sheet leaves them out.
namespace {
constexpr int kBasementWallLength = kBay;
constexpr int kBasementWallDiameter = 13;
constexpr int kBasementWallSpacing = 200;
} // namespace

std::vector<BarRow> BasementWallVerticalBars()
{
    BarRow row{kBasementWallDiameter, kStorey + CodeLaps(kBasementWallDiameter, kYield, kFck).lap,
               kWallFaces * (kBasementWallLength / kBasementWallSpacing + 1)};
    row.kilograms = RowKilograms(row);
    return {row};
}

// Two 3662s, 3700 each on the grid, fill an 8000: 37 bars.
std::vector<BarRow> BasementWallStockBars()
{
    return {StockBarsOf(BasementWallVerticalBars().front())};
}

// An S1 panel of the slab plan lies between the faces of the G1 girders along x, 400 wide, on grid lines 6,000
// apart, and of the G2 girders along y, 500 wide, on grid lines 7,200 apart: 5,600 across its short span and
// 6,700 along its long one. S1 is a new slab type of D10 at 200 in every layer, with the cut-off values of a
// new type: a quarter of the short span in from every side, 1,400, so that the middle zone is 6,700 - 2,800 =
// 3,900 along the long span and 5,600 - 2,800 = 2,800 along the short one. The bars of a middle strip stand
// at both of its sides: 3,900 holds 19 spaces of 200 and a rest of 100, which the minimum count gap of a new
// building, none, lets earn a bar of its own, so 21 short-span bars; 2,800 holds 14 spaces: 15 long-span bars.
// The side strips, 1,400 wide, leave the zone lines' bars to the middle strip: a side strip's bars start a
// spacing in from the girder face and stop the first-bar distance of 50 short of the zone line, 1,150 for 5
// spaces and a rest of 150, 7 bars. Each span holds its bars once: 7 + 21 + 7 = 35, as 6,700 at 200 do, and
// 7 + 15 + 7 = 29 over 5,600.
namespace {
constexpr int kBayAlongX = 7200;
constexpr int kBayAlongY = 6000;
constexpr int kGirderAlongXWidth = 400;
constexpr int kGirderAlongYWidth = 500;
constexpr int kSlabSpacing = 200;
constexpr int kCutoffShare = 4;
/// A new building's first-bar distance: how far short of a zone line a side strip's last bar stops.
constexpr int kFirstBarDistance = 50;

/// Bars at a spacing with one at either end of `length`, and one more for a rest of a millimetre or more.
constexpr int BarsAcross(int length, int spacing)
{
    const int spaces = length / spacing;
    return spaces + 1 + (length - spaces * spacing > 0 ? 1 : 0);
}
} // namespace

SlabMiddleZone SlabPanelMiddleZone()
{
    const int shortSpan = kBayAlongY - kGirderAlongXWidth;
    const int longSpan = kBayAlongX - kGirderAlongYWidth;
    const int cutoff = shortSpan / kCutoffShare;
    const int side = BarsAcross(cutoff - kSlabSpacing - kFirstBarDistance, kSlabSpacing);
    return {BarsAcross(longSpan - 2 * cutoff, kSlabSpacing), BarsAcross(shortSpan - 2 * cutoff, kSlabSpacing), side};
}

// The flat-slab bay is the plan's upper right bay, 7,200 by 6,000 between the grid lines; MS1 lays D13 at 200
// both ways on both faces over an area of its whole outline. A flat slab is no mat: its side cover is the
// slab's, 40 in a new building. The bars of a base area stand from the side cover in, and end at the area's
// edges as a new area's edges have them end, set back by the side cover with a standard hook, 210 for D13.
// Along x: across 6,000 less the covers, 5,920, 29 spaces and 120 over, 31 bars a face, each 7,200 - 2 x 40 +
// 2 x 210 = 7,540; along y: across 7,120, 35 spaces and 120 over, 37 bars, each 6,000 - 80 + 420 = 6,340.
// Both are shorter than D13's order length of 8,000: no piece is cut, and a whole bar keeps its length. The
// two faces' bars are alike, one row each way: 62 x 7.54 x 0.995 = 465.1 kg and 74 x 6.34 x 0.995 = 466.8 kg.
namespace {
constexpr int kFlatSlabFaces = 2;
constexpr int kFlatSlabDiameter = 13;
constexpr int kFlatSlabSpacing = 200;
constexpr int kFlatSlabSideCover = 40;
constexpr int kD13Hook = 210;

/// Bars at a spacing from `first` to `last`, and one more at `last` for any remainder.
constexpr int BarsBetween(int first, int last, int spacing)
{
    return BarsAcross(last - first, spacing);
}

BarRow FlatSlabRow(int along, int across)
{
    BarRow row{kFlatSlabDiameter, along - 2 * kFlatSlabSideCover + 2 * kD13Hook,
               kFlatSlabFaces * BarsBetween(kFlatSlabSideCover, across - kFlatSlabSideCover, kFlatSlabSpacing)};
    row.kilograms = RowKilograms(row);
    return row;
}
} // namespace

std::vector<BarRow> FlatSlabBayRows()
{
    return {FlatSlabRow(kBayAlongX, kBayAlongY), FlatSlabRow(kBayAlongY, kBayAlongX)};
}

// The slab plan's stair ST1 has flights 1,200 wide with D13 at 200 in every layer. A new stair's cover is
// 50: across a flight 1,100 between the covers hold 5 spaces of 200 and a rest of 100, which earns a bar of
// its own, so 7 bars with both ends'. The top and the bottom layer take the same spacing, so the bottom bars
// stand for both: 14 in a cut.
namespace {
constexpr int kFlightWidth = 1200;
constexpr int kStairCover = 50;
constexpr int kStairSpacing = 200;
constexpr int kStairLayers = 2;
} // namespace

int StairFlightBars()
{
    return kStairLayers * BarsAcross(kFlightWidth - 2 * kStairCover, kStairSpacing);
}

// ST1 whole, as the user picks it on the slab plan: the up flight runs 3,000 from the floor to the landing,
// which lies 1,400 deep across the stairwell; the down flight comes back beside it past the well of 200 and
// ends on the next floor's landing, 1,400 deep as well. Between the outer walls the stairwell is 1,200 + 200
// + 1,200 = 2,600 wide. ST1's waist and landings are 150 thick, its end bars 2-D13 on top and below.
//
// The steps: the storey of 3,000 at risers of about 170 takes 3,000 / 170 = 17 of them, raised to 18 since
// both flights run alike, 9 each, and the landing halfway, at 1,500: risers of 1,500 / 9 and treads of 3,000
// over the 8 between a flight's 9 risers, 375. The waist is 150 below the line through the first and the last
// riser's foot, whose slope is a riser over a tread, 4/9; its bars lie 35 inside the concrete, as do the
// landings' 35 above their undersides. A new stair's walls are 200 thick with the bars 100 clear of their far
// face: 100 into the wall, where the bar hooks 160 down, D13's hook in an empty hook table. The flight bars
// start 200 up the slope from their lower landing; D13's lap of 662 is taken up to the next 000, 300, 500 or
// 700: 700, for the laps of the flights and of the landings alike.
namespace {
constexpr int kStairDiameter = 13;
constexpr int kWellWidth = 200;
constexpr int kFlightRun = 3000;
constexpr int kLandingDepth = 1400;
constexpr int kLandingLevel = kStorey / 2;
constexpr int kRiserTarget = 170;
constexpr int kStairSlab = 150;
constexpr int kBarInside = 35;
constexpr int kWallEmbedment = 200 - 100;
constexpr int kStairHook = 160;
constexpr int kBottomClearance = 200;
constexpr int kStairLandings = 2;
/// The end bars on top and below, alike: one row for both.
constexpr int kEndBarsEachFace = 2;

/// The next length whose last three digits are 000, 300, 500 or 700.
int UpToLapModule(int length)
{
    const int thousands = length / 1000 * 1000;
    for (const int rest : {0, 300, 500, 700})
        if (thousands + rest >= length)
            return thousands + rest;
    return thousands + 1000;
}

BarRow StairRow(int length, int count)
{
    BarRow row{kStairDiameter, length, count};
    row.kilograms = RowKilograms(row);
    return row;
}

/// Where a flight's bars bend: the corner at its lower landing and the one at its upper landing, in mm along
/// the flight from its first riser, and the length of the slope between them.
struct FlightCorners {
    double lower = 0;
    double upper = 0;
    double slope = 0;
    /// Where the waist's underside meets the upper landing's, along the flight from its first riser.
    double soffitEnd = 0;
};

FlightCorners StairFlightCorners()
{
    // Flights of equal runs share the risers evenly: an odd count is raised by one.
    const int counted = kStorey / kRiserTarget;
    const int perFlight = (counted + counted % 2) / kStairFlights;
    const double rise = static_cast<double>(kLandingLevel) / perFlight;
    const double tread = static_cast<double>(kFlightRun) / (perFlight - 1);
    const double gradient = rise / tread;
    const double secant = std::sqrt(1 + gradient * gradient);
    // The waist's bar line lies below the line through the risers' feet by (150 - 35) across the slope.
    const double drop = (kStairSlab - kBarInside) * secant;
    const double lowerLine = -kStairSlab + kBarInside;
    const double upperLine = kLandingLevel - kStairSlab + kBarInside;
    FlightCorners corners;
    corners.lower = (lowerLine + drop) / gradient;
    corners.upper = (upperLine + drop) / gradient;
    corners.slope = (corners.upper - corners.lower) * secant;
    corners.soffitEnd = (kLandingLevel - kStairSlab + kStairSlab * secant) / gradient;
    return corners;
}
} // namespace

std::vector<BarRow> StairRows()
{
    const int lap = UpToLapModule(CodeLaps(kStairDiameter, kYield, kFck).lap);
    const FlightCorners corners = StairFlightCorners();
    const int perFlight = StairFlightBars();
    // A flight's lower bar: hooked in the wall beyond the floor's landing and 50 into it, over the landing's
    // 1,400 to the corner 24.4 past the first riser, and up the slope by the lap and the bottom clearance:
    // 160 + 50 + 1,400 + 24.4 + 700 + 200 = 2,534.
    const int lower =
        Truncate(kStairHook + kStairCover + kLandingDepth + corners.lower + lap + kBottomClearance);
    // Its main bar laps it from the bottom clearance up: the slope of 3,693.3 less 200, then along the upper
    // landing from the corner at 3,399.4 to its far end at 4,400 and 100 into the wall, hooked: 3,493.3 +
    // 1,100.6 + 160 = 4,753.
    const int main = Truncate(corners.slope - kBottomClearance +
                              (kFlightRun + kLandingDepth - corners.upper) + kWallEmbedment + kStairHook);
    // Across a flight: from the cover off the well to 100 into the outer wall, hooked: 1,150 + 100 + 160 =
    // 1,410. They lie along the waist's underside between the landings' undersides, which runs the 3,375
    // across and the 1,500 up of its bar line: 3,693 at 200, 18 spaces and 93 over, which takes one more: 19.
    const int flightCross = kFlightWidth - kStairCover + kWallEmbedment + kStairHook;
    const int waist = Truncate(corners.slope);
    const int flightCrossBars = waist / kStairSpacing + (waist % kStairSpacing > 1 ? 1 : 0);
    // Across a landing, the stairwell's 2,600 in two bars lapped 700 over the first flight: from the first
    // flight's outer wall 160 + 100 + 1,150 = 1,410, and the rest, 160 + 100 + (2,600 - 1,150 + 700) = 2,410.
    // They lie beyond the flight's cross bars, from where the waist's underside, 150 x 1.0943 = 164.1 below
    // the risers' line, meets the landing's at 1,350, (1,350 + 164.1) x 9 / 4 = 3,406.8 from the first riser,
    // to the landing's far edge at 4,400: 993, less the covers 893, 4 spaces and 93 over, 6 bars.
    const int stairwell = 2 * kFlightWidth + kWellWidth;
    const int landingFromWall = kStairHook + kWallEmbedment + kFlightWidth - kStairCover;
    const int landingToWall = kStairHook + kWallEmbedment + stairwell - (kFlightWidth - kStairCover) + lap;
    const int beyondSoffit = static_cast<int>(std::lround(kFlightRun + kLandingDepth - corners.soffitEnd));
    const int landingBars = BarsAcross(beyondSoffit - 2 * kStairCover, kStairSpacing);
    // Along a landing, from the flight's end line over its depth and 100 into the far wall, hooked: 1,400 +
    // 100 + 160 = 1,660; across the stairwell's 2,600 at 200, 13 spaces.
    const int landingAlong = kLandingDepth + kWallEmbedment + kStairHook;
    const int landingAlongBars = stairwell / kStairSpacing;
    // The end bars along each landing's far edge, in two pieces lapped 700: half the 2,600 and half the lap,
    // into the wall at either end: 1,300 + 350 + 100 + 160 = 1,910.
    const int endPiece = stairwell / 2 + lap / 2 + kWallEmbedment + kStairHook;
    constexpr int kPieces = 2;

    const int bothFaces = kStairLayers;
    std::map<int, int> counts;
    counts[lower] += kStairFlights * perFlight;
    counts[main] += kStairFlights * perFlight;
    counts[flightCross] += kStairFlights * bothFaces * flightCrossBars;
    counts[landingFromWall] += kStairLandings * bothFaces * landingBars;
    counts[landingToWall] += kStairLandings * bothFaces * landingBars;
    counts[landingAlong] += kStairLandings * bothFaces * landingAlongBars;
    counts[endPiece] += kStairLandings * kPieces * bothFaces * kEndBarsEachFace;
    std::vector<BarRow> rows;
    for (const auto& [length, count] : counts)
        rows.push_back(StairRow(length, count));
    return rows;
}

namespace {

// The member kinds that the whole road books the chain's and the column's schedules under.
constexpr int kGirderKind = 5;
constexpr int kColumnKind = 6;

void AddRows(std::vector<BarRow>& rows, const Bars& bars, int kind)
{
    for (const auto& [key, count] : bars.counts) {
        BarRow row{std::get<0>(key), std::get<1>(key), count};
        row.kilograms = RowKilograms(row);
        row.kind = kind;
        rows.push_back(row);
    }
}

} // namespace

std::vector<BarRow> ScheduleRows()
{
    Bars chain;
    AddGirderMainBars(chain);
    AddStirrups(chain);
    Bars column;
    AddColumnBars(column);
    std::vector<BarRow> rows;
    AddRows(rows, chain, kGirderKind);
    AddRows(rows, column, kColumnKind);
    return rows;
}

// The D13 pieces take 1800, 600 and 2400 of the grid, 276,000 in all, each a multiple of 600, so that an
// 8000 holds no more than 7800 of them: 36 bars at least, which the plan reaches. Of the D22 pieces the
// 8000s fill a bar each; no two of the 4401s (4500 on the grid) and 4100s share one, and each 2900 goes
// with one of them: 18 + 12 + 3 = 33.
std::vector<BarRow> StockBars()
{
    constexpr int kD13Fill = kOrderLength / kTieGridModule * kTieGridModule;
    int d13 = 0;
    int d22 = 0;
    for (const BarRow& row : ScheduleRows()) {
        const int grid = RoundUp(row.length, kCuttingGrid);
        if (row.diameter == kTieDiameter)
            d13 += grid * row.count;
        else if (2 * grid > kOrderLength)
            d22 += row.count;
    }
    return {{kTieDiameter, kOrderLength, (d13 + kD13Fill - 1) / kD13Fill},
            {kMainDiameter, kOrderLength, d22}};
}

namespace {

// The foundation plan's mat M1 reaches 1000 past the grid lines of its edges, X1 to X3 (14,400) and Y1 to Y3
// (12,000): 16,400 by 14,000, one region as thick as its sheet proposes (the footing height of a new
// building, 800) and one rebar area over the whole outline. Its type: D25 at 200 each way in both faces. A
// base area's bars stand from the side cover in, the third footing cover, 80 in a new building.
constexpr int kMatOverhang = 1000;
constexpr int kMatLength = 2 * kBay + 2 * kMatOverhang;
constexpr int kMatWidth = 12000 + 2 * kMatOverhang;
constexpr int kMatSpacing = 200;
constexpr int kMatSideCover = 80;
constexpr int kMatDiameter = 25;
// The rebar area's edges on the mat's outline set the bars back by the side cover and hook them by the
// standard hook of the standard bar table, 410 for D25. Order lengths of 8000; the pieces that run free are
// rounded up to the short-piece module of 100.
constexpr int kMatHook = 410;
constexpr int kShortModule = 100;
// The tower-crane footing TC1: 4000 square about (10,800, 9,000). Its outline is an end line that stops the
// bars on it, with no length and no hook.
constexpr int kTowerSide = 4000;
constexpr int kTowerX = 10800;
constexpr int kTowerY = 9000;
// The isolated footing F1: 2000 square about (7,200, 6,000), under the mat's middle column.
constexpr int kFootingSide = 2000;
constexpr int kFootingX = 7200;
constexpr int kFootingY = 6000;

/// Where the bars laid across that side of the mat stand, from its first edge at -1000: at the spacing from
/// the side cover in, and one more at the far cover for a remainder.
std::vector<int> MatBarPlaces(int length)
{
    const int first = -kMatOverhang + kMatSideCover;
    const int last = -kMatOverhang + length - kMatSideCover;
    std::vector<int> places;
    for (int at = first; at <= last; at += kMatSpacing)
        places.push_back(at);
    if (places.back() < last)
        places.push_back(last);
    return places;
}

int CountWithin(const std::vector<int>& places, int centre, int side)
{
    return static_cast<int>(std::ranges::count_if(
        places, [&](int at) { return at > centre - side / 2 && at < centre + side / 2; }));
}

/// The shapes that the schedule tells apart among bars of one length.
enum class Shape { Straight, OneEndBent, BothEndsBent, Chair };

/// A piece of a bar: its whole length, legs included, and its shape.
struct Piece {
    int length = 0;
    Shape shape = Shape::Straight;
};

/// A bar bent at both ends is rounded to 10: down, unless that falls more than 5 short.
constexpr int RoundBentBothEnds(int length)
{
    const int down = length / 10 * 10;
    return length - down > 5 ? down + 10 : down;
}

/// A straight run of `straight` with a leg of `startHook` and `endHook` (0 for none) cut into the order
/// length. The first piece is a whole order length from the bar's start, hook included; each next piece
/// starts a lap before the last one ends and is a whole order length, unless it would pass the run's end,
/// where it stops, rounded up to the module; the last piece runs from a lap before the end of the one
/// before it to the run's end and its leg, rounded up to the module. A run within one order length is one
/// piece: rounded up to the module with at most one leg, to 10 with two.
std::vector<Piece> CutRun(int straight, int startHook, int endHook, int lap)
{
    const int end = startHook + straight;
    const int whole = end + endHook;
    const auto shape = [](int hook) { return hook > 0 ? Shape::OneEndBent : Shape::Straight; };
    if (whole <= kOrderLength) {
        if (startHook > 0 && endHook > 0)
            return {{RoundBentBothEnds(whole), Shape::BothEndsBent}};
        return {{RoundUp(whole, kShortModule), shape(startHook + endHook)}};
    }
    std::vector<Piece> pieces{{kOrderLength, shape(startHook)}};
    int next = kOrderLength - lap;
    while (next + kOrderLength < whole) {
        if (next + kOrderLength > end) {
            pieces.push_back({RoundUp(end - next, kShortModule), Shape::Straight});
            next = end - lap;
            break;
        }
        pieces.push_back({kOrderLength, Shape::Straight});
        next += kOrderLength - lap;
    }
    pieces.push_back({RoundUp(end - next + endHook, kShortModule), shape(endHook)});
    return pieces;
}

/// The schedule's rows of bars of one diameter: a row for each length and shape, the pieces of every bar
/// counted.
class Rows {
public:
    explicit Rows(int diameter) : diameter_(diameter) {}

    void Add(const std::vector<Piece>& pieces, int bars)
    {
        for (const Piece& piece : pieces)
            counts_[{piece.length, piece.shape}] += bars;
    }
    void Add(int length, Shape shape, int bars) { counts_[{length, shape}] += bars; }

    std::vector<BarRow> Take() const
    {
        std::vector<BarRow> rows;
        for (const auto& [key, count] : counts_) {
            BarRow row{diameter_, key.first, count};
            row.kilograms = std::max(
                std::trunc(row.count * row.length / 1000.0 * UnitMass(row.diameter) + 0.5 + 1e-6), 1.0);
            rows.push_back(row);
        }
        return rows;
    }

private:
    int diameter_;
    std::map<std::pair<int, Shape>, int> counts_;
};

/// The laps of D25 at fck 24: 1593, and 2070 on the top face, as the mat is thicker than the 300 from which
/// its top bars take the top-bar lap.
Laps MatLaps()
{
    return CodeLaps(kMatDiameter, kYield, kFck);
}

/// A bar across the mat from cover to cover, hooked at both ends.
std::vector<Piece> WholeMatBar(int length, int lap)
{
    return CutRun(length - 2 * kMatSideCover, kMatHook, kMatHook, lap);
}

/// A square member in the mat, by its lower left corner and its side.
struct Box {
    int left = 0;
    int bottom = 0;
    int side = 0;
};

/// The bars of one face, lapped by `lap`: those that the box cuts in two, `cut` of them each way, run from
/// the mat's edge with its hook to `reach` past the box's near edge, and from as far inside its far edge to
/// the other edge of the mat with its hook; the others across the mat whole.
void AddFaceAroundBox(Rows& rows, int lap, const Box& box, int reach, const MatFaceBars& cut)
{
    const MatFaceBars face = MatBarsPerFace();
    const int start = -kMatOverhang + kMatSideCover;
    const int xEnd = -kMatOverhang + kMatLength - kMatSideCover;
    const int yEnd = -kMatOverhang + kMatWidth - kMatSideCover;
    rows.Add(WholeMatBar(kMatLength, lap), face.alongX - cut.alongX);
    rows.Add(WholeMatBar(kMatWidth, lap), face.alongY - cut.alongY);
    rows.Add(CutRun(box.left + reach - start, kMatHook, 0, lap), cut.alongX);
    rows.Add(CutRun(xEnd - (box.left + box.side - reach), 0, kMatHook, lap), cut.alongX);
    rows.Add(CutRun(box.bottom + reach - start, kMatHook, 0, lap), cut.alongY);
    rows.Add(CutRun(yEnd - (box.bottom + box.side - reach), 0, kMatHook, lap), cut.alongY);
}

} // namespace

// Across the width, 14,000 less the covers, 13,840: 69 spaces and 40 over, 71 bars along x; across the length,
// 16,240: 81 spaces and 40 over, 83 bars along y.
MatFaceBars MatBarsPerFace()
{
    return {static_cast<int>(MatBarPlaces(kMatWidth).size()), static_cast<int>(MatBarPlaces(kMatLength).size())};
}

// The bars along x stand at -920, -720, ... 12,880 and 12,920; from 7,080 to 10,880 they meet the footing
// between 7,000 and 11,000: 20 of them. The bars along y likewise from 8,880 to 12,680, between 8,800 and
// 12,800: 20.
MatFaceBars MatBarsCutByTowerFooting()
{
    return {CountWithin(MatBarPlaces(kMatWidth), kTowerY, kTowerSide),
            CountWithin(MatBarPlaces(kMatLength), kTowerX, kTowerSide)};
}

// A bar along x runs 16,240 between the covers and hooks 410 at both ends: 17,060. On the top face the pieces
// lap by 2070: 8000 from the start, hook included, 8000 from 5930 to 13,930, and from 11,860 the 4790 to the
// run's end at 16,650 with its hook, 5200. On the bottom face they lap by 1593: 8000, 8000 from 6407 and
// 16,650 - 12,814 + 410 = 4246, so 4300. A bar along y runs 13,840, 14,660 with its hooks. On the top face:
// 8000, 8000 from 5930 and 14,250 - 11,860 + 410 = 2800. On the bottom face the second piece, from 6407,
// would pass the run's end at 14,250: it stops there, 7843, so 7900, and the last runs from 14,250 - 1593
// to the end with its hook, 2003, so 2100. Each face holds 71 bars along x and 83 along y; the hooked 8000s
// of both directions are one row, the straight 8000s another.
std::vector<BarRow> MatRows()
{
    const MatFaceBars face = MatBarsPerFace();
    const Laps laps = MatLaps();
    Rows rows(kMatDiameter);
    for (const int lap : {laps.topLap, laps.lap}) {
        rows.Add(WholeMatBar(kMatLength, lap), face.alongX);
        rows.Add(WholeMatBar(kMatWidth, lap), face.alongY);
    }
    return rows.Take();
}

// The footing cuts 20 bars each way in two. Along x, the piece from the mat's edge runs from -920 to the
// footing at 8800, 9720 with its hook at the start: 8000 hooked, and from 8000 less the lap to 10,130, 4200 on
// the top face and 3723, so 3800, on the bottom face. The piece beyond it runs from 12,800 to 15,320 and
// hooks: 2930, so 3000, on either face. Along y, from -920 to 7000 with the hook: 8000 hooked, then 8330 -
// 8000 + 2070 = 2400 on the top and 1923, so 2000, on the bottom; beyond the footing from 11,000 to 12,920
// and the hook: 2330, so 2400 hooked on either face. The bars that pass it are cut as across the mat alone.
std::vector<BarRow> MatRowsAroundTowerFooting()
{
    const MatFaceBars cut = MatBarsCutByTowerFooting();
    const Laps laps = MatLaps();
    const Box tower{kTowerX - kTowerSide / 2, kTowerY - kTowerSide / 2, kTowerSide};
    Rows rows(kMatDiameter);
    for (const int lap : {laps.topLap, laps.lap})
        AddFaceAroundBox(rows, lap, tower, 0, cut);
    return rows.Take();
}

// The bars along x stand at 5,080 to 6,880 within F1's 5,000 to 7,000, 10 of them; those along y at 6,280 to
// 8,080 within its 6,200 to 8,200, 10.
MatFaceBars MatBarsCutByIsolatedFooting()
{
    return {CountWithin(MatBarPlaces(kMatWidth), kFootingY, kFootingSide),
            CountWithin(MatBarPlaces(kMatLength), kFootingX, kFootingSide)};
}

// On the top face an isolated footing settles no bar end: every top bar runs over F1 as across the mat alone.
// On the bottom face the bars that meet it, 10 each way, end in it by the anchorage, the plain development
// length of D25, 0.6 x 25 x 400 / sqrt(24) = 1225 in full above D19. Along x, the piece from the mat's edge
// runs from -920 to the footing at 6,200 and 1,225 on, 8,345, hooked 410 at the start: 8,755, so 8000 hooked
// and from 8,000 less the lap of 1,593 the 2,348 left, 2,400; the piece beyond it from 1,225 short of the
// footing's far edge at 8,200 to 15,320 and its hook likewise 8000 and 2,400 hooked. Along y, from -920 to
// 5,000 and 1,225 on with the hook, 7,555: one piece, 7,600; beyond it from 7,000 less 1,225 to 12,920 and
// the hook, 7,600 again.
std::vector<BarRow> MatRowsAroundIsolatedFooting()
{
    const MatFaceBars face = MatBarsPerFace();
    const Laps laps = MatLaps();
    const Box footing{kFootingX - kFootingSide / 2, kFootingY - kFootingSide / 2, kFootingSide};
    Rows rows(kMatDiameter);
    rows.Add(WholeMatBar(kMatLength, laps.topLap), face.alongX);
    rows.Add(WholeMatBar(kMatWidth, laps.topLap), face.alongY);
    AddFaceAroundBox(rows, laps.lap, footing, CodeDevelopment(kMatDiameter, kYield, kFck).plain,
                     MatBarsCutByIsolatedFooting());
    return rows.Take();
}

namespace {

// The foundation plan's pit PIT1: its box of 2400 by 1800, picked by its corners, is the pit's clear inner
// outline; the command proposes a depth of 1500 and a thickness of the footing height, 800 in a new building,
// which the walls take too: the outer outline is 4000 by 3400. The pit type: D16 at 200 each way in both
// faces of the slab, D13 at 200 each way on both faces of the walls. The footing covers: 50 on top, 80
// below. A new building's drawing options let any remainder of a millimetre earn another bar.
constexpr int kPitLength = 2400;
constexpr int kPitWidth = 1800;
constexpr int kPitDepth = 1500;
constexpr int kPitThickness = 800;
constexpr int kPitOuterLength = kPitLength + 2 * kPitThickness;
constexpr int kPitOuterWidth = kPitWidth + 2 * kPitThickness;
constexpr int kPitSlabDiameter = 16;
constexpr int kPitWallDiameter = 13;
constexpr int kPitSpacing = 200;
constexpr int kFootingTopCover = 50;
constexpr int kFootingBottomCover = 80;
// The standard hooks of D13 and D16.
constexpr int kPitWallHook = 210;
constexpr int kPitSlabHook = 260;
// The inner face's horizontal bars stop 150 short of each corner, straight; the outer face's 100 short, one
// end bent round the corner by D13's lap.
constexpr int kInnerHorizontalClearance = 150;
constexpr int kOuterHorizontalClearance = 100;
// A pit's chairs: D13 at 1200 each way, legs of 400, 200 and 150, the layers below and above them taken
// three and two times.
constexpr int kChairSpacing = 1200;
constexpr int kChairA = 400;
constexpr int kChairC = 200;
constexpr int kChairE = 150;
constexpr int kChairTopLayers = 3;
constexpr int kChairBottomLayers = 2;

/// Bars at a spacing over a length with one at either end, and one more for any remainder.
constexpr int BarsOver(int length, int spacing)
{
    return length / spacing + 1 + (length % spacing > 0 ? 1 : 0);
}

/// Upright bars round a four-sided path, each edge's from corner to corner, each corner's bar counted once.
constexpr int BarsRound(int length, int width, int spacing)
{
    return 2 * BarsOver(length, spacing) + 2 * BarsOver(width, spacing) - 4;
}

} // namespace

// The slab's bars run along the outer outline between the bottom covers. Its top bars are straight: 3840 and
// 3240, each one piece rounded up to the module, 3900 and 3300; 10 across the inner outline's 1800 and 13
// across its 2400. Its bottom bars are hooked at both ends: 3840 + 2 x 260 = 4360 and 3760; 18 across the
// outer outline's 3400 and 21 across its 4000.
//
// The inner face's bars stand over the depth less the top cover, 1450: 7 spaces and a remainder, 9 bars on
// each of the four edges, each the edge less the clearances: 2100 on the long edges, 1500 on the short. The
// outer face's stand over the depth and the slab, 2300: 13 on each edge; each is the outer edge less its
// clearances and bent round the corner by D13's lap of 662 (0.6 x 13 x 400 / sqrt(24) = 637, 0.8 of it
// below D19, 509, and 1.3 times that): 3800 + 662 = 4462, so 4500, and 3862, so 3900, 26 of each.
//
// The upright bars run the depth and the slab, 2300, between the covers, hooked at both ends: 2170 + 2 x 210
// = 2590. The inner face's stand round the inner outline grown by the top cover, 2500 by 1900: 14 and 11
// an edge, 46; the outer face's round the outer outline less the bottom cover, 3840 by 3240: 21 and 18, 74.
//
// The chairs stand on a grid from half a spacing inside the inner outline's edges: over 1200 along it, 2;
// over 600 across, 2; four chairs whose height is 800 - 50 - 80 - 16 x 3 - 16 x 2 = 590, so each is 400 +
// 590 + 200 + 590 + 150 = 1930 long.
std::vector<BarRow> PitRows()
{
    Rows slab(kPitSlabDiameter);
    const int outerLength = kPitOuterLength - 2 * kFootingBottomCover;
    const int outerWidth = kPitOuterWidth - 2 * kFootingBottomCover;
    slab.Add(CutRun(outerLength, 0, 0, 0), BarsOver(kPitWidth, kPitSpacing));
    slab.Add(CutRun(outerWidth, 0, 0, 0), BarsOver(kPitLength, kPitSpacing));
    slab.Add(CutRun(outerLength, kPitSlabHook, kPitSlabHook, 0), BarsOver(kPitOuterWidth, kPitSpacing));
    slab.Add(CutRun(outerWidth, kPitSlabHook, kPitSlabHook, 0), BarsOver(kPitOuterLength, kPitSpacing));

    Rows walls(kPitWallDiameter);
    const int innerEdge = BarsOver(kPitDepth - kFootingTopCover, kPitSpacing);
    walls.Add(kPitLength - 2 * kInnerHorizontalClearance, Shape::Straight, 2 * innerEdge);
    walls.Add(kPitWidth - 2 * kInnerHorizontalClearance, Shape::Straight, 2 * innerEdge);
    const int lap = CodeLaps(kPitWallDiameter, kYield, kFck).lap;
    const int outerEdge = BarsOver(kPitDepth + kPitThickness, kPitSpacing);
    walls.Add(CutRun(kPitOuterLength - 2 * kOuterHorizontalClearance, 0, lap, 0), 2 * outerEdge);
    walls.Add(CutRun(kPitOuterWidth - 2 * kOuterHorizontalClearance, 0, lap, 0), 2 * outerEdge);
    const int upright = kPitDepth + kPitThickness - kFootingTopCover - kFootingBottomCover;
    walls.Add(CutRun(upright, kPitWallHook, kPitWallHook, 0),
              BarsRound(kPitLength + 2 * kFootingTopCover, kPitWidth + 2 * kFootingTopCover, kPitSpacing) +
                  BarsRound(outerLength, outerWidth, kPitSpacing));
    const int chairs = BarsOver(kPitLength - kChairSpacing, kChairSpacing) *
                       BarsOver(kPitWidth - kChairSpacing, kChairSpacing);
    const int height = (kPitThickness - kFootingTopCover - kFootingBottomCover -
                        kPitSlabDiameter * kChairTopLayers - kPitSlabDiameter * kChairBottomLayers) /
                       10 * 10;
    walls.Add(kChairA + 2 * height + kChairC + kChairE, Shape::Chair, chairs);

    std::vector<BarRow> rows = slab.Take();
    std::ranges::move(walls.Take(), std::back_inserter(rows));
    return rows;
}

// F1's type is the sample schedule's, a new isolated-footing type of F1's size: 1000 thick, bars on the bottom
// face only, D19 at 200 each way. Its rebar object takes what a new one has: the bottom bars hooked at both
// ends with the standard hook, each end the standard cover short of the footing's edge, which for a footing
// is the side cover, the third footing cover, 80. Each of the footing pages lays one direction's bars between
// the footing's two faces that run that way, a bar on either face and the rest at the spacing between them:
// 2000 holds 10 spaces of 200, 11 bars (as many as the 1840 between the side covers would, 9 spaces and a
// remainder earning one). Each bar runs the footing's 2000 less 80 at either end, 1840, and hooks down 310,
// D19's standard hook in the bar table, at both ends: 2460, a length that a bar hooked at both ends keeps to
// the 10 mm. Both directions alike, one row of 22 bars: 22 x 2.460 m x 2.25 kg/m = 121.8, so 122 kg.
//
// The chairs: a new footing's are D13 at 1200 each way, legs of 400, 200 and 150, standing on the footing's
// own grid from half a spacing inside its edges, at 6,800 and, for the remainder, 7,600 each way: 4 chairs.
// Their height is the footing's 1000 less the top and bottom covers, 50 and 80 (the mat's region bears on
// the ground), three times the bar above, the mat's D25 there, and twice the footing's own D19: 1000 - 50 -
// 80 - 75 - 38 = 757, rounded down to the 10 mm, 750; each chair 400 + 750 + 200 + 750 + 150 = 2250 long.
// 4 x 2.250 m x 0.995 kg/m = 9.0 kg.
namespace {
constexpr int kFootingThickness = 1000;
constexpr int kFootingDiameter = 19;
constexpr int kFootingSpacing = 200;
constexpr int kFootingHook = 310;
constexpr int kChairDiameter = 13;

BarRow WithKilograms(BarRow row)
{
    row.kilograms =
        std::max(std::trunc(row.count * row.length / 1000.0 * UnitMass(row.diameter) + 0.5 + 1e-6), 1.0);
    return row;
}
} // namespace

std::vector<BarRow> IsolatedFootingBars()
{
    constexpr int kDirections = 2;
    const int perDirection = BarsAcross(kFootingSide, kFootingSpacing);
    const BarRow bottom{kFootingDiameter, kFootingSide - 2 * kMatSideCover + 2 * kFootingHook,
                        kDirections * perDirection};
    const int height = (kFootingThickness - kFootingTopCover - kFootingBottomCover -
                        kChairTopLayers * kMatDiameter - kChairBottomLayers * kFootingDiameter) /
                       10 * 10;
    // A grid from half a spacing inside one edge to half a spacing inside the other.
    const int places = BarsOver(kFootingSide - kChairSpacing, kChairSpacing);
    const BarRow chairs{kChairDiameter, kChairA + 2 * height + kChairC + kChairE, places * places};
    return {WithKilograms(bottom), WithKilograms(chairs)};
}

// On the cutting grid each 2460 takes 2500: three to an 8000, so the 22 pieces take 8 bars; each chair's 2250
// takes 2300, three to an 8000 as well: the 4 take 2.
std::vector<BarRow> IsolatedFootingStockBars()
{
    std::vector<BarRow> stock;
    for (const BarRow& row : IsolatedFootingBars()) {
        const int perStock = kOrderLength / RoundUp(row.length, kCuttingGrid);
        stock.push_back({row.diameter, kOrderLength, (row.count + perStock - 1) / perStock});
    }
    return stock;
}

// The slab plan's four-edge slab, as the slab window finds it between the frame's supports: five panels, S1
// in the three lower bays, S2 and S3 over the first two; the upper right bay is the flat slab's, with no
// panel. Each panel lies between the faces of the G1 girders along x, 400 wide on grid lines 6,000 apart, and
// of the G2 girders along y, 500 wide on grid lines 7,200 apart: 5,600 across and 6,700 along, so that its
// long span runs along x. The types are new slab types of the sample schedule: 200 thick, D10 at 200 in
// every layer, cut-off values of a quarter of the short span, 1,400, in from every side; S1 has the letter A,
// S2 B and S3 C, the standard types 1, 2 and 3 of the letter table, whose codes say which bars a layer is:
//
//     A  short and long span: 102 top cut bar, 104 top bent bar, -101 bottom main bar in the middle zone; 1
//        top and -1 bottom main bars at the ends
//     B  both spans: 101 top main bar, 104, -101 in the middle zone; 1 and -1 at the ends
//     C  short span as B; long span: 201 top and -201 bottom main bars over the whole panel
//
// The settings of a new building: a slab cover of 20; a top-bar thickness of 300, so that the 200 slabs take
// the plain lengths on top as below; D10's development length 392 and lap 510 (as the wall's); its standard
// hook of 160; a first-bar distance of 50; cut bars projecting 150; no cut-bar treatment; order lengths of
// 8,000 with the slabs' short-bar module, 100 as the mat's; D10 at 0.56 kg/m.
namespace {
constexpr int kSlabDiameter = 10;
constexpr int kSlabThickness = 200;
constexpr int kSlabCover = 20;
constexpr int kD10Hook = 160;
constexpr int kCutBarProjection = 150;

constexpr int kShortSpan = kBayAlongY - kGirderAlongXWidth;
constexpr int kLongSpan = kBayAlongX - kGirderAlongYWidth;
constexpr int kCutoff = kShortSpan / kCutoffShare;

/// How a bar ends at a girder. A top bar at a girder with no panel beyond runs to the girder's far face less
/// the cover and hooks down; with a panel beyond, where its run stops, it runs on by the development length.
/// A bottom bar does the first at a girder narrower than the cover and the development length, the G1s, and
/// ends by the development length in a wider one, the G2s.
struct BarEnd {
    int length = 0;
    int hook = 0;
};

BarEnd Hooked(int girderWidth)
{
    return {girderWidth - kSlabCover, kD10Hook};
}

BarEnd Developed()
{
    return {CodeDevelopment(kSlabDiameter, kYield, kFck).plain, 0};
}

int SlabLap()
{
    return CodeLaps(kSlabDiameter, kYield, kFck).lap;
}

/// The bars of a side strip: they start a spacing in from the girder face and stop the first-bar distance
/// short of the zone line, whose bar the middle strip lays.
int SideStripBars()
{
    return BarsAcross(kCutoff - kSlabSpacing - kFirstBarDistance, kSlabSpacing);
}

/// The bars of the middle strip of a panel `across` wide, on both zone lines.
int MiddleStripBars(int across)
{
    return BarsAcross(across - 2 * kCutoff, kSlabSpacing);
}

/// A run of `straight` between its ends, cut into order lengths by the straight rule.
std::vector<Piece> SlabRun(int straight, BarEnd start, BarEnd end)
{
    return CutRun(start.length + straight + end.length, start.hook, end.hook, SlabLap());
}

/// A bent bar rises the depth between the covers in a crank at 45 degrees centred on each bend: 160 high and
/// across, 226 long (160 x 1.41421356 + 0.5, truncated), each crank adding 66 to the bar.
constexpr int kCrankRise = kSlabThickness - 2 * kSlabCover;
constexpr int kCrankLength = static_cast<int>(kCrankRise * 1.41421356 + 0.5);
constexpr int kCrankGain = kCrankLength - kCrankRise;

/// A bent run of `straight` in plan with its end legs, bent at `bends` (from the run's start along the bars),
/// cut into order lengths. Positions count from the run's start, cranks by their developed middles: bend j
/// at p lies at p + j x 66 + 33. The first piece is fitted from the start with the whole order length, its
/// hook included; where a crank's edge lies within its last lap, the end moves back to the crank's edge and
/// the piece takes that length rounded down to the module. The next piece starts a lap before the first one's
/// straight end, and each further one a lap before the last one ends (no crank meets their laps on this
/// plan); the last runs to the run's end and its leg, rounded up. A run within one order length is one
/// piece: rounded up with one leg, to 10 with two.
std::vector<Piece> CutBentRun(int straight, int startHook, int endHook, const std::vector<int>& bends)
{
    const int lap = SlabLap();
    const int runEnd = straight + kCrankGain * static_cast<int>(bends.size());
    const int whole = startHook + runEnd + endHook;
    const auto shape = [](int hook) { return hook > 0 ? Shape::OneEndBent : Shape::Straight; };
    if (whole <= kOrderLength) {
        if (startHook > 0 && endHook > 0)
            return {{RoundBentBothEnds(whole), Shape::BothEndsBent}};
        return {{RoundUp(whole, kShortModule), shape(startHook + endHook)}};
    }
    std::vector<double> cranks;
    for (std::size_t j = 0; j < bends.size(); ++j)
        cranks.push_back(bends[j] + static_cast<double>(j) * kCrankGain + kCrankGain / 2.0);
    const double halfCrank = kCrankLength / 2.0;
    const auto edgeInLap = [&](double end) -> std::optional<double> {
        for (const double crank : cranks) {
            for (const double edge : {crank - halfCrank, crank + halfCrank}) {
                if (edge > end - lap && edge < end)
                    return crank - halfCrank;
            }
        }
        return std::nullopt;
    };
    std::vector<Piece> pieces;
    double end = kOrderLength;
    int first = kOrderLength;
    if (const std::optional<double> edge = edgeInLap(end)) {
        end = *edge;
        first = static_cast<int>(end) / kShortModule * kShortModule;
    }
    pieces.push_back({first, shape(startHook)});
    double next = end - startHook - lap;
    while (next + kOrderLength < runEnd + endHook) {
        pieces.push_back({kOrderLength, Shape::Straight});
        next += kOrderLength - lap;
    }
    pieces.push_back(
        {RoundUp(static_cast<int>(std::ceil(runEnd - next)) + endHook, kShortModule), shape(endHook)});
    return pieces;
}

/// Where a bent bar over `panels` panels of `span` between girders `gap` wide bends, from the start of its
/// run `reach` before the first panel: at both sides of every panel's middle zone.
std::vector<int> BendsOver(int panels, int span, int gap, int reach)
{
    std::vector<int> bends;
    for (int i = 0; i < panels; ++i) {
        const int panelStart = reach + i * (span + gap);
        bends.push_back(panelStart + kCutoff);
        bends.push_back(panelStart + span - kCutoff);
    }
    return bends;
}

} // namespace

// The bars of a span run on over the girders between panels whose types have the same bars, and stop where
// they differ. Along x, S1's three panels are one run, 21,100 over the panels and the two G2s between them;
// S2 and S3 are runs of their own, as C's long-span bars differ from B's. Along y, S1 and S2 in the first bay
// are one run, and S1 and S3 in the second (their short-span bars are alike): 11,600 over the panels and the
// G1 between them; the S1 of the third bay is a run alone.
//
// Across a run the bars lie in strips between the zone lines at the sides of the middle zones: the side
// strips 1,400 wide, 1,150 once the spacing at the girder and the first-bar distance are taken off, 5 spaces
// and a rest, 7 bars; the middle strip 3,900 across the short-span bars, 21 bars, and 2,800 across the
// long-span ones, 15; C's long-span bars one strip over its 5,600, 29.
//
// The bottom plans. Short span: each run's 35 bars hook at the G1s at both ends, 380 past their faces and
// 160 down; over two panels 11,600 + 760 and the hooks, 12,680: 8,000 from the start with its hook, and a lap
// of 510 back the 5,190 left, 5,200 with the other hook; over one, 6,680. Long span: the bars end by the
// development length of 392 in the G2s at both ends, straight: S1's 29 over 21,884 are 8,000, 8,000 and the
// 6,904 left, 7,000; S2's 29 and S3's 29 are 7,484, one piece, 7,500.
//
// The top plans. Short span: the side strips' main bars of every run as the bottom ones, 14 a run. The
// middle strips hold main bars only in S2 and S3, whose middle zones have them: 21 each from S2's (S3's) far
// G1, 380 and the hook, over its 5,600 and the development length of 392 into S1, 6,532, so 6,600. Long
// span: S1's run its side strips' 14 bars, 480 past the end G2s' faces and hooked, 22,380: 8,000 hooked,
// 8,000 and 7,400 hooked. S2's 29 and S3's 29 hook 480 into their outer G2 and run 392 into each other:
// 7,732, so 7,800.
//
// The bent bars lie in the middle strips of the runs whose panels have them, the short span's in every run,
// the long span's in S1's and S2's, and bend at both sides of each panel's middle zone. Short span over S1
// and S2: from 380 before the first panel, bends at 1,780, 4,580, 7,780 and 10,580; 12,360 in plan and four
// cranks, 12,624 with them, and the hooks at both ends. The first 8,000, hook included, would end with its
// last lap over the third crank, from 7,832: it stops there, 7,800; the next starts 510 before its straight
// end, at 7,162, and the 5,462 left with the hook make 5,700. Over the third bay's S1 alone: 6,360, two
// cranks and two hooks, 6,812, to 10: 6,810. Long span over S1's three panels, from 480 before the first:
// 22,060, six cranks, 22,456: 8,000 hooked, 8,000 from 7,330 and the 7,636 left from 14,820 with the hook,
// 7,800. Over S2: from 480 before it to 392 past it, 7,572, two cranks and the start hook, 7,864: 7,900.
//
// The cut bars lie in the middle strips of the S1 panels, whose middle zones have them, each across its
// panel's middle zone and 150 beyond it at both ends: 2,800 + 300 = 3,100 across, 3,900 + 300 = 4,200 along.
std::vector<BarRow> SlabRows()
{
    const int middleShort = MiddleStripBars(kLongSpan);
    const int middleLong = MiddleStripBars(kShortSpan);
    const int side = SideStripBars();
    const int allShort = 2 * side + middleShort;
    const int allLong = 2 * side + middleLong;
    const int wholeC = BarsAcross(kShortSpan, kSlabSpacing);
    const int twoPanels = 2 * kShortSpan + kGirderAlongXWidth;
    const int threePanels = 3 * kLongSpan + 2 * kGirderAlongYWidth;
    const BarEnd atG1 = Hooked(kGirderAlongXWidth);
    const BarEnd atG2 = Hooked(kGirderAlongYWidth);
    constexpr int kTwoPanelRuns = 2;

    Rows straight(kSlabDiameter);
    // Bottom, short span: two runs over two panels, one over one.
    straight.Add(SlabRun(twoPanels, atG1, atG1), kTwoPanelRuns * allShort);
    straight.Add(SlabRun(kShortSpan, atG1, atG1), allShort);
    // Bottom, long span: S1's run, S2, S3.
    straight.Add(SlabRun(threePanels, Developed(), Developed()), allLong);
    straight.Add(SlabRun(kLongSpan, Developed(), Developed()), allLong + wholeC);
    // Top, short span: the side strips of every run, the middle strips of S2 and S3.
    straight.Add(SlabRun(twoPanels, atG1, atG1), kTwoPanelRuns * 2 * side);
    straight.Add(SlabRun(kShortSpan, atG1, atG1), 2 * side);
    straight.Add(SlabRun(kShortSpan, Developed(), atG1), kTwoPanelRuns * middleShort);
    // Top, long span: S1's side strips, S2 and S3.
    straight.Add(SlabRun(threePanels, atG2, atG2), 2 * side);
    straight.Add(SlabRun(kLongSpan, atG2, Developed()), allLong + wholeC);
    // Cut bars.
    constexpr int kPanelsOfS1 = 3;
    straight.Add(CutRun(kShortSpan - 2 * kCutoff + 2 * kCutBarProjection, 0, 0, 0),
                 kPanelsOfS1 * middleShort);
    straight.Add(CutRun(kLongSpan - 2 * kCutoff + 2 * kCutBarProjection, 0, 0, 0), kPanelsOfS1 * middleLong);

    // The bent bars of each span, a row for each length.
    Rows bentShort(kSlabDiameter);
    bentShort.Add(CutBentRun(atG1.length + twoPanels + atG1.length, atG1.hook, atG1.hook,
                             BendsOver(2, kShortSpan, kGirderAlongXWidth, atG1.length)),
                  kTwoPanelRuns * middleShort);
    bentShort.Add(CutBentRun(atG1.length + kShortSpan + atG1.length, atG1.hook, atG1.hook,
                             BendsOver(1, kShortSpan, 0, atG1.length)),
                  middleShort);
    Rows bentLong(kSlabDiameter);
    bentLong.Add(CutBentRun(atG2.length + threePanels + atG2.length, atG2.hook, atG2.hook,
                            BendsOver(3, kLongSpan, kGirderAlongYWidth, atG2.length)),
                 middleLong);
    bentLong.Add(CutBentRun(atG2.length + kLongSpan + Developed().length, atG2.hook, 0,
                            BendsOver(1, kLongSpan, 0, atG2.length)),
                 middleLong);

    std::vector<BarRow> rows = straight.Take();
    std::ranges::move(bentShort.Take(), std::back_inserter(rows));
    std::ranges::move(bentLong.Take(), std::back_inserter(rows));
    return rows;
}

// The slab plan's ramp SR1 lies beside the stair, clear of the frame: no girder crosses it or runs along its
// sides. It is straight, 3,500 between its sides and 12,000 along them, and rises over them from the floor
// to the storey of 3,000 above: 12,369 along the slope, sqrt(12,000^2 + 3,000^2). SR1 is D13 at 200 in every
// layer, so the bottom layer's bars stand for the top layer's too and each row counts both. A new ramp
// rebar object's settings: a cover of 50, side walls of the usual 250 where their thickness is left to
// "Auto", bar ends 100 short of a wall's far face, hooked there by the hook table's 160 for a diameter it
// does not list, a hooked short piece of 2,000 at the first side, laps and the long bars' runs past both
// ends of the plain lap ("일반이음"), D13's 662 at fck 24, and the standard order length of 8,000 with the
// slabs' short-bar module of 100.
namespace {
constexpr int kRampWidth = 3500;
constexpr int kRampPlanLength = 12000;
constexpr int kRampCover = 50;
constexpr int kRampDiameter = 13;
constexpr int kRampSpacing = 200;
constexpr int kRampLayers = 2;
constexpr int kRampWallThickness = 250;
constexpr int kRampWallClearance = 100;
constexpr int kRampHook = 160;
constexpr int kRampShortPiece = 2000;

double RampSlope()
{
    return std::hypot(kRampPlanLength, kStorey) / kRampPlanLength;
}

int RampLap()
{
    return CodeLaps(kRampDiameter, kYield, kFck).lap;
}
} // namespace

// The short bars lie along the slope from the cover at the start to the cover at the end: 11,900 in plan,
// 12,266 along the slope, 61 spaces of 200 and 66 over, which earns a bar: 63 bars. Each runs from its
// wall's embedment of 250 - 100 = 150 beyond side 1 to 150 beyond side 2 and is laid in two pieces: from
// side 1 the hook of 160 and 1,840 on, 2,000; from side 2, its hook of 160 and back to a lap of 662 before
// the first piece ends: (3,500 + 150) - (1,840 - 150 - 662) + 160 = 2,782. Each piece is drawn along the
// whole of its path, a leg and the hook at its corner, and keeps the path's legs as they are: no module
// rounds it.
//
// The long bars lie across the width from the cover at one side to the cover at the other: 3,400, 17 spaces,
// 18 bars. Each runs along the slope, 12,369, and the plain lap past either end: 13,693. Cut into 8,000s: the
// first, and from 8,000 - 662 the 6,355 left, 6,400.
std::vector<BarRow> RampRows()
{
    const int lap = RampLap();
    const int embedment = kRampWallThickness - kRampWallClearance;
    const int alongSlope = Truncate((kRampPlanLength - 2 * kRampCover) * RampSlope());
    const int shortBars = kRampLayers * BarsAcross(alongSlope, kRampSpacing);
    const int firstPieceEnd = kRampShortPiece - kRampHook - embedment;
    Rows rows(kRampDiameter);
    rows.Add(kRampShortPiece, Shape::OneEndBent, shortBars);
    rows.Add(kRampWidth + embedment - (firstPieceEnd - lap) + kRampHook, Shape::OneEndBent, shortBars);
    const int longBars = kRampLayers * BarsAcross(kRampWidth - 2 * kRampCover, kRampSpacing);
    rows.Add(CutRun(Truncate(kRampPlanLength * RampSlope()) + 2 * lap, 0, 0, lap), longBars);
    return rows.Take();
}

// On the cutting grid the 2,782s take 2,800, the others keep their lengths. Each 8,000 is a stock bar, and so
// is each 6,400, whose 1,600 left holds no other piece. No stock bar holds three 2,800s; two leave room for one 2,000, one for two:
// the fewest take the 126 2,800s two at a time with a 2,000 beside them, 63 bars, and the other 63 2,000s
// four at a time, 16 bars. 36 + 36 + 63 + 16 = 151.
std::vector<BarRow> RampStockBars()
{
    int whole = 0;
    int pairs = 0;
    int shortPieces = 0;
    for (const BarRow& row : RampRows()) {
        const int grid = RoundUp(row.length, kCuttingGrid);
        if (2 * grid > kOrderLength)
            whole += row.count;
        else if (3 * grid > kOrderLength)
            pairs += row.count;
        else
            shortPieces += row.count;
    }
    const int pairBars = (pairs + 1) / 2;
    const int besidePairs = std::min(pairBars, shortPieces);
    const int perBar = kOrderLength / RoundUp(kRampShortPiece, kCuttingGrid);
    const int restBars = (shortPieces - besidePairs + perBar - 1) / perBar;
    return {{kRampDiameter, kOrderLength, whole + pairBars + restBars}};
}


// The slab plan's balcony parapet runs 7,200 along the front of the middle bay, 200 thick. WB1 is a new
// balcony type: an upturned part of 400 over the slab and a beam part of 400 under it, at 200 both ways,
// bars in both layers, an end bar at either part's edge; its sizes, in their order, D13 for the upright
// hoops and the parts' bars, D10 for the bottom end bars, D13 for the top end bars and the slab's. A new building keeps the
// balcony's parts within its limits of 400 when neither exceeds them, so the parapet's own floor part holds
// it all: the slab of 200 under a new building's third floor is thinner than the beam part, and one closed
// hoop runs through both parts. Its ends keep the balcony's clearance of 50 under the top and over the
// beam's bottom; the parapet's bar layers stand 30 and 40 inside its faces, the covers of a parapet.
namespace {
constexpr int kParapetLength = 7200;
constexpr int kParapetThickness = 200;
constexpr int kParapetPart = 400;
constexpr int kBalconyClearance = 50;
constexpr int kParapetOuterCover = 30;
constexpr int kParapetInnerCover = 40;
constexpr int kParapetEndCover = 40;
constexpr int kParapetUpright = 13;
constexpr int kParapetHorizontal = 10;
constexpr int kParapetSpacing = 200;
constexpr int kParapetLayers = 2;
// A part's first horizontal bar stands 50 inside its clearance, and its end bar takes 100 of it.
constexpr int kHorizontalInset = 50;
constexpr int kEndBarAllowance = 100;
// The parapet's horizontal bars are rounded up to its short-bar module.
constexpr int kParapetModule = 100;

int HoopHeight()
{
    return 2 * kParapetPart - 2 * kBalconyClearance;
}
} // namespace

// The hoops stand along the parapet between its end covers, 7,120: 35 spaces of 200 and 120 over, which
// earns a bar: 37. Each rises 700, from 50 over the beam's bottom to 50 under the top, crosses the 130
// between the layers twice and overlaps by D13's lap of 662, which is shorter than its height: 662 + 2 x 130
// + 2 x 700 = 2,322.
//
// The plan draws every bar type of the parapet's section, a pair of bars, one in each layer, for each of its
// bars: the upturned part's, whose 400 less the clearance and the first bar's 50 off the slab leave 300, of
// which the end bar takes 100, and 200 at 200 hold a bar at either end: 4; the beam part's, whose 400 less
// the slab, the clearance and the first bar's 50 leave less than a spacing once the end bar has its 100:
// one, 2; the end bars at the top and at the bottom, 2 each; and the slab's two, 4. The parts' bars, the top
// end bars and the slab's are D13, the bottom end bars D10. Each runs the parapet's length and its size's
// development length past either end: D10's 0.6 x 10 x 400 / sqrt(24) = 490, 0.8 of it below D19, 392:
// 7,984, rounded up to 8,000; D13's 637 and 0.8 of it 510: 8,220, more than the order length of 8,000, so
// 8,000 and, from 8,000 less D13's lap of 662, the 882 left, rounded up to 900.
std::vector<BarRow> BalconyRows()
{
    const int layerDistance = kParapetThickness - kParapetOuterCover - kParapetInnerCover;
    const int hoops = BarsAcross(kParapetLength - 2 * kParapetEndCover, kParapetSpacing);
    const int overlap = std::min(HoopHeight(), CodeLaps(kParapetUpright, kYield, kFck).lap);
    BarRow hoop{kParapetUpright, overlap + 2 * layerDistance + 2 * HoopHeight(), hoops};
    const int upturnedRoom = kParapetPart - kBalconyClearance - kHorizontalInset - kEndBarAllowance;
    constexpr int kBeamPartBars = 1;
    constexpr int kEndBars = 1;
    constexpr int kSlabBars = 2;
    const int bars13 = kParapetLayers * (BarsAcross(upturnedRoom, kParapetSpacing) + kBeamPartBars + kEndBars +
                                         kSlabBars);
    const int bars10 = kParapetLayers * kEndBars;
    const int development10 = CodeDevelopment(kParapetHorizontal, kYield, kFck).plain;
    BarRow endBar{kParapetHorizontal, RoundUp(kParapetLength + 2 * development10, kParapetModule), bars10};
    const int development13 = CodeDevelopment(kParapetUpright, kYield, kFck).plain;
    const std::vector<int> pieces =
        OrderLengthPieces(kParapetLength + 2 * development13, CodeLaps(kParapetUpright, kYield, kFck).lap);
    std::vector<BarRow> rows{WithKilograms(endBar), WithKilograms(hoop)};
    for (const int piece : pieces)
        rows.push_back(WithKilograms({kParapetUpright, piece, bars13}));
    return rows;
}

// On the cutting grid each 2,322 takes 2,400. Each 8,000 is a bar of its own. A bar holds three hoops, two
// and three 900s, one and six, or eight 900s: the 37 hoops and the 12 pieces of 900 take 14 bars, since 13
// would hold all 37 hoops only with eleven or more of three, which leave no room for the 900s in the rest.
// The two D10 of 8,000 are two bars.
std::vector<BarRow> BalconyStockBars()
{
    constexpr int kHoopAndShortPieceBars = 14;
    int whole13 = 0;
    int whole10 = 0;
    for (const BarRow& row : BalconyRows()) {
        if (row.length == kOrderLength)
            (row.diameter == kParapetUpright ? whole13 : whole10) += row.count;
    }
    return {{kParapetHorizontal, kOrderLength, whole10},
            {kParapetUpright, kOrderLength, whole13 + kHoopAndShortPieceBars}};
}

} // namespace kestrane::test::worked
