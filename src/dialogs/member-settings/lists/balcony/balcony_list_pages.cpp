/*
 * Hands the member dialog and the settings registry factories that each build a new
 * CSetMbBalconyDlg with every call; the settings one ignores its int.
 */
#include "dialogs/member-settings/lists/balcony/balcony_list_pages.h"

#include "dialogs/member-settings/lists/balcony/balcony_list_page.h"
#include "dialogs/member-settings/lists/member_info_dialog.h"
#include "dialogs/member-settings/settings_page_registry.h"

namespace kestrane {

void RegisterBalconyListPages()
{
    RegisterMemberInfoPage(MemberKind::Balcony, [] { return new CSetMbBalconyDlg(); });
    RegisterSettingsPage(SettingsPageId::BalconyList, [](int) { return new CSetMbBalconyDlg(); });
}

} // namespace kestrane
