/// The pictures of the chair dialog, drawn from what they stand for: the two ways to give the area of a
/// grid (a box by its corners, a closed polyline with the grid's direction), and the small picture of the
/// button that marks openings.
#pragma once

#include "shop/slab/chair_grid.h"

#include <QPixmap>

namespace kestrane {

QPixmap DrawChairAreaPicture(ChairArea method, QSize size);
QPixmap DrawOpeningMarkIcon(QSize size);

} // namespace kestrane
