/*
 * Runs the legend command: the user picks tags, their drawings are gathered into a
 * WallLegendTable, and the table is placed and drawn at a fixed scale. The pick repeats until at
 * least one group has been read or the user gives up. One legend covers either horizontal or
 * vertical bars, so a mixed selection opens a popup menu to choose. CollectLegend reports that
 * choice back, and it later decides which draw method of the table runs.
 */
#include "shop/wall/ui/wall_legend_command.h"

#include "base/message_id.h"
#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/view_requests.h"
#include "core/progress_displays.h"
#include "platform/program_language.h"
#include "shop/wall/ui/wall_hbar_commands.h"
#include "shop/wall/wall_legend.h"
#include "tags/tag_xdata.h"

#include <array>
#include <span>

namespace kestrane {

namespace {

const QString kLegendTitle = QStringLiteral("[벽체 범례표]");
const QString kPickItem = QStringLiteral("수직/수평근 선택");
const QString kLegendTagsPrompt = QStringLiteral(
    "\n>> 벽체 수평근, 수직근, 교차근 또는 스팟근의 태그그룹이 아닙니다. 그 태그그룹을 선택하십시오.");
constexpr std::array kHorizontalTags = {TagGroup::WallHorizontal};
constexpr std::array kVerticalTags = {TagGroup::WallVertical, TagGroup::WallCrossing, TagGroup::Spot};
const QStringList kLegendMenu = {QStringLiteral("== Kestrane ========="), QStringLiteral("벽체 수직근"),
                                 QStringLiteral("벽체 수평근")};
constexpr int kVerticalLegend = 331;
// Runs parallel to kLegendMenu, entry by entry, so both must change together. The first entry is
// the heading, and its id 0 is not accepted as a choice.
constexpr std::array<int, 3> kMenuIds = {0, kVerticalLegend, wall_hbar_command::kWallHorizontalBars};
constexpr double kLegendScale = 100;
/// More tags than this are read under a process window, refreshed every third tag.
constexpr int kQuietTagCount = 20;
constexpr int kRefreshEvery = 3;

// One matching tag is enough; tags of other kinds in the same selection do not matter.
bool Holds(const UcEntPtrArray& tags, std::span<const TagGroup> codes)
{
    for (const UcEnt& tag : tags) {
        if (std::ranges::find(codes, GetTagGroupCode(tag)) != codes.end())
            return true;
    }
    return false;
}

/// Reads the tags' drawings into `table`: the number of groups, 0 when none was read, or nothing when the
/// user chose no legend.
std::optional<int> CollectLegend(UcCadLink& link, const UcEntPtrArray& tags, bool horizontal, bool vertical,
                                 WallLegendTable& table, bool& horizontalLegend)
{
    // With a single kind in the selection this is already the answer, and no menu is shown.
    horizontalLegend = horizontal;
    if (horizontal && vertical) {
        const std::optional<int> chosen = ShowPopupMenu(link, kLegendMenu, kMenuIds);
        // A dismissed menu and a click on the heading both end here, which the caller takes as
        // giving up instead of asking for tags again.
        if (!chosen || (*chosen != kVerticalLegend && *chosen != wall_hbar_command::kWallHorizontalBars))
            return std::nullopt;
        horizontalLegend = *chosen == wall_hbar_command::kWallHorizontalBars;
    }
    ProgressDisplays& displays = GetProgressDisplays();
    // 20 tags are read without a window; 21 open one.
    const bool process = tags.GetCount() > kQuietTagCount;
    if (process)
        displays.OpenProcessWindow(LabelText("Process"), GetMessageText(Message::InternalProcess));
    // Captures locals by reference, which holds because both collect calls run before this
    // function returns. Indexes 0, 3, 6 and so on refresh the window.
    const WallLegendTable::TagStep step = [&](int index) {
        if (process && index % kRefreshEvery == 0)
            displays.UpdateProcessWindow(GetMessageText(Message::InternalProcessRunning));
    };
    // The whole selection is passed on, including tags of the kind that was not chosen.
    const int groups = horizontalLegend ? table.CollectHorizontal(link, tags, step)
                                        : table.CollectVertical(link, tags, step);
    if (process)
        displays.CloseProcessWindow();
    return groups;
}

} // namespace

bool WallLegendCommand(UcCadLink& link)
{
    ShowCommandBarItem(link, kLegendTitle, kPickItem);
    WallLegendTable table;
    bool horizontal = false;
    // Tags of no wall drawing, or whose drawings cannot be read, make no legend: asked again, saying which
    // tags do.
    for (QString prompt = GetMessageText(Message::SelectTagGroup);; prompt = kLegendTagsPrompt) {
        const UserSelection picked = SelectEnts(link, prompt, {EntKind::Insert},
                                                {.application = kTagApplication, .onlyWithXData = true});
        // Ending the pick is the way out of the loop for a user who has no suitable tags.
        if (!picked) {
            CloseCommandBar(link);
            return false;
        }
        const bool withHorizontal = Holds(picked.ents, kHorizontalTags);
        const bool withVertical = Holds(picked.ents, kVerticalTags);
        if (withHorizontal || withVertical) {
            const std::optional<int> groups =
                CollectLegend(link, picked.ents, withHorizontal, withVertical, table, horizontal);
            if (!groups) {
                CloseCommandBar(link);
                return false;
            }
            // Zero groups means that the tags were of the right kind but nothing could be read, so
            // the loop goes round with the longer prompt.
            if (*groups > 0)
                break;
        }
        // The selection that the host kept would come back at once.
        if (picked.keptCount > 0)
            FreeKeptSelection(link);
    }
    CloseCommandBar(link);
    QoEntMake maker;
    maker.SetScale(kLegendScale);
    // The table fills `maker` here. When it returns false the command stops before anything is
    // sent to the drawing.
    const bool placed = horizontal ? table.DrawHorizontal(link, maker) : table.DrawVertical(link, maker);
    if (!placed)
        return false;
    // The drawing environment goes out ahead of the entities that are drawn in it.
    SendDrawingEnv(link);
    return DrawEntList(link, maker).has_value();
}

} // namespace kestrane
