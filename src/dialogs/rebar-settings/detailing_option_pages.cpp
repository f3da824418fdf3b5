/*
 * Registers a factory for each page of detailing options under its page id, so a page is built
 * when its factory is called and not at registration.
 */
#include "dialogs/rebar-settings/detailing_option_pages.h"

#include "dialogs/member-settings/settings_page_registry.h"
#include "dialogs/rebar-settings/column_options_page.h"
#include "dialogs/rebar-settings/footing_options_page.h"
#include "dialogs/rebar-settings/girder_options_page.h"
#include "dialogs/rebar-settings/other_options_page.h"
#include "dialogs/rebar-settings/slab_options_page.h"
#include "dialogs/rebar-settings/wall_options_page.h"

namespace kestrane {

// Page must be constructible without arguments. The new page has no parent yet, so whoever calls
// the factory has to give it one or delete it. The option number plays no part.
template <class Page>
OptionPage* MakePage(int /*option*/)
{
    return new Page;
}

void RegisterDetailingOptionPages()
{
    RegisterSettingsPage(SettingsPageId::FootingOptions, MakePage<CSetRbFootDlg>);
    RegisterSettingsPage(SettingsPageId::SlabOptions, MakePage<CSetRbSlabDlg>);
    RegisterSettingsPage(SettingsPageId::ColumnOptions, MakePage<CSetRbColumnDlg>);
    RegisterSettingsPage(SettingsPageId::WallOptions, MakePage<CSetRbWallDlg>);
    RegisterSettingsPage(SettingsPageId::GirderOptions, MakePage<CSetRbGirderDlg>);
    RegisterSettingsPage(SettingsPageId::OtherOptions, MakePage<OtherOptionsPage>);
}

} // namespace kestrane
