/// What the settings read of the program above them: the current building and the edition.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <utility>

namespace kestrane {

class FloorTable;
class StdSettingsDB;

/// A building as the layers below the model see it.
class BuildingView {
public:
    virtual ~BuildingView() = default;

    /// The lowest floor first, without the plain pit floor. The building keeps the list.
    virtual std::span<const int> GetFloorList() const = 0;
    virtual int GetCurrentFloorNo() const = 0;
    virtual const StdSettingsDB& GetSettings() const = 0;
};

/// A context is the current one from its construction to its destruction: the core holds one, and
/// so may a test. Without any there is no building.
class SettingsContext {
public:
    /// Gives the current building, or null.
    using BuildingSource = std::function<const BuildingView*()>;

    explicit SettingsContext(BuildingSource source = {});
    ~SettingsContext();
    SettingsContext(const SettingsContext&) = delete;
    SettingsContext& operator=(const SettingsContext&) = delete;

    BuildingSource buildingSource;
    /// New buildings of this edition also list the unit weights of wires.
    bool wireMeshEdition = false;
};

/// Null while no building is open.
const BuildingView* GetCurrentBuildingView();
const StdSettingsDB* GetCurrentSettings();
const FloorTable* GetCurrentFloorTable();
/// Empty while no building is open.
std::span<const int> GetCurrentFloorList();
/// -1, 0 or 1 as `a` lies below, on or above `b` in the current building; floors that it lacks go by
/// their numbers.
int CompareCurrentFloors(int a, int b);
/// `range` widened, in the current building's order, to hold the floors `low` to `high`.
void WidenFloorRange(std::optional<std::pair<int, int>>& range, int low, int high);
/// Where walls whose lowest floor is `lowest` start: at that floor when it lies in the basement above the
/// building's first floor, or the building starts at a pit; else at the building's first floor.
int GetFirstWallFloor(int lowest);
bool IsWireMeshEdition();

} // namespace kestrane
