/*
 * Registers the column list page for two places, the building settings window and the member info
 * dialog, where each factory makes its own new page.
 */
#include "dialogs/member-settings/lists/column/column_list_pages.h"

#include "dialogs/member-settings/lists/column/column_list_page.h"
#include "dialogs/member-settings/lists/member_info_dialog.h"
#include "dialogs/member-settings/settings_page_registry.h"

namespace kestrane {

void RegisterColumnListPages()
{
    RegisterSettingsPage(SettingsPageId::ColumnList, [](int) { return new CSetMbColumnDlg; });
    RegisterMemberInfoPage(MemberKind::Column, [] { return new CSetMbColumnDlg; });
}

} // namespace kestrane
