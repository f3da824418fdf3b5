/// A pair of ranges along a wall, such as where a joining wall's two faces meet it, and which of them a
/// position lies in. Millimetres.
#pragma once

#include <array>

namespace kestrane {

/// The first range, the second, or the band between their middles widened by `kRangePairMiddleMargin`.
enum class RangePairPart : int { Middle = -1, Second = 0, First = 1 };

inline constexpr double kRangePairMiddleMargin = 10;

/// `range` holds [0, 1] and [2, 3]. The two ranges include their ends; the middle band excludes them.
bool IsInRangePair(const std::array<int, 4>& range, double x, RangePairPart part);

} // namespace kestrane
