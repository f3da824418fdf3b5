/*
 * Checks the scan of wall boxes, both those the scan finds for itself and those a user picks by
 * their corners. ScheduleBoxes stands in for the drawing: it supplies a frame, hands out prepared
 * picks, recognizes the window asked for, and records whether boxes were marked and marks erased.
 * One box is drawn and scanned both ways, and the resulting wall must be the same.
 */
#include "drawn_schedule.h"

#include "plugin/table/grid_table_reader.h"
#include "schedule/scan/schedule_scan.h"
#include "schedule/wall_list.h"
#include "support/building/test_building.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

constexpr double kRow = 400;
constexpr double kColumn = 1000;

/// The drawing of a schedule, answering as the user and the plug-in would.
class ScheduleBoxes final : public WallBoxDrawing {
public:
    // Keeps a reference to the schedule, which therefore has to outlive this object; the picks are
    // its own and are used up.
    explicit ScheduleBoxes(DrawnSchedule& drawn, std::vector<LineSegment> picks = {})
        : drawn_(drawn), picks_(std::move(picks))
    {
    }

    std::optional<UcCurveArray> SelectCurves(int) override
    {
        UcCurveArray frame;
        // The frame matches the test's grid of four rows and three columns, 3000 wide and 1600
        // high. Its first point is repeated to close the outline.
        const double bottom = -4 * kRow;
        frame.Add(UcCurve::Polyline(PointList{{0, 0}, {3 * kColumn, 0}, {3 * kColumn, bottom}, {0, bottom}, {0, 0}}));
        return frame;
    }
    CornerPick PickCorners() override
    {
        // Each pick is given once, in order. When none is left, a default CornerPick is returned
        // in place of reading from an empty vector.
        if (picks_.empty())
            return {};
        const LineSegment next = picks_.front();
        picks_.erase(picks_.begin());
        return {next};
    }
    std::optional<UcGridTable> RecogniseWindow(const UcPoint& a, const UcPoint& b, int) override
    {
        // Called for the rulings it draws, not for its result. The table is then read anew from
        // the window between the two corners, and later calls do not draw the rulings again.
        drawn_.Recognize();
        UcGridTable table;
        if (!GridTableReader(drawn_.db, table).ReadFromDrawing(drawn_.db.Entities(), LineSegment{a, b}))
            return std::nullopt;
        return table;
    }
    void MarkReadBox(const UcPoint&, const UcPoint&) override { ++marks; }
    void EraseMarks() override { erased = true; }

    int marks = 0;
    bool erased = false;

private:
    DrawnSchedule& drawn_;
    std::vector<LineSegment> picks_;
};

/// A box of vertical bars under "V" and horizontal bars under "H", whose floor and bar columns may swap.
void DrawBox(DrawnSchedule& drawn)
{
    // "V" spans the upper two rows and "H" the lower two.
    drawn.Merge({0, 0, 1, 0});
    drawn.Merge({2, 0, 3, 0});
    // The last row has its bar before its floor, the other way round from the rows above, and must
    // still be read as floor 4.
    drawn.WriteRows({{u"V"_s, u"1~2"_s, u"HD13@200"_s},
                     {{}, u"3"_s, u"HD10@200"_s},
                     {u"H"_s, u"1~3"_s, u"HD10@300"_s},
                     {{}, u"HD13@250"_s, u"4"_s}});
}

TEST(WallBoxScan, BoxesFoundOrPickedGiveTheirWallsWithEveryFloor)
{
    // The second argument of ScanWallBoxes selects the way: -1 for the picked box and 1 for the
    // one to be found.
    for (const bool picked : {false, true}) {
        SCOPED_TRACE(picked ? "picked" : "found");
        TestBuilding building;
        DrawnSchedule drawn(std::vector<double>(4, kRow), std::vector<double>(3, kColumn));
        DrawBox(drawn);
        ScheduleBoxes boxes(drawn, {LineSegment{{0, 0}, {3 * kColumn, -4 * kRow}}});
        MbWallList walls;
        const ScanReport report = ScanWallBoxes(boxes, picked ? -1 : 1, {building.settings}, walls);

        EXPECT_TRUE(report.found);
        ASSERT_EQ(walls.GetCount(), 1);
        const MbWallType& wall = walls[0];
        // The box holds no text for a mark, so the wall is expected to have an empty one.
        EXPECT_EQ(wall.mark, QString());
        // Floor 2 falls within "1~2" for the vertical bars, HD13, and within "1~3" for the
        // horizontal ones, HD10@300. Floor 4 is named only in the swapped row, so it proves that
        // this row was read.
        const MbWallRebar* second = wall.FindRebarForFloor(2, false);
        const MbWallRebar* fourth = wall.FindRebarForFloor(4, false);
        ASSERT_TRUE(second && fourth);
        EXPECT_EQ(std::tuple(second->vertInnerDia, second->horzInnerDia, second->horzInnerSpacing), std::tuple(13, 10, 300));
        EXPECT_EQ(std::tuple(fourth->horzInnerDia, fourth->horzInnerSpacing), std::tuple(13, 250));
        // Marks belong to picking: one for the picked box, erased afterwards, and neither for the
        // found one.
        EXPECT_EQ(boxes.marks, picked ? 1 : 0);
        EXPECT_EQ(boxes.erased, picked);
    }
}

} // namespace
} // namespace kestrane
