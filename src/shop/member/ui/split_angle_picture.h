/// The picture beside "각도별 분리": members of a plan that run in two directions, lettered by the group
/// each direction forms, dimmed while the girders are drawn as one group.
#pragma once

#include <QPixmap>

namespace kestrane {

QPixmap DrawSplitByAnglePicture(QSize size, bool split);

} // namespace kestrane
