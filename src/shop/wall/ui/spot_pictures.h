/// The layout pictures of the spot-bar and wall vertical-bar dialogs, drawn from the geometry they show:
/// spot bars along a wall face with the cover and the end gaps, the bars of both faces of a wall around an
/// added-bar box, and the A and B legs of the shapes measured by them.
#pragma once

#include <QPixmap>

namespace kestrane {

/// Dots along a wall face, the cover from the face and the gaps "L" and "R" at its ends.
QPixmap DrawSpotLayoutPicture(QSize size);
/// A wall in plan with the dots of both faces, an added-bar box at its start and one between: the end gaps
/// "L" and "R", the gaps beside the boxes and the spacing "S".
QPixmap DrawWallVBarLayoutPicture(QSize size);
/// A closed bar in elevation whose legs are measured "A" across and "B" up.
QPixmap DrawLegsPicture(QSize size);

} // namespace kestrane
