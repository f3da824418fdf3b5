/*
 * Registers the stair list page in two places, under its member kind and under its settings page
 * id, with factories that make a new page per call.
 */
#include "dialogs/member-settings/lists/stair/stair_list_pages.h"

#include "dialogs/member-settings/lists/member_info_dialog.h"
#include "dialogs/member-settings/lists/stair/stair_list_page.h"
#include "dialogs/member-settings/settings_page_registry.h"

namespace kestrane {

void RegisterStairListPages()
{
    RegisterMemberInfoPage(MemberKind::Stair, [] { return new CSetMbStairDlg(); });
    RegisterSettingsPage(SettingsPageId::StairList, [](int) { return new CSetMbStairDlg(); });
}

} // namespace kestrane
