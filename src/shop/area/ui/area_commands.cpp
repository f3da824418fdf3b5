/*
 * Fills the command table with the bar drawing and tag group commands: first the palette groups,
 * then one entry per command with its id, title, group, needs and handler. The handlers hold no
 * logic of their own; they pass the call's parent window and parameter to a dialog opener or to an
 * edit command working on the CAD link. Several bar commands share OpenAreaRebarDialog and differ
 * only in the area kind they pass, while the polygon and mat commands go through the boundary pick
 * first.
 */
#include "shop/area/ui/area_commands.h"

#include "cadlink/cad_link.h"
#include "core/app_core.h"
#include "core/commands.h"
#include "shop/area/ui/area_boundary_input.h"
#include "shop/area/ui/area_dialog_open.h"
#include "shop/area/ui/area_rebar_dialog.h"
#include "shop/area/ui/area_trim_dialog.h"
#include "shop/area/ui/shop_preset_dialog.h"
#include "shop/area/ui/tag_group_edit_commands.h"

namespace kestrane {

namespace {

using namespace area_command;

// The core's link when a core exists, otherwise the global one. Handlers call it when they run,
// not when they are registered, so a core set up later is still found.
UcCadLink& Link()
{
    return theCore ? theCore->GetLink() : GetCadLink();
}

// The needs shared by the commands that draw or edit in CAD; the preset list asks for a building
// alone.
constexpr CommandNeed kInCad = CommandNeed::Building | CommandNeed::CadLink | CommandNeed::CadContext;

/// The count command's parameter: 0 asks count or section, 1 is by count, any other by section.
int CountKind(int param)
{
    // For example, parameter 1 gives kCount, while 2 or -1 falls to the default and gives
    // kSection.
    switch (param) {
    case 0:
        return area_kind::kSectionOrCount;
    case 1:
        return area_kind::kCount;
    default:
        return area_kind::kSection;
    }
}

} // namespace

// Ids and groups come from area_command; a new command needs its constant there and an entry here.
void RegisterAreaCommands(CommandTable& table)
{
    table.RegisterGroup(kPlainBarsGroup, QStringLiteral("[일반배근 작도]"));
    table.RegisterGroup(kAreaBarsGroup, QStringLiteral("[영역배근 작도]"));
    table.RegisterGroup(kTagGroupEditGroup, QStringLiteral("[태그그룹 편집]"));
    // No command below is put in this group: the command that moves tag lines sits in the tag
    // group edit group.
    table.RegisterGroup(kMoveTagLinesGroup, QStringLiteral("[중심선 이동]"));

    table.Register({kPresetList, QStringLiteral("배근정의 목록"), kAreaBarsGroup, CommandNeed::Building,
                    [](const CommandCall& call) { ShowShopPresetList(call.parent); }});
    // The area kind is the call's own parameter, passed on unchecked, so one command can open
    // different kinds.
    table.Register({kBoxArea, QStringLiteral("BOX 영역 배근"), kAreaBarsGroup, kInCad,
                    [](const CommandCall& call) { OpenAreaRebarDialog(call.param1, call.parent); }});
    table.Register({kSectionBars, QStringLiteral("구간지정 배근"), kPlainBarsGroup, kInCad,
                    [](const CommandCall& call) { OpenAreaRebarDialog(area_kind::kSection, call.parent); }});
    // The parameter goes through CountKind first, unlike the box command's, because its 0, 1 and
    // other values are not area kinds.
    table.Register(
        {kCountBars, QStringLiteral("개수지정 배근"), kPlainBarsGroup, kInCad,
         [](const CommandCall& call) { OpenAreaRebarDialog(CountKind(call.param1), call.parent); }});
    table.Register({kPolylineBars, QStringLiteral("폴리라인 배근"), kPlainBarsGroup, kInCad,
                    [](const CommandCall& call) { OpenAreaRebarDialog(area_kind::kPolyline, call.parent); }});
    table.Register({kRadialBars, QStringLiteral("방사형 배근"), kPlainBarsGroup, kInCad,
                    [](const CommandCall& call) { OpenAreaRebarDialog(area_kind::kArcPair, call.parent); }});
    table.Register(
        {kPolygonArea, QStringLiteral("POLY영역 배근"), kAreaBarsGroup, kInCad, [](const CommandCall& call) {
             // The title is looked up by id so that the CAD command bar gets the command's name
             // without a second copy of the text. The returned dialog is not kept, since the
             // registry owns it.
             OpenBoundaryDialog(AreaDialogVariant::Polygon, GetCommandName(kPolygonArea), call.parent);
         }});
    table.Register(
        {kMatArea, QStringLiteral("MAT 배근"), kAreaBarsGroup, kInCad, [](const CommandCall& call) {
             // The same path as the polygon command; the variant decides which dialog opens and
             // whether preview or refresh comes first.
             OpenBoundaryDialog(AreaDialogVariant::Mat, GetCommandName(kMatArea), call.parent);
         }});
    table.Register({kEditTagGroups, QStringLiteral("태그그룹 수정"), kTagGroupEditGroup, kInCad,
                    [](const CommandCall& call) { EditTagGroupsCommand(Link(), call.parent); }});
    table.Register({kDragRange, QStringLiteral("태그그룹 영역 Offset1"), kTagGroupEditGroup, kInCad,
                    [](const CommandCall&) { DragTagGroupRangeCommand(Link()); }});
    table.Register({kOffsetRange, QStringLiteral("태그그룹 영역 Offset2"), kTagGroupEditGroup, kInCad,
                    [](const CommandCall&) { OffsetTagGroupCommand(Link()); }});
    // The parameter is handed on as it came; the trim command below does the same.
    table.Register({kMoveTagLines, QStringLiteral("태그그룹 중심선 이동"), kTagGroupEditGroup, kInCad,
                    [](const CommandCall& call) { MoveTagLinesCommand(Link(), call.param1); }});
    table.Register({kExtendToBoundaries, QStringLiteral("태그그룹 Extend1"), kTagGroupEditGroup, kInCad,
                    [](const CommandCall&) { ExtendToBoundariesCommand(Link()); }});
    table.Register({kExtendToPoint, QStringLiteral("태그그룹 Extend2"), kTagGroupEditGroup, kInCad,
                    [](const CommandCall&) { ExtendToPointCommand(Link()); }});
    table.Register({kMergeTagGroups, QStringLiteral("태그그룹 Merge"), kTagGroupEditGroup, kInCad,
                    [](const CommandCall&) { MergeTagGroupsCommand(Link()); }});
    table.Register({kTrimTagGroups, QStringLiteral("태그그룹 Trim"), kTagGroupEditGroup, kInCad,
                    [](const CommandCall& call) { OpenTrimCommand(Link(), call.param1, call.parent); }});
    table.Register({kMirrorTagGroups, QStringLiteral("태그그룹 대칭복사"), kTagGroupEditGroup, kInCad,
                    [](const CommandCall&) { MirrorTagGroupsCommand(Link()); }});
    table.Register({kRedrawTagGroups, QStringLiteral("태그그룹 재작도"), kTagGroupEditGroup, kInCad,
                    [](const CommandCall&) { RedrawTagGroupsCommand(Link()); }});
}

} // namespace kestrane
