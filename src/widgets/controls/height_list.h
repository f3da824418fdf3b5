/// An editable list of a height that the floor may give: "Auto" or a number of millimetres.
#pragma once

#include <optional>

class QComboBox;

namespace kestrane {

/// "Auto" and `value`.
void FillHeight(QComboBox* list, int value);
/// Selects "Auto", or `value`, added to the list when it is not there.
void ShowHeight(QComboBox* list, bool automatic, int value);
/// The number of the list, or nothing for "Auto" and an empty text.
std::optional<int> ReadHeight(const QComboBox* list);

} // namespace kestrane
