// A wall's preview shown as the wall elevation of its shop drawing.
#include "members/wall/wall_sheet.h"

#include "shop/wall/vy_shop_wall_elev.h"

namespace kestrane {

bool ShowWallElevation(UcCadLink& link, const WallElevationSource& source)
{
    VyShopWallElev elevation;
    elevation.floor = source.floor;
    elevation.storeyHeight = source.storeyHeight;
    return elevation.SetupFromWallRebar(source) && elevation.Build(link);
}

} // namespace kestrane
