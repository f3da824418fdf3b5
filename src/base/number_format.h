/// Numbers as the texts of dialogs, tables and files, the same in every locale.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kestrane {

/// Zeros are put after the sign until the text is `width` characters long.
QString FormatInt(int value, int width = 0);
QString FormatInt64(std::int64_t value, int width = 0);
QString FormatUInt64(std::uint64_t value, int width = 0);

/// At most six decimals, without trailing zeros.
QString FormatDouble(double value);
/// Rounded to |decimals| places. A negative count keeps the trailing zeros.
QString FormatDecimal(double value, int decimals);
/// Room for the figures of `FormatDoubleTo` and `FormatDecimalTo`.
using NumberChars = std::array<char, 32>;
/// `FormatDouble` and `FormatDecimal` with a positive count, the same digits as ASCII in `chars`, for files
/// written a number at a time. Nothing for the rare values that only those two print: not finite, or beyond
/// a thousand million for `FormatDoubleTo` and ten million million units of the last decimal for
/// `FormatDecimalTo` (a thousand million at four decimals).
std::optional<std::string_view> FormatDoubleTo(double value, NumberChars& chars);
std::optional<std::string_view> FormatDecimalTo(double value, int decimals, NumberChars& chars);
/// `FormatDecimal`, or `FormatDouble` for 0 decimals, with commas between the thousands.
QString FormatThousands(double value, int decimals = 0);

/// Removes trailing zeros, and then a trailing point, from a number that has a point.
void TrimTrailingZeros(QString& text);

enum class LengthUnitMode : int { Decimal = 0, Inches = 1, FeetAndInches = 2 };

struct LengthFormat {
    LengthUnitMode unitMode = LengthUnitMode::Decimal;
};

/// Inches with a fraction, to the nearest sixteenth: 5 1/2.
QString FormatInches(double inches);
/// `decimals` applies to decimal lengths; in the other modes the value is in inches.
QString FormatLength(double value, int decimals, const LengthFormat& lengthFormat);

} // namespace kestrane
