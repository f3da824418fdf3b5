// The commands of the wall horizontal bars on the palette and by number, and the handlers of their drawings
// in the tag-group table.
#include "shop/wall/ui/wall_hbar_commands.h"

#include "base/message_id.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/edit_requests.h"
#include "cadlink/window_requests.h"
#include "core/app_core.h"
#include "core/command_selection.h"
#include "core/commands.h"
#include "shop/wall/ui/wall_hbar_dialog.h"
#include "shop/wall/ui/wall_legend_command.h"
#include "shop/wall/ui/wall_shop_commands.h"
#include "shop/wall/wall_horz_edits.h"
#include "tags/ui/tag_group_commands.h"
#include "widgets/windows/message_boxes.h"

namespace kestrane {

namespace {

// The commands ask for the link when they run, not when they are registered, so a core that is
// created later is still used.
UcCadLink& CommandLink()
{
    return theCore ? theCore->GetLink() : GetCadLink();
}

// Assigning through the base reference fills only the UcEntPtrArray part of a fresh list; whatever
// else UcEntList holds stays as constructed.
UcEntList ListOf(const UcEntPtrArray& tags)
{
    UcEntList list;
    static_cast<UcEntPtrArray&>(list) = tags;
    return list;
}

constexpr CommandNeed kWallShopNeeds =
    CommandNeed::Building | CommandNeed::Floor | CommandNeed::CadLink | CommandNeed::CadContext;

// The tags reach the command through the command selection, so it has to be set before the command
// runs. A null result from the command is reported as false.
bool EditHBarGroups(UcCadLink& link, UcEntPtrArray& tags, QWidget* parent)
{
    SetCommandSelection(ListOf(tags));
    return RunWallHBarCommand(link, CShopWallHBarDlg::kEditSelected, parent) != nullptr;
}

/// Mirrored copies: straight walls by their records, arc and polyline walls as drawn.
bool MirrorHBarGroups(UcCadLink& link, UcEntPtrArray& tags, const UcPoint& a, const UcPoint& b)
{
    UcEntList picked = ListOf(tags);
    VyShopWallHorz wall;
    if (!wall.SelectFromEnts(link, picked))
        return false;
    // Gathers the drawings that cannot be mirrored from their records. Tags that cannot be read,
    // or that have no related drawing, are left out. Each ReadFromTag overwrites `wall`, so
    // IsMirroredByRecord answers for the tag just read.
    EntIdList asDrawn;
    for (std::size_t i = 0; i < wall.selPaths.size(); ++i) {
        UcEnt& tag = wall.selEnts[static_cast<int>(i)];
        if (wall.ReadFromTag(&tag, &wall.selPaths[i]) && !IsMirroredByRecord(wall) &&
            !tag.firstRelated.IsNone())
            asDrawn.Add(tag.firstRelated);
    }
    // The result is kept instead of returned at once, because the walls mirrored as drawn still
    // have to follow.
    const bool mirrored = MirrorCopySelection(wall, link, a, b);
    if (!asDrawn.IsEmpty())
        TransformEnts(
            link, EntSet::Groups(asDrawn),
            {.operation = TransformOperation::MirrorCopy, .point = b, .base = a, .copyXData = true});
    // A selection of arc or polyline walls alone also counts as mirrored, even when the first pass
    // made nothing.
    return mirrored || !asDrawn.IsEmpty();
}

bool RedrawHBarGroups(UcCadLink& link, UcEntPtrArray& tags, int, UcEntList& out,
                      UcArrayTemplate<UcEntId>& handles)
{
    UcEntList picked = ListOf(tags);
    return RedrawWallHBars(link, out, picked, &handles);
}

bool ChangeHBarFloorHandler(UcCadLink& link, UcEntPtrArray& tags, int floor)
{
    // Both 0, nothing changed, and -1, the user declined, become false for the tag-group table.
    return ChangeWallHBarFloor(link, tags, floor) > 0;
}

} // namespace

// Returns the number of changed walls, 0 when the tags give no selection, or -1 when the user
// declines to take over walls of another building. Callers must therefore test for a positive
// result, not for a nonzero one.
int ChangeWallHBarFloor(UcCadLink& link, UcEntPtrArray& tags, int floor)
{
    UcEntList picked = ListOf(tags);
    VyShopWallHorz wall;
    if (!wall.SelectFromEnts(link, picked))
        return 0;
    bool force = false;
    if (NeedsBuildingTakeover(wall)) {
        if (!kestrane::AskYesNo(link, GetMessageText(Message::AskBuildingMismatch))) {
            // The highlight is taken off on this early way out as well as after the edit, so that
            // the tags do not stay marked.
            HighlightEnts(link, EntSet(wall.selEnts.GetHandles()), HighlightMode::Off);
            return -1;
        }
        // The takeover comes before the floor change, and `force` tells the edit that the user has
        // agreed to it.
        TakeOverHorzBuildingLink(wall);
        force = true;
    }
    const HorzEditResult result = ChangeFloorOfSelection(wall, link, floor, force);
    HighlightEnts(link, EntSet(wall.selEnts.GetHandles()), HighlightMode::Off);
    if (result.drawRefused)
        ShowWarning(nullptr, kProgramCaption, kDrawFailedText);
    return result.changed;
}

void RegisterWallHBarTagGroups()
{
    TagGroupHandlers handlers;
    // Starts from the handlers already in the table, so that the ones not set below survive the
    // new registration.
    if (const TagGroupHandlers* registered = FindTagGroupHandlers(TagGroup::WallHorizontal))
        handlers = *registered;
    handlers.edit = EditHBarGroups;
    handlers.changeFloor = ChangeHBarFloorHandler;
    handlers.mirror = MirrorHBarGroups;
    handlers.redraw = RedrawHBarGroups;
    RegisterTagGroupHandlers(TagGroup::WallHorizontal, std::move(handlers));
}

void RegisterWallHBarCommands(CommandTable& table)
{
    using namespace wall_hbar_command;
    RegisterWallHBarTagGroups();
    // The dialog command passes its first parameter on as the mode; the other three commands
    // ignore their call. Commands with group 0 do not belong to the wall shop group.
    table.Register(
        {kWallHorizontalBars, QStringLiteral("벽체 수평근"), wall_shop_command::kGroup, kWallShopNeeds,
         [](const CommandCall& call) { RunWallHBarCommand(CommandLink(), call.param1, call.parent); }});
    table.Register({kWallLegend, QStringLiteral("벽체 범례표"), wall_shop_command::kGroup, kWallShopNeeds,
                    [](const CommandCall&) { WallLegendCommand(CommandLink()); }});
    // Run by number from the horizontal-bar menu.
    table.Register({kAddLevels, QStringLiteral("배근단수 추가"), 0, kWallShopNeeds,
                    [](const CommandCall&) { RunWallAddLevels(CommandLink()); }});
    table.Register({kConversion, QStringLiteral("수직근->수평근"), 0, kWallShopNeeds,
                    [](const CommandCall&) { RunWallConversion(CommandLink()); }});
}

} // namespace kestrane
