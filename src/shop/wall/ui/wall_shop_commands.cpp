/*
 * Registers the wall shop-drawing commands and carries out those that work on groups already
 * drawn. Such a command lets the user pick tag groups, checks or sorts them by group code, asks
 * for a value or a confirmation, and then hands them to the code that draws that kind of group,
 * mostly through the handler table. Giving up at a prompt ends a command before its next change.
 * The shape-type change also uses the shared command selection to pass its picks from a selecting
 * pass to a working pass. The registered callbacks ignore the commands' answers, which serve
 * direct callers.
 */
#include "shop/wall/ui/wall_shop_commands.h"
#include "shop/wall/ui/prefab_wall_dialog.h"

#include "base/floor_code.h"
#include "base/message_id.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "core/app_core.h"
#include "core/command_selection.h"
#include "core/commands.h"
#include "members/wall/ui/wall_vtype_dialog.h"
#include "members/wall/ui/wall_vtype_pictures.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "shop/wall/ui/spot_rebar_dialog.h"
#include "shop/wall/ui/wall_bar_dialog.h"
#include "shop/wall/ui/wall_elevation_dialog.h"
#include "shop/wall/ui/wall_hbar_commands.h"
#include "shop/wall/ui/wall_sadd_batch_dialog.h"
#include "shop/wall/ui/wall_tag_groups.h"
#include "shop/wall/ui/wall_vbar_dialog.h"
#include "shop/wall/ui/wcross_bar_dialog.h"
#include "shop/wall/vy_shop_wcross.h"
#include "shop/wall/wall_vert_edits.h"
#include "tags/rebar_tag.h"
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

// Asked for at the moment a command runs and not stored at registration, so the callbacks follow
// the application core's link once there is a core, and the general one before that.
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

// One matching tag is enough: a pick that mixes wall groups with others passes.
bool HoldsWallGroup(const UcEntPtrArray& tags)
{
    return std::ranges::any_of(kWallGroupCodes, [&](TagGroup code) { return HoldsCode(tags, code); });
}

/// Runs `change` of each wall code that the tags hold and that offers it; true when any drew again.
bool ChangeEachCode(UcCadLink& link, UcEntList& tags, TagGroupHandlers::Change TagGroupHandlers::*change,
                    int value)
{
    // Codes without handlers, or whose table entry leaves this change empty, are skipped silently.
    // Each handler gets the whole list, tags of other codes included, not just those of its own
    // code.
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

const QStringList kFloorChangeItems = {QStringLiteral("1. 현재층으로 .."), QStringLiteral("2. SELF 층변경")};
const QString kFloorChangeTitle = QStringLiteral("[벽체 층변경]");
const QString kSelfFloorName = QStringLiteral("SELF");
// The number that starts the second entry of `kFloorChangeItems`; the two must stay in step.
constexpr int kSelfItem = 2;
const QString kSizePrompt = QStringLiteral("\n>> [10,13,16,19..] <%1> : ");
// Both shown in the prompt and passed as the proposed answer, so the two agree.
constexpr int kProposedDiameter = 13;
/// The bar-information tag's leader runs from the bar through a bend to the text.
constexpr int kInformationTagPoints = 3;
/// Tags within two pick sizes of the point.
constexpr double kTagAperture = -2;

/// Whether a tag's bars hold one of `diameter`.
bool HoldsDiameter(const UcEnt& tag, int diameter)
{
    // A single tag describes one bar and has its own reader; every other kind is read as a
    // multiple tag. A tag that cannot be read counts as not holding the diameter.
    if (GetRebarTagKind(tag) == TagKind::Single) {
        UcSRebarTag single;
        return single.ReadXData(tag) && single.bar.barSize.diameter == diameter;
    }
    UcMRebarTag multi;
    if (!multi.ReadFromEntity(tag))
        return false;
    for (const UcRebar& bar : multi.bars.bars) {
        if (bar.barSize.diameter == diameter)
            return true;
    }
    return false;
}

// For commands that can run without a current floor. Those that need one are registered with their
// needs written out, CommandNeed::Floor among them.
Command MakeCommand(int number, const QString& name, int group, CommandHandler handler)
{
    return {number, name, group, CommandNeed::Building | CommandNeed::CadLink | CommandNeed::CadContext,
            std::move(handler)};
}

} // namespace

// Runs in two passes. With `kSelectGroups` it picks, stores the picks as the command's selection
// and calls itself; with any other value it works on that selection. An empty selection leads back
// to picking, and picking returns only with at least one wall group, so the two passes do not call
// each other endlessly.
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
    // The picker opens only after the check above, so a selection without wall groups ends without
    // a dialog.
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
    // Only the first letter counts, in either case: "Y", " yes" and "y" switch the shape on, and
    // every other text switches it off. Giving up the prompt has already returned, so it changes
    // nothing.
    const bool on = answer->trimmed().startsWith(kYes, Qt::CaseInsensitive);
    return ChangeEachCode(link, picked.tags, &TagGroupHandlers::changeTagShape, on ? 1 : 0);
}

// Works in the order build, draw, erase: the dummies are prepared in `drawn`, the old entities are
// noted in `replaced`, and these are erased only once their successors stand in the drawing.
bool MakeWallCrossDummyCommand(UcCadLink& link)
{
    TagGroupSelection picked = SelectTagGroups(link, {.several = true});
    // Asks for at least one added-bar group, while the whole pick goes on to the change.
    if (!picked || !HoldsCode(picked.tags, TagGroup::WallCrossing))
        return false;
    const EntIdList tags = HandlesOf(picked.tags);
    HighlightEnts(link, EntSet(tags));
    const bool confirmed = WaitForEnter(link, kDummyPrompt, true);
    // Taken off before the answer is looked at, so refusing does not leave the groups highlighted.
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
    // Must come after the successful drawing; erased earlier, a failed drawing would lose the
    // groups altogether.
    EraseEnts(link, EntSet(replaced), {.scope = EraseScope::OwningGroupsOrEntities});
    return true;
}

// Chooses the target floor and the groups in one prompt, asks once, then splits the groups between
// two ways of changing floor and reports a single total. Answers 0 when the user picks nothing or
// says no.
int ChangeWallFloorCommand(UcCadLink& link, QWidget* parent)
{
    (void)parent;
    ShowCommandBar(link, kFloorChangeTitle, kFloorChangeItems, 1);
    // Matches the entry marked when the bar first opens, so picking groups without typing a
    // keyword means the current floor.
    int item = 1;
    TagGroupSelection picked;
    // A keyword given before any group only switches the marked entry and asks again. A keyword
    // that comes with groups switches the entry and goes on. Typing "2." answers the base plus 2,
    // which gives item 2, the SELF entry.
    for (;;) {
        picked = SelectTagGroups(link, {.prompt = GetMessageText(Message::SelectTagGroup),
                                        .keywords = QStringLiteral(" |1. 2."),
                                        .several = true});
        if (picked.keyword >= kTagGroupKeywordBase) {
            // The blank keyword comes first, so "1." and "2." answer their own item numbers.
            item = picked.keyword - kTagGroupKeywordBase;
            ShowCommandBar(link, kFloorChangeTitle, kFloorChangeItems, item);
            if (!picked)
                continue;
        }
        break;
    }
    // Closed before the test for an empty pick, so that giving up closes the bar too.
    CloseCommandBar(link);
    if (!picked)
        return 0;
    const BuildingObject* building = GetCurrentBuilding();
    // Without a current building there is no current floor to move to, so the groups get their own
    // floor as with SELF.
    const int floor = item == kSelfItem || !building ? kOwnFloor : building->GetCurrentFloorNo();
    // The building is used only when the floor is not `kOwnFloor`. A missing building always gives
    // `kOwnFloor` above, so the pointer is not null here; keep the two conditions together.
    const QString floorName = floor == kOwnFloor ? kSelfFloorName : building->GetFloorName(floor);
    if (!AskYesNo(nullptr, kProgramCaption, FormatMessageText(Message::ReplaceAllDataFrom, floorName))) {
        HighlightEnts(link, EntSet(picked.tags.GetHandles()), HighlightMode::Off);
        return 0;
    }
    UcEntPtrArray walls;
    UcEntPtrArray horizontal;
    EntIdList others;
    // Vertical and added bars go together to one handler and horizontal bars to their own
    // function. Any other group, such as spot bars or shear ties, is left as it is and only loses
    // its highlight.
    for (const UcEnt& tag : picked.tags) {
        const TagGroup code = GetTagGroupCode(tag);
        if (code == TagGroup::WallVertical || code == TagGroup::WallCrossing)
            walls.Add(tag);
        else if (code == TagGroup::WallHorizontal)
            horizontal.Add(tag);
        else
            others.Add(tag.handle);
    }
    HighlightEnts(link, EntSet(others), HighlightMode::Off);
    int changed = 0;
    // The vertical bars' handler is given the added-bar groups as well, so no second lookup by
    // `WallCrossing` follows.
    const TagGroupHandlers* handlers = FindTagGroupHandlers(TagGroup::WallVertical);
    if (!walls.IsEmpty() && handlers && handlers->changeFloor) {
        handlers->changeFloor(link, walls, floor);
        // The number of changed groups comes from this separate call, not from the handler's
        // answer, so it has to follow the change directly.
        changed = TakeFloorChangeCount();
    }
    // The horizontal-bar drawings move with the same question asked once and one count told.
    if (!horizontal.IsEmpty())
        changed += std::max(ChangeWallHBarFloor(link, horizontal, floor), 0);
    MessageBox(link, FormatMessageText(Message::CountMembersChanged, QString::number(changed)),
               MessageIcon::Information);
    return changed;
}

// Repeats until a prompt is given up, either for the bar tag or for the leader. The answer tells
// whether any round drew a tag, so ending after a successful round still gives true.
bool WallBarInformationCommand(UcCadLink& link)
{
    bool drawn = false;
    for (;;) {
        const PointReply at = GetPoint(link, {.prompt = GetMessageText(Message::PickStartPoint)});
        if (!at.point)
            return drawn;
        const UcPoint point = *at.point;
        const std::optional<UcEntList> near =
            SelectEntsAtPoint(link, point, {EntKind::Insert}, kTagAperture,
                              {.application = kTagApplication, .onlyWithXData = true});
        const UcEnt* tag = nullptr;
        for (const UcEnt& ent : near.value_or(UcEntList())) {
            if (VyShopWCross::IsWallCrossTagGroup(&ent) && GetRebarTagKind(ent) == TagKind::Multi) {
                tag = &ent;
                break;
            }
        }
        // A pick that hits no suitable tag asks for the next point and does not end the command.
        if (!tag)
            continue;
        UcMRebarTag bars;
        VyShopWCross cross;
        UcSRebarTag information(cross.maker);
        // Bars that cannot be read or merged also lead back to the first prompt, before the user
        // is asked for a leader.
        if (!bars.ReadFromEntity(*tag) || !cross.MergeIntoTag(information, &bars))
            continue;
        const std::optional<std::array<UcPoint, kInformationTagPoints>> leader = GetThreePoints(link, {});
        if (!leader)
            return drawn;
        information.BuildAlongPoints(PointList{(*leader)[0], (*leader)[1], (*leader)[2]}, 0, -1);
        // The drawing stands left of `||` so that it still runs after an earlier round has set
        // `drawn`; a failed round does not reset it.
        drawn = DrawEntList(link, information.maker).has_value() || drawn;
    }
}

// Asks for the diameter first, then filters the picks by it and by group code, and opens the
// dialog for one kind of group only.
bool SelectWallGroupsBySizeCommand(UcCadLink& link, QWidget* parent)
{
    const std::optional<int> diameter = InputInt(link, kSizePrompt.arg(kProposedDiameter), kProposedDiameter,
                                                 number_rules::kLength);
    if (!diameter)
        return false;
    TagGroupSelection picked = SelectTagGroups(link, {.several = true});
    if (!picked)
        return false;
    UcEntPtrArray walls;
    UcEntPtrArray crossings;
    // Groups of other codes are dropped here even when they hold the diameter, since the dialogs
    // below serve only these two.
    for (const UcEnt& tag : picked.tags) {
        const TagGroup code = GetTagGroupCode(tag);
        const bool kept = HoldsDiameter(tag, *diameter);
        if (kept && code == TagGroup::WallVertical)
            walls.Add(tag);
        else if (kept && code == TagGroup::WallCrossing)
            crossings.Add(tag);
    }
    // Covers all picks, the dropped ones too, and happens before the dialog opens or the command
    // ends empty-handed.
    HighlightEnts(link, EntSet(picked.tags.GetHandles()), HighlightMode::Off);
    // Vertical bars take precedence: with 2 vertical and 3 added-bar groups of the diameter, only
    // the 2 vertical ones are opened. Added bars get their turn when no vertical group matched.
    UcEntPtrArray& chosen = walls.IsEmpty() ? crossings : walls;
    // Repeats the choice made for `chosen`, so the list always meets the handler of its own code.
    // Change both together.
    const TagGroupHandlers* handlers =
        FindTagGroupHandlers(walls.IsEmpty() ? TagGroup::WallCrossing : TagGroup::WallVertical);
    // The order of the tests guards the call: an empty choice, a missing table entry or an entry
    // without this edit gives false. Otherwise the answer is the handler's own.
    return !chosen.IsEmpty() && handlers && handlers->editBySize &&
           handlers->editBySize(link, chosen, parent);
}

// Fills the command table. The callbacks capture nothing; each takes the link, the parent and the
// parameter when it is run.
void RegisterWallShopCommands(CommandTable& table)
{
    // The commands above look their handlers up by group code when they run and quietly do nothing
    // for a code without an entry, so the wall groups are registered along with the commands.
    RegisterWallShopTagGroups();
    RegisterWallHBarCommands(table);
    table.RegisterGroup(kGroup, QStringLiteral("[벽체 제작도]"));
    table.Register(MakeCommand(kSpotBars, QStringLiteral("점철근 배근"), kGroup, [](const CommandCall& call) {
        WallShopDialog::Open<CShopSpotRebarDlg>(CommandLink(), call.param1, call.parent);
    }));
    table.Register(
        MakeCommand(kWallVerticalBars, QStringLiteral("벽체 수직근"), kGroup, [](const CommandCall& call) {
            WallShopDialog::Open<CShopWallVBarDlg>(CommandLink(), call.param1, call.parent);
        }));
    table.Register(
        MakeCommand(kWallCrossBars, QStringLiteral("벽체 보강근"), kGroup, [](const CommandCall& call) {
            WallShopDialog::Open<CShopWallCrossBarDlg>(CommandLink(), call.param1, call.parent);
        }));
    // The ties' tiers follow the storey of the current floor.
    table.Register(
        {kWallShearBars, QStringLiteral("벽체 전단보강"), kGroup,
         CommandNeed::Building | CommandNeed::Floor | CommandNeed::CadLink | CommandNeed::CadContext,
         [](const CommandCall& call) {
             CShopWallSAddBatchDlg::Open(CommandLink(), call.param1, call.parent);
         }});
    // The prefabricated walls take their modules' floor from the current one.
    table.Register(
        {kPrefabWalls, QStringLiteral("선조립 제작도"), kGroup,
         CommandNeed::Building | CommandNeed::Floor | CommandNeed::CadLink | CommandNeed::CadContext,
         [](const CommandCall& call) { CVyPrefabWallDlg::Open(CommandLink(), call.parent); }});
    // The elevation reads the floor's wall groups, so it needs the current floor too.
    table.Register(
        {kWallElevation, QStringLiteral("입면 배근도"), kGroup,
         CommandNeed::Building | CommandNeed::Floor | CommandNeed::CadLink | CommandNeed::CadContext,
         [](const CommandCall& call) { OpenWallElevation(CommandLink(), call.parent); }});
    // The call's first parameter selects the pass: -1 picks groups at once, while 0 tries the
    // command's selection first.
    table.Register(
        MakeCommand(kChangeShapeType, QStringLiteral("수직근 타입변경"), kGroup, [](const CommandCall& call) {
            ChangeWallShapeTypeCommand(CommandLink(), call.param1, call.parent);
        }));
    table.Register(
        MakeCommand(kWallFloorChange, QStringLiteral("벽체 층변경"), kGroup,
                    [](const CommandCall& call) { ChangeWallFloorCommand(CommandLink(), call.parent); }));
    table.Register(MakeCommand(kChangeTagShape, QStringLiteral("태그형상 변경"), kGroup,
                               [](const CommandCall&) { ChangeWallTagShapeCommand(CommandLink()); }));
    // Run by number from the added-bar menu.
    table.Register(MakeCommand(kWallCrossDummy, QStringLiteral("Dummy 보강근"), 0,
                               [](const CommandCall&) { MakeWallCrossDummyCommand(CommandLink()); }));
    table.Register(MakeCommand(kBarInformation, QStringLiteral("철근정보 표기"), 0,
                               [](const CommandCall&) { WallBarInformationCommand(CommandLink()); }));
    // Like the two entries before it, registered with group 0 and not under the wall group's
    // title.
    table.Register(
        MakeCommand(kSelectBySize, QStringLiteral("규격별 선택수정"), 0, [](const CommandCall& call) {
            SelectWallGroupsBySizeCommand(CommandLink(), call.parent);
        }));
}

} // namespace kestrane
