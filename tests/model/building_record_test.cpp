/*
 * Checks a building's floor schedule in memory and on its way through a saved building file. Rows
 * come either from floor counts or from an older floor list, and dates are spread from row to row.
 * The last test applies a record to a building, saves that building and loads a second record from
 * the saved path.
 */
#include "model/building_record.h"
#include "support/members/test_site.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

std::vector<int> FloorsOf(const BuildingFloorSchedule& schedule)
{
    std::vector<int> floors;
    for (const BuildingFloorRow& row : schedule.floors)
        floors.push_back(row.floor);
    return floors;
}

TEST(BuildingRecordTest, CountsGiveTheFloorsFromTheFoundationUp)
{
    BuildingFloorSchedule schedule;
    schedule.SetCounts(1, 3, 0);
    EXPECT_EQ(FloorsOf(schedule), (std::vector<int>{kFoundationFloor, -1, 1, 2, 3, kRoofFloor}));
    // Rows run upwards, so index 3 is floor 2: foundation, -1, 1, 2.
    const BuildingFloorRow& second = schedule.floors[3];
    EXPECT_EQ(second.name, u"2F"_s);
    EXPECT_EQ(second.storeyHeight, 3000);
    EXPECT_EQ(second.slabThickness, 200);
    EXPECT_EQ(second.girderDepth, 800);

    // The counts are floors below ground, above ground and in the penthouse. Two penthouse floors
    // also bring a penthouse roof row, while the 0 above ends the list at the roof.
    schedule.SetCounts(2, 1, 2);
    EXPECT_EQ(FloorsOf(schedule), (std::vector<int>{kFoundationFloor, -2, -1, 1, kRoofFloor, kFirstPenthouseFloor,
                                                    kFirstPenthouseFloor + 1, kPenthouseRoofFloor}));
}

TEST(BuildingRecordTest, FloorsOfTheOlderProgramKeepTheirHeights)
{
    BuildingFloorSchedule schedule;
    // Each entry holds floor, storey height, slab thickness and girder depth.
    const LegacyFloor legacy[] = {{kFoundationFloor, 800, 0, 0}, {985, 1000, 0, 0}, {1, 3300, 210, 750},
                                  {kRoofFloor, 0, 0, 0}};
    schedule.TakeLegacyFloors(legacy);
    EXPECT_EQ(FloorsOf(schedule), (std::vector<int>{kFoundationFloor, 1, kRoofFloor})) << "numbered pits are left out";
    EXPECT_EQ(schedule.floors[0].storeyHeight, 800);
    EXPECT_EQ(schedule.floors[1].storeyHeight, 3300);
    EXPECT_EQ(schedule.floors[1].slabThickness, 210);
    EXPECT_EQ(schedule.floors[1].girderDepth, 750);
    EXPECT_EQ(schedule.floors[1].name, u"1F"_s);
}

TEST(BuildingRecordTest, FloorDatesSpreadByTheInterval)
{
    constexpr std::int64_t kDay = 86400;
    constexpr std::int64_t kFirst = 1'700'000'000;
    BuildingRecord record;
    record.schedule.daysPerFloor = 7;
    record.schedule.SetCounts(0, 2, 0);
    record.schedule.floors[0].date = kFirst;
    // Zero counts from the date already on the first row, giving 7 and then 14 days.
    record.SpreadFloorDates(0);
    EXPECT_EQ(record.schedule.floors[1].date, kFirst + 7 * kDay);
    EXPECT_EQ(record.schedule.floors[2].date, kFirst + 14 * kDay);
    // A given date counts as one interval before the first row, so the foundation itself moves to
    // 7 days after it.
    record.SpreadFloorDates(kFirst);
    EXPECT_EQ(record.schedule.floors[0].date, kFirst + 7 * kDay);
}

TEST(BuildingRecordTest, TheRecordFillsTheFloorTableAndReadsItBack)
{
    TestSite site;
    BuildingRecord record;
    record.schedule.SetCounts(1, 2, 0);
    // With one basement, index 2 is floor 1, the floor looked up by number below.
    record.schedule.floors[2].storeyHeight = 4200;
    record.schedule.floors[2].name = u"로비"_s;
    record.type = BuildingType::Parking;
    record.ApplyTo(site.GetBuilding());
    ASSERT_TRUE(site.GetBuilding().Save().IsOk());

    BuildingRecord read;
    ASSERT_TRUE(read.LoadFrom(site.GetBuilding().GetDbfPath()).IsOk());
    EXPECT_EQ(read.type, BuildingType::Parking);
    EXPECT_EQ(FloorsOf(read.schedule), FloorsOf(record.schedule));
    EXPECT_EQ(read.schedule.floors[2].storeyHeight, 4200);
    EXPECT_EQ(site.GetBuilding().GetFloorName(1, true), u"로비"_s);
    // The custom name resolves to floor 1, and the unmatched X9 turns into All.
    EXPECT_EQ(site.GetBuilding().FormatFloorListText(u"B1F~로비,2F,X9"_s, false), u"-1~1,2,All"_s);
    EXPECT_EQ(site.GetBuilding().FormatFloorListText(u"PIT~2F"_s, true), QString());
}

} // namespace
} // namespace kestrane
