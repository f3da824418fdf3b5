#include "dialogs/member-settings/standard_table_pages.h"

#include "dialogs/member-settings/settings_page_registry.h"

namespace kestrane {

void RegisterStandardTablePages() {}

} // namespace kestrane
