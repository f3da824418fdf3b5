/// The sum or difference of the numbers that the drawing's texts show, as the text calculator builds it.
#pragma once

#include <QString>

#include <optional>

namespace kestrane {

enum class TextOperation { Add, Subtract };

/// Appends a text without one trailing "=", after "+" or "-" unless the expression is empty.
void AppendTextTerm(QString& expression, QString text, TextOperation operation);

/// Takes the commas out of the expression, which keeps them out, and evaluates it.
std::optional<double> EvaluateTextExpression(QString& expression);

/// With commas between the thousands and no fixed decimals: 2510 gives "2,510".
QString FormatTextResult(double value);

} // namespace kestrane
