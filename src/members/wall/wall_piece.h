/// What the bars of a wall are laid over: the lines that bound its elevation, and the pieces of its plan
/// between junctions, count-bar groups and openings. Millimetres; stations run along the wall's path.
#pragma once

#include "geometry/dbl_line.h"

#include <vector>

namespace kestrane {

struct WallBarGroup;
struct WallJunction;

/// The elevation of one face, x the station and y the height above the storey's floor level, or in the raw
/// form the height in z.
struct WallProfiles {
    /// The wall top under the slab or girder above.
    PointList top;
    /// The floor level above.
    PointList storey;
    PointList bottom;
};

/// The lines of `WallProfiles` that are built; the others are left empty.
enum class ProfileLines {
    All,
    StoreyAndBottom,
    Bottom,
};

/// What `GetTierProfiles` replaced by a tier line: the bottom, the top, or both.
inline constexpr int kTierBottomReplaced = 1;
inline constexpr int kTierTopReplaced = 10;

/// A piece of the wall's plan with the group or junction it belongs to.
struct WallPiece {
    UcDblLine lines;
    WallBarGroup* group = nullptr;
    WallJunction* junction = nullptr;
};

using WallPieceList = std::vector<WallPiece>;

/// The part of a polyline beyond (`side` 1) or before (-1) the vertical line at `base.x + dx`.
PointList ClipPolylineAtX(PointSpan polyline, const UcPoint& base, double dx, int side);

} // namespace kestrane
