#include "members/girder/ui/girder_drawing_sheet.h"

#include "base/names.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/window_requests.h"
#include "members/girder/girder_rebar_checks.h"
#include "members/girder/girder_rebar_list.h"
#include "members/girder/ui/girder_joint_dialog.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "dialogs/system-settings/category_color_page.h"
#include "members/girder/ui/shop_girder_page.h"
#include "shop/member/shop_draw_page.h"
#include "settings/drawing/drawing_environment.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/windows/message_boxes.h"

namespace kestrane {
namespace {

constexpr int kShopGirderPageId = 30135;
constexpr int kColourLayerPageId = 30143;

const QString kWrongGradeQuestion =
    u"철근강종/규격이 일람DB와 맞지않는 부재가 있습니다.          .\n-  (일람DB 또는 철근강종 재설정 필요함) \n\n"
    u"그래도 계속하겠습니까?"_s;
const QString kBadConnectionQuestion =
    u"배근 오류가 있습니다. 그래도 계속하겠습니까?\n\n연결부 오류 - 연결부 재설정 또는 초기화를 하십시오."_s;

/// False when the user stops at the question about bars whose grade the steel table no longer allows.
bool CheckGirderGrades(QWidget* parent, RbObjectSpan objects)
{
    const BuildingObject* building = GetCurrentBuilding();
    return !building || !FindGirderOfWrongGrade(objects, building->settings) ||
           AskYesNo(parent, kProgramCaption, kWrongGradeQuestion);
}

/// False when the user stops at the question about spans whose bars do not connect.
bool CheckGirderConnections(UcCadLink& link, RbObjectSpan objects)
{
    return !FindGirderOfBadConnection(objects) ||
           CadMessageBox(link, {kBadConnectionQuestion, MessageIcon::Error, MessageButtons::YesNo}) == Answer::Yes;
}

} // namespace

bool ShowGirderDrawingOptions(const MemberCommandContext& context, RbObjectSpan objects)
{
    if (objects.empty() || !context.link.CheckLink() || !CheckGirderGrades(context.parent, objects) ||
        !CheckGirderConnections(context.link, objects))
        return false;
    if (const PourAreaSet* pours = FindFloorPours(context.floor);
        pours && !ConfirmGirderJointsForPour(context.link, objects, *pours))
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
