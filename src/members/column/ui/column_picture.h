/// The picture of a column standing under its slab, square or round, beside the column's member and make
/// pages.
#pragma once

#include <QPixmap>

namespace kestrane {

QPixmap DrawColumnPicture(bool round, QSize size);

} // namespace kestrane
