/*
 * Builds a project with one building in a temporary folder and makes it the current project while
 * the object lives. The building's settings get their floor table before the floor list is updated
 * and a current floor chosen. The bar and settings contexts hold functions that ask the project
 * for its current building at the time of the call, so they follow a change of building.
 */
#include "support/members/test_site.h"

#include "base/floor_code.h"

namespace kestrane {

void SetFloors(StdSettingsDB& settings, std::span<const int> floors, int storeyHeight)
{
    settings.floorTable.RemoveAll();
    for (const int floor : floors) {
        FloorTableRow row;
        row.floors.SetSingle(floor);
        row.storeyHeight = storeyHeight;
        row.name = FormatFloorName(floor, true);
        settings.floorTable.push_back(row);
    }
}

TestSite::TestSite(std::vector<int> floors, const QString& buildingName)
    : context([this] { return static_cast<const BuildingView*>(project.GetCurrentBuilding()); }),
      previous_(SetCurrentProject(&project))
{
    // The source gives null while the project has no current building, as until the end of this
    // constructor.
    bars.SetBuildingSource([this] {
        BuildingObject* building = project.GetCurrentBuilding();
        return building ? static_cast<const BuildingBarRules*>(&building->settings) : nullptr;
    });
    project.folder = folder_.path();
    auto building = std::make_unique<BuildingObject>(folder_.filePath(buildingName), &project);
    building->settings.ResetSection();
    SetFloors(building->settings, floors);
    building->UpdateFloorList();
    building->SetCurrentFloorNo(1);
    project.SetCurrentBuilding(project.AddBuilding(std::move(building)));
}

TestSite::~TestSite()
{
    // The buildings go while this project is still the current one and the test kind is still
    // registered, since members are destroyed after this body.
    project.ClearBuildings();
    SetCurrentProject(previous_);
}

FloorObject& TestSite::GetFloor(int floor)
{
    return *GetBuilding().GetOrLoadFloor(floor);
}

QoTestMember& TestSite::AddMember(int floor, const QString& mark, const UcPoint& corner, bool withRbObject)
{
    FloorObject& target = GetFloor(floor);
    // Ownership moves into the floor, so the returned reference is good only while the floor keeps
    // the member.
    auto* member = static_cast<QoTestMember*>(target.AddMember(std::make_unique<QoTestMember>(mark, corner)));
    if (withRbObject)
        target.AddRbObjectFor(member);
    return *member;
}

} // namespace kestrane
