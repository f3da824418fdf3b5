/// Searches on the lists of footings, pits, openings and tower-crane footings that a floor or a mat holds.
/// Millimetres.
#pragma once

#include "geometry/point_list.h"
#include "model/qo_object.h"

#include <algorithm>

namespace kestrane {

/// The members of the kind on that floor of the current building, in the floor's order; with an area only
/// those whose outline overlaps it within the tolerance. Empty without the floor.
UcArrayTemplate<QoObject*> CollectFloorMembers(MemberKind kind, int floor, const PointList* area,
                                               double tolerance);

/// The same, as the kind's own class.
template <class Member>
UcArrayTemplate<Member*> CollectFloorMembersOf(MemberKind kind, int floor, const PointList* area,
                                               double tolerance)
{
    UcArrayTemplate<Member*> members;
    for (QoObject* member : CollectFloorMembers(kind, floor, area, tolerance)) {
        if (auto* typed = dynamic_cast<Member*>(member))
            members.push_back(typed);
    }
    return members;
}

/// The first member of the list with the id; null for none.
template <class Member>
Member* FindMemberById(const UcArrayTemplate<Member*>& members, MemberId id)
{
    const auto found = std::ranges::find_if(members, [id](const Member* m) { return m->GetId() == id; });
    return found == members.end() ? nullptr : *found;
}

/// Copies with the same ids, for a mat's working set.
template <class Member>
std::vector<std::unique_ptr<Member>> CopyMembers(const UcArrayTemplate<Member*>& members)
{
    std::vector<std::unique_ptr<Member>> copies;
    copies.reserve(members.size());
    for (const Member* member : members)
        copies.push_back(std::make_unique<Member>(*member));
    return copies;
}

} // namespace kestrane
