/*
 * Answers questions about the current building through a stack of living contexts, of which the
 * last one pushed counts. Its source supplies the building view, and from that come the settings,
 * the floor table and the floor list. The first context also installs the source of the bar
 * counting settings, and the last to go puts the former one back.
 */
#include "settings/settings_context.h"

#include "base/floor_code.h"
#include "geometry/bar_count.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/std_settings_db.h"

#include <algorithm>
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

/// What counting bars reads while any context lives: the drawing environment, and the current building's
/// least remainder where it has its own.
BarCountSettings ReadBarCountSettings()
{
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    const int system = environment.GetInt(DrawingOption::MinCountSpacing);
    const StdSettingsDB* building = GetCurrentSettings();
    return {building ? building->GetBarCountMinSpacing(system) : system,
            environment.GetBool(DrawingOption::DotBarsRealSpacing)};
}

BarCountSettingsSource& PreviousBarCountSource()
{
    static BarCountSettingsSource previous;
    return previous;
}

} // namespace

SettingsContext::SettingsContext(BuildingSource source) : buildingSource(std::move(source))
{
    // Only the first context installs the source; a nested one would otherwise save our own
    // function as the previous one.
    if (GetContexts().empty())
        PreviousBarCountSource() = InstallBarCountSettings(ReadBarCountSettings);
    GetContexts().push_back(this);
}

SettingsContext::~SettingsContext()
{
    // Removes by pointer, not from the end, so contexts may end in any order.
    std::erase(GetContexts(), this);
    if (GetContexts().empty())
        InstallBarCountSettings(std::exchange(PreviousBarCountSource(), {}));
}

const BuildingView* GetCurrentBuildingView()
{
    const SettingsContext* context = GetContext();
    // There is no fallback to an outer context: if the last one has no source, the result is null.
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

int CompareCurrentFloors(int a, int b)
{
    const std::span<const int> order = GetCurrentFloorList();
    const auto ia = std::ranges::find(order, a);
    const auto ib = std::ranges::find(order, b);
    // List positions count only if both floors are listed; otherwise the plain numbers decide.
    // With the list 5, 3, floor 5 comes before 3, but an unlisted 9 comes after 3.
    if (ia != order.end() && ib != order.end())
        return ia < ib ? -1 : (ia > ib ? 1 : 0);
    return a < b ? -1 : (a > b ? 1 : 0);
}

void WidenFloorRange(std::optional<std::pair<int, int>>& range, int low, int high)
{
    // The first range is taken as it is, so low must not lie above high.
    if (!range) {
        range = {low, high};
        return;
    }
    if (CompareCurrentFloors(low, range->first) < 0)
        range->first = low;
    if (CompareCurrentFloors(high, range->second) > 0)
        range->second = high;
}

int GetFirstWallFloor(int lowest)
{
    const std::span<const int> order = GetCurrentFloorList();
    const int building = order.empty() ? lowest : order.front();
    // With lowest -2 and a list starting at -3, the result is -2; with lowest 1 it is -3.
    return lowest < 0 && (building < lowest || IsPitFloor(building)) ? lowest : building;
}

bool IsWireMeshEdition()
{
    const SettingsContext* context = GetContext();
    return context && context->wireMeshEdition;
}

} // namespace kestrane
