#include "base/number_format.h"

#include "base/rounding.h"
#include "platform/strings.h"

#include <cmath>
#include <numeric>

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

} // namespace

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
    // Most lengths in a drawing are whole millimetres, and printing them as integers is far quicker.
    constexpr double kWholeWithoutRounding = 1e15;
    if (rounded == std::floor(rounded) && std::abs(rounded) < kWholeWithoutRounding && !std::signbit(rounded)) {
        QString whole = QString::number(static_cast<std::int64_t>(rounded));
        if (decimals < 0 && places > 0)
            whole += u'.' + QString(places, u'0');
        return whole;
    }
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
