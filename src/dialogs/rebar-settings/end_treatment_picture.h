/// The picture of how a girder's bar ends at the far face of its column: straight, hooked, or hooked at
/// an offset from the face.
#pragma once

#include <QPixmap>

namespace kestrane {

/// `mode` is 0 straight anchorage, 1 hook anchorage, 2 hook offset.
QPixmap DrawEndTreatmentPicture(int mode);

} // namespace kestrane
