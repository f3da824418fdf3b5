/// The member kind that a bending schedule stands for, proposed from its bars: the schedule's member
/// attribute, which colours the table and files its tons under that member in the totals.
#pragma once

#include "base/member_kind.h"

#include <optional>

namespace kestrane {

class UcBarList;

/// What the bars of a schedule say of its member attribute.
struct ScheduleMemberProposal {
    /// The attribute that every bar with a member belongs to, as the attribute's list numbers it (1 for
    /// footings and mats, 4 for walls, 9 for pits); nothing when no bar names a member.
    std::optional<int> attribute;
    /// The bars belong to several members, or to one that has no attribute of its own: the user chooses.
    bool mixed = false;
    /// When every bar belongs to that one member without an attribute, its kind, to name it to the user.
    std::optional<MemberKind> unfiled;
};

ScheduleMemberProposal ProposeScheduleMemberKind(const UcBarList& list);

} // namespace kestrane
