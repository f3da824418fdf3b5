/// The picture of the scan page that shows how a wall is found: its two faces, its mark and the ranges.
#pragma once

#include <QPixmap>

namespace kestrane {

QPixmap DrawWallRecognitionPicture(QSize size);

} // namespace kestrane
