/*
 * Works out the floors of a building from its counts and converts their rows to and from the floor
 * table. A floor is known by its integer code, negative for basements and from 1 up for storeys.
 * Rows are matched by that code, so values follow their floor when the list is rebuilt.
 */
#include "project/ui/building_floor_schedule.h"

#include "base/floor_code.h"

#include <algorithm>

namespace kestrane {

namespace {

bool IsNumberedPit(int floor)
{
    return floor >= kFirstNumberedPitFloor && floor <= kLastNumberedPitFloor;
}

bool IsPenthouse(int floor)
{
    return floor >= kFirstPenthouseFloor && floor <= kLastPenthouseFloor;
}

// The name is left empty, which ToFloorTable later turns into the floor's default one.
ScheduledFloor DefaultRow(int floor)
{
    return {floor, {}, floor == kFoundationFloor ? kFoundationStoreyHeight : kDefaultStoreyHeight,
            FloorTableRow::kDefaultSlabThickness, FloorTableRow::kDefaultBeamDepth};
}

} // namespace

// The foundation and the roof are there whatever the counts. For 2, 3 and 1 the codes are the
// foundation, -2, -1, 1, 2, 3, the roof, the first penthouse and the penthouse roof.
std::vector<int> BuildingFloorSchedule::OrderFloors(int basements, int storeys, int penthouses)
{
    std::vector<int> codes{kFoundationFloor};
    for (int floor = -basements; floor <= -1; ++floor)
        codes.push_back(floor);
    for (int floor = 1; floor <= storeys; ++floor)
        codes.push_back(floor);
    codes.push_back(kRoofFloor);
    // Keeps the loop from running past the last penthouse code.
    penthouses = std::min(penthouses, kLastPenthouseFloor - kFirstPenthouseFloor + 1);
    for (int i = 0; i < penthouses; ++i)
        codes.push_back(kFirstPenthouseFloor + i);
    if (penthouses > 0)
        codes.push_back(kPenthouseRoofFloor);
    return codes;
}

void BuildingFloorSchedule::SetFloors(std::span<const int> codes, bool keepPits)
{
    floors.clear();
    for (const int code : codes) {
        // The other fields keep their initial values, so heights are 0 here, unlike the defaults
        // that SetCounts gives.
        if (keepPits || !IsNumberedPit(code))
            floors.push_back({code});
    }
}

void BuildingFloorSchedule::SetCounts(int basements, int storeys, int penthouses)
{
    // Built apart from floors, which is still searched for the rows to keep. A row whose code the
    // new counts do not yield is dropped.
    std::vector<ScheduledFloor> rows;
    for (const int code : OrderFloors(basements, storeys, penthouses)) {
        const auto kept = std::ranges::find(floors, code, &ScheduledFloor::floor);
        rows.push_back(kept != floors.end() ? *kept : DefaultRow(code));
    }
    floors = std::move(rows);
}

int BuildingFloorSchedule::CountBasements() const
{
    return static_cast<int>(std::ranges::count_if(floors, [](const ScheduledFloor& f) { return f.floor < 0; }));
}

int BuildingFloorSchedule::CountStoreys() const
{
    return static_cast<int>(
        std::ranges::count_if(floors, [](const ScheduledFloor& f) { return f.floor > 0 && f.floor < kFirstNumberedPitFloor; }));
}

int BuildingFloorSchedule::CountPenthouses() const
{
    return static_cast<int>(std::ranges::count_if(floors, [](const ScheduledFloor& f) { return IsPenthouse(f.floor); }));
}

FloorTable BuildingFloorSchedule::ToFloorTable() const
{
    FloorTable table;
    for (const ScheduledFloor& floor : floors) {
        FloorTableRow row;
        row.floors.SetSingle(floor.floor);
        row.storeyHeight = floor.storeyHeight;
        row.slabThickness = floor.slabThickness;
        row.beamDepth = floor.girderDepth;
        // A name of spaces alone counts as no name.
        row.name = floor.name.trimmed().isEmpty() ? FormatFloorName(floor.floor, true) : floor.name.trimmed();
        table.push_back(row);
    }
    return table;
}

BuildingFloorSchedule BuildingFloorSchedule::FromFloorTable(const FloorTable& table)
{
    BuildingFloorSchedule schedule;
    for (const int code : table.CollectFloors()) {
        ScheduledFloor floor = DefaultRow(code);
        // Where one row covers floors 2 to 5, each of the four takes its measurements but no name;
        // ToFloorTable then writes four single rows with default names.
        if (const FloorTableRow* row = table.FindRow(code)) {
            // A row of several floors names them all; its name is no floor's own.
            if (!row->floors.IsRange())
                floor.name = row->name;
            floor.storeyHeight = row->storeyHeight;
            floor.slabThickness = row->slabThickness;
            floor.girderDepth = row->beamDepth;
        }
        schedule.floors.push_back(floor);
    }
    return schedule;
}

} // namespace kestrane
