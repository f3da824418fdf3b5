/// The built-in shapes that only the pieces of a bar run take; `shape_codes.h` has the common ones.
#pragma once

namespace kestrane {

inline constexpr int kShapeRisingLeg = 2204;
inline constexpr int kShapeFallingLeg = 2205;
inline constexpr int kShapeRightAndAngledLeg = 2303;
inline constexpr int kShapeTwoAngledLegs = 2309;
inline constexpr int kShapeAngledAndOpenLeg = 2310;
inline constexpr int kShapeZWithOneAngledLeg = 2330;

} // namespace kestrane
