#include "dialogs/system-settings/member_clearing.h"

#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/rb_object.h"

namespace kestrane {
namespace {

bool IsEveryFloor(const MemberClearing& clearing)
{
    return clearing.startFloor == kAllFloors && clearing.endFloor == kAllFloors;
}

/// A floor whose members, or one of whose rebar objects' members, are gone is read from the drawing first.
bool HasLostMembers(const FloorObject& floor)
{
    if (floor.GetMemberCount() == 0)
        return true;
    for (int i = 0; i < floor.GetRbObjectCount(); ++i) {
        if (floor.GetRbObject(i)->GetMemberCount() == 0)
            return true;
    }
    return false;
}

} // namespace

ClearingCheck CheckClearing(const BuildingObject& building, const MemberClearing& clearing)
{
    const bool oneAll = (clearing.startFloor == kAllFloors) != (clearing.endFloor == kAllFloors);
    if (oneAll || clearing.kinds.empty() || clearing.startFloor == kNoFloorChosen ||
        clearing.endFloor == kNoFloorChosen)
        return ClearingCheck::Incomplete;
    if (!IsEveryFloor(clearing) && building.CompareFloors(clearing.startFloor, clearing.endFloor) > 0)
        return ClearingCheck::StartAboveEnd;
    return ClearingCheck::Ready;
}

std::vector<int> CollectClearingFloors(const BuildingObject& building, const MemberClearing& clearing)
{
    std::vector<int> floors;
    for (const int floor : building.GetFloorList()) {
        if (IsEveryFloor(clearing) || (building.CompareFloors(clearing.startFloor, floor) <= 0 &&
                                       building.CompareFloors(floor, clearing.endFloor) <= 0))
            floors.push_back(floor);
    }
    return floors;
}

ClearingResult ClearMembers(BuildingObject& building, const MemberClearing& clearing, const FloorDrawingLink& link)
{
    ClearingResult result;
    for (const int number : CollectClearingFloors(building, clearing)) {
        FloorObject* floor = building.GetOrLoadFloor(number);
        if (!floor)
            continue;
        if (HasLostMembers(*floor) && link.restoreFromDrawing)
            link.restoreFromDrawing(*floor);
        if (floor->GetMemberCount() == 0)
            continue;
        floor->DeleteMemberKinds(clearing.kinds);
        if (clearing.deletePourAreas)
            floor->pourAreas = {};
        // A floor that could not be saved is reported, never counted as cleared.
        if (const FileResult saved = floor->Save(); !saved) {
            result.failed.emplace_back(number, DescribeFileResult(saved));
            continue;
        }
        if (link.linkDrawing)
            link.linkDrawing(*floor);
        result.cleared.push_back(number);
    }
    return result;
}

} // namespace kestrane
