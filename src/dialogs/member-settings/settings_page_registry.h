/// The pages that features give the building settings window. The window decides where each stands; a
/// feature only says how its page is made.
#pragma once

#include "dialogs/member-settings/settings_page_ids.h"

#include <functional>

namespace kestrane {

class OptionPage;

/// `option` is the member kind of a page that serves several kinds, else 0. The window owns the page.
using SettingsPageFactory = std::function<OptionPage*(int option)>;

/// False, and nothing registered, when the kind of page has a factory already.
bool RegisterSettingsPage(SettingsPageId id, SettingsPageFactory factory);
void UnregisterSettingsPage(SettingsPageId id);
/// Null when no feature gave that kind of page.
OptionPage* MakeSettingsPage(SettingsPageId id, int option);

} // namespace kestrane
