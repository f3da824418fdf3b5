/*
 * Fills a new area with its defaults, and builds the preset for a mat on such an area, with one
 * cover from the current settings on its ends and sides.
 */
#include "shop/area/shop_rect.h"

#include "settings/cover_table.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"

namespace kestrane {

VyShopRect::VyShopRect()
{
    SetDefaults();
}

VyShopRect::~VyShopRect() = default;

VyShopData MakeDefaultPreset()
{
    VyShopRect area;
    area.SetMemberKindCode(static_cast<int>(MemberKind::Mat));
    area.head.barKind = kShopBottomFace;
    area.head.multiplierCode = 0;
    area.head.uBarMode = UBarMode::Ordinary;
    area.head.headText.clear();
    if (const StdSettingsDB* settings = GetCurrentSettings()) {
        const int cover = settings->covers[Cover::FootingThird];
        area.coverStart = area.coverEnd = area.coverSideLast = area.coverSideFirst = cover;
    }
    area.UpdateEndLengths(true);
    // The cast copies the preset part alone; the region and drawing of the local area end here.
    return static_cast<const VyShopData&>(area);
}

} // namespace kestrane
