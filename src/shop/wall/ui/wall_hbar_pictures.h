/// The pictures of the wall horizontal-bar dialog, drawn from the geometry they show: the end types of the
/// bars in plan, the end forms, the covers in plan and in section, and the lap placement of bent ends.
#pragma once

#include <QPixmap>

namespace kestrane {

/// The end type `type` (a digit of the end code, 10 the hooked hoop, 11 the open hoop) at the start or the
/// end of a wall in plan: the two faces' bars and how they end.
QPixmap DrawWallEndPicture(int type, bool atStart, QSize size);
/// The form of one end piece of `type`, of the first face's bar or with `second` of the second face's.
QPixmap DrawWallEndForm(int type, bool atStart, bool second, QSize size);
/// A wall in plan with its face and end covers.
QPixmap DrawWallCoverPlan(QSize size);
/// A wall in section under the slab with its top and bottom offsets.
QPixmap DrawWallCoverSection(QSize size);
/// Where the bent ends are lapped: 0 at the ends, 100 at the centre, else at an offset.
QPixmap DrawWallLapPlacement(int placement, QSize size);

} // namespace kestrane
