#include "base/number_format.h"

#include "base/rounding.h"
#include "platform/strings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <numeric>
#include <optional>

namespace kestrane {
namespace {

constexpr int kPlainDecimals = 6;
constexpr int kSixteenthsPerInch = 16;
constexpr int kInchesPerFoot = 12;

QString PadWithZeros(QString number, int width)
{
    if (number.size() < width)
        number.insert(number.startsWith(u'-') ? 1 : 0, QString(width - number.size(), u'0'));
    return number;
}

double RoundToSixteenths(double inches)
{
    return std::floor(std::abs(inches) * kSixteenthsPerInch + 0.5) / kSixteenthsPerInch;
}

QString FormatFeetAndInches(double inches)
{
    // Rounded first, so that 11.99 inches carry into the feet.
    const double rounded = std::copysign(RoundToSixteenths(inches), inches);
    const int feet = TruncateToInt(rounded / kInchesPerFoot, 0);
    if (feet == 0)
        return FormatInches(inches) + u'"';
    const double rest = std::abs(std::fmod(rounded, kInchesPerFoot));
    if (rest == 0)
        return FormatInt(feet) + u'\'';
    return u"%1'-%2\""_s.arg(FormatInt(feet), FormatInches(rest));
}

/// A rounded length of a drawing, printed from the whole number of its last decimals, which is far quicker
/// than printing the double; `trimmed` leaves out the zeros that end the decimals, and the point after
/// none. Below ten million million units a double lies much closer to that number than half a last decimal,
/// so both give the same digits. None beyond them, and for a minus zero.
std::optional<std::string_view> FormatFromUnits(double rounded, int places, bool trimmed, NumberChars& text)
{
    constexpr double kExactUnitsBelow = 1e13;
    constexpr std::array<std::uint64_t, 7> kScales = {1, 10, 100, 1'000, 10'000, 100'000, 1'000'000};
    if (places < 0 || places >= std::ssize(kScales) || !(std::abs(rounded) * PowerOfTen(places) < kExactUnitsBelow))
        return std::nullopt;
    const std::int64_t units = std::llround(rounded * PowerOfTen(places));
    if (units == 0 && (rounded < 0 || std::signbit(rounded)))
        return std::nullopt;
    const auto magnitude = static_cast<std::uint64_t>(units < 0 ? -units : units);
    const std::uint64_t scale = kScales[static_cast<std::size_t>(places)];
    std::uint64_t fraction = magnitude % scale;
    int digits = places;
    for (; trimmed && digits > 0 && fraction % 10 == 0; --digits)
        fraction /= 10;
    char* end = text.data();
    if (units < 0)
        *end++ = '-';
    end = std::to_chars(end, text.data() + text.size(), magnitude / scale).ptr;
    if (digits > 0) {
        *end++ = '.';
        for (char* digit = end + digits - 1; digit >= end; --digit, fraction /= 10)
            *digit = static_cast<char>('0' + fraction % 10);
        end += digits;
    }
    return std::string_view(text.data(), static_cast<std::size_t>(end - text.data()));
}

/// Whether the sixth decimal of `value` is a tie: its exact digits end in a 5 in the seventh place, which
/// holds just for the odd multiples of 1/128.
bool IsSixDecimalTie(double value)
{
    constexpr double kTieDenominator = 128;
    const double scaled = value * kTieDenominator;
    return scaled == std::trunc(scaled) && std::fmod(scaled, 2) != 0;
}

} // namespace

std::optional<std::string_view> FormatDoubleTo(double value, NumberChars& chars)
{
    constexpr double kPlainBelow = 1e9;
    if (!(std::abs(value) < kPlainBelow))
        return std::nullopt;
    // The text of the general printer rounds ties away from zero, where the standard one rounds them to
    // even; one step away from zero is as near to the tie as the double allows, and rounds the same.
    if (IsSixDecimalTie(value))
        value = std::nextafter(value, std::copysign(HUGE_VAL, value));
    // A minus zero prints without its sign, as the general printer gives it.
    const auto written = std::to_chars(chars.data(), chars.data() + chars.size(), value == 0 ? 0.0 : value,
                                       std::chars_format::fixed, kPlainDecimals);
    std::string_view text(chars.data(), static_cast<std::size_t>(written.ptr - chars.data()));
    while (text.ends_with('0'))
        text.remove_suffix(1);
    if (text.size() > 1 && text.ends_with('.'))
        text.remove_suffix(1);
    return text;
}

std::optional<std::string_view> FormatDecimalTo(double value, int decimals, NumberChars& chars)
{
    if (decimals <= 0)
        return std::nullopt;
    return FormatFromUnits(RoundDecimal(value, decimals), decimals, true, chars);
}

QString FormatInt(int value, int width)
{
    return FormatInt64(value, width);
}

QString FormatInt64(std::int64_t value, int width)
{
    return PadWithZeros(QString::number(value), width);
}

QString FormatUInt64(std::uint64_t value, int width)
{
    return PadWithZeros(QString::number(value), width);
}

QString FormatDouble(double value)
{
    QString text = QString::number(value, 'f', kPlainDecimals);
    TrimTrailingZeros(text);
    return text;
}

QString FormatDecimal(double value, int decimals)
{
    const int places = std::abs(decimals);
    const double rounded = RoundDecimal(value, places);
    NumberChars chars;
    if (const std::optional<std::string_view> exact = FormatFromUnits(rounded, places, decimals > 0, chars))
        return QString::fromLatin1(exact->data(), static_cast<qsizetype>(exact->size()));
    QString text = QString::number(rounded, 'f', places);
    if (decimals > 0)
        TrimTrailingZeros(text);
    return text;
}

QString FormatThousands(double value, int decimals)
{
    constexpr int kGroup = 3;
    QString text = decimals == 0 ? FormatDouble(value) : FormatDecimal(value, decimals);
    const qsizetype firstDigit = text.startsWith(u'-') ? 1 : 0;
    const qsizetype wholeEnd = text.contains(u'.') ? text.indexOf(u'.') : text.size();
    for (qsizetype at = wholeEnd - kGroup; at > firstDigit; at -= kGroup)
        text.insert(at, u',');
    return text;
}

void TrimTrailingZeros(QString& text)
{
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.size() > 1 && text.endsWith(u'.'))
        text.chop(1);
}

QString FormatInches(double inches)
{
    const double rounded = RoundToSixteenths(inches);
    const double whole = std::floor(rounded);
    const int sixteenths = TruncateToInt((rounded - whole) * kSixteenthsPerInch);
    QString text = FormatDouble(whole);
    if (sixteenths != 0) {
        const int common = std::gcd(sixteenths, kSixteenthsPerInch);
        const QString fraction = u"%1/%2"_s.arg(sixteenths / common).arg(kSixteenthsPerInch / common);
        text = whole == 0 ? fraction : QString(text + u' ' + fraction);
    }
    return inches < 0 ? text.prepend(u'-') : text;
}

QString FormatLength(double value, int decimals, const LengthFormat& lengthFormat)
{
    switch (lengthFormat.unitMode) {
    case LengthUnitMode::Decimal:
        return FormatDecimal(value, decimals);
    case LengthUnitMode::FeetAndInches:
        return FormatFeetAndInches(value);
    default:
        return FormatInches(value);
    }
}

} // namespace kestrane
