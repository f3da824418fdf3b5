/// The pictures of the girder scan options: what the two tolerances measure, and how a girder is found
/// from its two faces and its mark.
#pragma once

#include "widgets/pictures/scan_tolerance_picture.h"

#include <QPixmap>

namespace kestrane {

/// Two faces with the mark between them: the range a round the mark, and the width between Min and Max.
QPixmap DrawGirderRecognitionPicture(QSize size);

} // namespace kestrane
