#include "base/rounding.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace kestrane {
namespace {

constexpr std::array kDecimalUnits = {1.0,  1e-1, 1e-2,  1e-3,  1e-4,  1e-5,  1e-6, 1e-7,
                                      1e-8, 1e-9, 1e-10, 1e-11, 1e-12, 1e-13, 1e-14};
constexpr int kMostDecimals = kDecimalUnits.size() - 1;

double RoundHalfAway(double value)
{
    if (value == 0)
        return 0;
    return value > 0 ? std::floor(value + 0.5) : std::ceil(value - 0.5);
}

/// A hundredth of the last kept decimal. The table holds exactly what the power gives, as 10 to the
/// power of up to 22 is a double without rounding.
double NudgeBelow(int decimals)
{
    const int places = decimals + 2;
    return places <= kMostDecimals ? kDecimalUnits[places] : 1 / std::pow(10.0, places);
}

} // namespace

double RoundDecimal(double value, int decimals)
{
    if (decimals < 0)
        return value;
    const double scale = PowerOfTen(decimals);
    // The nudge keeps a small negative value from coming out as minus zero.
    const double nudged = RoundHalfAway(value * scale) / scale + NudgeBelow(decimals);
    const int kept = std::min(decimals, kMostDecimals);
    return RoundHalfAway(nudged * PowerOfTen(kept)) * kDecimalUnits[kept];
}

double TruncateNumber(double value, double slack)
{
    if (value == std::floor(value))
        return value;
    const double whole = std::floor(std::abs(value) + slack);
    return value < 0 ? -whole : whole;
}

int TruncateToInt(double value, double slack)
{
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp<double>(TruncateNumber(value, slack), INT_MIN, INT_MAX));
}

int ClampInt(int value, int low, int high)
{
    return value < low ? low : std::min(value, high);
}

int NearestInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

double PowerOfTen(int exponent)
{
    double power = 1;
    double square = 10;
    for (long long bits = std::llabs(exponent); bits != 0; bits >>= 1, square *= square) {
        if (bits & 1)
            power *= square;
    }
    return exponent > 0 ? power : 1 / power;
}

} // namespace kestrane
