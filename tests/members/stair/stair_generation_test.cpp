#include "geometry/bar_count.h"
#include "members/stair/stair_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kestrane {
namespace {

namespace kind = stair_bar_kind;

/// Worked by hand for the sample stairwell: 9 risers of 166.67 and treads of 300 on each flight, slab
/// 150, bars 35 inside the concrete. The soffit meets the lower landing's underside 38.87 beyond the
/// first riser and the upper landing's 338.87 beyond the last; the bars' corner lies 9.07 before each.
constexpr double kCos = 2700 / 3088.689;
constexpr double kSin = 1500 / 3088.689;
const UcPoint kLowerCorner(29.80, -115);
const UcPoint kUpperCorner(2729.80, 1385);

struct StairGeneration : testing::Test {
    StairSite fixture;
    QoStair& stair = fixture.AddStair(StairSite::SampleStair());
    RbStair& rebar = fixture.AddStairRebar(stair);

    StairGeneration() { rebar.GenerateBars(); }

    static void ExpectPoints(const StairBar& bar, std::initializer_list<UcPoint> expected)
    {
        ASSERT_EQ(bar.points.GetCount(), static_cast<int>(expected.size())) << "kind " << bar.barKind;
        int i = 0;
        for (const UcPoint& p : expected) {
            EXPECT_NEAR(bar.points[i].x, p.x, 0.01) << "kind " << bar.barKind << " point " << i;
            EXPECT_NEAR(bar.points[i].y, p.y, 0.01) << "kind " << bar.barKind << " point " << i;
            ++i;
        }
    }
};

TEST_F(StairGeneration, EachFlightAndLandingOfAReturnStairIsCutOnceAtItsTypicalSection)
{
    for (int section = 0; section < 4; ++section) {
        const StairBarGroupList& list = rebar.barGroups[0][section];
        ASSERT_EQ(list.GetCount(), 2) << section;
        EXPECT_EQ(list[0].bars.GetCount(), 4) << "two concrete lines and two wall lines";
        EXPECT_EQ(list[1].typical, 1);
        EXPECT_TRUE(rebar.barGroups[1][section].IsEmpty()) << "the top bars are the bottom ones";
    }
    // 1300 less the covers at 200. The landings are 1400 and 1200 deep from the flights' end lines, and their
    // bars stand beyond the 338.87 where the soffit meets them: over 1061 and 861, from 339 past the end line.
    EXPECT_EQ(rebar.barGroups[0][0][1].positions, (UcArrayTemplate<int>{700}));
    EXPECT_EQ(rebar.barGroups[0][0][1].barCount, 7);
    EXPECT_EQ(rebar.barGroups[0][2][1].positions, (UcArrayTemplate<int>{700}));
    EXPECT_EQ(rebar.barGroups[0][1][1].positions, (UcArrayTemplate<int>{339 + 530 + 50}));
    EXPECT_EQ(rebar.barGroups[0][1][1].barCount, 6) << "961 at 200: 4 spaces, and the 161 left earns a bar";
    EXPECT_EQ(rebar.barGroups[0][3][1].positions, (UcArrayTemplate<int>{339 + 430 + 50}));
    EXPECT_EQ(rebar.barGroups[0][3][1].barCount, 5);
}

TEST_F(StairGeneration, ALandingWhoseFlightShowsNoSoffitIsLaidOverItsWholeDepth)
{
    // Without the flight's cut there is no soffit to measure beyond: the landing's 1400 less the covers,
    // 1300 at 200, 6 spaces and a rest, 8 bars cut at 1400 / 2 + 50, where a width of 0 would leave it one.
    rebar.barGroups[0][0].RemoveAll();
    rebar.barGroups[0][1].RemoveAll();
    EXPECT_EQ(rebar.GetLandingWidths(true).first, 0);
    const RbStair::PartSpan span = rebar.GetLandingSpan(1);
    EXPECT_EQ(span.width, 1400);
    EXPECT_EQ(span.start, 0);
    ASSERT_TRUE(rebar.GenerateSection(1, 0, rebar.sectionFaces[1]));
    const StairBarGroupList& list = rebar.barGroups[0][1];
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list[1].barCount, 8);
    EXPECT_EQ(list[1].positions, (UcArrayTemplate<int>{750}));
}

TEST_F(StairGeneration, ALandingIsLaidAtTheSpacingOfTheSecondSetsLandingBars)
{
    MbStairType& type = *GetSchedules(fixture.Settings()).stairs.FindMark(QStringLiteral("ST1"));
    // The first set's group 0, which the landings' hooks and laps follow, and the second set's.
    type.spacingA[1] = 150;
    type.spacingB[1] = 250;
    rebar.GenerateBars();
    // The intermediate landing's 1061 beyond the soffit, less the covers: 961 at 250, 3 spaces and 211 left.
    EXPECT_EQ(rebar.barGroups[0][1][1].barCount, 5);
}

TEST_F(StairGeneration, AFlightLapsItsLowerBarWithItsMainBarThatRunsIntoTheEndWall)
{
    const StairBarGroup& bars = rebar.barGroups[0][0][1];
    ASSERT_EQ(bars.bars.GetCount(), 2);
    const StairBar& lower = bars.bars[0];
    const StairBar& main = bars.bars[1];
    EXPECT_EQ(lower.barKind, kind::kFlightLower);
    EXPECT_EQ(main.barKind, kind::kFlightMain);
    // Into the lower wall by the cover and hooked 160; up the slope by lap 700 and bottom clearance 200.
    ExpectPoints(lower, {{-1250, -275},
                         {-1250, -115},
                         kLowerCorner,
                         {kLowerCorner.x + 900 * kCos, kLowerCorner.y + 900 * kSin}});
    // From 200 up the slope to the upper landing, 100 into wall 2 (200 thick, 100 clear), hooked 160.
    ExpectPoints(main, {{kLowerCorner.x + 200 * kCos, kLowerCorner.y + 200 * kSin},
                        kUpperCorner,
                        {3900, 1385},
                        {3900, 1225}});
    const StairBarGroup& second = rebar.barGroups[0][2][1];
    ASSERT_EQ(second.bars.GetCount(), 2);
    EXPECT_NEAR(second.bars[0].points[0].x, -1450, 0.01) << "the intermediate landing is 1400 deep";
    EXPECT_NEAR(second.bars[1].points[2].x, 3700, 0.01);
}

TEST_F(StairGeneration, ALandingsTwoBarsLapByLapLength3OverTheFirstFlightsSide)
{
    const StairBarGroup& bars = rebar.barGroups[0][1][1];
    ASSERT_EQ(bars.bars.GetCount(), 2);
    EXPECT_EQ(bars.bars[0].barKind, kind::kLandingStart);
    EXPECT_EQ(bars.bars[1].barKind, kind::kLandingEnd);
    // 1300 - 50 from wall 1, and 2800 + 700 + 50 - 1300 to wall 3; each 100 into its wall and hooked.
    ExpectPoints(bars.bars[0], {{-100, -275}, {-100, -115}, {1250, -115}});
    ExpectPoints(bars.bars[1], {{550, -115}, {2900, -115}, {2900, -275}});
    const StairBarGroup& other = rebar.barGroups[0][3][1];
    ASSERT_EQ(other.bars.GetCount(), 2);
    ExpectPoints(other.bars[0], {{-100, -275}, {-100, -115}, {2250, -115}});
    ExpectPoints(other.bars[1], {{1550, -115}, {2900, -115}, {2900, -275}});
}

TEST_F(StairGeneration, TheOutlineOfACutRunsIntoTheWallsAtItsEnds)
{
    const StairBarGroup& geometry = rebar.barGroups[0][0][0];
    const PointList& upper = geometry.bars[0].points;
    const PointList& lower = geometry.bars[1].points;
    EXPECT_EQ(upper.GetFirst(), UcPoint(-1200, 300));
    EXPECT_EQ(lower.GetFirst(), UcPoint(-1200, -450));
    EXPECT_EQ(geometry.bars[2].points, (PointList{{-1400, 300}, {-1400, -450}}));
    EXPECT_EQ(geometry.bars[3].points, (PointList{{4000, 1800}, {4000, 1050}}));
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST(StairLevelStep, AStepAcrossTheLandingCutsTheFlightBarByBarAndMergesTheIdenticalCuts)
{
    StairSite fixture;
    QoStair sample = StairSite::SampleStair();
    // Across the intermediate landing at x 4300, 166 high (the riser to whole millimetres), no haunch.
    sample.landings[1] = {{3600, 0},    {4300, 0},    {5000, 0}, {5000, 2800},
                          {4300, 2800}, {3600, 2800}, {3600, 0}};
    sample.landingSteps[1].Add({1, 4, 166, 0, 0});
    QoStair& stair = fixture.AddStair(sample);
    ASSERT_TRUE(stair.HasLandingStepConflict(StairPart::Flight0));
    RbStair& rebar = fixture.AddStairRebar(stair);
    rebar.GenerateBars();
    const StairBarGroupList& list = rebar.barGroups[0][0];
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list[1].positions, (UcArrayTemplate<int>{50, 250, 450, 650, 850, 1050, 1250}));
    EXPECT_EQ(list[1].barCount, 7);
    EXPECT_EQ(list[1].typical, 0);
    EXPECT_EQ(RbStair::GetGroupPosition(list[1], -1), 650) << "between the first and the last cut";
    EXPECT_EQ(RbStair::GetGroupPosition(list[1], 9), 0);
    StairBarGroupList& groups = rebar.barGroups[0][0];
    StairBarGroup* geometry = RbStair::FindGroupByFirstKind(groups, stair_bar_kind::kOutline, 0);
    ASSERT_EQ(geometry, &groups[0]);
    EXPECT_EQ(RbStair::GetPartnerGroup(groups, geometry), &groups[1]);
    EXPECT_EQ(RbStair::GetPartnerGroup(groups, &groups[1]), nullptr);
    EXPECT_EQ(RbStair::FindGroupByFirstKind(groups, stair_bar_kind::kFlightLower, 0), &groups[1]);
    EXPECT_EQ(RbStair::FindBarByKind(groups[1], stair_bar_kind::kFlightMain), &groups[1].bars[1]);
}

/// The sample stair with one step across its intermediate landing at x 4300, or across its floor landing at
/// x 700.
QoStair StairWithStepAcross(int landing, int height)
{
    QoStair sample = StairSite::SampleStair();
    if (landing == 1)
        sample.landings[1] = {{3600, 0}, {4300, 0}, {5000, 0}, {5000, 2800}, {4300, 2800}, {3600, 2800}, {3600, 0}};
    else
        sample.landings[0] = {{0, 0}, {700, 0}, {1200, 0}, {1200, 2800}, {700, 2800}, {0, 2800}, {0, 0}};
    sample.landingSteps[landing].Add({1, 4, height, 0, 0});
    return sample;
}

TEST(StairLevelStep, EverySectionGetsItsBarsWhicheverWayItsLandingStepsGo)
{
    for (const int landing : {1, 0}) {
        for (const int height : {166, -166}) {
            SCOPED_TRACE(testing::Message() << "landing " << landing << ", height " << height);
            StairSite fixture;
            QoStair& stair = fixture.AddStair(StairWithStepAcross(landing, height));
            RbStair& rebar = fixture.AddStairRebar(stair);
            rebar.GenerateBars();
            for (int section = 0; section < 4; ++section) {
                // The cuts of the raised part and of the rest stand for every bar across the section.
                const int width = section % 2 == 0 ? stair.GetFlightWidth(section / 2)
                                                   : rebar.GetLandingSpan(section).width;
                const StairBarGroupList& list = rebar.barGroups[0][section];
                int bars = 0;
                for (int k = 1; k < list.GetCount(); k += 2) {
                    EXPECT_GT(list[k].bars.GetCount(), 0) << "section " << section;
                    bars += list[k].barCount;
                }
                EXPECT_EQ(bars, GetBarCountBetween(width - 2 * rebar.stairCover, 200, true, true))
                    << "section " << section;
            }
            const StairBarGroup& flight = rebar.barGroups[0][landing == 1 ? 0 : 2][1];
            EXPECT_EQ(flight.positions, (UcArrayTemplate<int>{50, 250, 450, 650, 850, 1050, 1250}));
        }
    }
}

TEST(StairLevelStep, ALandingCutThroughTheRaisedSideOfAStepKeepsItsBars)
{
    StairSite fixture;
    QoStair& stair = fixture.AddStair(StairWithStepAcross(1, 166));
    RbStair& rebar = fixture.AddStairRebar(stair);
    rebar.GenerateBars();
    // Beside the flights the landing lies 166 higher and reaches down to the slab beyond the step: its
    // bars run along the underside that both share.
    const StairBarGroupList& list = rebar.barGroups[0][1];
    ASSERT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list[1].positions, (UcArrayTemplate<int>{389, 589}));
    EXPECT_EQ(list[3].positions, (UcArrayTemplate<int>{789, 989, 1189, 1350}));
    for (const int k : {1, 3}) {
        ASSERT_EQ(list[k].bars.GetCount(), 2);
        EXPECT_NEAR(list[k].bars[0].points.GetLast().y, -115, 0.01) << "35 above the underside";
    }
}

TEST(StairLevelStep, TheLandingBarsRunFromWhereTheFlightsSoffitMeetsTheLandingToWithinCoverOfTheFarWall)
{
    // Cut bar by bar, each landing shows where its bars lie: from 50 beyond where the soffit of the flight
    // that reaches it meets its underside, 339 and 335 past the flight's end line (the step across the floor
    // landing moves its soffit's end), to 50 before the far wall. The flight's cross bars take the part
    // under its waist.
    struct Case {
        int landing;
        int section;
        UcArrayTemplate<int> positions;
        double farCutX;
    };
    const Case cases[] = {
        {1, 1, {389, 589, 789, 989, 1189, 1350}, 4950},
        {0, 3, {385, 585, 785, 985, 1150}, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "section " << c.section);
        StairSite fixture;
        QoStair& stair = fixture.AddStair(StairWithStepAcross(c.landing, 166));
        RbStair& rebar = fixture.AddStairRebar(stair);
        rebar.GenerateBars();
        const StairBarGroupList& list = rebar.barGroups[0][c.section];
        UcArrayTemplate<int> positions;
        int count = 0;
        for (int k = 1; k < list.GetCount(); k += 2) {
            EXPECT_FALSE(list[k].bars.IsEmpty());
            for (const int position : list[k].positions)
                positions.Add(position);
            count += list[k].barCount;
        }
        EXPECT_EQ(positions, c.positions);
        EXPECT_EQ(count, c.positions.GetCount());
        const std::optional<PartSectionFrame> frame =
            stair.GetPartSectionFrame(static_cast<StairPart>(c.section));
        ASSERT_TRUE(frame);
        const double along = positions.GetLast() / GetDistance(frame->p0, frame->p1);
        EXPECT_NEAR(frame->p0.x + (frame->p1.x - frame->p0.x) * along, c.farCutX, 0.01);
    }
}

TEST(StairLevelStep, AFlightOverAnAreaLoweredByMoreThanARiserAndItsWaistStandsOnThatAreasSlab)
{
    // The flight rises to its level, while the area its end meets lies 500 lower, its slab 150 thick: the
    // soffit comes down to that slab's underside and the flight's underside runs on level under the area.
    // Flight 0: 9 risers of 166.67 over 8 treads of 300 reach 1500, the soffit 171.59 below the pitch line
    // meets 850 at 1838.87. Flight 1: 9 risers of 222.22 reach 2000, the soffit 186.65 below meets 1350 at
    // 2074.50.
    struct Case {
        int landing;
        int section;
        UcPoint meets;
    };
    const Case cases[] = {{1, 0, {1838.87, 850}}, {0, 2, {2074.50, 1350}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "section " << c.section);
        StairSite fixture;
        QoStair& stair = fixture.AddStair(StairWithStepAcross(c.landing, -500));
        RbStair& rebar = fixture.AddStairRebar(stair);
        rebar.GenerateBars();
        const StairBarGroupList& list = rebar.barGroups[0][c.section];
        ASSERT_EQ(list.GetCount(), 2) << "one cut: the flight and the landing are one outline";
        const PointList& lower = list[0].bars[1].points;
        const auto meets =
            std::ranges::find_if(lower, [&](const UcPoint& p) { return GetDistance(p, c.meets) < 0.01; });
        ASSERT_NE(meets, lower.end());
        const auto beyond = std::next(meets);
        ASSERT_NE(beyond, lower.end());
        EXPECT_NEAR(beyond->y, c.meets.y, 0.01) << "level on to the far wall";
        EXPECT_EQ(list[1].barCount, 7);
        ASSERT_FALSE(list[1].bars.IsEmpty());
        EXPECT_NEAR(list[1].bars.GetLast().points[2].y, c.meets.y + 35, 0.01) << "35 above the underside";
    }
}

TEST(StairLevelStep, TheHigherSideOfAStepReachesDownToTheLowerSlab)
{
    StairSite fixture;
    // The area beyond the step, x 4300 to 5000, lies 166 above the one that both flights meet.
    const QoStair& stair = fixture.AddStair(StairWithStepAcross(1, -166));
    EXPECT_EQ(stair.GetLevel(StairLevel::Landing), stair.GetLevel(StairLevel::Landing, false) - 166);
    UcPolyFace solid;
    stair.Build3D(solid, kSecondSectionSolid);
    const auto depth = [&](double distance) {
        const Extents box = GetExtents(stair.CutPartSection(solid, StairPart::Landing1, distance));
        return std::pair(std::lround(box.min.y), std::lround(box.max.y));
    };
    EXPECT_EQ(depth(500), std::pair(-316L, -166L)) << "the lower area, its slab alone";
    EXPECT_EQ(depth(900), std::pair(-316L, 0L)) << "the higher area, down to the lower slab's underside";
}

TEST(StairLevelStep, ALowerLandingThatStepsDownToTheSoffitGetsItsTopBarFromTheWallUpTheFlight)
{
    // The first flight's cut of the sample stairwell, whose lower landing steps down at x -300 to where the
    // soffit's line passes, 338.26 below the floor: the edge before the soffit is upright.
    StairSite fixture;
    QoStair& stair = fixture.AddStair(StairSite::SampleStair());
    RbStair& rebar = fixture.AddStairRebar(stair);
    PointList cut{{0, 0, 0},        {-1200, 0, 0},        {-1200, -150, 0},     {-300, -150, 0},
                  {-300, -338.261, 0}, {2738.87, 1350, 0}, {3800, 1350, 0},     {3800, 1500, 0}};
    for (int step = 8; step >= 0; --step) {
        const double x = 300.0 * step;
        const double y = 1500.0 * (step + 1) / 9;
        cut.Add({x, y, 0});
        cut.Add({x, y - 1500.0 / 9, 0});
    }
    StairBarGroup bars(650, 7, 1);
    ASSERT_TRUE(rebar.BuildCutGroup(cut, 10, bars, 35));
    std::vector<int> kinds;
    for (const StairBar& bar : bars.bars)
        kinds.push_back(bar.barKind);
    // The landing's bottom bar, now of a landing, the flight's bottom bar from the step, the landing's top bar
    // (negative: it already stands in the top layer) and the flight's main bar.
    EXPECT_EQ(kinds, (std::vector<int>{kind::kStartHooked, kind::kStepEnd, -kind::kStartHooked, kind::kFlightMain}));
    const StairBar* top = RbStair::FindBarByKind(bars, -kind::kStartHooked);
    ASSERT_TRUE(top);
    ASSERT_EQ(top->points.GetCount(), 4);
    // 35 under the landing's top, from the start wall's embedment beyond the landing's end at -1200 and down
    // its hook, to where the line 35 under the flight's top meets it: the soffit's line raised by 35 / cos and
    // by 150 - 2 x 35, y = -29.96 + (x - 38.87) x 1500 / 2700, meets y = -35 at x = 29.80; then on up the flight.
    const double wallEnd = -1200 - rebar.GetWallEmbedment(0);
    const double topLine = -35;
    EXPECT_NEAR(top->points[0].x, wallEnd, 0.01);
    EXPECT_NEAR(top->points[0].y, topLine - rebar.GetWallHookLength(0, false), 0.01);
    EXPECT_NEAR(top->points[1].x, wallEnd, 0.01);
    EXPECT_NEAR(top->points[1].y, topLine, 0.01);
    EXPECT_NEAR(top->points[2].x, kLowerCorner.x, 0.01);
    EXPECT_NEAR(top->points[2].y, topLine, 0.01);
    const UcPoint& lap = top->points[3];
    EXPECT_NEAR(lap.y, -29.96 + (lap.x - 38.8689) * kSin / kCos, 0.02) << "along the flight";
    EXPECT_GT(lap.x, kLowerCorner.x);
}

TEST(StairLevelStep, ASpacingOfZeroMakesNoCut)
{
    StairSite fixture;
    fixture.AddStairType(QStringLiteral("ST0"), 13, 0);
    QoStair sample = StairSite::SampleStair();
    sample.SetName(QStringLiteral("ST0"));
    QoStair& stair = fixture.AddStair(sample);
    RbStair& rebar = fixture.AddStairRebar(stair);
    rebar.GenerateBars();
    for (const auto& layer : rebar.barGroups) {
        for (const StairBarGroupList& list : layer)
            EXPECT_TRUE(list.IsEmpty());
    }
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST(StairOneFlight, AStraightFlightRunsItsMainBarFromAboveTheFloorIntoTheWallOfItsLanding)
{
    StairSite fixture;
    QoStair sample;
    sample.SetName(QStringLiteral("ST1"));
    sample.SetFloor(StairSite::kFloor);
    sample.SetStairType(StairType::B);
    // A run of 4000 to a landing 1400 deep: 17 risers of 176.47 over 16 treads of 250.
    sample.SetFlightFaces(0, {1000, 0}, {1000, 1300}, {5000, 0}, {5000, 1300});
    sample.landings[1] = {{5000, 0}, {6400, 0}, {6400, 1300}, {5000, 1300}, {5000, 0}};
    sample.storeyHeight = 3000;
    sample.DistributeSteps();
    ASSERT_EQ(sample.stepCount[0], 17);
    QoStair& stair = fixture.AddStair(sample);
    RbStair& rebar = fixture.AddStairRebar(stair);
    rebar.GenerateBars();
    for (int layer = 0; layer < 2; ++layer) {
        for (int section = 0; section < 4; ++section)
            EXPECT_EQ(rebar.barGroups[layer][section].IsEmpty(), layer != 0 || section != 0)
                << layer << section;
    }
    const StairBarGroup& bars = rebar.barGroups[0][0][1];
    EXPECT_EQ(bars.positions, (UcArrayTemplate<int>{700}));
    EXPECT_EQ(bars.barCount, 7);
    ASSERT_EQ(bars.bars.GetCount(), 1) << "the flight starts at its wall: no lower bar";
    // The soffit at 35.22 degrees, the bar 35 inside: 200 up the slope from its corner at (36.50, -115),
    // to (4286.50, 2885) under the landing, 100 into wall 1 and hooked 160.
    const StairBar& main = bars.bars[0];
    EXPECT_EQ(main.barKind, stair_bar_kind::kFlightMain);
    const std::array<UcPoint, 4> expected{UcPoint(199.89, 0.34), UcPoint(4286.50, 2885), UcPoint(5500, 2885),
                                          UcPoint(5500, 2725)};
    ASSERT_EQ(main.points.GetCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(main.points[i].x, expected[i].x, 0.01) << i;
        EXPECT_NEAR(main.points[i].y, expected[i].y, 0.01) << i;
    }
    EXPECT_EQ(RbStair::GetBarLength(main), 6375) << "5002 up the slope, 1213 on, 160 down: each rounded";
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(StairGeneration, TheBottomClearanceAndLapLength1MoveTheFlightBarsInPlace)
{
    rebar.SetSettingText(stair_setting::kLapLength1, QStringLiteral("1000"));
    rebar.SetSettingText(stair_setting::kBottomClearance, QStringLiteral("300"));
    for (const int section : {0, 2}) {
        const StairBarGroup& bars = rebar.barGroups[0][section][1];
        const UcPoint& lapEnd = bars.bars[0].points[3];
        EXPECT_NEAR(lapEnd.x, kLowerCorner.x + 1300 * kCos, 0.01) << section;
        EXPECT_NEAR(lapEnd.y, kLowerCorner.y + 1300 * kSin, 0.01) << section;
        const UcPoint& mainStart = bars.bars[1].points[0];
        EXPECT_NEAR(mainStart.x, kLowerCorner.x + 300 * kCos, 0.01) << section;
        EXPECT_NEAR(mainStart.y, kLowerCorner.y + 300 * kSin, 0.01) << section;
    }
}

TEST_F(StairGeneration, AWorkingCopyHasBarsOfItsOwnWithTheirPoints)
{
    const std::unique_ptr<RbObject> copy = rebar.Clone();
    auto& own = dynamic_cast<RbStair&>(*copy);
    ASSERT_EQ(own.barGroups[0][0].GetCount(), 2);
    EXPECT_EQ(own.barGroups[0][0][1].bars[1].points, rebar.barGroups[0][0][1].bars[1].points);
    own.barGroups[0][0][1].bars[1].points.RemoveAll();
    EXPECT_EQ(rebar.barGroups[0][0][1].bars[1].points.GetCount(), 4);
    EXPECT_EQ(own.GetFirstMember(), &stair);
}

TEST_F(StairGeneration, AMovedStairKeepsItsCutsAndTheirBars)
{
    const UcPoint offset(500000, -20000, 700);
    const BulgePolyline outline = stair.GetOutline();
    const auto before = rebar.barGroups;

    stair.Translate(offset);
    rebar.GenerateBars();

    const BulgePolyline moved = stair.GetOutline();
    ASSERT_EQ(moved.points.GetCount(), outline.points.GetCount());
    for (int i = 0; i < outline.points.GetCount(); ++i) {
        EXPECT_NEAR(moved.points[i].x, outline.points[i].x + offset.x, 1e-6) << i;
        EXPECT_NEAR(moved.points[i].y, outline.points[i].y + offset.y, 1e-6) << i;
        EXPECT_EQ(moved.points[i].z, outline.points[i].z) << "the levels stay";
    }
    int groups = 0;
    for (int layer = 0; layer < RbStair::kLayerCount; ++layer) {
        for (int section = 0; section < RbStair::kSectionCount; ++section) {
            const StairBarGroupList& was = before[layer][section];
            const StairBarGroupList& now = rebar.barGroups[layer][section];
            ASSERT_EQ(now.GetCount(), was.GetCount()) << layer << " " << section;
            for (int g = 0; g < was.GetCount(); ++g, ++groups) {
                EXPECT_TRUE(AreGroupsEqual(now[g], was[g])) << layer << " " << section << " " << g;
                EXPECT_EQ(now[g].positions, was[g].positions);
                EXPECT_EQ(now[g].barCount, was[g].barCount);
            }
        }
    }
    EXPECT_EQ(groups, 8) << "two groups to each section";
}

TEST_F(StairGeneration, ANewCoverCutsTheFlightsAgain)
{
    rebar.barGroups[0][0][1].bars[0].inUse = 0;
    rebar.SetSettingText(stair_setting::kStairCover, QStringLiteral("40"));
    const StairBarGroup& bars = rebar.barGroups[0][0][1];
    EXPECT_EQ(bars.positions, (UcArrayTemplate<int>{690}));
    EXPECT_NEAR(bars.bars[0].points[1].x, -1240, 0.01);
    EXPECT_EQ(bars.bars[0].inUse, 0);
}

TEST_F(StairGeneration, AWallWithoutClearanceTakesTheBarEndsToItsFaceWhileItsLineMovesByItsThickness)
{
    rebar.SetSettingText(stair_setting::kWallEndClearance1 + 2, QStringLiteral("0"));
    rebar.SetSettingText(stair_setting::kWallThickness1 + 2, QStringLiteral("300"));
    rebar.ApplyWallSettings();
    const StairBar& main = rebar.barGroups[0][0][1].bars[1];
    EXPECT_NEAR(main.points[2].x, 3800, 0.01);
    EXPECT_NEAR(main.points[3].x, 3800, 0.01);
    EXPECT_EQ(rebar.barGroups[0][0][0].bars[3].points, (PointList{{4100, 1800}, {4100, 1050}}));
    // Wall 2 is the start of the second flight.
    EXPECT_NEAR(rebar.barGroups[0][2][0].bars[2].points[0].x, -1400 - 300, 0.01);
}

TEST_F(StairGeneration, ARegenerationKeepsTheUsersDataUpToTheFirstListWhoseCutsChanged)
{
    rebar.barGroups[0][0][1].bars[0].inUse = 0;
    rebar.barGroups[0][3][1].bars[1].lengthL1 = 120;
    rebar.GenerateBars();
    EXPECT_EQ(rebar.barGroups[0][0][1].bars[0].inUse, 0);
    EXPECT_EQ(rebar.barGroups[0][3][1].bars[1].lengthL1, 120);
    EXPECT_EQ(rebar.GetBarEndLengths(rebar.barGroups[0][3][1].bars[1]).first, 120);

    // Lists set aside from a generation that cut section 2 once more.
    StairBarGroupLists saved = rebar.barGroups;
    saved[0][1][1].bars[0].lengthR1 = 55;
    saved[0][2].Add(StairBarGroup(0, 1, 0));
    saved[0][3][1].bars[1].lengthL1 = 80;
    EXPECT_FALSE(rebar.RestoreBarData(saved));
    EXPECT_EQ(rebar.barGroups[0][1][1].bars[0].lengthR1, 55);
    EXPECT_EQ(rebar.barGroups[0][3][1].bars[1].lengthL1, 120) << "from section 2 on the new bars stand";
}

TEST(StairBarUpkeep, TheStepLegsFollowTheirSettingsOnEveryCrankedBar)
{
    StairSite fixture;
    QoStair& stair = fixture.AddStair(StairSite::SampleStair());
    RbStair& rebar = fixture.AddStairRebar(stair);
    StairBarGroupList& list = rebar.barGroups[0][1];
    list.Add(StairBarGroup(0, 1, 0));
    StairBarGroup& bars = list.Add(StairBarGroup(500, 1, 0));
    StairBar cranked;
    cranked.barKind = stair_bar_kind::kCranked;
    cranked.points = {{-300, 100}, {0, 100}, {0, 266}, {500, 266}};
    bars.bars.Add(cranked);
    cranked.barKind = stair_bar_kind::kCrankedSwapped;
    bars.bars.Add(cranked);
    rebar.SetSettingText(stair_setting::kStepLegLength1, QStringLiteral("600"));
    EXPECT_EQ(bars.bars[0].points[3].x, 600);
    EXPECT_EQ(bars.bars[0].points[0].x, -300);
    EXPECT_EQ(bars.bars[1].points[0].x, -600);
    EXPECT_EQ(bars.bars[1].points[3].x, 300);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(StairGeneration, TheTypicalCutListsItsBarsAndTheCountTheyStandFor)
{
    std::vector<const StairBar*> main;
    std::vector<const StairBar*> anchored;
    EXPECT_EQ(rebar.CollectTypicalBars(0, 0, main, anchored, RbStair::BarSide::All), 7);
    ASSERT_EQ(main.size(), 2u);
    EXPECT_EQ(RbStair::FindNthBarOfKind(main, stair_bar_kind::kFlightMain, 0), main[1]);
    EXPECT_EQ(rebar.GetFlightSoffitLength(false), 3088) << "from 38.87 to 2738.87 at 1500 high";
    EXPECT_EQ(rebar.GetLandingWidths(true), (std::pair{1061, 1438}))
        << "beyond the first soffit, before the second";
    // 2888 up the slope, 1170 on and 160 down.
    EXPECT_EQ(rebar.FormatBarTotalLength(*main[1], 0, false), QStringLiteral("4,218"));
    rebar.wallEndAnchor[2] = 1;
    EXPECT_EQ(rebar.FormatBarTotalLength(*main[1], 0, false), QStringLiteral("4,518"))
        << "with its neck anchor of 300";
}

TEST_F(StairGeneration, CutsThatDifferListNoTypicalBars)
{
    StairBarGroupList& list = rebar.barGroups[0][0];
    StairBarGroup other = list[1];
    other.bars[0].points[3].x += 50;
    list.Add(list[0]);
    list.Add(other);
    std::vector<const StairBar*> main;
    std::vector<const StairBar*> anchored;
    EXPECT_EQ(rebar.CollectTypicalBars(0, 0, main, anchored, RbStair::BarSide::All), 0);
    EXPECT_TRUE(main.empty());
}

TEST_F(StairGeneration, TheDetailListCountsEachShapeOnceWhicheverWayItRuns)
{
    StairBarGroup& bars = rebar.barGroups[0][1][1];
    StairBar reversed = bars.bars[0];
    reversed.barKind = stair_bar_kind::kStraight;
    bars.bars[0].barKind = stair_bar_kind::kStraight;
    reversed.points.Reverse();
    for (UcPoint& p : reversed.points)
        p.x += 1000;
    bars.bars.Add(reversed);
    UcArrayTemplate<StairBar> details;
    EXPECT_EQ(rebar.CollectBarDetails(0, 1, {}, details, RbStair::BarSide::All), 2);
    EXPECT_EQ(details[0].detailCount, 2);
    EXPECT_EQ(details[0].points.GetFirst(), UcPoint(0, 0));
}

TEST_F(StairGeneration, OnlyWallsZeroToFourTakeANeckAnchor)
{
    rebar.wallEndAnchor = {1, 1, 1, 1, 1, 1};
    EXPECT_EQ(rebar.GetNeckAnchorSide(stair_bar_kind::kStartHooked, 5, 0), 0);
    EXPECT_EQ(rebar.GetNeckAnchorSide(stair_bar_kind::kStartHooked, 4, 0), -1);
    EXPECT_EQ(rebar.GetNeckAnchorSide(stair_bar_kind::kFlightEnd, 0, 3), 1);
    EXPECT_EQ(rebar.GetNeckAnchorSide(stair_bar_kind::kFlightEnd, 0, kNoWall), 0);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST(StairTypeC, TheOpenEndsOfParallelFlightsTakeNoWall)
{
    StairSite fixture;
    QoStair sample = StairSite::SampleStair();
    sample.SetStairType(StairType::C);
    sample.landings[0] = {{0, 1500}, {1200, 1500}, {1200, 2800}, {0, 2800}, {0, 1500}};
    ASSERT_EQ(sample.GetTypeKind(), StairTypeKind::ParallelFlights);
    QoStair& stair = fixture.AddStair(sample);
    RbStair& rebar = fixture.AddStairRebar(stair);
    rebar.wallThickness = {200, 200, 200, 200, 200, 200};
    rebar.GenerateBars();
    ASSERT_EQ(rebar.barGroups[0][0].GetCount(), 2);
    ASSERT_EQ(rebar.barGroups[0][2].GetCount(), 2);
    EXPECT_TRUE(rebar.barGroups[0][1].IsEmpty());
    const StairBarGroup& first = rebar.barGroups[0][0][0];
    ASSERT_EQ(first.bars.GetCount(), 4);
    EXPECT_EQ(first.bars[2].points.GetCount(), 2) << "wall 0 at the start";
    EXPECT_TRUE(first.bars[3].points.IsEmpty()) << "the open end";
    EXPECT_TRUE(rebar.barGroups[0][2][0].bars[2].points.IsEmpty());
    rebar.ApplyWallSettings();
    EXPECT_TRUE(first.bars[3].points.IsEmpty());
    EXPECT_TRUE(rebar.GetSectionFrame(0, false));
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST(StairTopLayer, AFlightWhoseTopBarsDifferGetsThemRaisedAndLappedOnTheUpperLanding)
{
    StairSite fixture;
    MbStairType& type = fixture.AddStairType(QStringLiteral("ST2"));
    type.spacingB[2] = 150; // the second set's group 1 top
    QoStair sample = StairSite::SampleStair();
    sample.SetName(QStringLiteral("ST2"));
    QoStair& stair = fixture.AddStair(sample);
    RbStair& rebar = fixture.AddStairRebar(stair);
    rebar.GenerateBars();
    ASSERT_EQ(rebar.barGroups[1][0].GetCount(), 2);
    EXPECT_TRUE(rebar.barGroups[1][1].IsEmpty()) << "the landings' bars agree in both layers";
    const StairBarGroup& bottom = rebar.barGroups[0][0][1];
    const StairBarGroup& top = rebar.barGroups[1][0][1];
    ASSERT_EQ(top.bars.GetCount(), 3);
    // Raised by the slab less twice the bars' 35: 80.
    const StairBar& lower = top.bars[0];
    EXPECT_EQ(lower.barKind, kind::kFlightLower);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(lower.points[i].y, bottom.bars[0].points[i].y + 80, 0.01) << i;
    // The two sets differ at the top: a bar that laps 300 on the landing, and one from it into wall 2.
    StairGeneration::ExpectPoints(top.bars[1],
                                  {{kLowerCorner.x + 200 * kCos, kLowerCorner.y + 200 * kSin + 80},
                                   {kUpperCorner.x, 1465},
                                   {kUpperCorner.x + 300, 1465}});
    EXPECT_EQ(top.bars[1].barKind, kind::kFlightLapEnd);
    StairGeneration::ExpectPoints(top.bars[2], {{2788.87, 1465}, {3900, 1465}, {3900, 1305}});
    EXPECT_EQ(top.bars[2].barKind, kind::kFlightEnd);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

// A damaged floor's stair may cut to an outline of any shape. Each walk over one ends, whatever it finds:
// the landing walk over a slab that runs back from the origin, whose far end lies just before the underside,
// went round the outline for ever.
TEST(StairDamagedOutline, EveryWalkOverAnyOutlineEnds)
{
    StairSite fixture;
    QoStair& stair = fixture.AddStair(StairSite::SampleStair());
    RbStair& rebar = fixture.AddStairRebar(stair);
    const std::vector<PointList> outlines = {
        {{0, 0}, {-100, -150}, {-1000, -150}, {-1000, 0}, {0, 0}},
        {{0, 0}, {-1000, 0}, {-1000, -150}, {-100, -150}, {0, 0}},
        {{0, 0}, {0, -150}, {-1000, -150}, {-1000, 0}, {-500, 0}, {-500, 150}, {-200, 150}, {-200, 0}, {0, 0}},
        {{0, 0}, {1000, -150}, {0, 0}},
        {{0, 0}, {0, 0}, {0, 0}, {0, 0}},
    };
    constexpr int kCodes[] = {0, 1, 10, 20, 30, 40};
    for (std::size_t n = 0; n < outlines.size(); ++n) {
        for (const int code : kCodes) {
            SCOPED_TRACE(testing::Message() << "outline " << n << ", code " << code);
            PointList outline = outlines[n];
            StairBarGroup group;
            (void)rebar.BuildCutGroup(outline, code, group, 35);
            // Each walk lays at most a few bars over each edge.
            EXPECT_LE(group.bars.GetCount(), 4 * outline.GetCount());
        }
    }
}

} // namespace
} // namespace kestrane
