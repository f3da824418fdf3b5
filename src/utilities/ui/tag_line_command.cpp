/*
 * Picks a tag with its line and carries out one of two edits on them. Changing the length slides
 * the start of the line along its first straight part and takes the text and the tag along by the
 * same shift. Moving together shifts both with the members of their groups. The item current when
 * the pick succeeds decides the edit and is remembered for the next run.
 */
#include "utilities/ui/tag_line_command.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/edit_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "geometry/plane.h"
#include "geometry/point_list.h"
#include "platform/strings.h"
#include "utilities/remembered_modes.h"
#include "utilities/ui/tag_line_pick.h"
#include "utilities/ui/utility_commands.h"
#include "utilities/ui/utility_frame.h"

#include <algorithm>

namespace kestrane {
namespace {

const NumberedItems kItems{u"길이변경"_s, u"통합이동"_s};
// Indices into the tag line's points. The closing point lies on the start point, so the two are
// set together.
constexpr int kStartPoint = 0;
constexpr int kEndOfStraight = 1;
constexpr int kClosingPoint = 12;
constexpr int kTextStart = 13;

EntSet GroupOrSelf(const UcEnt& ent)
{
    return ent.firstRelated.IsNone() ? EntSet(ent.handle) : EntSet::Group(ent.firstRelated);
}

void ChangeLength(UcCadLink& link, const TagAndLine& picked)
{
    PointList points = picked.line.points;
    // The bulges are split off here and handed back unchanged below, since only the points are
    // edited.
    const BulgeList bulges = SplitBulgesFromZ(points);
    const UcPoint start = points[kStartPoint];
    const PointReply to = GetPoint(link, {.base = start});
    if (!to.point)
        return;
    // Only the part of the pick along the line counts: with a straight from (0, 0) to (100, 0), a
    // pick at (-30, 12) gives the start (-30, 0) and the shift (-30, 0).
    const UcPoint newStart = ProjectPointOnLine(*to.point, points[kStartPoint], points[kEndOfStraight]);
    const UcPoint shift = newStart - start;
    points[kStartPoint] = newStart;
    points[kClosingPoint] = newStart;
    points[kTextStart] = points[kTextStart] + shift;
    // The tag follows only once the line has taken its new points, so the two do not come apart.
    if (SetPolylinePoints(link, picked.line.handle, points, bulges))
        MoveEnts(link, GroupOrSelf(picked.tag), shift);
}

void MoveTogether(UcCadLink& link, const TagAndLine& picked)
{
    EntIdList ids;
    for (const UcEnt* ent : {&picked.line, &picked.tag}) {
        if (ent->firstRelated.IsNone()) {
            ids.Add(ent->handle);
        } else if (const auto members = ReadGroupEnts(link, ent->firstRelated)) {
            // Tag and line may share a group, whose members would otherwise be listed twice.
            for (const UcEnt& member : *members)
                if (std::ranges::find(ids, member.handle) == ids.end())
                    ids.Add(member.handle);
        }
    }
    HighlightEnts(link, ids);
    const PointReply base = GetPoint(link, {.prompt = GetPromptText(Message::PickBasePoint)});
    std::optional<UcPoint> to;
    if (base.point)
        if (const auto shapes = ReadEntsForMaker(link, ids))
            to = DragEntList(link, *shapes, {.prompt = GetPromptText(Message::PickPoint), .base = base.point})
                     .point;
    // Reached after a cancelled pick or drag as well, so no highlight stays behind.
    HighlightEnts(link, ids, HighlightMode::Off);
    if (to)
        MoveEnts(link, ids, *to - *base.point);
}

} // namespace

void TagLineEdit(UcCadLink& link, int param, const QString& title)
{
    const int command = utility_command::kTagLineEdit;
    NumberedPrompt prompt{title, kItems, kItems.Start(param, GetRememberedMode(command))};
    const std::optional<TagAndLine> picked = PickTagAndLine(link, prompt);
    if (!picked)
        return;
    RememberMode(command, prompt.current);
    CloseCommandBar(link);
    if (prompt.current == static_cast<int>(TagLineItem::Length))
        ChangeLength(link, *picked);
    else
        MoveTogether(link, *picked);
}

} // namespace kestrane
