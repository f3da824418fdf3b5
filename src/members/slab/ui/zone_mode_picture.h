/// The pictures of the two ways a slab drawing lays the bars of a strip's middle zone: filled from its
/// edges, or shared evenly with the end zones, half a spacing off each zone line.
#pragma once

#include <QPixmap>

namespace kestrane {

/// `spread` 0 fills the middle zone, 1 shares the bars evenly.
QPixmap DrawZoneModePicture(int spread, QSize size);

} // namespace kestrane
