/// The layout picture of the spot-bar dialog, drawn from the geometry it shows: spot bars along a wall face
/// with the cover and the end gaps.
#pragma once

#include <QPixmap>

namespace kestrane {

/// Dots along a wall face, the cover from the face and the gaps "L" and "R" at its ends.
QPixmap DrawSpotLayoutPicture(QSize size);

} // namespace kestrane
