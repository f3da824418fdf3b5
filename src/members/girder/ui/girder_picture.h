/// The picture of the girder page: a girder seen from above and the side, straight or arched, with its
/// start and end levels marked where the page's fields put them.
#pragma once

#include <QPixmap>

namespace kestrane {

QPixmap DrawGirderPicture(bool arched, QSize size);

} // namespace kestrane
