/// Formulas over defined variables, such as the length of a bar shape from its dimensions.
#pragma once

#include "base/array.h"

#include <QString>

namespace kestrane {

class UcCalculator {
public:
    /// A statement such as "H1=250", calculated before each formula. One that fails only leaves
    /// its variable undefined.
    void AddDefinition(const QString& text) { definitions_.Add(text); }

    /// The formula's value to six significant digits; 0 when it fails. `radians` is the unit of
    /// what ASIN, ACOS and ATAN return.
    double Evaluate(QStringView expression, bool radians = false);
    /// Whether the last `Evaluate` gave a number.
    bool IsOk() const { return ok_; }

private:
    UcArrayTemplate<QString> definitions_;
    bool ok_ = false;
};

} // namespace kestrane
