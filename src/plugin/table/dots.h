/// The dots that stand for bars in section. A dot is its centre, with the diameter in z.
#pragma once

#include "plugin/cad/ids.h"
#include "records/grid_table.h"

namespace kestrane {

/// The dot that an entity looks like. Its size must be from a quarter to 25 times a tolerance other than 0.
std::optional<UcPoint> IsDot(const Database& db, const drafter::Entity& entity,
                             double tolerance = UcGridTable::kDefaultTolerance, bool nested = false);

/// Makes one of those that are drawn over each other, like a circle and its filling.
PointList MergeDots(PointSpan dots);

} // namespace kestrane
