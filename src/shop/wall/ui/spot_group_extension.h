/// The command's way of lengthening one drawn spot-bar group to a reference point that the user gives;
/// several groups go to boundary lines with `ExtendGroupsToBoundaries`, which asks nothing.
#pragma once

#include "shop/wall/spot_path_extension.h"

namespace kestrane {

/// The one picked straight group, reaching from `at` to the reference point that the user then gives
/// across its path. False when the selection holds no single straight group, the user cancelled, or
/// nothing was drawn; the caller then unhighlights what it picked.
bool ExtendSpotGroupToPoint(UcCadLink& link, UcEntList& selection, const UcPoint& at, bool keepTags);

} // namespace kestrane
