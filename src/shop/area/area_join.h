/// Joining area drawings that continue one another: the finish of one meets the start of the next with
/// parallel bars, and the two become one drawing with a common strip, a second layer where one is twice as
/// dense, and side strips or lone face bars where one is wider. Millimetres.
#pragma once

namespace kestrane {

/// How a pair of drawings is tried.
enum class AreaJoinMode : int {
    /// Joined and drawn.
    Join = 0,
    /// Only tried.
    Test = 1,
    /// Only tried, and refused for bars of different diameters.
    TestSameDiameter = 100,
};

/// The spacings of two drawings that join: equal, or the one twice the other.
inline constexpr int kJoinSpacingRatio = 2;

} // namespace kestrane
