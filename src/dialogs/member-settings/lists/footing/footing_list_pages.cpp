#include "dialogs/member-settings/lists/footing/footing_list_pages.h"

#include "dialogs/member-settings/lists/footing/footing_list_page.h"
#include "dialogs/member-settings/settings_page_registry.h"

namespace kestrane {

void RegisterFootingListPages()
{
    // The window asks for the page of each footing kind by the kind's number.
    RegisterSettingsPage(SettingsPageId::FootingList,
                         [](int kind) { return new CSetMbFootDlg(static_cast<MemberKind>(kind)); });
}

} // namespace kestrane
