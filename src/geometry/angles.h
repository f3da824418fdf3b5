/// Direction angles and their arithmetic: radians, counter-clockwise from +x, within [0, 2π).
#pragma once

#include "geometry/point.h"
#include "geometry/tolerances.h"

#include <numbers>

namespace kestrane {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kHalfPi = kPi / 2;
inline constexpr double kTwoPi = 2 * kPi;
inline constexpr double kDegree = kPi / 180;
/// The usual slack of parallel, collinear and right-angle tests: 0.1°.
inline constexpr double kAngleTolerance = tolerance::kAngle;

enum class DirectionMatch { Opposite = -1, None = 0, Same = 1 };

/// Exactly 0, π/2, π or 3π/2 along the axes; equal points give 3π/2.
double GetAngle(const UcPoint& from, const UcPoint& to);
/// The counter-clockwise turn from `from` to `to`.
double GetAngleDiff(double from, double to);
/// The counter-clockwise angle at `vertex` from the direction of `p` to that of `q`.
double GetVertexAngle(const UcPoint& vertex, const UcPoint& p, const UcPoint& q);
/// Whether text along this direction would stand on its head (90.1° to 270.1°).
bool IsAngleReadReversed(double angle);
DirectionMatch CompareDirections(double a, double b, double tolerance = kAngleTolerance);
/// The direction mirrored about the y axis.
double MirrorAngle(double angle);

} // namespace kestrane
