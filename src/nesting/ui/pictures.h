/// The nesting program's own pictures, drawn in code.
#pragma once

#include <QPixmap>

namespace kestrane {

enum class NestingPicture { Workbook, Printer, Drawing, Optimize };

/// `size` is the side of the square, in pixels.
QPixmap DrawNestingPicture(NestingPicture picture, int size);

} // namespace kestrane
