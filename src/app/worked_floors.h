/// The floors of a building as its lists show them to the detailer, from the top: the storeys, the foundation
/// below them, and the floor worked on where these leave it out.
#pragma once

#include <vector>

namespace kestrane {

class BuildingObject;

std::vector<int> ListWorkedFloors(const BuildingObject& building);

} // namespace kestrane
