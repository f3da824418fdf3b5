/// Area, roundness and centre of an outline, and a place inside it for a label.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

/// Signed as the outline runs or, with `counterClockwise`, never negative.
double GetOutlineArea(PointSpan outline, bool counterClockwise = true);
/// Without a tolerance, a hundredth of the radius but at most 1 mm.
bool IsCircularPolygon(PointSpan outline, std::optional<double> tolerance = {});
/// Near-rectangles get the middle of their box. Nothing for an outline without area.
std::optional<UcPoint> GetPolygonCentroid(PointSpan outline);
/// The centroid or, when that lies outside, the centre of the outline's largest triangle.
std::optional<UcPoint> GetPolygonInnerPoint(PointSpan outline);

} // namespace kestrane
