/// The polygon and mat dialogs open on a closed boundary polyline that the user picks, with the direction
/// of their bars.
#pragma once

#include "shop/area/ui/area_rebar_dialog.h"

namespace kestrane {

/// The dialog of `variant`, open on the picked boundary; null when the user gave up. `title` is the running
/// command's, shown in the command bar. An open dialog of the variant is closed first.
CShopRectRebarDlg* OpenBoundaryDialog(AreaDialogVariant variant, const QString& title, QWidget* owner);

} // namespace kestrane
