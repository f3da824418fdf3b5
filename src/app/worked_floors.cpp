#include "app/worked_floors.h"

#include "base/floor_code.h"
#include "model/building_object.h"

#include <algorithm>

namespace kestrane {

std::vector<int> ListWorkedFloors(const BuildingObject& building)
{
    const std::span<const int> storeys = building.GetFloorList();
    std::vector<int> floors(storeys.rbegin(), storeys.rend());
    // The storeys leave out the foundation: it is listed below them wherever the building has one, as the
    // mat and the footings on it are worked on there.
    if (!floors.empty() && building.settings.floorTable.FindRow(kFoundationFloor))
        floors.push_back(kFoundationFloor);
    // The pit level is left out too; the one worked on is listed all the same, at its place from the top,
    // or the list would show no floor at all.
    const int current = building.GetCurrentFloorNo();
    if (!floors.empty() && std::ranges::find(floors, current) == floors.end()) {
        const auto below = std::ranges::find_if(
            floors, [current](int floor) { return FloorRank(floor) < FloorRank(current); });
        floors.insert(below, current);
    }
    return floors;
}

} // namespace kestrane
