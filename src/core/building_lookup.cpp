#include "core/building_lookup.h"

#include "model/building_object.h"
#include "model/project_object.h"

namespace kestrane {

BuildingObject* FindBuildingById(int id)
{
    const ProjectObject* project = GetCurrentProject();
    for (int i = 0; project && i < project->GetBuildingCount(); ++i) {
        if (BuildingObject* building = project->GetBuilding(i); building && building->GetId(true) == id)
            return building;
    }
    return nullptr;
}

} // namespace kestrane
