/// The colours that the pictures drawn in code share, so that the pages' pictures of one member read alike.
#pragma once

#include <QColor>

namespace kestrane {

inline const QColor kPictureConcrete(0xE4, 0xE4, 0xE4);
inline const QColor kPictureOutline(Qt::black);
/// The bars that a picture is about.
inline const QColor kPictureBar(0xC0, 0x20, 0x20);
inline const QColor kPictureDimension(0x20, 0x50, 0xC0);

} // namespace kestrane
