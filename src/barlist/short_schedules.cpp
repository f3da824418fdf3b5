/*
 * Turns one of three schedule kinds into a title and a filter, lets a bar list collect the tags
 * the user selects, and draws what passes as a single table. The list is filled and checked first;
 * the table maker then works from that list, once to measure the box the user drags and once to
 * draw at the scale the drag gave. Each failed step, or a cancelled one, answers false.
 */
#include "barlist/short_schedules.h"

#include "barlist/schedule_table_maker.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "platform/prompts.h"
#include "platform/strings.h"

namespace kestrane {
namespace {

struct ShortScheduleSpec {
    QString title;
    BarListFilter filter;
};

ShortScheduleSpec SpecOf(ShortSchedule kind)
{
    constexpr int kWall = 4;
    constexpr int kWallAddedBars = 9;
    constexpr int kWallUBars = 8;
    switch (kind) {
    case ShortSchedule::WallAddedBars:
        return {u"벽체 보강근 집계"_s, {kWall, kWallAddedBars}};
    case ShortSchedule::WallUBars:
        return {u"벽체 UBAR 집계"_s, {kWall, kWallUBars}};
    case ShortSchedule::Couplers:
        return {u"커플러 집계표"_s, {0, BarListFilter::kCouplersOnly}};
    }
    return {};
}

constexpr int kUpperLeft = 7;

} // namespace

bool DrawShortSchedule(ShortSchedule kind)
{
    const ShortScheduleSpec spec = SpecOf(kind);
    UcBarList list;
    list.LoadSettings();
    // Set after LoadSettings, so that loaded values cannot replace what this kind needs.
    list.filter = spec.filter;
    list.title = spec.title;
    list.settings.perGradeTables = false;
    if (list.SelectEntities(nullptr, 1) != 1)
        return false;
    list.AddTags(list.selection, MergeMode::Like);
    if (list.IsEmpty()) {
        CurrentPrompts().ShowMessage({spec.title + u": 해당하는 철근이 없습니다."_s, MessageIcon::Warning,
                                      MessageButtons::Ok, kProgramCaption});
        return false;
    }
    // One bar without a place refuses the whole schedule, since a table without it would show sums
    // that are too low.
    if (list.Distribute(true) > 0 || !list.GetUnplacedItems().empty()) {
        CurrentPrompts().ShowMessage({u"철근 표에 없는 규격이나 철선이 섞여 있어 집계할 수 없습니다."_s,
                                      MessageIcon::Warning, MessageButtons::Ok, kProgramCaption});
        return false;
    }
    ScheduleTableMaker maker(&list);
    maker.SetScale(list.settings.scale, TableKind::Short);
    UcPoint origin;
    UcPoint corner;
    maker.GetExtents(origin, corner, false);
    UcCadLink& link = GetCadLink();
    if (!link.CheckLink())
        return false;
    SendDrawingEnv(link);
    // Y falls from the origin to the opposite corner, hence the swapped operands: 0 and -50 give a
    // height of 50.
    const std::optional<BoxPlacement> placed = DragBoxDirection(
        link, corner.x - origin.x, origin.y - corner.y, kUpperLeft, u"\n>> Input base point."_s);
    if (!placed)
        return false;
    // The drag multiplies the scale of the settings: 50 dragged to a factor of 2 draws at 100.
    maker.SetScale(list.settings.scale * placed->scale, TableKind::Short);
    // Only the buckets at index 0 are drawn below, so the others must be merged into them first.
    list.MergeBucketsToFirst();
    UcPoint base = placed->point;
    maker.DrawTable(base, list.GetBuckets(0), nullptr, LongBarMode::All, false);
    maker.AddGroup(0);
    return DrawEntList(link, maker).has_value();
}

} // namespace kestrane
