/// The pictures of "기준점 설정": where a fixed base point puts a column's elevation in its sheet cell,
/// measured from the cell's bottom to the footing top or the floor, and where it puts the hoop list,
/// measured from that level.
#pragma once

#include <QPixmap>

namespace kestrane {

/// `dowel`: the footing's dowel floor, whose hoop list stands below the footing top; otherwise a floor
/// whose list stands above its floor.
QPixmap DrawColumnBasePicture(bool dowel, QSize size);

} // namespace kestrane
