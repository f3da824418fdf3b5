#include "shop/area/ui/area_commands.h"

#include "cadlink/cad_link.h"
#include "core/app_core.h"
#include "core/commands.h"
#include "shop/area/ui/shop_preset_dialog.h"
#include "shop/area/ui/tag_group_edit_commands.h"

namespace kestrane {

namespace {

using namespace area_command;

UcCadLink& Link()
{
    return theCore ? theCore->GetLink() : GetCadLink();
}

constexpr CommandNeed kInCad = CommandNeed::Building | CommandNeed::CadLink | CommandNeed::CadContext;

} // namespace

void RegisterAreaCommands(CommandTable& table)
{
    table.RegisterGroup(kPlainBarsGroup, QStringLiteral("[일반배근 작도]"));
    table.RegisterGroup(kAreaBarsGroup, QStringLiteral("[영역배근 작도]"));
    table.RegisterGroup(kTagGroupEditGroup, QStringLiteral("[태그그룹 편집]"));
    table.RegisterGroup(kMoveTagLinesGroup, QStringLiteral("[중심선 이동]"));

    table.Register({kPresetList, QStringLiteral("배근정의 목록"), kAreaBarsGroup, CommandNeed::Building,
                    [](const CommandCall& call) { ShowShopPresetList(call.parent); }});
    table.Register({kEditTagGroups, QStringLiteral("태그그룹 수정"), kTagGroupEditGroup, kInCad,
                    [](const CommandCall& call) { EditTagGroupsCommand(Link(), call.parent); }});
    table.Register({kOffsetRange, QStringLiteral("태그그룹 영역 Offset2"), kTagGroupEditGroup, kInCad,
                    [](const CommandCall&) { OffsetTagGroupCommand(Link()); }});
    table.Register({kMoveTagLines, QStringLiteral("태그그룹 중심선 이동"), kTagGroupEditGroup, kInCad,
                    [](const CommandCall& call) { MoveTagLinesCommand(Link(), call.param1); }});
    table.Register({kMergeTagGroups, QStringLiteral("태그그룹 Merge"), kTagGroupEditGroup, kInCad,
                    [](const CommandCall&) { MergeTagGroupsCommand(Link()); }});
    table.Register({kMirrorTagGroups, QStringLiteral("태그그룹 Mirror"), kTagGroupEditGroup, kInCad,
                    [](const CommandCall&) { MirrorTagGroupsCommand(Link()); }});
    table.Register({kRedrawTagGroups, QStringLiteral("태그그룹 재작도"), kTagGroupEditGroup, kInCad,
                    [](const CommandCall&) { RedrawTagGroupsCommand(Link()); }});
}

} // namespace kestrane
