/// What the settings read of the program above them: the current building and the edition.
#pragma once

#include <functional>
#include <span>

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
bool IsWireMeshEdition();

} // namespace kestrane
