/*
 * Looks up a floor of the current building and gathers its members of one kind as plain pointers,
 * which pass no ownership to the caller.
 */
#include "members/footing/footing_lists.h"

#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/project_object.h"

namespace kestrane {

UcArrayTemplate<QoObject*> CollectFloorMembers(MemberKind kind, int floor, const PointList* area,
                                               double tolerance)
{
    UcArrayTemplate<QoObject*> members;
    const BuildingObject* building = GetCurrentBuilding();
    const FloorObject* floorObject = building ? building->FindFloor(floor) : nullptr;
    if (!floorObject)
        return members;
    floorObject->GetMembersOfKind(members, kind);
    // A null `area` skips the test and keeps every member of the kind.
    if (area)
        members.RemoveIf([&](const QoObject* m) { return !m->OverlapsPolygon(*area, tolerance); });
    return members;
}

} // namespace kestrane
