/*
 * Registers, for mats and flat slabs alike, pages that read the rebar object's shop options and
 * start the shop drawing from the page's settings.
 */
#include "members/mat/ui/mat_drawing_pages.h"

#include "members/mat/mat_sheet.h"
#include "members/mat/rb_fslab.h"
#include "shop/member/shop_draw_page.h"
#include "shop/member/ui/shop_fslab_page.h"

namespace kestrane {

void RegisterMatDrawingPages()
{
    const FSlabOptionsOf optionsOf = [](RbObject& rebar) -> FSlabShopOptions* {
        // The pointer leads into the rebar object itself, so a change made through it needs no
        // copying back.
        auto* mat = dynamic_cast<RbFSlab*>(&rebar);
        return mat ? &mat->shopOptions : nullptr;
    };
    const FSlabDrawing draw = [](UcCadLink& link, const ShopDrawPage& page) {
        // Without an RbFSlab in first place the request still goes out, with ready false.
        auto* rebar = page.rebarObjects.IsEmpty() ? nullptr : dynamic_cast<RbFSlab*>(page.rebarObjects[0]);
        RunMatShopDrawing(link, {.rebar = rebar, .pourArea = page.pourAreaIndex, .face = page.drawingSubKind,
                                 .ready = rebar != nullptr});
    };
    for (const MemberKind kind : {MemberKind::Mat, MemberKind::FlatSlab})
        RegisterRebarDrawingPages(kind, MakeFSlabDrawingPages(optionsOf, draw));
}

} // namespace kestrane
