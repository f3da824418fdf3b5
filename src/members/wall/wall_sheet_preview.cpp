// The option pages' preview of a wall: its bars drawn on a page of their own, every tier and with the zone
// marks, then read back by the wall elevation, which the user places in the drawing.
#include "members/wall/rb_wall.h"
#include "members/wall/wall_sheet.h"

#include "model/object_edit_state.h"
#include "shop/member/shop_draw_page.h"
#include "shop/wall/wall_elevation_source.h"

namespace kestrane {

namespace {

/// In `openingPage`: the page is a preview, whose shop objects carry their zones' marks.
constexpr int kPreviewMarker = -999;

std::optional<UcDblLine> LinesOf(const QoWall* wall)
{
    if (const UcDblLine* lines = wall ? wall->GetDblLine() : nullptr)
        return *lines;
    return std::nullopt;
}

} // namespace

int RbWall::PreviewDrawing(UcCadLink& link)
{
    if (!GetEditState().listedMembers)
        return 0;
    ShopDrawPage page;
    page.slot = kAllTiers;
    page.openingPage = kPreviewMarker;
    // The elevation reads the shop objects back by their records, which only a drawing with them carries.
    page.pageOption = 1;
    page.rebarObjects.Add(this);
    page.Reset();
    DrawVerticalPlan(page);
    DrawHorizontalPlan(page);
    WallElevationSource source;
    source.kind = IsBalcony() ? MemberKind::Balcony : MemberKind::Wall;
    source.floor = GetFloor();
    source.storeyHeight = storeyHeight;
    source.fck = GetFck();
    source.mark = GetTypeMark();
    source.memberType = wallType;
    source.wallBars = scheduleRebar;
    source.shopEnts = &page.maker;
    source.endWalls[static_cast<int>(ElevationEndWall::Start)] = LinesOf(startWall);
    source.endWalls[static_cast<int>(ElevationEndWall::End)] = LinesOf(endWall);
    return ShowWallElevation(link, source) ? 1 : 0;
}

} // namespace kestrane
