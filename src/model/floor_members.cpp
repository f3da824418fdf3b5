/*
 * Clones one kind of a floor's members into a list that the caller owns, loading the floor through
 * the building if needed.
 */
#include "model/floor_members.h"

#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/qo_object.h"

namespace kestrane {

std::vector<std::unique_ptr<QoObject>> CollectFloorMembers(BuildingObject& building, int floor,
                                                           MemberKind kind)
{
    std::vector<std::unique_ptr<QoObject>> copies;
    FileResult result;
    const FloorObject* found = building.GetOrLoadFloor(floor, &result);
    // A floor returned with a failed result counts as unreadable too, so no partial list goes out.
    if (!found || !result)
        return copies;
    MemberList members;
    found->GetMembersOfKind(members, kind);
    for (const QoObject* member : members)
        copies.push_back(member->Clone());
    return copies;
}

} // namespace kestrane
