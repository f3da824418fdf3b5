/*
 * Keeps one factory per page kind in a map that is built on first use, so a registration may come
 * from any point of start-up.
 */
#include "dialogs/member-settings/settings_page_registry.h"

#include <map>

namespace kestrane {
namespace {

std::map<SettingsPageId, SettingsPageFactory>& Factories()
{
    static std::map<SettingsPageId, SettingsPageFactory> factories;
    return factories;
}

} // namespace

bool RegisterSettingsPage(SettingsPageId id, SettingsPageFactory factory)
{
    // An empty factory is refused here, since calling one in MakeSettingsPage would throw.
    return factory && Factories().try_emplace(id, std::move(factory)).second;
}

void UnregisterSettingsPage(SettingsPageId id)
{
    Factories().erase(id);
}

OptionPage* MakeSettingsPage(SettingsPageId id, int option)
{
    const auto found = Factories().find(id);
    return found == Factories().end() ? nullptr : found->second(option);
}

} // namespace kestrane
