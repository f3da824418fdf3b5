/// The member manager's filter of wall rebar objects: only the walls of one thickness, chosen in a menu of
/// the thicknesses that occur with their counts.
#pragma once

#include "members/wall/rb_wall.h"

class QWidget;

namespace kestrane {

using RbWallPtrArray = UcArrayTemplate<RbWall*>;

/// The wall rebar objects of the list, in order; answers their number.
int SelectWallRebarObjects(RbWallPtrArray& out, RbObjectSpan objects);

struct WallThicknessCount {
    int thickness = 0;
    int count = 0;
};

/// The thicknesses of the walls, thinnest first, each with the number of walls of it.
std::vector<WallThicknessCount> CountWallThicknesses(const RbWallPtrArray& walls);
/// ">> Filter >>>", then "벽체두께=200 (2)" for each thickness.
QStringList GetThicknessMenuItems(const std::vector<WallThicknessCount>& counts);

/// Keeps the walls of the thickness that the user chooses in the menu at `button`; answers how many are
/// left, or 0, with the list as it was, when nothing was chosen.
int FilterWallRebarByThickness(RbWallPtrArray& walls, QWidget* button);

/// The manager's filter: the wall rebar objects of `objects`, narrowed by thickness.
int FilterWallRebar(RbObjectList& objects, QWidget* button);

} // namespace kestrane
