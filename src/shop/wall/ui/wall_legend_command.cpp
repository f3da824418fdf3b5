#include "shop/wall/ui/wall_legend_command.h"

#include "base/message_id.h"
#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/view_requests.h"
#include "core/progress_displays.h"
#include "shop/wall/ui/wall_hbar_commands.h"
#include "shop/wall/wall_legend.h"
#include "tags/tag_xdata.h"

#include <array>

namespace kestrane {

namespace {

const QString kLegendTitle = QStringLiteral("[벽체 범례표]");
const QString kPickItem = QStringLiteral("수직/수평근 선택");
const QString kProcessTitle = QStringLiteral("Process");
const QStringList kLegendMenu = {QStringLiteral("== Kestrane ========="), QStringLiteral("벽체 수직근"),
                                 QStringLiteral("벽체 수평근")};
constexpr int kVerticalLegend = 331;
constexpr std::array<int, 3> kMenuIds = {0, kVerticalLegend, wall_hbar_command::kWallHorizontalBars};
constexpr double kLegendScale = 100;
/// More tags than this are read under a process window, refreshed every third tag.
constexpr int kQuietTagCount = 20;
constexpr int kRefreshEvery = 3;

bool Holds(const UcEntPtrArray& tags, std::initializer_list<TagGroup> codes)
{
    for (const UcEnt& tag : tags) {
        if (std::ranges::find(codes, GetTagGroupCode(tag)) != codes.end())
            return true;
    }
    return false;
}

} // namespace

bool WallLegendCommand(UcCadLink& link)
{
    ShowCommandBarItem(link, kLegendTitle, kPickItem);
    const UserSelection picked = SelectEnts(link, GetMessageText(Message::SelectTagGroup), {EntKind::Insert},
                                            {.application = kTagApplication, .onlyWithXData = true});
    CloseCommandBar(link);
    if (!picked)
        return false;
    bool horizontal = Holds(picked.ents, {TagGroup::WallHorizontal});
    const bool vertical =
        Holds(picked.ents, {TagGroup::WallVertical, TagGroup::WallCrossing, TagGroup::Spot});
    if (horizontal && vertical) {
        const std::optional<int> chosen = ShowPopupMenu(link, kLegendMenu, kMenuIds);
        if (!chosen || (*chosen != kVerticalLegend && *chosen != wall_hbar_command::kWallHorizontalBars))
            return false;
        horizontal = *chosen == wall_hbar_command::kWallHorizontalBars;
    } else if (!horizontal && !vertical) {
        return false;
    }
    QoEntMake maker;
    maker.SetScale(kLegendScale);
    WallLegendTable table;
    ProgressDisplays& displays = GetProgressDisplays();
    const bool process = picked.ents.GetCount() > kQuietTagCount;
    if (process)
        displays.OpenProcessWindow(kProcessTitle, GetMessageText(Message::InternalProcess));
    const WallLegendTable::TagStep step = [&](int index) {
        if (process && index % kRefreshEvery == 0)
            displays.UpdateProcessWindow(GetMessageText(Message::InternalProcessRunning));
    };
    const int groups = horizontal ? table.CollectHorizontal(link, picked.ents, step)
                                  : table.CollectVertical(link, picked.ents, step);
    if (process)
        displays.CloseProcessWindow();
    if (groups <= 0)
        return false;
    const bool placed = horizontal ? table.DrawHorizontal(link, maker) : table.DrawVertical(link, maker);
    if (!placed)
        return false;
    SendDrawingEnv(link);
    return DrawEntList(link, maker).has_value();
}

} // namespace kestrane
