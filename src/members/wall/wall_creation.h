/// The parts of making walls that ask nothing: from a closed outline, and fitting a picked wall to the
/// floor's columns and its polyline corners.
#pragma once

#include "members/wall/wall_scanner.h"

namespace kestrane {

/// Whether the mark names a wall type, ordinary or basement exterior, of the current building on the floor.
bool IsWallTypeOnFloor(const QString& mark, int floor);

/// A wall from a closed outline of four corners whose first and third sides run parallel; an outline of
/// eight points or more without arcs is first reduced to its longest side and the longest side parallel to
/// it. Null for another outline or a mark without a type on the floor.
std::unique_ptr<QoWall> CreateWallFromOutline(PointSpan outline, int floor, const QString& mark);

/// The walls that replace a picked one: split at the columns, trimmed to those it ends in, and split at its
/// polyline corners. At least the wall itself.
int SplitPickedWall(std::unique_ptr<QoWall> wall, NewWalls& out, MemberSpan listed, MemberSpan supports);
/// The pieces of a wall whose faces are polylines, between its corners; 0 when it is not split.
int SplitPolylineWallMember(const QoWall& wall, NewWalls& out, MemberSpan listed);

} // namespace kestrane
