/// An editable list of a height that the floor may give: "Auto" or a number of millimetres.
#pragma once

#include "base/number_rule.h"

#include <QString>

#include <optional>

class QComboBox;

namespace kestrane {

/// "Auto": the floor gives the height.
extern const QString kAutoHeight;
/// What the list may hold besides "Auto", unless it is marked as a number field of another rule: a whole
/// length, or nothing for the floor's height.
inline constexpr NumberRule kHeightListRule = MayBeEmpty(Whole(number_rules::kLength));

/// "Auto" and `value`.
void FillHeight(QComboBox* list, int value);
/// Selects "Auto", or `value`, added to the list when it is not there. A list that holds a wrong height
/// keeps it, so that a click elsewhere on the page does not put a number in place of what was typed.
void ShowHeight(QComboBox* list, bool automatic, int value);
/// The number of the list, or nothing for "Auto" and an empty text.
std::optional<int> ReadHeight(const QComboBox* list);
/// Whether the list holds a text that its rule refuses and that is not "Auto". A page reads
/// nothing from such a list: the text stays for its Apply to refuse.
bool HoldsWrongHeight(const QComboBox* list);
/// Reads the list into `value`, `autoValue` for "Auto" and an empty text, and tells `automatic` which it
/// was. A wrong height changes neither.
template <class Flag>
void ReadHeightInto(const QComboBox* list, Flag& automatic, int& value, int autoValue)
{
    if (HoldsWrongHeight(list))
        return;
    const std::optional<int> height = ReadHeight(list);
    automatic = !height;
    value = height.value_or(autoValue);
}

} // namespace kestrane
