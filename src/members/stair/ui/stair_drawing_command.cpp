#include "members/stair/ui/stair_drawing_command.h"

#include "base/messages.h"
#include "cadlink/edit_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "core/app_core.h"
#include "core/commands.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "dialogs/object-manager/object_manager_session.h"
#include "members/stair/stair_commands.h"
#include "model/building_object.h"
#include "model/object_edit_state.h"
#include "model/project_object.h"
#include "records/link_modes.h"
#include "utilities/ui/drawing_aid_commands.h"

#include <QPointer>
#include <QTimer>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QString kCommandName = u"계단 배근도"_s;
const QString kBarTitle = u"단일 배근도"_s;
const QString kBarItem = u"[부재 관리] 배근도"_s;
/// Floors that stand for no floor of the building.
constexpr int kNoFloors[] = {999, 990};
constexpr int kMembersGroup = 20;

/// What the picks left on the temporary layers.
const QString kPickLayers = kTemporaryLayer + u'\n' + u"LK_ETC"_s;

bool IsKnownFloor(int floor)
{
    return std::ranges::find(kNoFloors, floor) == std::end(kNoFloors);
}

/// Outside the host's command context: the manager lists the new stair with the rebar object made for
/// it; OK keeps both, Cancel neither.
void ReinforceInManager(std::unique_ptr<QoStair> stair, QWidget* parent)
{
    BuildingObject* building = GetCurrentBuilding();
    if (!building)
        return;
    CObjectManagerDlg manager(*building, stair->GetFloor(), MemberKind::Stair, parent);
    QTimer::singleShot(0, &manager, [&manager, &stair] {
        QoObject* added = manager.Session().AddMember(std::move(stair));
        manager.RefreshLists();
        QoObject* const listed[] = {added};
        manager.SelectMembers(listed);
        manager.MakeRebar();
    });
    manager.exec();
}

/// In the host's command context: the picks, offering the sample drawing beside the first.
void PickAndReinforce(const CommandCall& call)
{
    const BuildingObject* building = GetCurrentBuilding();
    const int floor = building ? building->GetCurrentFloorNo() : 0;
    UcCadLink& link = theCore->GetLink();
    if (!IsKnownFloor(floor)) {
        MessageBox(link, GetMessageText(Message::FloorUnknown));
        return;
    }
    ShowCommandBarItem(link, kBarTitle, kBarItem);
    const std::optional<UcEntId> marker = GetLastEnt(link);
    ObjectManagerEditState& state = GetEditState();
    state.mode = EditContext::Creating;
    std::unique_ptr<QoStair> stair = CreateStairFromDrawing(
        link, MakeStairScratch(floor, StairType::A), floor, [](UcCadLink& cad) { InsertStairBlock(cad); });
    state.mode = EditContext::Normal;
    CloseCommandBar(link);
    if (!stair)
        return;
    if (marker)
        EraseEntsAfter(link, *marker, {.layers = kPickLayers});
    QTimer::singleShot(0,
                       [shared = std::make_shared<std::unique_ptr<QoStair>>(std::move(stair)),
                        parent = QPointer(call.parent)] { ReinforceInManager(std::move(*shared), parent); });
}

} // namespace

void RegisterStairDrawingCommand(CommandTable& table)
{
    table.Register(
        {kStairDrawingCommand, kCommandName, kMembersGroup,
         CommandNeed::Building | CommandNeed::Floor | CommandNeed::CadLink | CommandNeed::CadContext,
         PickAndReinforce});
}

} // namespace kestrane
