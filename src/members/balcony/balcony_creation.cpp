/*
 * Makes parapets from two faces or from a closed outline, the latter only when the current
 * building's schedule has the mark on that floor. `CreateBalcony` itself tests nothing.
 */
#include "members/balcony/balcony_creation.h"

#include "model/building_object.h"
#include "model/project_object.h"
#include "schedule/member_schedules.h"

namespace kestrane {

bool IsBalconyTypeOnFloor(const QString& mark, int floor)
{
    const BuildingObject* building = GetCurrentBuilding();
    if (!building || !building->settings.GetScheduleLists())
        return false;
    return GetSchedules(building->settings).balconies.FindExactMark(mark.trimmed(), floor) != nullptr;
}

std::unique_ptr<QoBalcony> CreateBalcony(const UcDblLine& faces, int floor, const QString& mark)
{
    auto balcony = std::make_unique<QoBalcony>(true);
    balcony->faces = faces;
    balcony->SetFck(0);
    balcony->SetFloor(floor);
    balcony->SetName(mark);
    // Comes after the floor and the name, by which the schedule type is found.
    balcony->SyncLayerType();
    return balcony;
}

std::unique_ptr<QoBalcony> CreateBalconyFromList(PointSpan outline, int floor, const QString& mark)
{
    PointList points(outline.begin(), outline.end());
    const BulgeList bulges = SplitBulgesFromZ(points);
    UcDblLine faces;
    if (!faces.SetFromOutline(points, bulges) || !IsBalconyTypeOnFloor(mark, floor))
        return nullptr;
    // The type test trims the mark for itself only, so it is trimmed again for the name.
    return CreateBalcony(faces, floor, mark.trimmed());
}

} // namespace kestrane
