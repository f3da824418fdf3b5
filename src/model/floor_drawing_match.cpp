#include "model/floor_drawing_match.h"

#include "cadlink/cad_link.h"
#include "cadlink/pick_requests.h"
#include "model/floor_object.h"
#include "model/member_link.h"
#include "model/qo_object.h"
#include "records/ent_list.h"

#include <unordered_set>

namespace kestrane {

FloorDrawingMatch MatchFloorDrawing(UcCadLink& link, const FloorObject& floor)
{
    std::unordered_set<MemberId> drawn;
    for (const QoObject* member : floor.GetMembers()) {
        if (!member->GetEntityHandle().IsNone())
            drawn.insert(member->GetId());
    }
    FloorDrawingMatch match{.drawn = static_cast<int>(drawn.size())};
    if (drawn.empty())
        return match;
    // The kept handles name entities of the session that drew them, and perhaps of another open drawing:
    // the hatches of the open drawing are looked at for the members' links instead.
    const std::optional<UcEntList> hatches =
        GetEntDataOfKinds(link, {EntKind::Hatch}, {.application = kXDataApplication.toString(), .onlyWithXData = true});
    // No list is a drawing without such hatches, unless the host did not answer.
    if (!hatches && link.WasCancelled()) {
        match.found = match.drawn;
        return match;
    }
    std::unordered_set<MemberId> found;
    for (const UcEnt& hatch : hatches.value_or(UcEntList())) {
        MemberLink linked;
        if (ReadMemberXData(hatch, &linked) != MemberKind::None && drawn.contains(linked.id))
            found.insert(linked.id);
    }
    match.found = static_cast<int>(found.size());
    return match;
}

} // namespace kestrane
