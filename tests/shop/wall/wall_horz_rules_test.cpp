#include "shop/wall/vy_shop_wall_horz.h"

#include "geometry/dbl_line.h"
#include "geometry/rounding.h"
#include "schedule/member_schedules.h"
#include "support/building/test_building.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

UcDblLine MakeWall(double length, double thickness)
{
    UcDblLine faces;
    faces.SetFromFaces(UcCurve({0, 0}, {length, 0}), UcCurve({0, thickness}, {length, thickness}));
    return faces;
}

class WallHorzRules : public testing::Test {
protected:
    TestBuilding building{{-1, 1, 2, 3}};
    VyShopWallHorz wall;

    void SetUp() override { wall.Reset(u"W1"_s, 1); }

    int Lap(const UcBarSize& bar) const
    {
        return building.settings.GetBarLapLength(MemberKind::Wall, bar, 24);
    }
    int StdLeg(const UcBarSize& bar) const { return building.settings.GetWallHorzUBarLength(bar); }

    /// A linked wall type W1 on floor 1 with horizontal bars of D13 at 200.
    MbWallRebar& AddWallType(int sameFaces = 1)
    {
        MbWallType type;
        type.Reset(u"W1"_s);
        MbWallRebar entry;
        entry.InitDefault();
        entry.SetFloorRange(1, 1);
        entry.horzSameFaces = sameFaces;
        entry.horzInnerDia = entry.horzOuterDia = 13;
        entry.horzInnerSpacing = entry.horzOuterSpacing = 200;
        if (sameFaces == 0)
            entry.horzOuterDia = 16;
        type.rebars.Add(entry);
        MbWallType& added = GetSchedules(building.settings).walls.AddCopy(type);
        wall.dbBuildingId = 1;
        return added.rebars[0];
    }
};

TEST_F(WallHorzRules, EndCodeFitsTheWall)
{
    building.settings.Set(WallOption::WallClosedHorzBarLength, 1000);
    // 600 less the end covers of 40 is a short wall.
    EXPECT_EQ(wall.SetFacesAndNormalize(MakeWall(600, 200), false), 1);
    EXPECT_EQ(wall.endCode, 21);

    UcDblLine skewed;
    skewed.SetFromFaces(UcCurve({0, 0}, {600, 0}), UcCurve({100, 200}, {600, 200}));
    wall.endCode = 22;
    EXPECT_EQ(wall.SetFacesAndNormalize(skewed, false), 1);
    EXPECT_EQ(wall.endCode, 11);

    wall.endCode = 99;
    EXPECT_EQ(wall.SetFacesAndNormalize(MakeWall(5000, 200), false), 1);
    EXPECT_EQ(wall.endCode, 11);
    wall.endCode = 46;
    EXPECT_EQ(wall.SetFacesAndNormalize(MakeWall(5000, 200), false), 0);
    EXPECT_EQ(wall.endCode, 46);

    UcDblLine bent;
    bent.SetFromFaces(UcCurve::Polyline(PointList{{0, 0}, {3000, 0}, {3000, 3000}}),
                      UcCurve::Polyline(PointList{{0, 200}, {2800, 200}, {2800, 3000}}));
    wall.endCode = 11;
    EXPECT_EQ(wall.SetFacesAndNormalize(bent, false), 1);
    EXPECT_EQ(wall.endCode, 0);
}

TEST_F(WallHorzRules, AWallUpToTheBuiltInClosedLengthIsClosedAtBothEnds)
{
    // The built-in closed length is 2000, measured without the end covers of 40.
    for (const auto& [length, code] : {std::pair{600, 21}, {2080, 21}, {2100, 11}}) {
        SCOPED_TRACE(length);
        wall.endCode = 11;
        wall.SetFacesAndNormalize(MakeWall(length, 200), false);
        EXPECT_EQ(wall.endCode, code);
    }
}

TEST_F(WallHorzRules, AWallWhoseMemberListFacesDifferAlwaysGetsUCaps)
{
    AddWallType(0);
    wall.endCode = 46;
    EXPECT_EQ(wall.SetFacesAndNormalize(MakeWall(5000, 200), false), 1);
    EXPECT_EQ(wall.endCode, 11);
}

TEST_F(WallHorzRules, OffsetsCountSpacingsAndAFixedCountTakes200)
{
    building.settings.Set(WallOption::WallHorzBarTopClearance, kHalfSpacing);
    building.settings.Set(WallOption::WallHorzBarBottomClearance, kOneSpacing);
    wall.spacing1 = 250;
    wall.UpdateOffsets(0);
    EXPECT_EQ(wall.topOffset, 125);
    EXPECT_EQ(wall.bottomOffset, 250);
    wall.fixedCount = 1;
    wall.UpdateOffsets(102);
    EXPECT_EQ(wall.topOffset, 100);
    EXPECT_EQ(wall.bottomOffset, 250);
}

TEST_F(WallHorzRules, UCapLegsAreCutToAShortWallOnlyAtItsEnd)
{
    // 380 less the end covers leaves 300.
    wall.SetFaces(MakeWall(380, 200), false);
    wall.UpdateLayerGap();
    wall.endCode = 11;
    wall.UpdateEndDims(wall_end::kBoth);
    const int leg = StdLeg(wall.bar1);
    ASSERT_GT(leg, 300);
    EXPECT_EQ(wall.startA, leg);
    EXPECT_EQ(wall.startC, leg);
    EXPECT_EQ(wall.startB, 130);
    EXPECT_EQ(wall.endA, 300);
    EXPECT_EQ(wall.endC, 300);
    EXPECT_EQ(wall.startAngle, 90);
}

TEST_F(WallHorzRules, OpenHoopLapsOnTheFaceAndClosesOnTheStep)
{
    // 2080 less the end covers leaves 2000; 230 less the covers 160.
    wall.SetFaces(MakeWall(2080, 230), false);
    wall.UpdateLayerGap();
    ASSERT_EQ(wall.layerGap, 160);
    wall.endCode = VyShopWallHorzType::kOpenHoopAtEnd;
    wall.UpdateEndDims(wall_end::kBoth);
    const int lap = std::min(Lap(wall.bar1), 2000);
    const int whole = RoundToModule(lap + 2 * (160 + 2000), 10, RoundDirection::Up);
    EXPECT_EQ(wall.endA, lap);
    EXPECT_EQ(wall.endB, whole - 2 * 160 - lap - 2000);
    EXPECT_EQ(wall.endC, 160);
    EXPECT_EQ(wall.endAngle, 90);
}

TEST_F(WallHorzRules, TwoUBarsLappingInTheMiddleShareTheWall)
{
    wall.SetFaces(MakeWall(2080, 230), false);
    wall.UpdateLayerGap();
    wall.endCode = VyShopWallHorzType::kBothWrapped;
    wall.UpdateEndDims(wall_end::kBoth);
    const int leg = std::min(std::max((Lap(wall.bar1) + 2000) / 2, StdLeg(wall.bar1)), 2000);
    const int total = RoundToModule(160 + 2 * leg, 10, RoundDirection::Up);
    const int half = (total - 160) / 2;
    EXPECT_EQ(wall.startA, half);
    EXPECT_EQ(wall.startC, total - 160 - half);
    EXPECT_EQ(wall.endB, 160);
    EXPECT_EQ(wall.endC, total - 160 - half);
}

TEST_F(WallHorzRules, AnEditRecordOfDifferentBarsComputesNoDimension)
{
    wall.SetFaces(MakeWall(3000, 200), false);
    wall.bar1.diameter = VyShopWallHorzType::kDiffers;
    wall.endCode = 11;
    wall.UpdateEndDims(wall_end::kBoth);
    EXPECT_EQ(wall.startA, VyShopWallHorzType::kDiffers);
    EXPECT_EQ(wall.endC, VyShopWallHorzType::kDiffers);
}

TEST_F(WallHorzRules, ASecondAlternateSetLiesAtDoubleSpacingWithOneLevelLess)
{
    AddWallType();
    wall.SetFaces(MakeWall(3000, 200), false);
    ASSERT_EQ(wall.LoadFromMemberDb(true, 2), 1);
    EXPECT_EQ(wall.spacing1, 400);
    EXPECT_EQ(wall.bar1.diameter, 13);
    EXPECT_EQ(wall.layerGap, 130);
    // 3000 less 40, 40 and the slab's 800 is 2120: at 400 it takes 7 levels, and the second set one less.
    EXPECT_EQ(wall.count1, 6);
    EXPECT_EQ(wall.count2, 6);

    wall.dbBuildingId = VyShopWallHorzType::kNotLinked;
    EXPECT_EQ(wall.LoadFromMemberDb(true, 0), 0);
}

TEST_F(WallHorzRules, AFloorChangeMattersForFckOnlyWhereTheBarsLap)
{
    AddWallType();
    wall.SetFaces(MakeWall(3000, 200), false);
    wall.UpdateForFloor();
    wall.LoadFromMemberDb(true, 0);
    FckTableRow row;
    row.Set(2, 2, MemberKind::Wall, 30);
    building.settings.fckTable.Add(row);
    GetSchedules(building.settings).walls[0].rebars[0].SetFloorRange(1, 2);

    wall.lengthClass = VyShopWallHorz::kOnePiece;
    EXPECT_EQ(wall.CheckFloorChange(1, false), 0);
    EXPECT_EQ(wall.CheckFloorChange(2, false), 0);
    wall.lengthClass = VyShopWallHorz::kOneLap;
    EXPECT_EQ(wall.CheckFloorChange(2, false), 1);
    EXPECT_EQ(wall.CheckFloorChange(2, true), 0);
}

TEST_F(WallHorzRules, OneBarLayerTakesTheClosingEndsAway)
{
    struct Case {
        int code;
        int expected;
    };
    for (const Case& c : {Case{11, 0}, Case{22, 0}, Case{91, 0}, Case{18, 0}, Case{13, 3}, Case{46, 46},
                          Case{VyShopWallHorzType::kManual, VyShopWallHorzType::kManual}}) {
        wall.endCode = c.code;
        wall.ApplySingleLayer(true);
        EXPECT_EQ(wall.endCode, c.expected) << c.code;
        EXPECT_EQ(wall.singleLayer, 1);
    }
}

} // namespace
} // namespace kestrane
