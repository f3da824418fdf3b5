/// The mathematics of splines.
#pragma once

#include "host/database/curves.h"

namespace drafter {

/// The cubic spline through at least two points. A zero tangent leaves that end free.
Spline SplineThrough(std::vector<UcPoint> fitPoints, const UcPoint& startTangent = {},
                     const UcPoint& endTangent = {});

/// Works out the control points of a spline that has only fit points.
void CompleteSpline(Spline& spline);

/// Whether degree, control points, knots and weights agree; the functions below need that.
bool IsWellFormed(const Spline& spline);
ParameterRange SplineRange(const Spline& spline);
UcPoint SplinePoint(const Spline& spline, double parameter);
/// The same curve between two parameters.
Spline SplinePart(const Spline& spline, ParameterRange range);

} // namespace drafter
