/// Rounding and truncation of numbers.
#pragma once

#include <cstdint>

namespace kestrane {

/// The slack that lets 2.9999995 count as 3.
inline constexpr double kTruncationSlack = 1e-6;

/// Rounds half away from zero. A negative count of decimals leaves the value as it is.
double RoundDecimal(double value, int decimals);

/// Truncates toward zero after adding `slack` to the magnitude of a value with a fraction.
double TruncateNumber(double value, double slack = kTruncationSlack);
/// `TruncateNumber` as an int; values out of range give the nearest int, and NaN gives 0.
int TruncateToInt(double value, double slack = kTruncationSlack);

int ClampInt(int value, int low, int high);
/// The int nearest to a value of 64 bits.
int NearestInt(std::int64_t value);

/// Ten to the power of `exponent`, by repeated squaring.
double PowerOfTen(int exponent);

} // namespace kestrane
