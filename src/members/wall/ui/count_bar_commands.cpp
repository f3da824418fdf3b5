/*
 * Draws the dots that stand for count-bar groups of walls and runs the commands that add and
 * delete groups. A wall's lasting dots are known by the handles in its markHandles; a redraw
 * erases those, draws the groups anew and notes the new handles. Picking and placing draw extra
 * highlighted dots, which are found again by a marker entity or by their handles and erased once
 * they have served. Group points are relative to the editor's base point, which is taken off a
 * picked point and given to the dots as their offset.
 */
#include "members/wall/ui/count_bar_commands.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/read_requests.h"
#include "cadlink/text_picks.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "core/app_core.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "model/member_link.h"
#include "records/ent_list.h"
#include "records/link_modes.h"
#include "settings/drawing/drawing_environment.h"

#include <unordered_map>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QString kCountBarName = u"개수 보강근"_s;
/// When the host does not tell the size of its pick box.
constexpr double kDefaultPickSize = 100;
/// Which of the environment's colours of wall bars the dots take, and which they go back to.
constexpr int kDotColorEntry = 1;
constexpr int kPlainColorEntry = 0;

int EnvironmentColor(int entry)
{
    // Without a core or an environment the highlight colour stands in, so the dots can still be
    // drawn.
    const DrawingEnvironment* environment = theCore ? theCore->GetDrawingEnvironment() : nullptr;
    return environment ? environment->GetEntColor(EntClass::MemberBars, MemberKind::Wall, entry)
                       : CountBarDotStyle::kHighlightColor;
}

CountBarDotStyle PlainStyle()
{
    CountBarDotStyle style;
    style.color = EnvironmentColor(kDotColorEntry);
    style.offset = GetEditorBasePoint();
    return style;
}

/// Draws the list and answers the handles of what it made.
EntIdList DrawAndCollect(UcCadLink& link, const UcEntList& list)
{
    if (list.IsEmpty())
        return {};
    // The marker parts what was in the drawing before from what this call adds; the entities after
    // it are those of the list.
    const std::optional<UcEntId> marker = DrawEntList(link, list);
    if (!marker)
        return {};
    return GetEntsAfter(link, *marker).value_or(EntIdList{});
}

void EraseHandles(UcCadLink& link, QoWall& wall)
{
    if (!wall.markHandles.IsEmpty())
        EraseEnts(link, EntSet(wall.markHandles));
    // The handles name erased entities from here on, so none may stay for a later erase or
    // highlight.
    wall.markHandles.RemoveAll();
}

QString CountBarText(Message message)
{
    return kCountBarName + u"-"_s + GetMessageText(message);
}

void WarnHeldByRebar(UcCadLink& link)
{
    MessageBox(link, GetMessageText(Message::DeleteRebarFirst));
}

/// The points that the user gives until Enter, in member coordinates.
PointList AskCountBarPoints(UcCadLink& link)
{
    PointList points;
    const UcPoint base = GetEditorBasePoint();
    for (;;) {
        const PointReply reply = GetPoint(link, {.prompt = GetPromptText(Message::PickPoint)});
        if (!reply.point)
            break;
        // With the base at (1000, 0) a click at (1250, 300) is kept as (250, 300).
        points.Add(*reply.point - base);
    }
    return points;
}

} // namespace

void RedrawCountBarDots(UcCadLink& link, QoWall& wall)
{
    EraseHandles(link, wall);
    UcEntList list;
    for (const CountBarGroup& group : wall.countBarGroups)
        DrawCountBarDots(wall, group, list, PlainStyle());
    for (const UcEntId id : DrawAndCollect(link, list))
        wall.markHandles.Add(id);
}

// Erases and draws once for all walls instead of once for each. The new handles then come as one
// run that does not tell the walls apart, so the entities are read back with their extended data,
// and the wall link in it says whose handle each is.
void RedrawWallCountBarDots(UcCadLink& link, const QoWallPtrArray& walls)
{
    EntIdList old;
    UcEntList list;
    const CountBarDotStyle style = PlainStyle();
    for (QoWall* wall : walls) {
        for (const UcEntId id : wall->markHandles)
            old.Add(id);
        wall->markHandles.RemoveAll();
        for (const CountBarGroup& group : wall->countBarGroups)
            DrawCountBarDots(*wall, group, list, style);
    }
    if (!old.IsEmpty())
        EraseEnts(link, EntSet(old));
    const EntIdList made = DrawAndCollect(link, list);
    if (made.IsEmpty())
        return;
    const std::optional<UcEntList> read = ReadEnts(link, made, kXDataApplication.toString());
    if (!read)
        return;
    std::unordered_map<MemberId, QoWall*> byId;
    for (QoWall* wall : walls)
        byId.emplace(wall->GetId(), wall);
    for (const UcEnt& entity : *read) {
        const std::optional<MemberLink> member = ReadMemberXDataRecord(entity, MemberKind::Wall);
        if (!member)
            continue;
        if (const auto found = byId.find(member->id); found != byId.end())
            found->second->markHandles.Add(entity.handle);
    }
}

void HighlightCountBarDots(UcCadLink& link, const QoWall& wall, bool on)
{
    if (wall.markHandles.IsEmpty())
        return;
    ChangeEntProps(link, EntSet(wall.markHandles),
                   {.color = on ? CountBarDotStyle::kHighlightColor : EnvironmentColor(kPlainColorEntry)});
}

void ClearWallCountBarGroups(UcCadLink& link, const QoWallPtrArray& walls, bool eraseDots)
{
    for (QoWall* wall : walls) {
        wall->ClearCountBarGroups();
        if (eraseDots)
            EraseHandles(link, *wall);
    }
}

bool PickCountBarGroups(UcCadLink& link, const QoWallPtrArray& walls, CountBarGroupPtrArray& out,
                        UcEntId& marker)
{
    // Clears what an earlier input left, since WasCancelled below must speak of this pick alone.
    link.lastInputStatus = LinkInputStatus::Normal;
    double tolerance = GetPickSize(link);
    if (tolerance <= 0)
        tolerance = kDefaultPickSize;
    // Set on success too: the highlighted dots remain after the return, and the caller erases them
    // from this marker.
    marker = GetLastEnt(link).value_or(UcEntId{});
    const UcPoint base = GetEditorBasePoint();
    for (;;) {
        const PointReply reply =
            GetPointKeywords(link, {.prompt = GetPromptText(Message::SelectSpotBars)}, {});
        // Enter and Escape both come without a point; the status after the loop tells them apart.
        if (!reply.point)
            break;
        CountBarGroup* group = FindCountBarGroupInWalls(walls, *reply.point - base, tolerance);
        if (!group)
            continue;
        out.Add(group);
        UcEntList list;
        DrawCountBarDots(*group->owner, *group, list, CountBarDotStyle::Highlight(base));
        DrawEntList(link, list);
    }
    if (link.WasCancelled()) {
        EraseEntsAfter(link, marker, {.layers = kTemporaryLayer});
        return false;
    }
    return true;
}

bool DeleteCountBarGroupsCommand(UcCadLink& link, const QoWallPtrArray& walls, RbObjectSpan rebar, bool all)
{
    // No wall is cleared until the loop has been through all of them, so a refusal leaves the
    // groups in place. A wall without groups does not matter, even when a rebar object holds it.
    if (all) {
        bool any = false;
        for (const QoWall* wall : walls) {
            if (wall->countBarGroups.IsEmpty())
                continue;
            any = true;
            if (FindRbObjectOfMember(rebar, wall)) {
                WarnHeldByRebar(link);
                return false;
            }
        }
        if (!any) {
            MessageBox(link, GetMessageText(Message::NoItems));
            return false;
        }
        if (!AskYesNo(link, CountBarText(Message::DeleteAllData)))
            return false;
        ClearWallCountBarGroups(link, walls, true);
        return true;
    }
    CountBarGroupPtrArray picked;
    UcEntId marker;
    if (!PickCountBarGroups(link, walls, picked, marker))
        return false;
    for (const CountBarGroup* group : picked) {
        if (FindRbObjectOfMember(rebar, FindWallOfCountBarGroup(walls, group))) {
            WarnHeldByRebar(link);
            EraseEntsAfter(link, marker);
            return false;
        }
    }
    const bool yes = AskYesNo(link, CountBarText(Message::DeleteSelectedItems));
    // The highlighted dots go whatever the answer; they are on show while the question is asked.
    EraseEntsAfter(link, marker);
    if (!yes)
        return false;
    // Removing the groups gives back the walls to redraw, so the other walls keep their dots
    // untouched.
    RedrawWallCountBarDots(link, RemoveCountBarGroups(picked));
    return true;
}

CountBarGroup* PlaceCountBarGroup(UcCadLink& link, QoWall& wall, PointSpan points, UcEntId wallEntity)
{
    CountBarGroup* group = wall.AddCountBarGroup(points);
    if (!group)
        return nullptr;
    UcEntList list;
    DrawCountBarDots(wall, *group, list, CountBarDotStyle::Highlight(GetEditorBasePoint()));
    const EntIdList dots = DrawAndCollect(link, list);
    if (!wallEntity.IsNone())
        ChangeEntProps(link, EntSet(wallEntity), {.color = CountBarDotStyle::kHighlightColor});
    // Two bars for each position: a group of 4 positions takes only a tag that counts 8, and a tag
    // of 6 makes the loop ask again.
    const int wanted = 2 * group->GetPositionCount();
    std::optional<PickedBarText> tag;
    for (;;) {
        tag = PickBarText(link);
        if (!tag || tag->count == wanted)
            break;
    }
    // These dots go whether or not a tag was picked; the add command draws the wall's lasting ones
    // afterwards.
    if (!dots.IsEmpty())
        EraseEnts(link, EntSet(dots));
    if (!wallEntity.IsNone())
        ChangeEntProps(link, EntSet(wallEntity), {.color = 0});
    if (!tag) {
        // The group was added to the wall before the tag was asked for, so giving up has to take
        // it off again.
        wall.RemoveCountBarGroup(group);
        return nullptr;
    }
    // Only the diameter comes from the tag; its grade is not taken over.
    group->bar = {0, tag->size.diameter};
    return group;
}

std::vector<MemberKindCommand> GetCountBarCommands()
{
    auto add = [](const MemberCommandContext& context, MemberSpan members, RbObjectSpan) {
        const UserSelection picked = PickEnt(context.link, GetMessageText(Message::SelectObjects),
                                             {EntKind::Hatch}, {.application = kXDataApplication.toString()});
        if (!picked)
            return false;
        // Walls of the given members go first; the listed ones are searched only when none of
        // those matches.
        QoWall* wall = FindWallByEntity(GetWalls(members), picked.ents[0]);
        if (!wall)
            wall = FindWallByEntity(GetWalls(context.listed), picked.ents[0]);
        if (!wall)
            return false;
        const PointList points = AskCountBarPoints(context.link);
        if (!PlaceCountBarGroup(context.link, *wall, points, picked.ents[0].handle))
            return false;
        RedrawCountBarDots(context.link, *wall);
        return true;
    };
    auto remove = [](bool all) {
        // Holds its own copy of the flag, since it runs after the outer call has ended.
        return [all](const MemberCommandContext& context, MemberSpan members, RbObjectSpan rebar) {
            return DeleteCountBarGroupsCommand(context.link, GetWalls(members), rebar, all);
        };
    };
    return {{u"개수 보강근 추가"_s, add},
            {u"개수 보강근 삭제"_s, remove(false)},
            {u"개수 보강근 전체삭제"_s, remove(true)}};
}

} // namespace kestrane
