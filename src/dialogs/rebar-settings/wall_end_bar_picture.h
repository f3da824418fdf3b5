/// The picture of a wall's end in plan with its end reinforcing bars: one or two beside the last vertical
/// bar of each face, drawn grey while the wall has none.
#pragma once

#include <QPixmap>

namespace kestrane {

QPixmap DrawWallEndBarPicture(int endBarCount);

} // namespace kestrane
