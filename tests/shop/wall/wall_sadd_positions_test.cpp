#include "shop/wall/shear_storey_values.h"
#include "shop/wall/vy_shop_wall_sadd.h"

#include "geometry/point_sets.h"
#include "schedule/wall_type.h"
#include "settings/option_keys.h"
#include "support/building/test_building.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace kestrane {
namespace {

TEST(ShearTiers, TheTierCountFollowsTheClearHeightOffsetsAndCountedBars)
{
    struct Case {
        int top;
        int bottom;
        int spacing;
        int count;
        int multiplier;
        int tiers;
        int tierSpacing;
    };
    // Storey 3000, depth 200 unless the case counts bars over 2750.
    for (const Case& c : {
             Case{kOneSpacing, kOneSpacing, 200, 0, 1, 13, 200},   // 2400 over 200
             Case{kHalfSpacing, kHalfSpacing, 200, 0, 1, 14, 200}, // 2600 over 200
             Case{40, 40, 200, 0, 1, 15, 200},                     // 2720 over 200
         }) {
        ShearStoreyValues values;
        values.storeyHeight = 3000;
        values.slabDepth = 200;
        values.topOffset = c.top;
        values.bottomOffset = c.bottom;
        EXPECT_EQ(ComputeTiers(values, c.spacing, c.count, c.multiplier), c.tiers) << c.top;
        EXPECT_EQ(values.keptTierSpacing, c.tierSpacing);
    }

    // Horizontal bars counted: 12 over a clear 2750 gives h = 250.
    ShearStoreyValues counted;
    counted.storeyHeight = 3000;
    counted.slabDepth = 200;
    counted.topOffset = 25;
    counted.bottomOffset = 25;
    EXPECT_EQ(ComputeTiers(counted, 200, 12, 1), 12);
    EXPECT_EQ(counted.keptTierSpacing, 250);
    ComputeTiers(counted, 200, 12, kHalfShearRatio);
    EXPECT_EQ(counted.keptTierSpacing, 125);

    // A spacing of 0 takes the horizontal spacing; a clear height below the spacing is one tier.
    ShearStoreyValues low;
    low.storeyHeight = 200;
    low.horizontalSpacing = 250;
    EXPECT_EQ(ComputeTiers(low, 0, 0, 1), 1);
    EXPECT_EQ(low.keptTierSpacing, 250);
}

TEST(ShearTiers, ASetIsFilledFromTheWallTypesEntryOnlyWhenItHasShearBars)
{
    TestBuilding building;
    MbWallType type;
    type.Reset(QStringLiteral("W1"));
    MbWallRebar entry;
    entry.InitDefault();
    entry.thickness = 200;
    entry.vertInnerSpacing = 200;
    entry.horzInnerSpacing = 200;
    type.rebars.Add(entry);
    ShearStoreyValues values;
    values.storeyHeight = 3000;
    values.slabDepth = 200;
    values.topOffset = values.bottomOffset = kOneSpacing;
    VyShopWallSAdd set;
    EXPECT_FALSE(FillFromWallType(values, set, &type, 1));
    EXPECT_FALSE(FillFromWallType(values, set, nullptr, 1));

    type.rebars[0].SetShearDia(10);
    type.rebars[0].SetShearBar(2);
    ASSERT_TRUE(FillFromWallType(values, set, &type, 1));
    EXPECT_EQ(set.mark, u"W1");
    EXPECT_EQ(set.barSize.diameter, 10);
    EXPECT_EQ(set.alongSpacing, 400);
    EXPECT_EQ(set.tierSpacing, 200);
    EXPECT_EQ(set.tierCount, 13);
    EXPECT_EQ(set.hookA, 80);
    EXPECT_EQ(set.lengthB, 200 - 2 * 35);

    // A ratio of two to one doubles the tier spacing.
    values.ratio = ShearTierRatio::TwoToOne;
    ASSERT_TRUE(FillFromWallType(values, set, &type, 1));
    EXPECT_EQ(set.tierSpacing, 400);
}

TEST(ShearTiers, TheBatchSettingsKeepOffsetsAndRatio)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(kShearBatchSettingsName);
    ShearStoreyValues values;
    values.topOffset = kHalfSpacing;
    values.bottomOffset = 50;
    values.ratio = ShearTierRatio::ThreeToOne;
    ASSERT_TRUE(values.SaveSettings(path));
    ShearStoreyValues read;
    ASSERT_TRUE(read.LoadSettings(path));
    EXPECT_EQ(read.topOffset, kHalfSpacing);
    EXPECT_EQ(read.bottomOffset, 50);
    EXPECT_EQ(read.ratio, ShearTierRatio::ThreeToOne);
    EXPECT_FALSE(read.LoadSettings(folder.filePath(QStringLiteral("none"))));
}

class SAddPositions : public testing::Test {
protected:
    VyShopWallSAdd s;
    void SetUp() override { s.SetPath({0, 100}, {2000, 100}); }
};

TEST_F(SAddPositions, PickedPointsAreProjectedOntoThePathAndKeptAscending)
{
    s.AddPosition({500, 180});
    s.AddPosition({1500, 20});
    s.AddPosition({1000, 100});
    s.AddPosition({1900, 100});
    ASSERT_EQ(s.positions.GetCount(), 4);
    EXPECT_NEAR(s.positions[0], 500, 1e-6);
    EXPECT_NEAR(s.positions[1], 1000, 1e-6);
    EXPECT_NEAR(s.positions[2], 1500, 1e-6);
    EXPECT_NEAR(s.positions[3], 1900, 1e-6);

    // Two positions closer than the pick size: the first is found.
    s.AddPosition({1010, 100});
    EXPECT_EQ(s.FindPosition({1005, 150}, 20), 1);
    EXPECT_EQ(s.FindPosition({700, 100}, 20), -1);

    EXPECT_FALSE(s.SetPositionAt(9, {0, 0}));
    s.MovePosition(0, {-100, 0});
    EXPECT_NEAR(s.positions[0], 400, 1e-6);
    s.MovePosition(-1, {10, 0});
    EXPECT_NEAR(s.positions[0], 410, 1e-6);
    EXPECT_NEAR(s.positions[1], 1010, 1e-6);
}

TEST_F(SAddPositions, TheLayoutBySpacingStartsFromTheListedPositions)
{
    s.alongSpacing = 40;
    s.positions = {150, 350, 550, 1850};
    s.SetSpacingMode(true);
    EXPECT_TRUE(s.IsSpacingMode());
    EXPECT_EQ(s.spacing, 200);
    EXPECT_EQ(s.barCount, 4);
    EXPECT_EQ(s.startGap, 150);
    EXPECT_EQ(s.endGap, 150);
    // Positions from points are left alone while laid by spacing.
    s.SetPositionsFromPoints({{10, 100}}, 0);
    EXPECT_EQ(s.positions.GetCount(), 4);
    s.SetSpacingMode(false);
    EXPECT_FALSE(s.IsSpacingMode());
    EXPECT_EQ(s.spacing, 200);
}

TEST_F(SAddPositions, AnEndBarTooNearTheWallsEndGetsNoTie)
{
    const UcCurve centre({0, 100}, {2000, 100});
    s.alongSpacing = 400;
    for (const auto& [first, keeps] : {std::pair{40.0, false}, std::pair{60.0, true}}) {
        PointList feet = {{first, 100, 0}, {first + 200, 100, 0}, {first + 400, 100, 0}};
        EXPECT_EQ(s.KeepsShearBarAt(0, feet, {}, centre, 1), keeps) << first;
        EXPECT_EQ(feet[0].z, keeps ? 0 : -100);
    }
    // Between bars 200 apart at a spacing of 400, every second inner bar gets one.
    PointList feet = {{100, 100, 0}, {300, 100, 0}, {500, 100, 0}, {700, 100, 0}, {1900, 100, 0}};
    std::vector<bool> kept;
    for (int i = 0; i < feet.GetCount(); ++i) {
        const bool keep = s.KeepsShearBarAt(i, feet, {}, centre, 1);
        if (!keep && feet[i].z == 0)
            feet[i].z = 100;
        kept.push_back(keep);
    }
    EXPECT_EQ(kept, (std::vector<bool>{true, false, true, false, true}));
}

} // namespace
} // namespace kestrane

#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "schedule/member_schedules.h"
#include "settings/std_settings_db.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "support/cad/test_cad.h"
#include "support/members/test_site.h"

namespace kestrane {
namespace {

/// The ties of a drawn wall of 10 counted vertical bars a face with shear multiplier 2, by the end option.
std::vector<int> TiedBarsOfCountedWall(int endOption)
{
    TestSite site;
    StdSettingsDB& settings = site.GetBuilding().settings;
    settings.Set(WallOption::WallShearEndOption, endOption);
    MbWallType type;
    type.Reset(QStringLiteral("W1"));
    MbWallRebar entry;
    entry.InitDefault();
    entry.floorFrom = 0;
    entry.vertCount = 10;
    entry.SetShearDia(10);
    entry.SetShearBar(2);
    type.rebars.Add(entry);
    GetSchedules(settings).walls.AddCopy(type);

    VyShopWallVert wall;
    wall.mark = QStringLiteral("W1");
    wall.scheduleBuildingId = 1;
    wall.floor = 2;
    wall.face1 = UcCurve({0, 0}, {2000, 0});
    wall.face2 = UcCurve({0, 200}, {2000, 200});
    wall.byCount = 1;
    wall.barCount = wall.outerBarCount = 10;
    wall.MakeDrawing(true);
    // The set as the drawing gives it back.
    test::TestCad cad;
    EXPECT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, wall.maker); }).has_value());
    const UcEntList drawn =
        cad.FromCommand([&] { return GetEntDataOfKinds(cad.link, {EntKind::LwPolyline}); })
            .value_or(UcEntList());

    VyShopWallSAdd set;
    set.alongSpacing = entry.GetShearSpacing(false);
    EXPECT_TRUE(set.LayFromVerticalBars(wall, drawn, nullptr));
    // The feet of the vertical bars along the centre line, to number the tied ones.
    PointList dots;
    for (const UcEnt& ent : drawn) {
        if (IsPolylineKind(ent.kind)) {
            if (const auto dot = ent.GetCenterSize())
                dots.Add(UcPoint(dot->x, 100));
        }
    }
    const PointList feet = ProjectPointsOnLine(dots, {-1000, 100}, {3000, 100}, 0.1);
    std::vector<int> tied;
    for (const double p : set.positions) {
        for (int i = 0; i < feet.GetCount(); ++i) {
            // Each tie stands half a dot beyond its bar.
            if (std::abs(feet[i].x - p) < 30)
                tied.push_back(i);
        }
    }
    return tied;
}

TEST(SAddFromVerticalBars, ACountedWallTiesEverySecondInnerBarAndWithEndOptionZeroTheOneBeforeTheLast)
{
    EXPECT_EQ(TiedBarsOfCountedWall(1), (std::vector<int>{1, 3, 5, 7}));
    EXPECT_EQ(TiedBarsOfCountedWall(0), (std::vector<int>{1, 3, 5, 7, 8}));
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST(ShearTiers, AStoreyTakesTheBuildingsOffsetsUnlessTheBatchSettingsRead)
{
    TestBuilding building;
    building.settings.Set(WallOption::WallHorzBarTopClearance, kOneSpacing);
    building.settings.Set(WallOption::WallHorzBarBottomClearance, 60);
    QTemporaryDir folder;
    const QString path = folder.filePath(kShearBatchSettingsName);
    const ShearStoreyValues fresh = ShearStoreyValues::ForFloor(1, path);
    EXPECT_EQ(fresh.topOffset, kOneSpacing);
    EXPECT_EQ(fresh.bottomOffset, 60);
    EXPECT_EQ(fresh.ratio, ShearTierRatio::Auto);
    EXPECT_EQ(fresh.slabDepth, building.settings.GetBeamDepth(2));

    ShearStoreyValues stored = fresh;
    stored.topOffset = kHalfSpacing;
    stored.ratio = ShearTierRatio::TwoToOne;
    ASSERT_TRUE(stored.SaveSettings(path));
    const ShearStoreyValues read = ShearStoreyValues::ForFloor(1, path);
    EXPECT_EQ(read.topOffset, kHalfSpacing);
    EXPECT_EQ(read.ratio, ShearTierRatio::TwoToOne);
}

} // namespace
} // namespace kestrane
