/// The pictures of the wall elevation dialog: the wall in section with the covers of its lowest and highest
/// horizontal bars under the slab, and the symbol of the preview's menu.
#pragma once

#include <QPixmap>

namespace kestrane {

/// The wall in section under the slab or girder above, its horizontal bars, the top cover dimensioned
/// under the slab and the bottom cover over the floor.
QPixmap DrawWallCoverSectionPicture(QSize size);
/// Three lines of a menu beside a small frame: the preview's menu.
QPixmap DrawPreviewMenuSymbol(QSize size);

} // namespace kestrane
