/*
 * Checks the arithmetic of the basement wall type without drawing anything: how many added bars a
 * spread holds, which bars and zones a height segment takes, how wide the end zones are, and where
 * the wall's faces run. Most cases set a few fields and compare the result with figures that can
 * be worked by hand. Only the last needs a floor table, since its heights add up from the storeys.
 */
#include "platform/strings.h"
#include "schedule/wall_type.h"
#include "settings/floor_table.h"
#include "support/building/test_building.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

// Reduces spans to their two ends, so that a whole result, order included, is compared at once.
std::vector<std::pair<double, double>> Ranges(const std::vector<MbWallSpan>& spans)
{
    std::vector<std::pair<double, double>> ranges;
    for (const MbWallSpan& span : spans)
        ranges.emplace_back(span.from, span.to);
    return ranges;
}

MbWallAddBar Bar(int from, int to)
{
    MbWallAddBar bar;
    bar.fromHeight = from;
    bar.toHeight = to;
    return bar;
}

TEST(BasementWall, AddedBarsAreCountedOverTheirSpread)
{
    // The count is the gaps less one, as no bar stands at either end: 1000 / 200 is 5 gaps and 4
    // bars. A spacing of 0 gives 1 instead of a division, even with the spread still at 1000.
    MbWallAddBar bar;
    bar.spacing = 200;
    for (const auto& [spread, count] : {std::pair{400, 1}, std::pair{600, 2}, std::pair{1000, 4}}) {
        bar.spreadWidth = spread;
        EXPECT_EQ(bar.GetCount(), count) << spread;
    }
    bar.spacing = 0;
    EXPECT_EQ(bar.GetCount(), 1);

    UcArrayTemplate<MbWallAddBar> bars;
    // The first entry of an empty list starts with -1 for its diameter; the next takes over the
    // spacing of the one before it, but its height starts at -1 again.
    EXPECT_EQ(AddNewAddBar(bars).diameter, -1);
    bars[0].diameter = 16;
    bars[0].spacing = 250;
    EXPECT_EQ(AddNewAddBar(bars).spacing, 250);
    EXPECT_EQ(bars[1].fromHeight, -1);
}

TEST(BasementWall, ASegmentTakesTheBarsThatReachIt)
{
    // For the segment 0 to 3000, the bar up to 5000 is cut to 3000, while those up to 4000 and
    // 3500 keep their ends. The bar from -500 and the one from 3500 are left out.
    const std::vector<MbWallAddBar> bars = {Bar(0, 5000), Bar(0, 4000), Bar(-500, 2000), Bar(1000, 2000),
                                            Bar(1000, 3500), Bar(3500, 4000)};
    EXPECT_EQ(Ranges(AddAddBarsInRange(bars, 0, 3000)),
              (std::vector<std::pair<double, double>>{{0, 3000}, {0, 4000}, {1000, 2000}, {1000, 3500}}));

    // Zones are cut at the segment's top, so 1000 to 4000 becomes 1000 to 3000, where a bar up to
    // 4000 kept its length. The zone from -100 is left out.
    std::vector<MbWallShearZone> zones(3);
    zones[0].fromHeight = 0, zones[0].toHeight = 5000;
    zones[1].fromHeight = 1000, zones[1].toHeight = 4000;
    zones[2].fromHeight = -100, zones[2].toHeight = 1000;
    EXPECT_EQ(Ranges(AddShearZonesInRange(zones, 0, 3000)),
              (std::vector<std::pair<double, double>>{{0, 3000}, {1000, 3000}}));

    const std::vector<MbWallAddBar> horizontal = {Bar(0, 500), Bar(1200, 1800), Bar(4000, 4500)};
    EXPECT_EQ(AddHorzAddBarsInRange(horizontal, 0, 0).size(), 1u);
    EXPECT_EQ(Ranges(AddHorzAddBarsInRange(horizontal, 1000, 3000)),
              (std::vector<std::pair<double, double>>{{1200, 1800}}));
}

TEST(BasementWall, EndZonesAreSharesOrMillimetres)
{
    MbWallShearZoneSet set;
    set.width = 9000;
    set.leftRatio = 0.25;
    // A quarter and a third read as "L / n" whichever flag is given. For 0.3 the flag decides: the
    // share itself, or 0.3 x 9000 = 2700.
    EXPECT_EQ(set.FormatLeftWidth(true), u"L / 4"_s);
    EXPECT_EQ(set.FormatRightWidth(false), u"L / 3"_s);
    set.leftRatio = 0.3;
    EXPECT_EQ(set.FormatLeftWidth(true), u"0.3"_s);
    EXPECT_EQ(set.FormatLeftWidth(false), u"2700"_s);
    // A value this large is a length in millimetres, so the wall width of 3000 passed in does not
    // change it.
    set.leftRatio = 1200;
    EXPECT_DOUBLE_EQ(set.GetLeftWidth(3000), 1200);

    // The default share is 0.3333 rather than an exact third: 9000 - 2 x 2999.7 leaves 3000.6.
    // ApplyToSpan narrows x0 and x1 in place.
    set.leftRatio = set.rightRatio = kDefaultEndRatio;
    MbWallShearZone middle;
    middle.kind = 3;
    double x0 = 0;
    double x1 = 9000;
    set.ApplyToSpan(x0, x1, middle);
    EXPECT_NEAR(x1 - x0, 3000.6, 1e-9);
}

TEST(BasementWall, TheSectionViewKeepsOnlyWholeZonesAndItsWidth)
{
    MbWallShearZoneSet set;
    set.width = 5000;
    for (const int kind : {0, 1, 2, 0})
        set.zones.Add({kind, 0, 1000, 13, 200, 0});
    // The reset turns the width negative, which marks the zone mode as off yet keeps the figure
    // for EnableShearZones to restore. Two of the four zones remain, so index 2 is out of range
    // and removing it returns false.
    set.ResetShearZones();
    EXPECT_EQ(set.width, -5000);
    EXPECT_EQ(set.zones.GetCount(), 2);
    EXPECT_FALSE(set.IsShearZoneModeOn());
    set.EnableShearZones();
    EXPECT_EQ(set.width, 5000);
    EXPECT_FALSE(set.RemoveAt(2));
    EXPECT_TRUE(set.RemoveAt(1));
}

TEST(BasementWall, TheFacesFollowTheFloorsOfTheTable)
{
    TestBuilding building({-2, -1, 1});
    FloorTable floors;
    for (const auto& [floor, height] : {std::pair{-2, 3500}, std::pair{-1, 3000}, std::pair{1, 4000}}) {
        FloorTableRow row;
        row.floors.SetSingle(floor);
        row.storeyHeight = height;
        row.slabThickness = 200;
        floors.Add(row);
    }
    MbWallType wall;
    MbWallRebar entry;
    entry.SetFloorRange(-2, -1);
    entry.thickness = 400;
    wall.rebars.Add(entry);
    // Heights count from the level of floor -2: 3500 + 3000 = 6500 at the top, without floor 1,
    // which the wall does not reach. The start lies lower by the slab's 200.
    const auto [inner, outer] = wall.BuildFaceOutlines(floors);
    ASSERT_GE(inner.GetCount(), 4);
    EXPECT_DOUBLE_EQ(inner.GetFirst().y, -200) << "under the lowest slab";
    EXPECT_DOUBLE_EQ(inner.GetLast().y, 6500);
    EXPECT_DOUBLE_EQ(outer.GetLast().x, 400);
    const PointList innerBars = wall.GetPreviewOutline(11, floors);
    EXPECT_DOUBLE_EQ(innerBars[1].x, 50);

    wall.shearZones.zones.Add({1, 500, 2500, 13, 200, 0});
    wall.shearZones.width = 6000;
    const std::optional<PointList> zone = wall.shearZones.GetZoneOutline(0, floors);
    ASSERT_TRUE(zone);
    // The zone of kind 1 ends at the left share of the width, 6000 x 0.3333 = 1999.8. With one
    // zone in the set, index 1 gives no outline.
    EXPECT_DOUBLE_EQ((*zone)[2].x, 6000 * kDefaultEndRatio);
    EXPECT_FALSE(wall.shearZones.GetZoneOutline(1, floors));
}

} // namespace
} // namespace kestrane
