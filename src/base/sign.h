/// The signs of numbers.
#pragma once

namespace kestrane {

/// Both negative or both positive; 0 has no sign.
constexpr bool IsSameSign(int a, int b)
{
    return (a < 0 && b < 0) || (a > 0 && b > 0);
}

} // namespace kestrane
