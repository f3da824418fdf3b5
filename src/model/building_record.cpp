/*
 * Carries a building's floors between the dialog's schedule, the stored floor table and an older
 * project's list. SetFloors lays out bare rows with planned dates; SetCounts and TakeLegacyFloors
 * call it and then fill in names and heights, while TakeFrom builds its own rows and leaves their
 * dates at 0. BuildingRecord adds the type and class path around the schedule. ApplyTo does not
 * write dates to the table, so a schedule read back from one has none until SpreadFloorDates sets
 * them.
 */
#include "model/building_record.h"

#include "base/floor_order.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

namespace kestrane {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

constexpr QStringView kBuildingTypeNames[] = {u"지하 주차장", u"주건물(APT)", u"근린시설"};

// Midnight is that of the local time zone; on a day whose clock change skips midnight, the first
// valid moment counts.
std::int64_t StartOfDay(std::int64_t time)
{
    const QDateTime at = QDateTime::fromSecsSinceEpoch(time);
    return at.date().startOfDay().toSecsSinceEpoch();
}

} // namespace

void BuildingFloorSchedule::SetFloors(std::span<const int> codes, bool keepPits)
{
    floors.clear();
    // Without a start time the days count from 1970, so at 7 days per floor the first floor gets
    // 604800.
    const std::int64_t day = startTime > 0 ? StartOfDay(startTime) : 0;
    for (const int code : codes) {
        if (IsNumberedPitFloor(code) && !keepPits)
            continue;
        BuildingFloorRow row{.floor = code, .storeyHeight = 0, .slabThickness = 0, .girderDepth = 0};
        // Counted from the rows kept, so a skipped pit leaves no gap in the dates.
        const auto k = static_cast<std::int64_t>(floors.size()) + 1;
        row.date = static_cast<std::int32_t>(day + k * daysPerFloor * kSecondsPerDay);
        floors.push_back(row);
    }
}

void BuildingFloorSchedule::SetCounts(int basements, int aboveGround, int penthouses)
{
    std::vector<int> codes;
    for (int b = basements; b >= 1; --b)
        codes.push_back(-b);
    for (int f = 1; f <= aboveGround; ++f)
        codes.push_back(f);
    for (int p = 0; p < std::min(penthouses, kLastPenthouseFloor - kFirstPenthouseFloor + 1); ++p)
        codes.push_back(kFirstPenthouseFloor + p);
    SetFloors(OrderFloorCodes(codes), false);
    for (BuildingFloorRow& row : floors) {
        row.name = FormatFloorName(row.floor, true);
        row.storeyHeight = BuildingFloorRow::kDefaultStoreyHeight;
        row.slabThickness = FloorTableRow::kDefaultSlabThickness;
        row.girderDepth = FloorTableRow::kDefaultBeamDepth;
    }
}

void BuildingFloorSchedule::TakeLegacyFloors(std::span<const LegacyFloor> legacy)
{
    std::vector<int> codes;
    for (const LegacyFloor& floor : legacy)
        codes.push_back(floor.floor);
    SetFloors(codes, false);
    for (BuildingFloorRow& row : floors) {
        // Every code came from `legacy`, so the search succeeds; a code listed twice gives both
        // rows the first entry's heights.
        const auto found = std::ranges::find(legacy, row.floor, &LegacyFloor::floor);
        row.name = FormatFloorName(row.floor, true);
        row.storeyHeight = found->storeyHeight;
        row.slabThickness = found->slabThickness;
        row.girderDepth = found->beamDepth;
    }
}

void BuildingFloorSchedule::ApplyTo(FloorTable& table) const
{
    table.RemoveAll();
    for (const BuildingFloorRow& floor : floors) {
        FloorTableRow row;
        row.floors.SetSingle(floor.floor);
        row.storeyHeight = floor.storeyHeight;
        row.slabThickness = floor.slabThickness;
        row.beamDepth = floor.girderDepth;
        row.name = floor.name;
        table.push_back(row);
    }
}

void BuildingFloorSchedule::TakeFrom(const FloorTable& table)
{
    std::vector<int> codes;
    for (const int floor : table.CollectFloors())
        codes.push_back(floor);
    const std::vector<int> ordered = OrderFloorCodes(codes);
    floors.clear();
    for (const int code : ordered) {
        BuildingFloorRow row{.floor = code, .name = FormatFloorName(code, true)};
        // A floor without a row keeps the defaults of BuildingFloorRow, such as 3000 for the
        // storey height.
        if (const FloorTableRow* stored = table.FindRow(code)) {
            row.storeyHeight = stored->storeyHeight;
            row.slabThickness = stored->slabThickness;
            row.girderDepth = stored->beamDepth;
            // A row for several floors has one name for all of them, so only a single floor's row
            // gives its name.
            if (!stored->name.isEmpty() && stored->floors.codes.GetCount() == 1)
                row.name = stored->name;
        }
        floors.push_back(row);
    }
}

int BuildingFloorSchedule::CountOf(bool (*test)(int floor)) const
{
    return static_cast<int>(std::ranges::count_if(floors, [test](const BuildingFloorRow& r) { return test(r.floor); }));
}

void BuildingRecord::SpreadFloorDates(std::int64_t start)
{
    auto& floors = schedule.floors;
    if (floors.empty())
        return;
    const std::int64_t step = static_cast<std::int64_t>(schedule.daysPerFloor) * kSecondsPerDay;
    // Read before the loop, which overwrites the first row's date.
    const std::int64_t first = floors.front().date;
    for (std::size_t i = 0; i < floors.size(); ++i) {
        const auto n = static_cast<std::int64_t>(i);
        // At 7 days per floor, a start S gives S + 7 days, S + 14 days and so on; with 0 the first
        // floor keeps its date and the second comes 7 days later.
        floors[i].date = start != 0 ? start + (n + 1) * step : first + n * step;
    }
}

FileResult BuildingRecord::LoadFrom(const QString& buildingDbfPath)
{
    // Only the folder of the path is used. Loading into a scratch building leaves the record
    // untouched on failure.
    BuildingObject scratch(QFileInfo(buildingDbfPath).absolutePath());
    FileResult result = scratch.Load();
    if (result.IsOk())
        TakeFrom(scratch);
    return result;
}

void BuildingRecord::ApplyTo(BuildingObject& building) const
{
    schedule.ApplyTo(building.settings.floorTable);
    building.type = type;
    building.SetClassPath(classText);
    building.UpdateFloorList();
}

void BuildingRecord::TakeFrom(const BuildingObject& building)
{
    schedule.TakeFrom(building.settings.floorTable);
    type = building.type;
    // A building without a class path leaves the record's text as it was.
    if (!building.GetClassPath().isEmpty())
        classText = building.GetClassPath();
}

} // namespace kestrane
