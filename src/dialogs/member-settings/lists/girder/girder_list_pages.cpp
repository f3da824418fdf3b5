/*
 * Hands out two factories for one page class, which differ only in the mode they pass; a page is
 * created when a registry's user calls its factory.
 */
#include "dialogs/member-settings/lists/girder/girder_list_pages.h"

#include "dialogs/member-settings/lists/girder/girder_list_page.h"
#include "dialogs/member-settings/lists/member_info_dialog.h"
#include "dialogs/member-settings/settings_page_registry.h"

namespace kestrane {

void RegisterGirderListPages()
{
    RegisterSettingsPage(SettingsPageId::GirderList, [](int) { return new CSetMbGirderDlg(GirderListMode::Girders); });
    RegisterMemberInfoPage(MemberKind::Lintel, [] { return new CSetMbGirderDlg(GirderListMode::Lintels); });
}

} // namespace kestrane
