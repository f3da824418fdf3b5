/*
 * Defines a mat type in memory and puts it, with the foundation floor, into a building, which is
 * saved last.
 */
#include "roads/mat_site.h"

#include "base/floor_code.h"
#include "model/building_object.h"
#include "schedule/member_schedules.h"

#include <algorithm>

namespace kestrane::test {

MbFootType MakeMatType()
{
    MbFootType type;
    type.Reset(FootingKind::Mat);
    type.mark = kMatMark;
    type.floors = FloorSet::All();
    type.layers = FootingLayers::TopAndBottom;
    type.topBarLx = type.topBarLy = type.bottomBarLx = type.bottomBarLy = {kGradeSD400, 22};
    type.topSpacingLx = type.topSpacingLy = type.bottomSpacingLx = type.bottomSpacingLy = 200;
    return type;
}

bool PrepareFoundation(BuildingObject& building)
{
    // A floor that is already listed keeps its row and storey height.
    if (std::ranges::count(building.GetFloorList(), kFoundationFloor) == 0) {
        FloorTableRow row;
        row.floors.SetSingle(kFoundationFloor);
        row.storeyHeight = building.GetStoreyHeight(kFoundationFloor);
        building.settings.floorTable.InsertAt(0, row);
        building.UpdateFloorList();
    }
    GetSchedules(building.settings).mats.AddCopy(MakeMatType());
    // The chain stops at the first failure: if the floor doesn't load, the current floor isn't
    // switched and nothing is saved, though the mat type is already in the schedule.
    return building.GetOrLoadFloor(kFoundationFloor) && building.SetCurrentFloorNo(kFoundationFloor) &&
           building.SaveWithNotice();
}

} // namespace kestrane::test
