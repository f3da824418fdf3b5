/// Simple fractions, such as the 1/4 of a span, as texts.
#pragma once

#include <QString>

#include <optional>

namespace kestrane {

/// The smallest denominator from 2 to 9 whose unit fraction is within 0.01 of the value.
std::optional<int> FindUnitFraction(double value);
/// The unit fraction when there is one, else the decimal number.
QString FormatFraction(double value);
/// A fraction or a decimal number; 0 when the denominator is missing or 0.
double ParseFraction(const QString& text);

} // namespace kestrane
