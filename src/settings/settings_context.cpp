#include "settings/settings_context.h"

#include "settings/std_settings_db.h"

#include <vector>

namespace kestrane {
namespace {

/// The living contexts, the current one last. Never destroyed, as a context may be static itself.
std::vector<const SettingsContext*>& GetContexts()
{
    static auto& contexts = *new std::vector<const SettingsContext*>;
    return contexts;
}

const SettingsContext* GetContext()
{
    return GetContexts().empty() ? nullptr : GetContexts().back();
}

} // namespace

SettingsContext::SettingsContext(BuildingSource source) : buildingSource(std::move(source))
{
    GetContexts().push_back(this);
}

SettingsContext::~SettingsContext()
{
    std::erase(GetContexts(), this);
}

const BuildingView* GetCurrentBuildingView()
{
    const SettingsContext* context = GetContext();
    return context && context->buildingSource ? context->buildingSource() : nullptr;
}

const StdSettingsDB* GetCurrentSettings()
{
    const BuildingView* building = GetCurrentBuildingView();
    return building ? &building->GetSettings() : nullptr;
}

const FloorTable* GetCurrentFloorTable()
{
    const StdSettingsDB* settings = GetCurrentSettings();
    return settings ? &settings->floorTable : nullptr;
}

std::span<const int> GetCurrentFloorList()
{
    const BuildingView* building = GetCurrentBuildingView();
    return building ? building->GetFloorList() : std::span<const int>();
}

bool IsWireMeshEdition()
{
    const SettingsContext* context = GetContext();
    return context && context->wireMeshEdition;
}

} // namespace kestrane
