/// Opening the area rebar dialog for a kind of area: the dialog is set up for the kind, takes its geometry
/// or its drawn groups from the user, and stays open beside the host. One area dialog is open at a time.
#pragma once

class QWidget;

namespace kestrane {

class CShopRectRebarDlg;

/// The number under which the area dialog is registered.
inline constexpr int kAreaRebarDialogId = 30028;

/// The dialog for `kind` (an `area_kind`), now open; the dialog already shown when there is one; null when
/// the user gave up before it opened.
CShopRectRebarDlg* OpenAreaRebarDialog(int kind, QWidget* owner);
/// Destroys the registered area dialog.
void CloseAreaRebarDialog();

} // namespace kestrane
