/// The pictures of the wall's option dialogs: the wall in plan with the covers of its horizontal bars, and
/// the crossing of horizontal and vertical bars with the one that runs through in front.
#pragma once

#include <QPixmap>

namespace kestrane {

/// The wall in plan, its two faces and two ends, the horizontal bars inside their covers: the outer face's
/// cover dimensioned above the middle, the inner face's below it, the end covers at the left and right.
QPixmap DrawWallCoverPlanPicture(QSize size);
/// Bars crossing in elevation; the priority direction's bars run through, the others stop at them.
QPixmap DrawWallBarDirectionPicture(bool horizontalFirst, QSize size);

} // namespace kestrane
