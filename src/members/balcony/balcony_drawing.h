/// The rebar drawings of balcony parapets and lintel walls: in plan the wall sheet of their horizontal and
/// vertical bars, in elevation each parapet unfolded with its return walls.
#pragma once

#include "geometry/point.h"

namespace kestrane {

class ShopDrawPage;
class UcCadLink;

/// Draws the page's objects as its `drawingKinds` says, `drawing_kind::kPlan` or `kElevation`, in the host's
/// command context; members are measured from `basePoint` in the drawing. The elevations are placed one
/// after the other and stop at the first that is not. True when something was drawn.
bool DrawBalconyRebar(UcCadLink& link, ShopDrawPage& page, const UcPoint& basePoint);

} // namespace kestrane
