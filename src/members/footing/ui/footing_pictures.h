/// The pictures of the footing pages, drawn from what they stand for: the footing's section with its bars,
/// the bar ends of a face, the chair, the shear bars of a type, and the recognition of a footing. Pixels.
#pragma once

#include <QPixmap>

namespace kestrane {

enum class FootingPictureKind { Isolated, Strip, Pit };

/// The footing in section on its mat; a pit sunk into it.
QPixmap DrawFootingPicture(FootingPictureKind kind, QSize size);
/// The bottom bars, straight through or bent up at the ends.
QPixmap DrawBottomBarsPicture(bool straight, QSize size);
/// The bars of one face, straight or hooked at both ends.
QPixmap DrawBarEndPicture(bool top, bool hooked, QSize size);
/// The chair with its legs A, C and E and the height L2 between the faces.
QPixmap DrawChairPicture(QSize size);
/// The cap bar over the lower bars of a shear-bar type from 1 to 3; the cap bar alone for 0.
QPixmap DrawShearBarPicture(int type, QSize size);
/// A vertical wall bar of the inner or outer face: hooked 4, lapped 3 or bent 7 at the foot.
QPixmap DrawWallBarPicture(bool inner, int type, QSize size);
/// An opening in a mat, or in a flat slab.
QPixmap DrawOpeningPicture(bool inMat, QSize size);
/// The corner bars ① and the diagonal bars ② round an opening.
QPixmap DrawOpeningBarsPicture(QSize size);
/// The outline of a footing round its mark, with the range and the sizes.
QPixmap DrawFootingRecognitionPicture(QSize size);

} // namespace kestrane
