/// The picture of how a column's main bars end under the roof slab: bent into the slab, closed by a
/// U-bar, or ended with anchor heads; t marks the top clearance.
#pragma once

#include <QPixmap>

namespace kestrane {

/// `method` is the column option's value: 0 ordinary anchorage, 1 U-bar, else end anchorage.
QPixmap DrawRoofTiePicture(int method);

} // namespace kestrane
