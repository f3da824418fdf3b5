/// Area and orientation of an outline, and whether a point lies in it.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

enum class PointLocation { Outside = 0, Inside = 1, OnOutline = 2 };
enum class Closing { AsGiven, Close };

/// Signed: positive counter-clockwise. The closing edge is implied.
double GetPolygonArea(PointSpan points);
/// Signed.
double GetTriangleArea(const UcPoint& p1, const UcPoint& p2, const UcPoint& p3);
/// True too for an outline without area.
bool IsPolygonCCW(PointSpan points);
/// The closing edge counts for `OnOutline` only when the list repeats its first point.
PointLocation TestPointInPolygon(const UcPoint& p, PointSpan points, double tolerance = kLengthTolerance);
/// Whether the points, and the middles of the segments between them, lie in or on the polygon. A `count`
/// above 0 stops after that many points.
bool IsPointsInPolygon(PointSpan polygon, PointSpan points, int count = 0,
                       double tolerance = kLengthTolerance);
void MakeCounterClockwise(PointList& points, Closing closing = Closing::AsGiven);
/// The list without its last point when that repeats the first.
PointSpan WithoutClosingPoint(PointSpan points, double tolerance = kLengthTolerance);

} // namespace kestrane
