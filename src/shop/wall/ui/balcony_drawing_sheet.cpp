/*
 * Ties the balcony kind to the shared rebar drawing sheet through a page id and a page factory,
 * and leaves opening the sheet to the shared code.
 */
#include "shop/wall/ui/balcony_drawing_sheet.h"

#include "shop/member/ui/rebar_drawing_sheet.h"

namespace kestrane {
namespace {

constexpr int kShopBalconyPageId = 30458;

} // namespace

void RegisterBalconyDrawingPages(BalconyRebarDrawing draw)
{
    RegisterRebarDrawingPages(MemberKind::Balcony,
                              {.templateId = kShopBalconyPageId,
                               .makePage = [draw = std::move(draw)](const RebarDrawingRun&) -> OptionPage* {
                                   // The page takes a copy of the stored callback, so the factory
                                   // can make further pages.
                                   return new CVyShopBalconyDlg(draw);
                               }});
}

bool ShowBalconyDrawingOptions(const MemberCommandContext& context, RbObjectSpan objects)
{
    return ShowRebarDrawingOptions(context, objects);
}

} // namespace kestrane
