/*
 * Shown texts are strung together with signs into one expression, which the calculator then
 * evaluates as a whole.
 */
#include "utilities/text_expression.h"

#include "base/calculator.h"
#include "base/number_format.h"

namespace kestrane {

void AppendTextTerm(QString& expression, QString text, TextOperation operation)
{
    if (text.endsWith(u'='))
        text.chop(1);
    if (!expression.isEmpty())
        expression += operation == TextOperation::Add ? u'+' : u'-';
    expression += text;
}

std::optional<double> EvaluateTextExpression(QString& expression)
{
    // Terms arrive as the texts show them: "1,200=" and then "300" give "1,200+300", evaluated as
    // 1200+300.
    expression.remove(u',');
    UcCalculator calculator;
    const double value = calculator.Evaluate(expression);
    return calculator.IsOk() ? std::optional(value) : std::nullopt;
}

QString FormatTextResult(double value)
{
    return FormatThousands(value, 0);
}

} // namespace kestrane
