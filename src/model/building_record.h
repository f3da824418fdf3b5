/// What the building dialog sets up for a building: where it stands in the site's classification, its level
/// names, its type and its floors with their heights and planned dates. Lengths are millimetres, times
/// seconds since 1970.
#pragma once

#include "model/building_object.h"
#include "settings/legacy_settings.h"

#include <array>

namespace kestrane {

struct BuildingFloorRow {
    int floor = 0;
    QString name;
    int storeyHeight = kDefaultStoreyHeight;
    int slabThickness = FloorTableRow::kDefaultSlabThickness;
    int girderDepth = FloorTableRow::kDefaultBeamDepth;
    std::int64_t date = 0;
    int further = 0;

    static constexpr int kDefaultStoreyHeight = 3000;
    bool operator==(const BuildingFloorRow&) const = default;
};

/// The floors of a building being set up, from the foundation up.
struct BuildingFloorSchedule {
    std::vector<BuildingFloorRow> floors;
    std::int64_t startTime = 0;
    int daysPerFloor = 7;

    /// One floor per code with an empty name and no heights, pits only with `keepPits`; the k-th floor is
    /// planned k times the days per floor after the start day.
    void SetFloors(std::span<const int> codes, bool keepPits);
    /// The foundation, the basements, the floors, the roof and the penthouses with their roof, each with the
    /// default name and heights.
    void SetCounts(int basements, int floors, int penthouses);

    /// The floors that a project of the older program lists, with their heights and the default names.
    void TakeLegacyFloors(std::span<const LegacyFloor> legacy);
    /// One row per floor, in the schedule's order.
    void ApplyTo(FloorTable& table) const;
    /// The floors of a table, each with the height of the first row that holds it.
    void TakeFrom(const FloorTable& table);
    int CountOf(bool (*test)(int floor)) const;
};

struct BuildingRecord {
    /// The building's classification key; see `SiteRow::ComposeClassText`.
    QString classText;
    /// Levels 1 to 5: block, work zone, building type, building, floor.
    std::array<QString, 5> levelNames;
    BuildingType type = BuildingType::Main;
    int optionValue = 0;
    BuildingFloorSchedule schedule;

    /// Each floor's date from the start, or with 0 from the first floor's date.
    void SpreadFloorDates(std::int64_t start);
    /// Takes the floors and type of a stored building. False when the file cannot be read.
    FileResult LoadFrom(const QString& buildingDbfPath);
    /// The record's floors and type into the building; its other settings stay.
    void ApplyTo(BuildingObject& building) const;
    void TakeFrom(const BuildingObject& building);
};

} // namespace kestrane
