/// The members of a floor as the drawing shows them: each member as the solid hatch of its outline, which
/// carries the link back to it, and each rebar object's plan as one group, whose first entity that is no
/// hatch carries the link of the object's first member. The objects keep the handles of what stands for
/// them, and the floor stores them, so that the next drawing replaces the last rather than adding to it.
#pragma once

#include "cadlink/read_options.h"
#include "model/object_lists.h"

#include <unordered_set>

namespace kestrane {

class FloorObject;
class UcCadLink;

/// What stood for the members and rebar objects of one kind, to be taken away before they are drawn again.
/// An entity is ours only while it carries the link of one of `members`: a handle kept from another
/// drawing may name anything there.
struct DrawnMembers {
    MemberKind kind = MemberKind::None;
    /// The hatches of the members.
    EntIdList hatches;
    /// The groups of the rebar objects' plans.
    EntIdList plans;
    std::unordered_set<MemberId> members;

    bool IsEmpty() const { return hatches.IsEmpty() && plans.IsEmpty(); }
};

/// What the floor's members and rebar objects of the kind were last drawn as.
DrawnMembers GetDrawnMembers(const FloorObject& floor, MemberKind kind);

/// The layers of the drawing environment's member categories for the kind: the members' own, and that of
/// the bars in plan.
QString GetMemberLayer(MemberKind kind);
QString GetMemberPlanLayer(MemberKind kind);

/// In the host's command context: erases what of `stale` is still ours, then draws every member of the
/// floor and kind and every rebar object's plan, and gives each object the handle of what stands for it.
/// Shows its progress for more than `kDrawnWithoutProgress` steps, the members and a step for each rebar
/// object. False when the host refused a step or the user stopped the drawing; the objects then keep no
/// handle of what it did not draw.
/// About a fifth of a second's drawing.
inline constexpr int kDrawnWithoutProgress = 100;
bool DrawFloorMembers(UcCadLink& link, FloorObject& floor, MemberKind kind, const DrawnMembers& stale);

} // namespace kestrane
