/// The floors of a building as the building dialog sets them up: one row per floor from the foundation
/// up, with its name, storey height, slab thickness and girder depth in millimetres. It becomes the
/// building's floor table.
#pragma once

#include "settings/floor_table.h"

#include <span>
#include <vector>

namespace kestrane {

struct ScheduledFloor {
    int floor = 1;
    QString name;
    int storeyHeight = 0;
    int slabThickness = 0;
    int girderDepth = 0;
};

/// What a new floor row gets.
inline constexpr int kDefaultStoreyHeight = 3000;
inline constexpr int kFoundationStoreyHeight = 800;

class BuildingFloorSchedule {
public:
    std::vector<ScheduledFloor> floors;

    /// One empty row per code, in the order given; the numbered pit floors only with `keepPits`.
    void SetFloors(std::span<const int> codes, bool keepPits);
    /// The rows of these counts, with the default heights, keeping what rows of the same floors held.
    void SetCounts(int basements, int storeys, int penthouses);

    int CountBasements() const;
    int CountStoreys() const;
    int CountPenthouses() const;

    /// One row for each floor, in the schedule's order; a floor without a name gets its default one.
    FloorTable ToFloorTable() const;
    /// The floors of the table in building order, and what its rows say of each.
    static BuildingFloorSchedule FromFloorTable(const FloorTable& table);

    /// The foundation, the basements from the lowest up, the storeys, the roof, then the penthouses and
    /// their roof.
    static std::vector<int> OrderFloors(int basements, int storeys, int penthouses);
};

} // namespace kestrane
