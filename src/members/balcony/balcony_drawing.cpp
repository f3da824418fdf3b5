/*
 * Sends a page to the plan or the elevation drawing by its `drawingKinds`, which must equal one of
 * the two kinds exactly; other values draw nothing.
 */
#include "members/balcony/balcony_drawing.h"

#include "members/wall/rb_wall.h"
#include "members/wall/wall_sheet.h"
#include "shop/member/shop_draw_page.h"

namespace kestrane {

namespace {

/// The rows of a parapet's plan sheet.
constexpr int kPlanRows = drawing_kind::kHorizontalBars | drawing_kind::kColumnOrVerticalBars;

bool DrawElevations(UcCadLink& link, const ShopDrawPage& page)
{
    bool drawn = false;
    for (RbObject* object : page.rebarObjects) {
        auto* wall = dynamic_cast<RbWall*>(object);
        if (!wall)
            continue;
        // A failure ends the loop but not the result: if the second of three walls fails, the
        // first stays drawn and the answer is true.
        if (wall->PreviewDrawing(link) == 0)
            break;
        drawn = true;
    }
    return drawn;
}

bool DrawPlan(UcCadLink& link, ShopDrawPage& page, const UcPoint& basePoint)
{
    // The wall sheet reads its rows from the same field that chose the plan, so the field is lent
    // to it and then put back for the caller.
    const int chosen = page.drawingKinds;
    page.drawingKinds = kPlanRows;
    const bool drawn = DrawWallSheet(link, page, basePoint);
    page.drawingKinds = chosen;
    return drawn;
}

} // namespace

bool DrawBalconyRebar(UcCadLink& link, ShopDrawPage& page, const UcPoint& basePoint)
{
    switch (page.drawingKinds) {
    case drawing_kind::kElevation:
        return DrawElevations(link, page);
    case drawing_kind::kPlan:
        return DrawPlan(link, page, basePoint);
    default:
        return false;
    }
}

} // namespace kestrane
