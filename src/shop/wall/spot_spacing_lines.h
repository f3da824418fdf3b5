/// Drawn spot bars turned into spacing lines: each dot of a group becomes a line of a given length that
/// runs from the dot away from the face it was laid along. Millimetres.
#pragma once

#include "records/ent_id.h"
#include "records/ent_list.h"

namespace kestrane {

class VyShopSpot;

/// The spacing-line length that a detailer starts with.
inline constexpr int kDefaultSpacingLineLength = 500;

/// Adds one line per dot of `groupEnts` to `out`, in the dot's colour, for a group that `spot` has read
/// back; `erase` gets the dots and the group's marker circles. Other entities of the group stay.
void AddSpacingLines(const VyShopSpot& spot, const UcEntPtrArray& groupEnts, UcEntList& out, int length,
                     UcArrayTemplate<UcEntId>& erase);

} // namespace kestrane
