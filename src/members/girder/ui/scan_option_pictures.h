/// The pictures of the girder scan options: what the two tolerances measure, and how a girder is found
/// from its two faces and its mark.
#pragma once

#include <QPixmap>

namespace kestrane {

/// Two ends taken as one point within d, and two lines taken as one direction within a.
QPixmap DrawScanTolerancePicture(QSize size);
/// Two faces with the mark between them: the range a round the mark, and the width between Min and Max.
QPixmap DrawGirderRecognitionPicture(QSize size);

} // namespace kestrane
