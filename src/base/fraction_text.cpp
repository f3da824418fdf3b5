#include "base/fraction_text.h"

#include "base/number_format.h"
#include "base/number_parse.h"
#include "platform/strings.h"

#include <cmath>

namespace kestrane {

std::optional<int> FindUnitFraction(double value)
{
    constexpr int kLargestDenominator = 9;
    constexpr double kTolerance = 0.01;
    for (int denominator = 2; denominator <= kLargestDenominator; ++denominator) {
        if (std::abs(value - 1.0 / denominator) < kTolerance)
            return denominator;
    }
    return std::nullopt;
}

QString FormatFraction(double value)
{
    const auto denominator = FindUnitFraction(value);
    return denominator ? u"1/%1"_s.arg(*denominator) : FormatDouble(value);
}

double ParseFraction(const QString& text)
{
    const qsizetype slash = text.indexOf(u'/');
    if (slash < 0)
        return ParseDouble(text);
    const double denominator = ParseDouble(text.mid(slash + 1));
    return denominator == 0 ? 0 : ParseDouble(text.left(slash)) / denominator;
}

} // namespace kestrane
