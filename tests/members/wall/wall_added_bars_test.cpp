/*
 * Tests the shear, width-fixing and support bars that a wall can be given. Most tests lay a
 * straight strip along the x axis, make a rebar object for it, set spacings or sizes on the object
 * or on a zone, and read back points, zones or items. The strips start at x = 0, so an x
 * coordinate is also the distance along the wall, which the expected columns rely on.
 */
#include "geometry/poly_set.h"
#include "members/wall/wall_chains.h"
#include "members/wall/wall_fixture.h"
#include "rebar/rebar.h"
#include "settings/std_settings_db.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

struct WallAddedBars : testing::Test {
    WallSite fixture;
    MemberList columns;

    // The caller owns the result, which is made from a wall held by the fixture. As a local of the
    // test body it is destroyed before the fixture is.
    std::unique_ptr<RbWall> Reinforce(double length, int floor = WallSite::kFloor)
    {
        QoWall& wall = fixture.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {length, 0, 0}, 200), floor);
        return WallSite::MakeRebarOf(wall);
    }

    // Gives each distinct x once, in order of first appearance, so the rows above one another fold
    // into one entry. The comparison is exact and relies on the points of a column having the very
    // same x.
    static std::vector<double> Columns(PointSpan points)
    {
        std::vector<double> xs;
        for (const UcPoint& p : points) {
            if (std::ranges::find(xs, p.x) == xs.end())
                xs.push_back(p.x);
        }
        return xs;
    }
};

TEST_F(WallAddedBars, ShearBarsStartHalfWhatTheStepsLeaveIn)
{
    const std::unique_ptr<RbWall> rebar = Reinforce(4000);
    ASSERT_TRUE(rebar);
    struct Case {
        int width;
        int step;
        std::vector<double> columns;
    };
    // Width 1900 holds 3 steps of 600 and leaves 100; half is 50, below 150, so the first column
    // is at 50 + 300 = 350. Width 1300 with a step of 1200 also leaves 100, and 50 + 600 = 650 is
    // the only column, since 1850 lies outside.
    const Case cases[] = {
        // 200 left, half 100, below a quarter step: moved on by half a step.
        {2000, 600, {400, 1000, 1600}},
        {1900, 600, {350, 950, 1550}},
        {1300, 1200, {650}},
    };
    for (const Case& c : cases) {
        WallBarZone zone;
        zone.start = 0;
        zone.end = c.width;
        zone.bottom = 40;
        zone.height = 2000;
        zone.extStart = c.step;
        zone.extEnd = 600;
        zone.slot = 0;
        EXPECT_EQ(Columns(rebar->GetShearBarPoints(zone, {})), c.columns) << c.width;
    }
    WallBarZone none;
    none.end = 2000;
    none.height = 2000;
    none.extStart = 0;
    none.extEnd = 600;
    EXPECT_TRUE(rebar->GetShearBarPoints(none, {}).IsEmpty()) << "a spacing below 1";
    // The spacing is put right again before the slot changes, so this second empty result comes
    // from the slot alone.
    none.extStart = 600;
    none.slot = 3;
    EXPECT_TRUE(rebar->GetShearBarPoints(none, {}).IsEmpty()) << "no horizontal zone of that tier";
}

TEST_F(WallAddedBars, ARequestMakesOneShearZonePerOutlineAndItsItemCountsThePositions)
{
    const std::unique_ptr<RbWall> rebar = Reinforce(4000);
    ASSERT_TRUE(rebar);
    WallShearRequest request = rebar->MakeShearRequest();
    EXPECT_EQ(request.diameter, 10) << "the size of wall option 5";
    EXPECT_EQ(rebar->GetShearSpacingText(), u"200 x 200"_s);
    // A single number is refused: two are needed, one on each side of the x, and blanks around
    // them do no harm.
    EXPECT_FALSE(RbWall::ParseShearSpacingText(u"600"_s, request));
    ASSERT_TRUE(RbWall::ParseShearSpacingText(u" 600 x 400 "_s, request));
    EXPECT_EQ(request.spacingX, 600);
    EXPECT_EQ(request.spacingY, 400);
    rebar->MakeShearZones(&request);
    ASSERT_EQ(rebar->shearZones.GetCount(), 1);
    const WallBarZone& zone = rebar->shearZones[0];
    EXPECT_EQ(zone.kind, 100);
    EXPECT_EQ(zone.shape, 10);
    const StdSettingsDB& settings = fixture.site.GetBuilding().settings;
    EXPECT_EQ(zone.param1, settings.Get(WallOption::WallShearBarExtraLength) + 130);
    EXPECT_EQ(zone.legStart, settings.GetMainBarHookLength(10));
    UcRebar item;
    // The item takes its count from the caller, so the points have to be counted first and passed
    // in.
    const int positions = rebar->GetShearBarPoints(zone, {}).GetCount();
    rebar->FillShearBarItem(zone, positions, item);
    EXPECT_EQ(item.shapeCode, 2306);
    EXPECT_EQ(item.mark, u"전단 보강근"_s);
    EXPECT_EQ(item.memberName, u"-"_s);
    EXPECT_EQ(item.count, positions);
    EXPECT_EQ(item.GetSegment(2), zone.param1);

    // A rebuild keeps the zone, which still holds bars.
    rebar->RebuildZones(-1);
    EXPECT_EQ(rebar->shearZones.GetCount(), 1);
}

TEST_F(WallAddedBars, WidthFixingBarsStandOnAGridAndASpacingOfZeroPlacesNone)
{
    // The outline leaves off 40 at each end, so 1300 remain. One spacing of 1200 leaves 100, half
    // of which puts the columns at 40 + 50 = 90 and 90 + 1200 = 1290.
    const std::unique_ptr<RbWall> rebar = Reinforce(1300 + 80);
    ASSERT_TRUE(rebar);
    rebar->widthBarSize = {kGradeAuto, 10};
    rebar->widthBarSpacingX = 1200;
    rebar->widthBarSpacingY = 1000;
    PointList points;
    rebar->GetWidthBarPoints(points);
    // The tier's outline runs from 40 to 1340: one whole spacing fits, so the grid starts at 50 in.
    EXPECT_EQ(Columns(points), (std::vector<double>{90, 1290}));
    UcRebar item;
    EXPECT_EQ(rebar->FillWidthBarItem(item), points.GetCount());
    EXPECT_EQ(item.shapeCode, 2333);
    EXPECT_EQ(item.mark, u"폭고정근"_s);

    rebar->widthBarSpacingY = 0;
    // The list still holds the first grid here, so the next check also shows that it is emptied
    // when nothing is placed.
    EXPECT_EQ(rebar->GetWidthBarPoints(points), 0);
    EXPECT_TRUE(points.IsEmpty());
    rebar->widthBarSize.diameter = -10;
    EXPECT_EQ(rebar->FillWidthBarItem(item), 0) << "switched off";
}

TEST_F(WallAddedBars, SupportBarsCountBothFacesOfEveryRow)
{
    const std::unique_ptr<RbWall> rebar = Reinforce(4000);
    ASSERT_TRUE(rebar);
    rebar->supportBarSize = {kGradeAuto, 13};
    // 2 pieces x 3 rows x 2 faces give the 12 long bars; a rest piece comes once per row and face,
    // 3 x 2 = 6.
    rebar->supportBarPieces = 2;
    rebar->supportBarRows = 3;
    rebar->supportBarLength = 8000;
    rebar->supportBarRest = 0;
    std::vector<UcRebar> width;
    std::vector<UcRebar> support;
    rebar->AddAddedBarItems(width, support);
    ASSERT_EQ(support.size(), 1u) << "no rest piece of 0";
    EXPECT_EQ(support[0].count, 12);
    EXPECT_EQ(support[0].GetSegment(1), 8000);
    EXPECT_EQ(support[0].mark, u"수평 지지근"_s);

    rebar->supportBarRest = 1000;
    support.clear();
    rebar->AddAddedBarItems(width, support);
    ASSERT_EQ(support.size(), 2u);
    EXPECT_EQ(support[1].count, 6);
    EXPECT_EQ(support[1].GetSegment(1), 1000);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(WallAddedBars, ABasementWallTakesItsShearBandsAtTheirLevelsAboveItsFloor)
{
    StdSettingsDB& settings = fixture.site.GetBuilding().settings;
    MbWallType type = WallSite::MakeType(u"B1"_s, 300, u"D13@200"_s, u"D10@200"_s);
    // The type keeps its bands in building levels, the made zone in heights above the wall's
    // floor: level + 500 becomes a bottom of 500, and 1500 - 500 a height of 1000.
    const double level = settings.floorTable.GetLevel(WallSite::kFloor);
    // A band over the whole width from 500 to 1500 above the floor, in the levels of the building.
    type.shearZones.zones.Add(
        MbWallShearZone{0, static_cast<int>(level) + 500, static_cast<int>(level) + 1500, 10, 400, 400});
    GetSchedules(settings).outerWalls.AddCopy(std::move(type));
    QoWall& wall = fixture.AddWall(u"B1"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 300));
    RbWall tpl;
    tpl.ResetToFloor(WallSite::kFloor);
    auto made = MakeWallRebarObjects(GroupWallChains({&wall}, columns), tpl, columns);
    ASSERT_EQ(made.size(), 1u);
    const RbWall& rebar = *made[0];
    ASSERT_TRUE(rebar.IsBasementExteriorWall());
    ASSERT_EQ(rebar.shearZones.GetCount(), 1);
    EXPECT_EQ(rebar.shearZones[0].bottom, 500);
    EXPECT_EQ(rebar.shearZones[0].height, 1000);
    EXPECT_EQ(rebar.shearZones[0].extStart, 400);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(WallAddedBars, AShearBarIsATieAcrossTheWallHookedAtBothEnds)
{
    const std::unique_ptr<RbWall> rebar = Reinforce(4000);
    ASSERT_TRUE(rebar);
    // The legs end at y 200 - 30 = 170 and at 30. The slanted hook goes 50 x 0.7071 = 35.36 both
    // ways, to about (1035.36, 65.36).
    const PointList mark = rebar->GetShearMarkPoints(1000, 200);
    ASSERT_EQ(mark.GetCount(), 4);
    // 30 inside each face of the path's centre line at y 100, a straight hook of 50 and one at 45 degrees.
    EXPECT_TRUE(IsSamePoint(mark[0], {1050, 170, 0}, 1e-6));
    EXPECT_TRUE(IsSamePoint(mark[1], {1000, 170, 0}, 1e-6));
    EXPECT_TRUE(IsSamePoint(mark[2], {1000, 30, 0}, 1e-6));
    EXPECT_TRUE(IsSamePoint(mark[3], {1000 + 50 * std::sqrt(0.5), 30 + 50 * std::sqrt(0.5), 0}, 1e-6));
    // The stations come back ascending, the two at 700 merged although their y differ, and 4100 is
    // dropped because the wall ends at 4000.
    EXPECT_EQ(rebar->GetStationsOfPoints(PointList{{700, 5, 0}, {300, 9, 0}, {700, 1, 0}, {4100, 0, 0}}),
              (std::vector<double>{300, 700}));
}

} // namespace
} // namespace kestrane
