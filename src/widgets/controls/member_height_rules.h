/// What the heights at a member's foot and top may be, alike on every page that edits them, in whole
/// millimetres: the storey and the footing have a size, and a wall or a column without a girder or a slab
/// above has 0 for them.
#pragma once

#include "base/field_ranges.h"

namespace kestrane::member_heights {

inline constexpr NumberRule kStorey = field_ranges::kStoreyHeight;
inline constexpr NumberRule kFooting = field_ranges::kFootingThickness;
inline constexpr NumberRule kGirder = field_ranges::kFloorDepth;
inline constexpr NumberRule kSlab = field_ranges::kFloorDepth;

} // namespace kestrane::member_heights
