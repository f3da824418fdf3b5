/// The sheet "배근속성" of a mat's or flat slab's rebar areas and chair areas, and the new areas made
/// through it.
#pragma once

#include "geometry/point_list.h"

class QWidget;

namespace kestrane {

class RbFSlab;
class RbRChPoly;
class RbShopPoly;

/// Where the sheet opens: with `beside`, right of `owner` and moved by (dx, dy); else where the sheet usually
/// does, over the host.
struct AreaSheetPlace {
    QWidget* owner = nullptr;
    bool beside = false;
    int dx = 0;
    int dy = 0;
};

/// The page "주근" on `record`, in place. True on OK.
bool EditRebarAreaProperties(const RbFSlab& rebar, RbShopPoly& record, const AreaSheetPlace& place);
/// The page "우마" on `record`, in place. True on OK.
bool EditChairAreaProperties(const RbFSlab& rebar, RbRChPoly& record, const AreaSheetPlace& place);

/// The sheet on a draft for the polygon, then the area of the tab's kind; null when the user cancels.
RbShopPoly* CreateRebarArea(RbFSlab& rebar, PointSpan polygon, int tab, QWidget* owner);
/// A chair area with the last one's values; null, after the user was told, where no region or no rebar area
/// with a type lies under it, and when the user cancels.
RbRChPoly* CreateChairArea(RbFSlab& rebar, PointSpan polygon, QWidget* owner);

} // namespace kestrane
