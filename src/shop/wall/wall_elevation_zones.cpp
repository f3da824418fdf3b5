/*
 * Divides a wall's elevation in two independent ways: into columns for the vertical bars and into
 * rows for the horizontal bars. Both layouts sort the edges of the openings along one axis, then
 * look across the middle of each strip between neighbouring edges to see which openings cut it.
 * The functions share no state and change none of their input. The reach and numbering functions
 * work on a finished list, and need the same clear height that the list was laid with.
 */
#include "shop/wall/wall_elevation_zones.h"

#include "geometry/rounding.h"

#include <algorithm>
#include <cmath>

namespace kestrane {
namespace {

/// A zone edge this close to the floor level or the top zone reaches it.
constexpr double kReachTolerance = 2;
/// Heights within this are one.
constexpr double kHeightTolerance = 0.1;
/// A full-length zone runs from the wall's start to its end within this.
constexpr double kFullLengthTolerance = 1;
constexpr double kMiddleRounding = 0.05;
/// The place a single-stretch row moves to when it follows a cut row.
constexpr int kFullRowPlace = 1;
constexpr std::size_t kZonesBeforeExchange = 2;

struct Rectangle {
    double x0, x1, y0, y1;
};

// Both sides count as inside. The result points into `openings`, so that array must outlive it;
// sorting by top lets the caller read the heights from the floor upwards.
std::vector<const WallOpening*> OpeningsAt(int middle, const WallOpeningArray& openings)
{
    std::vector<const WallOpening*> spanning;
    for (const WallOpening& opening : openings) {
        if (opening.left <= middle && middle <= opening.right)
            spanning.push_back(&opening);
    }
    std::ranges::stable_sort(spanning, {}, &WallOpening::top);
    return spanning;
}

void AddColumn(double x0, double x1, double clearHeight, const WallOpeningArray& openings,
               std::vector<ElevationZone>& zones)
{
    // The heights are read in pairs, each pair a solid piece of the column. An opening from 900 to
    // 2100 under a clear height of 2800 gives 0, 900, 2100, 2800, so the zones are 0 to 900 and
    // 2100 to 2800, and the step of two skips the opening.
    std::vector<double> heights = {0};
    for (const WallOpening* opening : OpeningsAt(RoundToInt((x0 + x1) / 2, kMiddleRounding), openings)) {
        heights.push_back(opening->bottom);
        heights.push_back(opening->top);
    }
    heights.push_back(clearHeight);
    for (std::size_t i = 0; i + 1 < heights.size(); i += 2) {
        // A door with its bottom at 0 makes the first pair 0 to 0, which is dropped here.
        if (std::abs(heights[i + 1] - heights[i]) > kNarrowestZone)
            zones.push_back({x0, x1, heights[i], heights[i + 1]});
    }
}

std::vector<double> RowHeights(double clearHeight, const WallOpeningArray& openings)
{
    std::vector<double> heights = {0, clearHeight};
    for (const WallOpening& opening : openings) {
        for (const double y : {double(opening.bottom), double(opening.top)}) {
            // Sills and heads at or beyond the two limits add no row, as 0 and the clear height
            // are already in the list.
            if (0 < y && y < clearHeight)
                heights.push_back(y);
        }
    }
    std::ranges::sort(heights);
    const auto same = [](double a, double b) { return std::abs(a - b) <= kHeightTolerance; };
    // Only neighbours are compared, so the sort must come first; the lowest height of a run is
    // kept.
    heights.erase(std::unique(heights.begin(), heights.end(), same), heights.end());
    return heights;
}

/// Where a level line crosses the sides of the outline and of the openings, left to right.
std::vector<double> Crossings(double y, const std::vector<Rectangle>& outlines)
{
    std::vector<double> xs;
    for (const Rectangle& r : outlines) {
        if (r.y0 < y && y < r.y1) {
            xs.push_back(r.x0);
            xs.push_back(r.x1);
        }
    }
    std::ranges::sort(xs);
    return xs;
}

} // namespace

std::vector<ElevationZone> LayVerticalZones(double length, double clearHeight, const WallOpeningArray& openings)
{
    std::vector<double> sides = {0, length};
    for (const WallOpening& opening : openings) {
        sides.push_back(opening.left);
        sides.push_back(opening.right);
    }
    std::ranges::sort(sides);
    std::vector<ElevationZone> zones;
    for (std::size_t i = 0; i + 1 < sides.size(); ++i) {
        // An opening flush with the wall's end or with another opening leaves no column between them.
        if (sides[i + 1] - sides[i] > kNarrowestZone)
            AddColumn(sides[i], sides[i + 1], clearHeight, openings, zones);
    }
    return zones;
}

VerticalZoneReach GetVerticalZoneReach(const ElevationZone& zone, double clearHeight)
{
    const bool atBase = std::abs(zone.y0) < kReachTolerance;
    const bool atTop = std::abs(zone.y1 - clearHeight) < kReachTolerance;
    if (atBase && atTop)
        return VerticalZoneReach::FullHeight;
    if (atBase)
        return VerticalZoneReach::FromBase;
    return atTop ? VerticalZoneReach::ToTop : VerticalZoneReach::Between;
}

std::vector<int> NumberVerticalZones(const std::vector<ElevationZone>& zones, double clearHeight)
{
    std::vector<int> order;
    // Two passes keep the list order within each group. With zones 0 and 3 of four at full height
    // the result is 0, 3, 1, 2: indices into `zones`, not labels.
    for (const bool fullPass : {true, false}) {
        for (std::size_t i = 0; i < zones.size(); ++i) {
            const bool full = GetVerticalZoneReach(zones[i], clearHeight) == VerticalZoneReach::FullHeight;
            if (full == fullPass)
                order.push_back(static_cast<int>(i));
        }
    }
    return order;
}

std::vector<ElevationZone> LayHorizontalZones(double length, double clearHeight, const WallOpeningArray& openings)
{
    std::vector<Rectangle> outlines = {{0, length, 0, clearHeight}};
    for (const WallOpening& opening : openings)
        outlines.push_back({double(opening.left), double(opening.right), double(opening.bottom), double(opening.top)});

    std::vector<ElevationZone> zones;
    const std::vector<double> heights = RowHeights(clearHeight, openings);
    for (std::size_t i = 0; i + 1 < heights.size(); ++i) {
        const double y0 = heights[i];
        const double y1 = heights[i + 1];
        const std::vector<double> xs = Crossings((y0 + y1) / 2, outlines);
        // Crossings pair up into solid stretches: a wall of 5000 with an opening from 1000 to 2000
        // gives 0, 1000, 2000, 5000, so 0 to 1000 and 2000 to 5000.
        for (std::size_t k = 1; k < xs.size(); k += 2) {
            if (xs[k] - xs[k - 1] <= kNarrowestZone)
                continue;
            zones.push_back({xs[k - 1], xs[k], y0, y1});
            // True only where no opening crosses the row. An opening flush with the wall's end
            // still adds two crossings, so the one stretch beside it does not count.
            const bool singleStretch = k == 1 && k + 1 == xs.size();
            // This is an exchange, not an insertion: the zone that stood second goes to the end.
            // Rows A, then B and C, then the uncut D come out as A, D, C, B.
            if (singleStretch && zones.size() > kZonesBeforeExchange)
                std::swap(zones.back(), zones[kFullRowPlace]);
        }
    }
    return zones;
}

bool IsFullLengthZone(const ElevationZone& zone, double length)
{
    return std::abs(zone.x0) < kFullLengthTolerance && std::abs(zone.x1 - length) < kFullLengthTolerance;
}

} // namespace kestrane
