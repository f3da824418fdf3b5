/// The picture of the two tolerances that every member recognition takes from its scan options.
#pragma once

#include <QPixmap>

namespace kestrane {

/// Two ends taken as one point within d, and two lines taken as one direction within a.
QPixmap DrawScanTolerancePicture(QSize size);

} // namespace kestrane
