/// The zones of a wall's elevation: the rectangles between its openings that its vertical bars and its
/// horizontal bars are laid in, numbered as the elevation labels them. All in millimetres from the wall's
/// bottom-left corner, the wall's length along x and the clear height (storey less the top zone) along y.
#pragma once

#include "base/array.h"

#include <vector>

namespace kestrane {

/// One opening of the elevation: along the wall from its start, above the floor level.
struct WallOpening {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;

    int GetWidth() const { return right - left; }
    int GetHeight() const { return top - bottom; }
    bool operator==(const WallOpening&) const = default;
};

using WallOpeningArray = UcArrayTemplate<WallOpening>;

/// A strip this narrow or this low holds no bars.
inline constexpr double kNarrowestZone = 9;

struct ElevationZone {
    double x0 = 0;
    double x1 = 0;
    double y0 = 0;
    double y1 = 0;

    double GetWidth() const { return x1 - x0; }
    double GetHeight() const { return y1 - y0; }
    bool operator==(const ElevationZone&) const = default;
};

/// How a vertical zone stands between the floor and the top zone, which decides its bars' shape.
enum class VerticalZoneReach { FullHeight, FromBase, ToTop, Between };

/// Column by column between the openings' sides, each column cut by the openings that span its middle;
/// left to right, bottom to top in each column.
std::vector<ElevationZone> LayVerticalZones(double length, double clearHeight, const WallOpeningArray& openings);

VerticalZoneReach GetVerticalZoneReach(const ElevationZone& zone, double clearHeight);

/// The order the labels "V1", "V2", ... run in: the full-height zones first, then the others, each in
/// list order.
std::vector<int> NumberVerticalZones(const std::vector<ElevationZone>& zones, double clearHeight);

/// Row by row between the heights of the openings' sills and heads, each row cut into the stretches
/// between the openings. A row of one stretch that follows more than one zone goes to the second place,
/// so the full-length rows come first.
std::vector<ElevationZone> LayHorizontalZones(double length, double clearHeight, const WallOpeningArray& openings);

bool IsFullLengthZone(const ElevationZone& zone, double length);

} // namespace kestrane
