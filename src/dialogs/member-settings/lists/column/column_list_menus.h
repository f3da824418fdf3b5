/// The menus behind the settings window's two buttons on the column list: steel grades of all or of the
/// selected types, and the shapes of their hoops and ties.
#pragma once

namespace kestrane {

class CSetMbColumnDlg;

/// Whether the list changed.
bool ChooseColumnGrades(CSetMbColumnDlg& page);
bool ChooseColumnShapes(CSetMbColumnDlg& page);

} // namespace kestrane
