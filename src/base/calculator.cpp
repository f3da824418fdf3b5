/*
 * Replays the definitions through a fresh engine for each formula, so a variable assigned in one
 * formula never reaches the next.
 */
#include "base/calculator.h"

#include "base/calc_engine.h"

namespace kestrane {

double UcCalculator::Evaluate(QStringView expression, bool radians)
{
    UcCalcEngine engine(radians);
    for (const QString& definition : definitions_)
        engine.Calculate(definition);
    const std::optional<double> value = UcCalcEngine::ParseResult(engine.Calculate(expression));
    ok_ = value.has_value();
    return value.value_or(0);
}

} // namespace kestrane
