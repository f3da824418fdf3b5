/// The member kind that a bending schedule stands for, proposed from its bars: the schedule's member
/// attribute, which colours the table and files its tons under that member in the totals.
#pragma once

#include <optional>

namespace kestrane {

class UcBarList;

/// The kind of the member attribute that every bar of `list` belongs to, as the attribute's list numbers
/// it (1 for footings and mats, 4 for walls, 9 for pits); nothing when the bars belong to several, to a
/// member that has no attribute of its own, or to none, and the user is to choose.
std::optional<int> ProposeScheduleMemberKind(const UcBarList& list);

} // namespace kestrane
