/*
 * Registers how the girder drawing sheet is prepared and which page it shows. Before the page is
 * made, the prepare step runs up to three checks on the run's rebar objects: bar grades,
 * connections between spans, and construction joints against the pours of the floor. A check that
 * finds a problem asks the user, and a refusal makes the step return false.
 */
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
#include "members/girder/ui/shop_girder_page.h"
#include "shop/member/shop_draw_page.h"
#include "shop/member/ui/rebar_drawing_sheet.h"
#include "widgets/windows/message_boxes.h"

namespace kestrane {
namespace {

constexpr int kShopGirderPageId = 30135;

const QString kWrongGradeQuestion =
    u"철근강종/규격이 일람DB와 맞지않는 부재가 있습니다.          .\n-  (일람DB 또는 철근강종 재설정 필요함) \n\n"
    u"그래도 계속하겠습니까?"_s;
const QString kBadConnectionQuestion =
    u"배근 오류가 있습니다. 그래도 계속하겠습니까?\n\n연결부 오류 - 연결부 재설정 또는 초기화를 하십시오."_s;

/// False when the user stops at the question about bars whose grade the steel table no longer allows.
bool CheckGirderGrades(QWidget* parent, RbObjectSpan objects)
{
    const BuildingObject* building = GetCurrentBuilding();
    // Without a current building there are no settings to compare with, so the check passes
    // without a question.
    return !building || !FindGirderOfWrongGrade(objects, building->settings) ||
           AskYesNo(parent, kProgramCaption, kWrongGradeQuestion);
}

/// False when the user stops at the question about spans whose bars do not connect.
bool CheckGirderConnections(UcCadLink& link, RbObjectSpan objects)
{
    // The question is asked only if a bad connection is found, and any answer but Yes stops.
    return !FindGirderOfBadConnection(objects) ||
           CadMessageBox(link, {kBadConnectionQuestion, MessageIcon::Error, MessageButtons::YesNo}) == Answer::Yes;
}

} // namespace

void RegisterGirderDrawingPages()
{
    RegisterRebarDrawingPages(
        MemberKind::Girder,
        {.templateId = kShopGirderPageId,
         .prepare =
             [](const RebarDrawingRun& run) {
                 const MemberCommandContext& context = run.context;
                 const RbObjectSpan objects(run.page.rebarObjects);
                 // Grades come first; if the user stops there, the connections are not even
                 // examined.
                 if (!CheckGirderGrades(context.parent, objects) || !CheckGirderConnections(context.link, objects))
                     return false;
                 const PourAreaSet* pours = FindFloorPours(context.floor);
                 // A floor without pours has nothing to match the joints with and goes straight
                 // on.
                 return !pours || ConfirmGirderJointsForPour(context.link, objects, *pours);
             },
         .makePage = [](const RebarDrawingRun& run) -> OptionPage* { return new CVyShopGirderDlg(&run.rebarChanged); }});
}

} // namespace kestrane
