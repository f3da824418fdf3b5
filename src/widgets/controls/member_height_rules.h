/// What the heights at a member's foot and top may be, alike on every page that edits them, in whole
/// millimetres: the storey and the footing have a size, and a wall or a column without a girder or a slab
/// above has 0 for them.
#pragma once

#include "base/number_rule.h"

namespace kestrane::member_heights {

inline constexpr NumberRule kStorey = Whole(number_rules::kLength);
inline constexpr NumberRule kFooting = Whole(number_rules::kDepth);
inline constexpr NumberRule kGirder = Whole(number_rules::kNotNegative);
inline constexpr NumberRule kSlab = Whole(number_rules::kNotNegative);

} // namespace kestrane::member_heights
