/// Lists of members and of rebar objects that their floor owns, and the searches on them.
#pragma once

#include "geometry/dbl_line.h"
#include "model/rb_object.h"

#include <span>

namespace kestrane {

using MemberList = UcArrayTemplate<QoObject*>;
using MemberSpan = std::span<QoObject* const>;
using RbObjectList = UcArrayTemplate<RbObject*>;
using RbObjectSpan = std::span<RbObject* const>;

QoObject* FindMember(MemberSpan members, MemberId id);
/// The members of those ids, in the order of the ids; an id without a member adds nothing.
MemberList FindMembersByIds(MemberSpan members, std::span<const MemberId> ids);
/// The first whose outline holds the point within the tolerance.
QoObject* FindMemberAtPoint(MemberSpan members, const UcPoint& p, double tolerance);
/// The member whose id the entity's link record holds for the kind of the list's first member.
QoObject* FindMemberByEntity(MemberSpan members, const UcEnt& entity);

RbObject* FindRbObjectOfMember(RbObjectSpan objects, const QoObject* member);
RbObject* FindRbObjectByMemberId(RbObjectSpan objects, MemberId id);
/// The first that holds the first id and whose ids are exactly these.
RbObject* FindRbObjectByMemberIds(RbObjectSpan objects, std::span<const MemberId> ids);
UcArrayTemplate<UcEntId> GetRbObjectHandles(RbObjectSpan objects);

/// The double lines of the members that run along lines, in their order; the others are left out.
UcDblLineArray GetMemberDblLines(MemberSpan members);

} // namespace kestrane
