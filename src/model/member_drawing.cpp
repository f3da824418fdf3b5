/*
 * Redraws the members and rebar plans of one kind on a floor in place of what the last drawing
 * left. GetDrawnMembers gathers the old handles and member ids; DrawFloorMembers uses such a set
 * to erase the old entities, then draws all hatches as one batch and each plan as its own batch
 * and group. The objects' handles are the shared state: they are cleared first and filled only
 * from what the host reports back. The link put on a hatch, or on one entity of a plan, is what
 * the next erasure looks for.
 */
#include "model/member_drawing.h"

#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/group_requests.h"
#include "cadlink/read_requests.h"
#include "model/floor_object.h"
#include "model/member_link.h"
#include "model/refresh_pass.h"
#include "platform/prompts.h"
#include "records/ent_list.h"
#include "settings/drawing/drawing_environment.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

const QString kSolidPattern = u"SOLID"_s;
const QString kDrawingTitle = u"부재 그리기"_s;
/// For a kind that the drawing environment gives no category of its own.
const QString kMemberLayerFallback = u"LK_MEMBER"_s;
const QString kPlanLayerFallback = u"LK_MEMBER_BARS"_s;

QString Application()
{
    return kXDataApplication.toString();
}

// The link is looked up under `stale.kind` alone, so an entity linked only to a member of another
// kind does not count.
bool IsOurs(const UcEnt& entity, const DrawnMembers& stale)
{
    const std::optional<MemberLink> link = ReadMemberXDataRecord(entity, stale.kind);
    return link && stale.members.contains(link->id);
}

/// Only what still carries the link of one of the members goes; false when the host refused.
bool EraseStale(UcCadLink& link, const DrawnMembers& stale)
{
    EntIdList hatches;
    if (!stale.hatches.IsEmpty()) {
        const std::optional<UcEntList> read = ReadEnts(link, stale.hatches, Application());
        if (!read)
            return false;
        for (const UcEnt& entity : *read) {
            if (entity.kind == EntKind::Hatch && IsOurs(entity, stale))
                hatches.push_back(entity.handle);
        }
    }
    EntIdList plans;
    if (!stale.plans.IsEmpty()) {
        const std::optional<std::vector<UcEntList>> groups =
            ReadEntsEach(link, stale.plans, {.application = Application()});
        if (!groups)
            return false;
        // Groups pair with handles by position, so `(*groups)[i]` is taken as the contents of
        // `stale.plans[i]`. One linked entity is enough to claim the whole group, since DrawPlan
        // marks a single entity of it.
        for (std::size_t i = 0; i < groups->size() && i < stale.plans.size(); ++i) {
            if (std::ranges::any_of((*groups)[i], [&](const UcEnt& entity) { return IsOurs(entity, stale); }))
                plans.push_back(stale.plans[static_cast<int>(i)]);
        }
    }
    // Both erasures wait until both reads have succeeded, so a failed read leaves the drawing
    // untouched. If the hatches are refused, the groups are not tried.
    return EraseEnts(link, hatches) && EraseEnts(link, EntSet::Groups(plans), {.purge = true});
}

bool DrawHatches(UcCadLink& link, MemberSpan members, MemberKind kind)
{
    UcEntList list;
    list.current.layer = GetMemberLayer(kind);
    list.current.color = GetDrawingEnvironment().GetEntColor(EntClass::Member, kind);
    std::unordered_map<MemberId, QoObject*> byId;
    for (QoObject* member : members) {
        // Cleared first, so a member skipped below or a refused drawing leaves no handle to an
        // erased hatch.
        member->SetEntityHandle({});
        const BulgePolyline outline = member->GetOutline();
        if (outline.points.GetCount() < 3)
            continue;
        member->AttachLinkTo(*list.AddHatchBulge({outline.points, outline.bulges, kSolidPattern}));
        byId.emplace(member->GetId(), member);
    }
    if (list.IsEmpty())
        return true;
    const std::optional<UcEntId> marker = DrawEntList(link, list);
    if (!marker)
        return false;
    // The handles are known only once the host has drawn, so what follows the marker is read back
    // and matched by the member id in its link, not by order.
    const std::optional<UcEntList> drawn = ReadEntsAfter(link, *marker, Application());
    if (!drawn)
        return false;
    for (const UcEnt& entity : *drawn) {
        const std::optional<MemberLink> linked = ReadMemberXDataRecord(entity, kind);
        if (!linked)
            continue;
        if (const auto found = byId.find(linked->id); found != byId.end())
            found->second->SetEntityHandle(entity.handle);
    }
    return true;
}

/// The entity that tells the plan as ours: the first that is no hatch, so that what looks for members
/// among the hatches does not meet it.
UcEnt* PlanMarkEntity(UcEntList& list)
{
    for (UcEnt& entity : list) {
        if (entity.kind != EntKind::Hatch)
            return &entity;
    }
    return list.IsEmpty() ? nullptr : &*list.begin();
}

bool DrawPlan(UcCadLink& link, RbObject& object, const QString& layer)
{
    object.SetEntityHandle({});
    const QoObject* first = object.GetFirstMember();
    // True here means that nothing was refused: an object without members, or one whose Refresh
    // fails, gets no plan and keeps an empty handle.
    if (!first || !object.Refresh())
        return true;
    UcEntList list;
    object.Draw(list, layer);
    list.SetGroups({});
    UcEnt* mark = PlanMarkEntity(list);
    if (!mark)
        return true;
    first->AttachLinkTo(*mark);
    const std::optional<UcEntId> marker = DrawEntList(link, list);
    if (!marker)
        return false;
    const std::optional<UcEntId> group = MakeGroupAfter(link, *marker);
    if (!group)
        return false;
    object.SetEntityHandle(*group);
    return true;
}

} // namespace

DrawnMembers GetDrawnMembers(const FloorObject& floor, MemberKind kind)
{
    DrawnMembers drawn{.kind = kind};
    MemberList members;
    floor.GetMembersOfKind(members, kind);
    for (const QoObject* member : members) {
        // Ids are gathered even for members without a hatch, because a plan may carry the link of
        // such a member.
        drawn.members.insert(member->GetId());
        if (!member->GetEntityHandle().IsNone())
            drawn.hatches.push_back(member->GetEntityHandle());
    }
    for (const RbObject* object : floor.GetRbObjects()) {
        if (object->GetKind() == kind && !object->GetEntityHandle().IsNone())
            drawn.plans.push_back(object->GetEntityHandle());
    }
    return drawn;
}

QString GetMemberLayer(MemberKind kind)
{
    const QString layer = GetDrawingEnvironment().GetEntLayerName(EntClass::Member, kind);
    return layer.isEmpty() ? kMemberLayerFallback : layer;
}

QString GetMemberPlanLayer(MemberKind kind)
{
    const QString layer = GetDrawingEnvironment().GetEntLayerName(EntClass::MemberBars, kind);
    return layer.isEmpty() ? kPlanLayerFallback : layer;
}

bool DrawFloorMembers(UcCadLink& link, FloorObject& floor, MemberKind kind, const DrawnMembers& stale)
{
    // Erasing comes first; on a refusal nothing is drawn, and the objects' handles and
    // `floor.changed` stay as they were.
    if (!EraseStale(link, stale))
        return false;
    SendDrawingEnv(link);
    MemberList members;
    floor.GetMembersOfKind(members, kind);
    std::vector<RbObject*> objects;
    std::ranges::copy_if(floor.GetRbObjects(), std::back_inserter(objects),
                         [kind](const RbObject* object) { return object->GetKind() == kind; });
    // One step for all hatches and one for each object: 99 objects make 100 steps and show no
    // progress, 100 objects make 101 and do.
    const int steps = static_cast<int>(objects.size()) + 1;
    const std::unique_ptr<Progress> progress =
        steps > kDrawnWithoutProgress ? CurrentPrompts().BeginProgress(kDrawingTitle, steps) : nullptr;
    const auto step = [&progress] { return !progress || progress->Step(); };
    bool drawn = DrawHatches(link, members, kind);
    bool going = step();
    const QString planLayer = GetMemberPlanLayer(kind);
    const RefreshPass pass;
    for (RbObject* object : objects) {
        // What the user stopped keeps no handle of a plan drawn before, which is erased.
        if (!going) {
            object->SetEntityHandle({});
            continue;
        }
        // DrawPlan stands on the left of `&&` so that an earlier failure does not keep the
        // remaining plans from being drawn.
        drawn = DrawPlan(link, *object, planLayer) && drawn;
        going = step();
    }
    // Set even after a refusal or a stop, since handles have been changed by then.
    floor.changed = true;
    return drawn && going;
}

} // namespace kestrane
