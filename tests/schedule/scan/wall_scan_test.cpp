/*
 * Draws small wall schedules as grids of text cells, has them recognized as tables and scans those
 * into wall types, then checks marks, floor ranges and bars. Scans within one test add to the same
 * wall list, so a later scan sees the marks an earlier one left there. Rows and columns count from
 * 0, and a merge names its first row and column, then its last.
 */
#include "drawn_schedule.h"

#include "schedule/scan/schedule_scan.h"
#include "schedule/wall_list.h"
#include "support/building/test_building.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

constexpr double kRow = 400;
constexpr double kColumn = 1000;

struct WallScan : testing::Test {
    // ASSERT cannot be used in a function that returns a value, so a failed recognition is
    // recorded and an empty report goes back.
    ScanReport Scan(DrawnSchedule& drawn, WallScanFormat format)
    {
        const std::optional<UcGridTable> table = drawn.Recognize();
        EXPECT_TRUE(table);
        return table ? ScanWallSchedule(*table, format, {building.settings}, walls) : ScanReport{};
    }
    /// Thickness, vertical and horizontal bars of the entry that holds the floor.
    std::tuple<int, int, int, int, int> BarsOn(int wall, int floor)
    {
        // With false, an entry of range 0 to 0 does not stand in for a floor that lacks its own.
        const MbWallRebar* entry = walls[wall].FindRebarForFloor(floor, false);
        // A floor without an entry gives five zeros, which fail the comparison instead of reading
        // through null.
        if (!entry)
            return {};
        return {entry->thickness, entry->vertInnerDia, entry->vertInnerSpacing, entry->horzInnerDia,
                entry->horzInnerSpacing};
    }

    TestBuilding building;
    MbWallList walls;
};

TEST_F(WallScan, ARowTableGivesAnEntryForEachRowOfAMark)
{
    DrawnSchedule drawn(std::vector<double>(4, kRow), std::vector<double>(5, kColumn));
    // The mark cell spans rows 1 and 2, so 3~5 and 1~2 must become two entries of W1.
    drawn.Merge({1, 0, 2, 0});
    drawn.WriteRows({{u"부호"_s, u"층"_s, u"두께"_s, u"수직근"_s, u"수평근"_s},
                     {u"W1"_s, u"3~5"_s, u"200"_s, u"HD13@200"_s, u"HD10@300"_s},
                     {{}, u"1~2"_s, u"250"_s, u"HD16@200"_s, u"HD13@300"_s},
                     {u"W2"_s, u"1~"_s, u"300"_s, u"HD13@150"_s, u"HD10@200"_s}});
    const ScanReport report = Scan(drawn, WallScanFormat::RowTable);

    EXPECT_TRUE(report.found);
    ASSERT_EQ(walls.GetCount(), 2);
    EXPECT_EQ(walls[0].mark, u"W1"_s);
    EXPECT_EQ(walls[0].rebars.GetCount(), 2);
    EXPECT_EQ(BarsOn(0, 4), std::tuple(200, 13, 200, 10, 300));
    EXPECT_EQ(BarsOn(0, 1), std::tuple(250, 16, 200, 13, 300));
    // "1~" runs to the roof.
    ASSERT_EQ(walls[1].rebars.GetCount(), 1);
    EXPECT_EQ(walls[1].rebars[0].floorTo, kRoofFloor);
}

TEST_F(WallScan, ColumnGroupsBesideTheFloorsTakeMissingBarsFromTheFloorBelow)
{
    for (const WallScanFormat format : {WallScanFormat::ColumnGroups, WallScanFormat::CornerFloors}) {
        SCOPED_TRACE(static_cast<int>(format));
        DrawnSchedule drawn(std::vector<double>(5, kRow), std::vector<double>(4, kColumn));
        drawn.Merge({0, 0, 1, 0});
        drawn.Merge({0, 1, 0, 3});
        drawn.WriteRows({{u"층"_s, u"W1"_s},
                         {{}, u"두께"_s, u"수직근"_s, u"수평근"_s},
                         {u"3"_s, u"200"_s, u"HD13@200"_s, u"HD10@300"_s},
                         {u"2"_s, u"200"_s, {}, u"HD10@300"_s},
                         {u"1"_s, u"250"_s, u"HD16@200"_s, u"HD13@300"_s}});
        // A W1 left by the first format would make the second scan pass over the wall, so each
        // format starts with an empty list.
        walls.Clear();
        const ScanReport report = Scan(drawn, format);

        EXPECT_TRUE(report.found);
        ASSERT_EQ(walls.GetCount(), 1);
        EXPECT_EQ(BarsOn(0, 3), std::tuple(200, 13, 200, 10, 300));
        // The vertical cell of floor 2 is empty: 16@200 comes from floor 1, not the 13@200 of
        // floor 3 above, while thickness 200 and 10@300 are the row's own.
        EXPECT_EQ(BarsOn(0, 2), std::tuple(200, 16, 200, 10, 300));
        EXPECT_EQ(BarsOn(0, 1), std::tuple(250, 16, 200, 13, 300));
    }
}

TEST_F(WallScan, ATableHeadedByItsMarkIsOneWallAndAnotherOfTheSameMarkIsNotReadAgain)
{
    DrawnSchedule drawn(std::vector<double>(4, kRow), std::vector<double>(4, kColumn));
    drawn.Merge({0, 0, 0, 3});
    drawn.WriteRows({{u"W3"_s},
                     {u"층"_s, u"두께"_s, u"수직근"_s, u"수평근"_s},
                     {u"2~3"_s, u"200"_s, u"HD13@200"_s, u"HD10@300"_s},
                     {u"1"_s, u"250"_s, u"HD16@150"_s, u"HD13@250"_s}});
    EXPECT_TRUE(Scan(drawn, WallScanFormat::ColumnGroups).found);
    ASSERT_EQ(walls.GetCount(), 1);
    EXPECT_EQ(walls[0].mark, u"W3"_s);
    EXPECT_EQ(BarsOn(0, 3), std::tuple(200, 13, 200, 10, 300));
    EXPECT_EQ(BarsOn(0, 1), std::tuple(250, 16, 150, 13, 250));

    // The next table the user picks holds the same wall.
    EXPECT_FALSE(Scan(drawn, WallScanFormat::ColumnGroups).found);
    EXPECT_EQ(walls.GetCount(), 1);
}

TEST_F(WallScan, WithoutAFloorColumnItNamesTheFloorItem)
{
    DrawnSchedule drawn(std::vector<double>(2, kRow), std::vector<double>(3, kColumn));
    // Mark, thickness and bars are there, but a row without floors must not reach the list.
    drawn.WriteRows({{u"부호"_s, u"두께"_s, u"수직근"_s}, {u"W1"_s, u"200"_s, u"HD13@200"_s}});
    const ScanReport report = Scan(drawn, WallScanFormat::RowTable);
    EXPECT_FALSE(report.found);
    EXPECT_EQ(report.warning, u"Failed to detect. (3) - [층] 항목을 인식할 수 없습니다."_s);
    EXPECT_EQ(walls.GetCount(), 0);
}

} // namespace
} // namespace kestrane
