/// The number fields of the wall's tab pages, which store each field as it is left: a text that its rule
/// refuses stores nothing and stays as typed, to be refused when the sheet's OK checks the pages.
#pragma once

#include "base/number_rule.h"

#include <QString>

class QWidget;

namespace kestrane {

/// Shape lengths and projections of the bar ends, in whole millimetres; an empty field changes nothing
/// and 0 is none.
inline constexpr NumberRule kWallBarLengthRule = MayBeEmpty(Whole(number_rules::kNotNegative));

/// `name`, where given, is what the refusal calls the field in place of the label before it.
void MarkWallField(QWidget* control, const NumberRule& rule, const QString& name = {});

/// The field's number into `value`, unless its text is empty or refused by its rule.
void ReadWallField(const QWidget* control, int& value);

} // namespace kestrane
