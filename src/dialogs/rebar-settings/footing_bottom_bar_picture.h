/// The picture of a footing's bottom bars under a step of its base: following the step, or straight.
#pragma once

#include <QPixmap>

namespace kestrane {

QPixmap DrawFootingBottomBarPicture(bool straight);

} // namespace kestrane
