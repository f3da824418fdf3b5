#include "members/girder/ui/girder_drawing_sheet.h"

#include "base/names.h"
#include "cadlink/cad_link.h"
#include "dialogs/system-settings/category_color_page.h"
#include "members/girder/ui/shop_girder_page.h"
#include "shop/member/shop_draw_page.h"
#include "settings/drawing/drawing_environment.h"
#include "widgets/dialogs/option_sheet.h"

namespace kestrane {
namespace {

constexpr int kShopGirderPageId = 30135;
constexpr int kColourLayerPageId = 30143;

} // namespace

bool ShowGirderDrawingOptions(const MemberCommandContext& context, RbObjectSpan objects)
{
    if (objects.empty() || !context.link.CheckLink())
        return false;
    ShopDrawPage page;
    for (RbObject* object : objects)
        page.rebarObjects.Add(object);
    page.floorNo = context.floor;
    bool rebarChanged = false;
    COptionMainDlg sheet(u"배근도"_s, context.parent);
    auto* member = new CVyShopGirderDlg(&rebarChanged);
    sheet.AddPage(u"1"_s, GetMemberKindName(MemberKind::Girder));
    sheet.AddPage(u"11"_s, u"배근도"_s, member, {.data = &page, .templateId = kShopGirderPageId});
    sheet.AddPage(u"2"_s, u"System"_s);
    sheet.AddPage(u"21"_s, u"Color/Layer"_s, new CSetSysLayColorDlg(GetDrawingEnvironment()), {.templateId = kColourLayerPageId});
    sheet.cadPage = member;
    sheet.exec();
    return rebarChanged;
}

} // namespace kestrane
