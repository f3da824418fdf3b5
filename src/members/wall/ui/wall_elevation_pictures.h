/// The pictures of a wall's elevation that the elevation design page and its dialogs show: a window or a
/// door cut into the wall with its dimensions, a step rising or falling in the wall's top or bottom edge,
/// and the girder bottom line and the two step lines over the wall.
#pragma once

#include <QPixmap>

namespace kestrane {

/// The lines that the elevation design page edits besides the openings.
enum class WallLevelLine : int {
    GirderLine = 0,
    TopSteps = 1,
    BottomSteps = 2,
};

/// PL, the width, the sill and the height of the opening; a door stands on the wall bottom.
QPixmap DrawWallOpeningPicture(bool door, QSize size);
/// A step of SH in the top (`atTop`) or the bottom edge; `rising` for SH above 0.
QPixmap DrawWallStepPicture(bool atTop, bool rising, QSize size);
/// The wall under the girder line, or with a step in its top or its bottom edge, dimensioned as the
/// page's columns read: the distance of each point and its height change.
QPixmap DrawWallLevelLinePicture(WallLevelLine line, QSize size);

} // namespace kestrane
