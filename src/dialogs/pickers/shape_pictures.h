/// Pictures of bar shapes for buttons and lists, drawn from the catalogue.
#pragma once

#include <QPixmap>

namespace kestrane {

/// Black on white, with the names of the dimensions unless `labelPixels` is 0. Takes a built-in or a
/// catalogue code; one without a shape gives a blank picture.
QPixmap RenderShapePicture(int shapeCode, QSize size = {120, 60}, int labelPixels = 12);

} // namespace kestrane
