/// Reshapes the point list with which a piece of a bar is drawn. Millimetres and radians.
#pragma once

#include "geometry/point_list.h"
#include "rebar/shop_rebar.h"

namespace kestrane {

/// Moves to the left of the direction `angle`.
void MoveAcross(PointList& points, double angle, double distance);
/// Lays the leg at that end back along the bar, after a small jog.
void FoldHook(PointList& points, double size, PieceSide end);
/// Where the line across the run at `distance` meets the list, else the point on the run.
UcPoint PointAcrossOnPath(const UcPoint& runStart, const UcPoint& runEnd, double distance, PointSpan points);
/// Makes `point` a vertex; false when it is not on the list.
bool InsertCrankPoint(PointList& points, const UcPoint& point);
/// Moves `vertex`, and all that lies between it and that end, to the left of the direction `angle`.
void ShiftFromCrankPoint(PointList& points, const UcPoint& vertex, PieceSide towards, double angle,
                         double offset);
/// Moves a standing piece off the run, to the side of its bend: by `gap`, and by `extra` on every other turn.
double GetStandingOffset(const UcShopRebar& piece, int side, double gap, double extra);

} // namespace kestrane
