/*
 * Takes a pit from the drawing, asks for its depth and thickness and shows its pages in a dialog
 * that a timer opens after the command function has returned. The timer's callback shares
 * ownership of the pit and its rebar, so both outlive RunPitCommand and go once the dialog has
 * closed. The registered handler runs this when the building has pit types and otherwise opens the
 * building settings. The edit mode is Creating only while the dialog stands, and the pages act on
 * it.
 */
#include "members/footing/ui/pit_command.h"

#include "base/field_ranges.h"
#include "base/floor_code.h"
#include "base/messages.h"
#include "cadlink/point_input.h"
#include "cadlink/region_input.h"
#include "cadlink/view_requests.h"
#include "core/app_core.h"
#include "core/commands.h"
#include "dialogs/member-settings/building_settings_window.h"
#include "dialogs/member-settings/settings_page_ids.h"
#include "members/footing/qo_pit.h"
#include "members/footing/rb_pit.h"
#include "members/footing/ui/footing_sheets.h"
#include "model/building_object.h"
#include "model/object_edit_state.h"
#include "model/project_object.h"
#include "widgets/dialogs/option_sheet.h"

#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

#include <memory>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// The palette's group of the member commands.
constexpr int kMembersGroup = 20;
constexpr int kProposedDepth = 1500;
/// The dialog's second pass waits this long after the host's command has ended.
constexpr int kSecondPassDelay = 100;

/// The prompt of a number with its proposal, as "\n>> 피트 깊이를 입력하십시오. <Enter=1500> : ".
QString NumberPrompt(Message message, int proposed)
{
    return GetMessageText(message) + u" <Enter=%1> : "_s.arg(proposed);
}

bool HasPitTypes(const BuildingObject& building)
{
    return building.settings.HasMemberType(MemberKind::Pit, std::nullopt, kFoundationFloor);
}

/// The pit and its rebar object, which the dialog edits once the host's command has ended.
struct PitCommandState {
    // Members are destroyed in reverse order, so the rebar, which was given a bare pointer to the
    // pit, goes before the pit does.
    std::unique_ptr<QoPIT> pit;
    std::unique_ptr<RbPIT> rebar;
};

void ShowPitCommandDialog(QWidget* parent, PitCommandState& state)
{
    ObjectManagerEditState& edit = GetEditState();
    // The mode is set before the pages are built, as they read it, and put back by hand at the
    // end: a return added in between would leave it at Creating.
    const EditContext before = edit.mode;
    edit.mode = EditContext::Creating;
    COptionMainDlg sheet(u"피트"_s, parent);
    AddPitPages(sheet, *state.pit, state.rebar.get(), false);
    sheet.exec();
    edit.mode = before;
}

} // namespace

void RunPitCommand(UcCadLink& link, QWidget* parent)
{
    ShowCommandBarItem(link, u"%1 %2"_s.arg(u"[부재 관리]"_s, u"배근도"_s), u"단일 배근도"_s);
    // Closes the bar on the early returns below as well.
    const auto closeBar = qScopeGuard([&link] { CloseCommandBar(link); });
    std::unique_ptr<QoPIT> pit =
        CreatePitFromDrawing(link, RegionMethod::Rectangle, QString(), QoPITPtrArray());
    if (!pit)
        return;
    const std::optional<int> depth = InputInt(link, NumberPrompt(Message::EnterPitDepth, kProposedDepth),
                                              kProposedDepth, field_ranges::kPitDepth);
    if (!depth)
        return;
    const BuildingObject* building = GetCurrentBuilding();
    // Without a current building the proposed thickness is 0.
    const int proposed = building ? building->settings.Get(FootingOption::FootingHeight) : 0;
    const std::optional<int> thickness =
        InputInt(link, NumberPrompt(Message::EnterFootingThickness, proposed), proposed,
                 field_ranges::kFootingThickness);
    if (!thickness)
        return;
    // The top lies at level 0 and the depth counts downwards: 1500 gives a bottom level of -1500.
    pit->SetTopLevel(0);
    pit->SetBottomLevel(-*depth);
    pit->SetThickness(*thickness, *thickness);
    // The callback's copy keeps this state alive after the return. Its parent is a QPointer, which
    // turns null if the widget is destroyed during the wait; the dialog then opens without a
    // parent.
    auto state = std::make_shared<PitCommandState>();
    state->rebar = std::make_unique<RbPIT>();
    state->rebar->AddMember(pit.get());
    // Moving the owner leaves the pit at its address, so the pointer handed to AddMember stays
    // good.
    state->pit = std::move(pit);
    // The dialog opens once the host's command has ended.
    QTimer::singleShot(kSecondPassDelay,
                       [parent = QPointer<QWidget>(parent), state] { ShowPitCommandDialog(parent, *state); });
}

void RegisterPitCommand(CommandTable& table)
{
    table.Register(
        {kPitCommand, u"피트 배근도"_s, kMembersGroup,
         CommandNeed::Building | CommandNeed::Floor | CommandNeed::CadLink | CommandNeed::CadContext,
         [](const CommandCall& call) {
             BuildingObject* building = GetCurrentBuilding();
             if (!building)
                 return;
             if (HasPitTypes(*building)) {
                 if (theCore)
                     RunPitCommand(theCore->GetLink(), call.parent);
                 return;
             }
             // The building is saved only if the window returns true.
             if (ShowBuildingSettingsWindow(*building, call.parent, SettingsGroup::MemberLists,
                                            static_cast<int>(MemberKind::Pit), true))
                 building->SaveWithNotice();
         }});
}

} // namespace kestrane
