#include "dialogs/object-manager/member_sheet_place.h"

#include "core/app_core.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/windows/window_tools.h"

#include <QScreen>

#include <algorithm>

namespace kestrane {

namespace {

/// Beside a caller with less room than this on its right, the sheet would leave the screen.
constexpr int kLeastRoomBeside = 400;

} // namespace

void PlaceSheetBesideCaller(COptionMainDlg& sheet, QWidget* parent, int raise)
{
    QWidget* caller = parent ? parent->window() : nullptr;
    if (!caller || (theCore && caller == theCore->GetDialogParent()))
        return;
    const QRect frame = WindowFrameAround(*caller);
    const QScreen* screen = caller->screen();
    if (!screen || frame.right() + kLeastRoomBeside > screen->availableGeometry().right())
        return;
    sheet.position = QPoint(frame.right() + 1, std::max(screen->availableGeometry().top(), frame.top() - raise));
}

} // namespace kestrane
