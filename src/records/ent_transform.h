/// Mirroring and rotating one entity record, with what its kind needs beyond moving the points.
#pragma once

#include "records/ent.h"

namespace kestrane {

/// Across the line through `a` and `b`. A text stays readable and changes its justification instead.
void MirrorEnt(UcEnt& ent, const UcPoint& a, const UcPoint& b);

/// By `angle`, plus the direction from `center` to `reference` when the two differ.
/// A block reference takes that angle as its rotation, whatever it had before.
void RotateEnt(UcEnt& ent, const UcPoint& center, const UcPoint& reference, double angle);

} // namespace kestrane
