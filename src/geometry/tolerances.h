/// The few levels at which the geometry calls two things one. Lengths are millimetres, angles radians. A
/// tolerance of its own derives from one of these, or its comment says why it differs.
#pragma once

namespace kestrane::tolerance {

/// Coordinates that are the same number but for rounding.
inline constexpr double kSamePoint = 1e-6;
/// The drawing's precision: ends, points on segments and closed outlines.
inline constexpr double kDrawing = 0.1;
/// A gap that the user did not mean: ends that join, members that meet, faces that touch.
inline constexpr double kJoin = 1;
/// Parallel, collinear and right-angle tests: 0.1°.
inline constexpr double kAngle = 0.00174532925199433;

} // namespace kestrane::tolerance
