// A wall's preview shown as the wall elevation of its shop drawing.
#include "members/wall/wall_sheet.h"

#include "cadlink/window_requests.h"
#include "shop/wall/vy_shop_wall_elev.h"

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// A parapet's elevation stands between the part on its floor's slab and the part under the next floor's;
/// one whose bars make no such pair has none, which the user is told rather than shown nothing.
bool TellNoParapetElevation(UcCadLink& link, const VyShopWallElev& elevation, const WallElevationSource& source)
{
    if (!source.IsBalcony() || elevation.GetBalconyZoneHeights())
        return false;
    MessageBox(link, u"발코니 난간 %1의 수직근은 이 층 슬래브의 부분과 위층 슬래브 아래의 부분으로 나뉘지 "
                     u"않아 입면 배근도가 없습니다. 평면 배근도로 그리십시오."_s.arg(source.mark));
    return true;
}

} // namespace

bool ShowWallElevation(UcCadLink& link, const WallElevationSource& source)
{
    VyShopWallElev elevation;
    elevation.floor = source.floor;
    elevation.storeyHeight = source.storeyHeight;
    if (!elevation.SetupFromWallRebar(source) || TellNoParapetElevation(link, elevation, source))
        return false;
    return elevation.Build(link);
}

} // namespace kestrane
