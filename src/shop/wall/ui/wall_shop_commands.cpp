#include "shop/wall/ui/wall_shop_commands.h"

#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/view_requests.h"
#include "core/app_core.h"
#include "core/command_selection.h"
#include "core/commands.h"
#include "members/wall/ui/wall_vtype_pictures.h"
#include "shop/wall/ui/spot_rebar_dialog.h"
#include "shop/wall/ui/wall_bar_dialog.h"
#include "shop/wall/ui/wall_tag_groups.h"
#include "shop/wall/ui/wcross_bar_dialog.h"
#include "shop/wall/vy_shop_wcross.h"
#include "tags/ui/tag_group_commands.h"
#include "widgets/windows/message_boxes.h"

#include <array>

namespace kestrane {

namespace {

using namespace wall_shop_command;

/// The codes of the groups that the wall commands change, in the order they are changed.
constexpr std::array kWallGroupCodes = {TagGroup::Spot, TagGroup::WallVertical, TagGroup::WallCrossing,
                                        TagGroup::WallShear};

const QString kTagShapeQuestion = QStringLiteral("\n>> 태그형상을 표시하시겠습니까? yes/no : <y> |y n");
const QString kYes = QStringLiteral("y");
const QString kDummyPrompt = QStringLiteral("\n>> 선택한 보강근을 Dummy 보강근으로 변경합니다. <Enter>");

UcCadLink& CommandLink()
{
    return theCore ? theCore->GetLink() : GetCadLink();
}

bool HoldsCode(const UcEntPtrArray& tags, TagGroup code)
{
    for (const UcEnt& tag : tags) {
        if (GetTagGroupCode(tag) == code)
            return true;
    }
    return false;
}

bool HoldsWallGroup(const UcEntPtrArray& tags)
{
    return std::ranges::any_of(kWallGroupCodes, [&](TagGroup code) { return HoldsCode(tags, code); });
}

/// Runs `change` of each wall code that the tags hold and that offers it; true when any drew again.
bool ChangeEachCode(UcCadLink& link, UcEntList& tags, TagGroupHandlers::Change TagGroupHandlers::*change,
                    int value)
{
    bool changed = false;
    for (const TagGroup code : kWallGroupCodes) {
        const TagGroupHandlers* handlers = FindTagGroupHandlers(code);
        if (handlers && handlers->*change && HoldsCode(tags, code))
            changed = (handlers->*change)(link, tags, value) || changed;
    }
    return changed;
}

EntIdList HandlesOf(const UcEntPtrArray& ents)
{
    EntIdList handles;
    for (const UcEnt& ent : ents)
        handles.push_back(ent.handle);
    return handles;
}

Command MakeCommand(int number, const QString& name, int group, CommandHandler handler)
{
    return {number, name, group, CommandNeed::Building | CommandNeed::CadLink | CommandNeed::CadContext,
            std::move(handler)};
}

} // namespace

bool ChangeWallShapeTypeCommand(UcCadLink& link, int param, QWidget* parent)
{
    if (param == kSelectGroups) {
        TagGroupSelection picked = SelectTagGroups(link, {.several = true});
        if (!picked || !HoldsWallGroup(picked.tags))
            return false;
        SetCommandSelection(std::move(picked.tags));
        return ChangeWallShapeTypeCommand(link, kOnSelection, parent);
    }
    UcEntList picked = TakeCommandSelection();
    // Chosen from the palette with nothing selected before, the command picks its groups itself.
    if (picked.IsEmpty())
        return ChangeWallShapeTypeCommand(link, kSelectGroups, parent);
    if (!HoldsWallGroup(picked))
        return false;
    const std::optional<int> type = PickWallBarType(parent, shape_page::kMain, kNoVBarType);
    if (!type)
        return false;
    return ChangeEachCode(link, picked, &TagGroupHandlers::changeShapeType, *type);
}

bool ChangeWallTagShapeCommand(UcCadLink& link)
{
    TagGroupSelection picked = SelectTagGroups(link, {.several = true});
    if (!picked || !HoldsWallGroup(picked.tags))
        return false;
    const std::optional<QString> answer = InputString(link, kTagShapeQuestion, kYes);
    if (!answer)
        return false;
    const bool on = answer->trimmed().startsWith(kYes, Qt::CaseInsensitive);
    return ChangeEachCode(link, picked.tags, &TagGroupHandlers::changeTagShape, on ? 1 : 0);
}

bool MakeWallCrossDummyCommand(UcCadLink& link)
{
    TagGroupSelection picked = SelectTagGroups(link, {.several = true});
    if (!picked || !HoldsCode(picked.tags, TagGroup::WallCrossing))
        return false;
    const EntIdList tags = HandlesOf(picked.tags);
    HighlightEnts(link, EntSet(tags));
    const bool confirmed = WaitForEnter(link, kDummyPrompt, true);
    HighlightEnts(link, EntSet(tags), HighlightMode::Off);
    if (!confirmed)
        return false;
    UcEntList drawn;
    UcArrayTemplate<UcEntId> replaced;
    if (!MakeWallCrossDummy(link, drawn, picked.tags, &replaced) || drawn.IsEmpty())
        return false;
    if (!DrawEntList(link, drawn)) {
        // The one group under change was hidden while it was read.
        ShowEnts(link, EntSet(replaced), ShowMode::Show);
        ShowWarning(nullptr, kProgramCaption, kDrawFailedText);
        return false;
    }
    EraseEnts(link, EntSet(replaced), {.scope = EraseScope::OwningGroupsOrEntities});
    return true;
}

void RegisterWallShopCommands(CommandTable& table)
{
    RegisterWallShopTagGroups();
    table.RegisterGroup(kGroup, QStringLiteral("[벽체 제작도]"));
    table.Register(MakeCommand(kSpotBars, QStringLiteral("점철근 배근"), kGroup, [](const CommandCall& call) {
        WallShopDialog::Open<CShopSpotRebarDlg>(CommandLink(), call.param1, call.parent);
    }));
    table.Register(
        MakeCommand(kWallCrossBars, QStringLiteral("벽체 보강근"), kGroup, [](const CommandCall& call) {
            WallShopDialog::Open<CShopWallCrossBarDlg>(CommandLink(), call.param1, call.parent);
        }));
    table.Register(
        MakeCommand(kChangeShapeType, QStringLiteral("수직근 타입변경"), kGroup, [](const CommandCall& call) {
            ChangeWallShapeTypeCommand(CommandLink(), call.param1, call.parent);
        }));
    table.Register(MakeCommand(kChangeTagShape, QStringLiteral("태그형상 변경"), kGroup,
                               [](const CommandCall&) { ChangeWallTagShapeCommand(CommandLink()); }));
    // Run by number from the added-bar menu.
    table.Register(MakeCommand(kWallCrossDummy, QStringLiteral("Dummy 보강근"), 0,
                               [](const CommandCall&) { MakeWallCrossDummyCommand(CommandLink()); }));
}

} // namespace kestrane
