/// What the wall engine asks the user: stations picked along a wall, walls picked for its chain, and the
/// spacings of its shear bars.
#pragma once

#include "members/wall/rb_wall.h"

class QWidget;

namespace kestrane {

class UcCadLink;

/// A station picked on the wall's path and, with `withLength`, a second one: the smaller first and the
/// length between them. The wall's drawing is hidden meanwhile. Nothing on Escape or off the path.
struct PickedStations {
    int from = 0;
    int length = 0;
};
std::optional<PickedStations> PickStations(UcCadLink& link, RbWall& wall, bool withLength);

/// Divides the face-1 zone under a point picked on the wall, and its twin, once a mark across the wall
/// shows where and the user confirms with Enter; false on Escape or off the wall.
bool DivideZoneAtPick(UcCadLink& link, RbWall& wall);

/// Walls whose drawn members the user selects become the walls picked to continue the chain; false when
/// nothing was selected or they make no other chain.
bool PickGroupWalls(UcCadLink& link, RbWall& wall, MemberSpan managerMembers, const WallEditContext& context);

/// Asks for the steps of the shear bars as "along x in height" and makes the zones; false, and nothing
/// changed, on Cancel or a text without "x".
bool AskShearZones(QWidget* parent, RbWall& wall);

} // namespace kestrane
