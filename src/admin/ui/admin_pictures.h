/// The small pictures of the administration's buttons, drawn in code.
#pragma once

#include <QPixmap>

namespace kestrane {

/// A calendar leaf with today's mark, for "Set Today".
QPixmap DrawTodayPicture();
/// A circling arrow, for measuring again.
QPixmap DrawRefreshPicture();

} // namespace kestrane
