/*
 * Registers, under the WallList id, a factory that builds a new wall page and ignores its int
 * argument.
 */
#include "dialogs/member-settings/lists/wall/wall_list_pages.h"

#include "dialogs/member-settings/lists/wall/wall_list_page.h"
#include "dialogs/member-settings/settings_page_registry.h"

namespace kestrane {

void RegisterWallListPages()
{
    RegisterSettingsPage(SettingsPageId::WallList, [](int) { return new WallListPage(); });
}

} // namespace kestrane
