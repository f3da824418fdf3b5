/// Where a member's option sheet opens: beside the window that asked for it, such as the member manager.
#pragma once

class QWidget;

namespace kestrane {

class COptionMainDlg;

/// Beside the calling window, so that its list stays in view, `raise` pixels higher; the program's own main
/// window, none, or a caller without room on its right leaves the sheet at its usual place.
void PlaceSheetBesideCaller(COptionMainDlg& sheet, QWidget* parent, int raise = 0);

} // namespace kestrane
