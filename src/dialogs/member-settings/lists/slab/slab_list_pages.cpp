#include "dialogs/member-settings/lists/slab/slab_list_pages.h"

#include "dialogs/member-settings/lists/slab/slab_list_page.h"
#include "dialogs/member-settings/lists/member_info_dialog.h"
#include "dialogs/member-settings/settings_page_registry.h"

namespace kestrane {

void RegisterSlabListPages()
{
    RegisterSettingsPage(SettingsPageId::SlabList, [](int) { return new CSetMbSlabDlg; });
    RegisterMemberInfoPage(MemberKind::Slab, [] { return new CSetMbSlabDlg; });
}

} // namespace kestrane
