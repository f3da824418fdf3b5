/// The picture of the girder step dialog: the girder's elevation round the step, the level rising or falling
/// towards the girder's end, the bottom face stepping straight or along a haunch, and the bars bent through
/// it, with the dialog's letters on what they measure.
#pragma once

#include <QPixmap>

namespace kestrane {

QPixmap DrawGirderStepPicture(bool rising, bool haunch, QSize size);

} // namespace kestrane
