/// Finding a building of the open project by what a drawing recorded of it.
#pragma once

namespace kestrane {

class BuildingObject;

/// The building whose id (`BuildingObject::GetId` with local ids allowed) is `id`, or null.
BuildingObject* FindBuildingById(int id);

} // namespace kestrane
