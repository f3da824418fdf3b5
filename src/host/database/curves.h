/// Lines, arcs, circles, ellipses, polylines and splines as curves with a parameter.
///
/// The parameter is 0 to 1 on a line, the angle on an arc, circle or ellipse, the vertex index and
/// the fraction of the segment on a polyline, and the knot value on a spline.
#pragma once

#include <optional>

#include "host/database/entity.h"

namespace drafter {

struct ParameterRange {
    double start = 0;
    double end = 0;
    double Middle() const { return (start + end) / 2; }
};

bool IsCurve(const Entity& entity);
ParameterRange CurveRange(const Entity& curve);
UcPoint CurvePoint(const Entity& curve, double parameter);
/// The parameter of the curve's point that is nearest in plan.
double NearestParameter(const Entity& curve, const UcPoint& point);

/// The parameters on `curve`, ascending, at which it meets `other` in plan.
std::vector<double> IntersectionParameters(const Entity& curve, const Entity& other);
/// The same places as points of `curve`.
std::vector<UcPoint> Intersect(const Entity& curve, const Entity& other);

/// The pieces between the parameters, in order and with the curve's properties. The pieces of a
/// closed curve run from cut to cut.
std::vector<Entity> SplitCurve(const Entity& curve, std::vector<double> parameters);

} // namespace drafter
