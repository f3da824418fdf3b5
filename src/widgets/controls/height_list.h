/// An editable list of a height that the floor may give: "Auto" or a number of millimetres.
#pragma once

#include "base/number_rule.h"

#include <QString>

#include <optional>

class QComboBox;

namespace kestrane {

/// "Auto": the floor gives the height.
extern const QString kAutoHeight;
/// What the list may hold besides "Auto": a whole number above zero, or nothing for the floor's height.
inline constexpr NumberRule kHeightListRule = MayBeEmpty(Whole(number_rules::kAboveZero));

/// "Auto" and `value`.
void FillHeight(QComboBox* list, int value);
/// Selects "Auto", or `value`, added to the list when it is not there.
void ShowHeight(QComboBox* list, bool automatic, int value);
/// The number of the list, or nothing for "Auto" and an empty text.
std::optional<int> ReadHeight(const QComboBox* list);

} // namespace kestrane
