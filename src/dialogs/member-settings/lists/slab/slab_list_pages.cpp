#include "dialogs/member-settings/lists/slab/slab_list_pages.h"

#include "dialogs/member-settings/lists/slab/slab_list_page.h"
#include "dialogs/member-settings/lists/member_info_dialog.h"
#include "dialogs/member-settings/settings_page_registry.h"

namespace kestrane {

void RegisterSlabListPages()
{
    RegisterSettingsPage(SettingsPageId::SlabList, [](int) { return new CSetMbSlabDlg; });
    // A four-edge slab shows the slab type its region names.
    for (const MemberKind kind : {MemberKind::Slab, MemberKind::FourEdgeSlab})
        RegisterMemberInfoPage(kind, [] { return new CSetMbSlabDlg; });
}

} // namespace kestrane
