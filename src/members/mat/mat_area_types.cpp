/*
 * Finds the schedule list that a member kind's area types belong to, and adds types to or deletes
 * them from a list that the caller passes in.
 */
#include "members/mat/mat_area_types.h"

#include "model/building_object.h"
#include "model/project_object.h"
#include "schedule/member_schedules.h"

namespace kestrane {

MbFootList* GetAreaTypeList(MemberKind rbKind)
{
    BuildingObject* building = GetCurrentBuilding();
    if (!building)
        return nullptr;
    MemberSchedules& schedules = GetSchedules(building->settings);
    return rbKind == MemberKind::Mat ? &schedules.mats : &schedules.furtherFootings;
}

FootingKind GetAreaTypeKind(MemberKind rbKind)
{
    return rbKind == MemberKind::Mat ? FootingKind::Mat : FootingKind::None;
}

MbFootType& AddAreaType(MbFootList& list, FootingKind kind)
{
    MbFootType type;
    type.kind = kind;
    type.shearBars.reset();
    return list.AddCopy(std::move(type));
}

MbFootType& AddAreaTypeFrom(MbFootList& list, const MbFootType& made, MemberKind rbKind)
{
    MbFootType& type = AddAreaType(list, FootingKind::None);
    type = made;
    // The assignment replaced the whole new entry, its kind and shear bars included, so these are
    // set after it.
    type.kind = GetAreaTypeKind(rbKind);
    type.shearBars.reset();
    type.depth = 0;
    return type;
}

bool DeleteAreaType(MbFootList& list, const MbFootType* type)
{
    // Matched by address: an equal copy of a type is not found, and the pointer must not be used
    // after a deletion.
    for (int i = 0; i < list.GetCount(); ++i) {
        if (&list[i] == type) {
            list.RemoveAt(i);
            return true;
        }
    }
    return false;
}

} // namespace kestrane
