#include "dialogs/member-settings/lists/stair/stair_list_pages.h"

#include "dialogs/member-settings/lists/member_info_dialog.h"
#include "dialogs/member-settings/lists/stair/stair_list_page.h"

namespace kestrane {

void RegisterStairListPages()
{
    RegisterMemberInfoPage(MemberKind::Stair, [] { return new CSetMbStairDlg(); });
}

} // namespace kestrane
