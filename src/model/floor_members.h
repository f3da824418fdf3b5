/// Copies of a floor's members, for work that lists them without the manager's window.
#pragma once

#include "base/member_kind.h"

#include <memory>
#include <vector>

namespace kestrane {

class BuildingObject;
class QoObject;

/// Copies of the members of `kind` on the floor, which is read first when it is not; none when it cannot
/// be read. The floor keeps its own.
std::vector<std::unique_ptr<QoObject>> CollectFloorMembers(BuildingObject& building, int floor,
                                                           MemberKind kind);

} // namespace kestrane
