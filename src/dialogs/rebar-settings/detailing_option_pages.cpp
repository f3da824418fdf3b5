#include "dialogs/rebar-settings/detailing_option_pages.h"

#include "dialogs/member-settings/settings_page_registry.h"
#include "dialogs/rebar-settings/column_options_page.h"
#include "dialogs/rebar-settings/footing_options_page.h"
#include "dialogs/rebar-settings/girder_options_page.h"
#include "dialogs/rebar-settings/other_options_page.h"
#include "dialogs/rebar-settings/slab_options_page.h"
#include "dialogs/rebar-settings/wall_options_page.h"

namespace kestrane {

template <class Page>
OptionPage* MakePage(int /*option*/)
{
    return new Page;
}

void RegisterDetailingOptionPages()
{
    RegisterSettingsPage(SettingsPageId::FootingOptions, MakePage<FootingOptionsPage>);
    RegisterSettingsPage(SettingsPageId::SlabOptions, MakePage<SlabOptionsPage>);
    RegisterSettingsPage(SettingsPageId::ColumnOptions, MakePage<ColumnOptionsPage>);
    RegisterSettingsPage(SettingsPageId::WallOptions, MakePage<WallOptionsPage>);
    RegisterSettingsPage(SettingsPageId::GirderOptions, MakePage<GirderOptionsPage>);
    RegisterSettingsPage(SettingsPageId::OtherOptions, MakePage<OtherOptionsPage>);
}

} // namespace kestrane
