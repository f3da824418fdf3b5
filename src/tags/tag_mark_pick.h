/// Which bar of a drawn multi-bar tag a point names: the bar whose mark circle holds it.
#pragma once

#include "geometry/plane.h"
#include "records/ent.h"

namespace kestrane {

class UcCadLink;

/// The index in the tag's group of the first bar whose mark is in the circle under `point`, or 0 when the
/// point is on no mark or the tag is not a multi-bar tag.
int FindClickedTagBar(UcCadLink& link, const UcEnt& tag, const UcPoint& point);

} // namespace kestrane
