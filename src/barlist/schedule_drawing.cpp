/*
 * Sizes a schedule, finds its place, has the host draw it and then brings the tags in line with
 * it. One ScheduleTableMaker carries the state through: its scale must be set before the extents
 * are taken, and its rows must be drawn before the table links and the leader targets can be used.
 * Each early return tells how far the work got, and the tags are updated only once the table
 * itself has been sent.
 */
#include "barlist/schedule_drawing.h"

#include "barlist/table_record_keys.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/group_requests.h"
#include "cadlink/read_requests.h"
#include "platform/prompts.h"
#include "platform/strings.h"

namespace kestrane {
namespace {

// The drag holds the box by its upper left corner, where GetExtents puts its origin.
constexpr int kUpperLeft = 7;

} // namespace

std::unique_ptr<Progress> ShowScheduleProgress(const UcBarList& list, int range)
{
    return CurrentPrompts().BeginProgress(u"철근 집계표를 작성중입니다...."_s,
                                          range < 0 ? list.GetCount() + 1 : range);
}

ScheduleDrawResult DrawSchedule(UcBarList& list, UcBarList* deleted, const ScheduleDrawing& how)
{
    ScheduleTableMaker maker(&list, deleted);
    maker.SetScale(list.settings.scale, TableKind::Bars);
    maker.mode = how.editing ? 1 : 0;
    maker.leaders = how.leaders;
    UcPoint origin;
    UcPoint corner;
    maker.GetExtents(origin, corner, true);
    if (corner.x == 0 || corner.y == 0)
        return ScheduleDrawResult::NothingToDraw;
    UcCadLink& link = GetCadLink();
    if (!link.CheckLink())
        return ScheduleDrawResult::NoHost;
    SendDrawingEnv(link);

    UcPoint base;
    if (how.editing) {
        EraseGroup(link, list.tableGroup);
        if (how.redrawScale != 0)
            maker.SetScale(how.redrawScale, TableKind::Bars);
        base = {list.basePoint.x, list.basePoint.y, 0};
    } else {
        const std::optional<BoxPlacement> placed = DragBoxDirection(
            link, corner.x - origin.x, origin.y - corner.y, kUpperLeft, u"\n>> Input base point."_s);
        if (!placed)
            return ScheduleDrawResult::Cancelled;
        base = placed->point;
        // Setting the scale again rebuilds the columns at the dragged size: a list scale of 100
        // and a drag factor of 1.5 give 150.
        maker.SetScale(list.settings.scale * placed->scale, TableKind::Bars);
    }
    const std::unique_ptr<Progress> progress = ShowScheduleProgress(list);
    maker.onProgress = [&progress] { progress->Step(); };
    const bool recorded = maker.DrawTables(base);
    maker.onProgress = {};
    // A table whose record failed returns before DrawEntListForSolids, so none of its entities are
    // sent.
    if (!recorded) {
        CurrentPrompts().ShowMessage(
            {kRecordFailedText, MessageIcon::Warning, MessageButtons::Ok, kProgramCaption});
        return ScheduleDrawResult::RecordFailed;
    }
    // Taken before the table is sent, so that ReadEntsAfter below returns only what was drawn
    // after it.
    const std::optional<UcEntId> marker = GetLastEnt(link);
    const std::optional<QStringList> tables = DrawEntListForSolids(link, maker);
    if (!tables)
        return ScheduleDrawResult::NoHost;
    maker.SetTableLinks(tables->join(u'\n'));

    // The drawn mark texts, which the tag update links to their tags.
    std::optional<UcEntList> drawn = ReadEntsAfter(link, marker.value_or(UcEntId()), kTableApplication, false, {EntKind::Text});
    UcEntList rows;
    if (drawn) {
        for (const UcEnt& ent : *drawn)
            if (GetTagHandlesText(ent))
                rows.Add(ent);
    }
    ScheduleTagUpdate update(maker, list, deleted);
    UcEntList newTags;
    update.UpdateTags(newTags, rows);
    if (!newTags.IsEmpty())
        DrawEntList(link, newTags);
    PurgeEmptyGroups(link);
    // DrawRow gathered the targets; the tags are read after UpdateTags, so the lines end at the
    // tags as they now stand.
    if (how.leaders) {
        const std::vector<ScheduleTableMaker::LeaderTarget>& targets = maker.GetLeaderTargets();
        EntIdList tags;
        for (const auto& target : targets)
            tags.Add(target.tag);
        if (const std::optional<UcEntList> read = ReadEnts(link, tags)) {
            maker.AddLeaderLines(*read);
            DrawEntList(link, maker.leaderList);
        }
    }
    return ScheduleDrawResult::Drawn;
}

} // namespace kestrane
