/// A building for tests below the model: a floor list and default settings.
#pragma once

#include "settings/settings_context.h"
#include "settings/std_settings_db.h"

namespace kestrane {

/// The current building, also for the bars, for as long as it lives.
class TestBuilding final : public BuildingView {
public:
    /// The lowest floor first.
    explicit TestBuilding(std::vector<int> floorList = {-2, -1, 1, 2, 3, 4, 5, kRoofFloor},
                          BarStandard standard = BarStandard::KS);

    std::span<const int> GetFloorList() const override { return floors; }
    int GetCurrentFloorNo() const override { return currentFloor; }
    const StdSettingsDB& GetSettings() const override { return settings; }

    BarContext bars;
    SettingsContext context;
    std::vector<int> floors;
    int currentFloor = 1;
    StdSettingsDB settings;
};

} // namespace kestrane
