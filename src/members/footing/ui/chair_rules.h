/// What a chair bar's typed lengths may be, alike on every page that edits a chair record, in whole
/// millimetres: its legs A, C and E have a length, and a height of 0 is computed from the footing. A box
/// left empty keeps what differs across a selection.
#pragma once

#include "base/field_ranges.h"

namespace kestrane::chair_rules {

inline constexpr NumberRule kLeg = field_ranges::kChairLeg;
inline constexpr NumberRule kHeight = MayBeEmpty(Whole(number_rules::kNotNegative));

} // namespace kestrane::chair_rules
