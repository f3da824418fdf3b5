/// Vector arithmetic in plan without tolerances, because entities of any smallness count.
#pragma once

#include <cmath>

#include "host/database/shapes.h"

namespace drafter {

inline UcPoint Direction(double angle)
{
    return {std::cos(angle), std::sin(angle)};
}
inline UcPoint Flat(const UcPoint& v)
{
    return {v.x, v.y};
}
/// A quarter turn counter-clockwise.
inline UcPoint Perpendicular(const UcPoint& v)
{
    return {-v.y, v.x};
}
inline double Cross(const UcPoint& a, const UcPoint& b)
{
    return a.x * b.y - a.y * b.x;
}
inline double PlanLength(const UcPoint& v)
{
    return Flat(v).Length();
}

/// Into [0, 2π).
inline double WrapAngle(double angle)
{
    const double wrapped = angle - kFullTurn * std::floor(angle / kFullTurn);
    return wrapped >= 0 && wrapped < kFullTurn ? wrapped : 0;
}
inline double AngleOf(const UcPoint& v)
{
    return WrapAngle(std::atan2(v.y, v.x));
}

/// The counter-clockwise turn between two angles; equal angles make a full turn.
inline double Sweep(double start, double end)
{
    constexpr double kNoise = 1e-12;
    const double sweep = WrapAngle(end - start);
    return sweep < kNoise ? kFullTurn : sweep;
}

inline UcPoint MinorAxis(const Ellipse& ellipse)
{
    return Perpendicular(ellipse.majorAxis) * ellipse.ratio;
}
inline UcPoint EllipsePoint(const Ellipse& ellipse, double parameter)
{
    return ellipse.center + ellipse.majorAxis * std::cos(parameter) +
           MinorAxis(ellipse) * std::sin(parameter);
}
inline Ellipse AsEllipse(const Arc& arc)
{
    return {arc.center, {arc.radius, 0}, 1, arc.startAngle, arc.endAngle};
}
inline Ellipse AsEllipse(const Circle& circle)
{
    return {circle.center, {circle.radius, 0}};
}

} // namespace drafter
