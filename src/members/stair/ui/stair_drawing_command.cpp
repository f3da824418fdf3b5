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

bool IsKnownFloor(int floor)
{
    return std::ranges::find(kNoFloors, floor) == std::end(kNoFloors);
}

/// The manager of the last call, closed on the tick after it ends, unless another has taken its place.
void CloseWhenEnded(CObjectManagerDlg& manager)
{
    QObject::connect(&manager, &QDialog::finished, &manager, [ended = QPointer(&manager)] {
        QTimer::singleShot(0, [ended] {
            if (ended && theCore && theCore->FindModelessDialog(CObjectManagerDlg::kDialogId) == ended)
                theCore->CloseModelessDialog(CObjectManagerDlg::kDialogId);
        });
    });
}

/// An open manager keeps its work: it comes to the front, and the command picks nothing.
bool RaiseOpenManager()
{
    QWidget* open = theCore ? theCore->FindModelessDialog(CObjectManagerDlg::kDialogId) : nullptr;
    if (!open || !open->isVisible())
        return false;
    open->raise();
    open->activateWindow();
    return true;
}

/// Outside the host's command context: the manager, beside the drawing as the palette opens it, lists the
/// new stair with the rebar object made for it; OK keeps both, Cancel neither.
void ReinforceInManager(std::unique_ptr<QoStair> stair)
{
    BuildingObject* building = GetCurrentBuilding();
    if (!building || !theCore)
        return;
    if (theCore->FindModelessDialog(CObjectManagerDlg::kDialogId))
        theCore->CloseModelessDialog(CObjectManagerDlg::kDialogId);
    const Placement placement = theCore->IsNotPluginStarted() ? Placement::InProgram : Placement::OverCad;
    auto* manager = qobject_cast<CObjectManagerDlg*>(
        theCore->OpenModelessDialog(new CObjectManagerDlg(*building, stair->GetFloor(), MemberKind::Stair),
                                    CObjectManagerDlg::kDialogId, placement));
    if (!manager)
        return;
    CloseWhenEnded(*manager);
    QoObject* added = manager->Session().AddMember(std::move(stair));
    manager->RefreshLists();
    QoObject* const listed[] = {added};
    manager->SelectMembers(listed);
    manager->MakeRebar();
}

/// In the host's command context: the picks, offering the sample drawing beside the first.
void RunStairCreateCommand(const CommandCall&)
{
    const BuildingObject* building = GetCurrentBuilding();
    const int floor = building ? building->GetCurrentFloorNo() : 0;
    UcCadLink& link = theCore->GetLink();
    if (RaiseOpenManager())
        return;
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
        EraseEntsAfter(link, *marker, {.layers = kSystemLayers});
    QTimer::singleShot(0, [shared = std::make_shared<std::unique_ptr<QoStair>>(std::move(stair))] {
        ReinforceInManager(std::move(*shared));
    });
}

} // namespace

void RegisterStairDrawingCommand(CommandTable& table)
{
    table.Register(
        {kStairDrawingCommand, kCommandName, kMembersGroup,
         CommandNeed::Building | CommandNeed::Floor | CommandNeed::CadLink | CommandNeed::CadContext,
         RunStairCreateCommand});
}

} // namespace kestrane
