/// Reshapes the polyline of a drawn bar: legs, rounded corners, cranks and its band. Millimetres.
#pragma once

#include "geometry/curve.h"

namespace kestrane {

enum class LegAngle { Right, Diagonal };

/// Stands the end leg at that angle to the next segment, on the side where it was. A length of 0 or less
/// keeps its own. Fewer than three points are a fault.
void BendEndLeg(PointList& points, CurveEnd which, double length, LegAngle angle = LegAngle::Right);
void BendEndLegs(PointList& points, double length, LegAngle angle = LegAngle::Right);
/// One bulge for each point. A closed list closes on the end of its last arc.
BulgePolyline FilletCorners(PointSpan points, double radius);
/// The bar runs `offset` to the right of its line up to `p`, and returns to it over that length. False when
/// `p` is at the bar's start or not on it.
bool MakeCrank(const UcPoint& p, double offset, PointList& points, BulgeList& bulges);
/// Moves point `index` + 1 onto the line through it and the point after, at the foot from point `index`, so
/// that two joined bar polylines meet square. An index without two points after it throws `UcException`.
void AlignJoinPoint(PointList& points, int index);
/// Replaces the centre line by the closed outline of a band with rounded bends.
void ThickenToOutline(PointList& points, double width);

} // namespace kestrane
