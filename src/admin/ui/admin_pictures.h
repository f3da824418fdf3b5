/// The small pictures of the administration's buttons, drawn in code.
#pragma once

#include <QPixmap>

namespace kestrane {

/// A calendar leaf with today's mark, for "Set Today".
QPixmap DrawTodayPicture();
/// A circling arrow, for measuring again.
QPixmap DrawRefreshPicture();
/// A sheet of lines, for the log viewer.
QPixmap DrawLogPicture();
/// Two people side by side, for the account dialogs.
QPixmap DrawMemberPicture();

} // namespace kestrane
