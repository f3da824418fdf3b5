/// What a girder's level at its start or end may be, alike on every page that edits it: whole millimetres
/// either way from the floor, or nothing where the girders edited together differ.
#pragma once

#include "base/field_ranges.h"

namespace kestrane {

inline constexpr NumberRule kGirderLevelRule = MayBeEmpty(Whole(field_ranges::kMemberLevel));

} // namespace kestrane
