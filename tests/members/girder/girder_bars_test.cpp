#include "members/girder/bar_size_table.h"
#include "members/girder/construction_joints.h"
#include "members/girder/girder_bars.h"
#include "members/girder/girder_standards.h"
#include "members/girder/junctions.h"
#include "members/girder/row_layout.h"
#include "platform/strings.h"
#include "support/girder/test_girders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>
#include <tuple>

namespace kestrane {
namespace {

/// A piece as the bending schedule lists it: shape, count and segment lengths.
struct ScheduledPiece {
    int shape = 0;
    int count = 0;
    std::vector<int> lengths;

    bool operator==(const ScheduledPiece&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ScheduledPiece& piece)
{
    out << piece.shape << " x" << piece.count << " (";
    for (int length : piece.lengths)
        out << ' ' << length;
    return out << " )";
}

std::vector<ScheduledPiece> ScheduleGroup(RbGirder& girder, int group)
{
    GirderBarGenerator generator(girder);
    UcPolySet out;
    QString error;
    generator.GenerateBarGroup({}, kElevationBarsMode + group, out, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    std::vector<ScheduledPiece> pieces;
    for (GirderBarRun& run : generator.runs) {
        if (!run.multiBar)
            continue;
        for (const UcShopRebar& piece : *run.multiBar)
            pieces.push_back({piece.shapeCode, piece.count, {piece.segments.begin(), piece.segments.end()}});
    }
    return pieces;
}

struct GirderBars : testing::Test {
    TestGirders site;
    /// Two 600 columns whose centres are 6600 apart, and a girder G1 between their faces.
    RbGirder& girder = site.AddGirder({{6000}, 600});
};

TEST_F(GirderBars, TopBarsAreHookedAtBothColumnsInOnePiece)
{
    // Hooked 150 inside each column's outer face: 7200 - 2 x 150, with the standard hook of D22.
    const int hook = GetGirderHookLength(22);
    EXPECT_EQ(hook, 360);
    EXPECT_EQ(ScheduleGroup(girder, kTopRow1), (std::vector<ScheduledPiece>{{2302, 3, {360, 6900, 360}}}));
}

TEST_F(GirderBars, BottomBarsHookedAtBothEndsAreMadeOfTwoThatLap)
{
    // A bar hooked at both ends cannot be set, so it is cut in two that lap.
    const std::vector<ScheduledPiece> pieces = ScheduleGroup(girder, kBottomRow1);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].count, 3);
    EXPECT_EQ(pieces[1].count, 3);
    const auto total = [](const ScheduledPiece& p) {
        return std::accumulate(p.lengths.begin(), p.lengths.end(), 0);
    };
    EXPECT_EQ(total(pieces[0]), 6700);
    EXPECT_EQ(total(pieces[1]), 2400);
    EXPECT_EQ(pieces[0].shape, kShapeL);
    EXPECT_EQ(pieces[1].shape, kShapeL);
}

TEST(GirderBarPieces, ThreeBaysAreCutIntoOrderLengthsThatLapByTheTopOrTheBottomLap)
{
    // Three bays of 7200 between 600 columns: the bars run 21,900 from 150 inside the first column's outer
    // face to 150 inside the last one's, and hook 360 down at both ends: 22,620 of HD22. By the code formula
    // at fck 24 the development length is 0.6 x 22 x 400 / sqrt(24) = 1078, the lap 1.3 x 1078 = 1401 and the
    // top-bar lap 1.3 x (1.3 x 1078) = 1821. Pieces of 8000 from the first hook on, each lapping the last:
    // three of them reach 24,000 - 2 laps, and the fourth takes the rest with one lap more, rounded up to 100
    // with its hook: 22,620 + 3 x 1821 - 24,000 = 4083, so 4100; at the bottom 22,620 + 3 x 1401 - 24,000 =
    // 2823, so 2900.
    TestGirders site;
    RbGirder& girder = site.AddGirder({{6600, 6600, 6600}, 600});
    EXPECT_EQ(girder.spans.GetTotalLength(), 22'200);
    EXPECT_EQ(ScheduleGroup(girder, kTopRow1), (std::vector<ScheduledPiece>{{kShapeL, 3, {7640, 360}},
                                                                            {kShapeStraight, 3, {8000}},
                                                                            {kShapeStraight, 3, {8000}},
                                                                            {kShapeL, 3, {3740, 360}}}));
    EXPECT_EQ(ScheduleGroup(girder, kBottomRow1), (std::vector<ScheduledPiece>{{kShapeL, 3, {7640, 360}},
                                                                               {kShapeStraight, 3, {8000}},
                                                                               {kShapeStraight, 3, {8000}},
                                                                               {kShapeL, 3, {2540, 360}}}));
}

TEST_F(GirderBars, ModesBeyondTheGroupsDrawNothing)
{
    GirderBarGenerator generator(girder);
    for (int mode : {17, 18, 19, 27, 30, 99}) {
        UcPolySet out;
        EXPECT_EQ(generator.GenerateBarGroup({}, mode, out), 0) << mode;
        EXPECT_TRUE(out.IsEmpty()) << mode;
    }
    UcPolySet plan;
    // Each of the three top bars on its own line.
    EXPECT_EQ(generator.GenerateBarGroup({}, kPlanBarsMode + kTopRow1, plan), 3);
}

TEST_F(GirderBars, TheInnerRowsGoOnCountingFromTheOuterOne)
{
    site.GetType(u"G1"_s).SetCountsFromText(0, u"3,2,0,0,0,3");
    GirderBarGenerator generator(girder);
    UcPolySet out;
    generator.GenerateBarGroup({}, kElevationBarsMode + kTopRow1, out);
    const int afterOuter = generator.GetRunCounter();
    EXPECT_GT(afterOuter, 0);
    generator.GenerateBarGroup({}, kElevationBarsMode + kTopRow2, out);
    ASSERT_FALSE(generator.runs.IsEmpty());
    EXPECT_GE(generator.runs[0].number, afterOuter);
    // The bottom rows start again from the face: their one layer counts 1.
    generator.GenerateBarGroup({}, kElevationBarsMode + kBottomRow1, out);
    EXPECT_EQ(generator.GetRunCounter(), 1);
}

TEST_F(GirderBars, AGroupWithoutBarsHasNoRuns)
{
    EXPECT_TRUE(ScheduleGroup(girder, kTopRow2).empty());
    EXPECT_TRUE(ScheduleGroup(girder, kSideBarRow).empty());
}

/// A run as its stations and its number of bars.
using RunExtent = std::tuple<double, double, int>;

TEST_F(GirderBars, LayersOfOneBarAndLayersOverTheEndZonesMakeTheirOwnRuns)
{
    MbGirderType& type = site.GetType(u"G1"_s);
    type.SetKind(GirderArrangement::EndsAndCentre, false);
    struct Case {
        int ends;
        int middle;
        std::vector<std::pair<int, int>> runs; // (bars, zone: -1 the whole span, 0 left end, 2 right end)
    };
    for (const Case& c : {Case{1, 1, {{1, -1}}},
                          Case{3, 1, {{1, -1}, {2, kLeftZone}, {2, kRightZone}}},
                          Case{3, 2, {{2, -1}, {1, kLeftZone}, {1, kRightZone}}}}) {
        for (int position = 0; position < 3; ++position)
            type.SetBarCount(position, kTopRow1, position == 1 ? c.middle : c.ends);
        RbGirder& g = site.AddGirder({{6000}, 600});
        const double left = GetCutoffPoint(g, 0, kTopRow1, GirderSide::Left);
        const double right = GetCutoffPoint(g, 0, kTopRow1, GirderSide::Right);
        const double length = g.spans.GetTotalLength();
        std::multiset<RunExtent> expected;
        for (const auto& [bars, zone] : c.runs) {
            const double from = zone == kRightZone ? right : 0;
            const double to = zone == kLeftZone ? left : length;
            expected.insert({from, to, bars});
        }
        GirderBarGenerator generator(g);
        UcPolySet out;
        QString error;
        generator.GenerateBarGroup({}, kElevationBarsMode + kTopRow1, out, &error);
        EXPECT_TRUE(error.isEmpty()) << c.ends << '/' << c.middle;
        std::multiset<RunExtent> runs;
        for (const GirderBarRun& run : generator.runs)
            runs.insert({run.start, run.end, run.bars.GetCount()});
        EXPECT_EQ(runs, expected) << c.ends << '/' << c.middle;
    }
}

TEST(GirderBarEnds, ARunHookedAtTheColumnEdgesIgnoresTheAnchorageAndTheJointsAtItsEnds)
{
    TestGirders site;
    RbGirder& girder = site.AddGirder({{6000, 6000, 6000}, 600});
    RbGirderSpanList& spans = girder.spans;
    for (int support = 0; support < 2; ++support)
        SetConditions(spans, support, GirderBarKind::Top, JunctionCondition::Anchored, girder.GetFck());
    GirderBarGenerator generator(girder);
    generator.BuildSteps(kTopRow1);
    // From the near face of the first inner support to the far face of the second.
    GirderBarRun run;
    run.start = spans.GetSpanEnd(0);
    run.end = spans.GetSpanEnd(1, true);
    run.bars.Add(0);
    run.multiBar = std::make_unique<QoMultiRebar>();
    run.multiBar->bar.barSize = girder.GetSpanMainBarSize(1);

    const RunEnds anchored = generator.ResolveRunEnds(run);
    EXPECT_EQ(anchored.start, spans.GetSpanStart(1));
    EXPECT_EQ(anchored.end, spans.GetSpanEnd(1));
    EXPECT_EQ(anchored.left.length, -GetJunctionAnchorage(spans, 0, GirderBarKind::Top, GirderSide::Left));
    EXPECT_EQ(anchored.right.length, -GetJunctionAnchorage(spans, 1, GirderBarKind::Top, GirderSide::Right));
    EXPECT_LT(anchored.left.length, 0);
    EXPECT_TRUE(anchored.leftStraight && anchored.rightStraight);

    ASSERT_TRUE(AddJoint(spans, run.start, 0, girder.GetFck()));
    run.columnEdgeCode = kColumnEdgeLeft + kColumnEdgeRight;
    const RbGirderEndAnchorage block = GetCutBarEndAt(girder, true, (run.start + run.end) / 2);
    const int hook = block.hook < 0 ? GetGirderHookLength(run.multiBar->bar.barSize.diameter) : block.hook;
    const RunEnds hooked = generator.ResolveRunEnds(run);
    EXPECT_EQ(hooked.start, run.start + block.clearance);
    EXPECT_EQ(hooked.end, run.end - block.clearance);
    EXPECT_EQ(hooked.left.length, hook);
    EXPECT_EQ(hooked.right.length, hook);
    EXPECT_FALSE(hooked.leftStraight || hooked.rightStraight);
}

TEST(GirderBarEnds, AtAHookedSupportOnlyTheBarsInTheSeparatedBandEndStraight)
{
    TestGirders site;
    RbGirder& girder = site.AddGirder({{6000, 6000, 6000}, 600});
    RbGirderSpanList& spans = girder.spans;
    for (int support = 0; support < 2; ++support)
        SetConditions(spans, support, GirderBarKind::Top, JunctionCondition::Hooked, girder.GetFck());
    GirderBarGenerator generator(girder);
    generator.BuildSteps(kTopRow1);
    GirderBarRun run;
    run.start = spans.GetSpanEnd(0);
    run.end = spans.GetSpanEnd(1, true);
    run.bars.Add(0);
    run.multiBar = std::make_unique<QoMultiRebar>();
    run.multiBar->bar.barSize = girder.GetSpanMainBarSize(1);
    const RbGirderEndAnchorage block = GetCutBarEndAt(girder, true, (run.start + run.end) / 2);
    const double width = spans.GetEndLength(1);

    // Outside the band, the stored anchorage as a hook at the block's clearance from the far face.
    const RunEnds hooked = generator.ResolveRunEnds(run);
    EXPECT_EQ(hooked.start, run.start + block.clearance);
    EXPECT_EQ(hooked.end, run.end - block.clearance);
    EXPECT_EQ(hooked.left.length, GetJunctionAnchorage(spans, 0, GirderBarKind::Top, GirderSide::Left));
    EXPECT_FALSE(hooked.leftStraight || hooked.rightStraight);

    // Inside it, straight as far into the support as the block reaches.
    for (int support = 0; support < 2; ++support)
        spans[support].SetBand(GirderFace::Top, 200, true);
    const double reach = block.kind == GirderEndMode::HookClearance ? width - block.clearance : block.length;
    const RunEnds straight = generator.ResolveRunEnds(run);
    EXPECT_EQ(straight.start, run.start + width - reach);
    EXPECT_EQ(straight.end, run.end - width + reach);
    EXPECT_EQ(straight.left.length, 0);
    EXPECT_TRUE(straight.leftStraight && straight.rightStraight);
}

TEST(GirderBarsInPlan, TurningOrMovingThePlanGivesTheSameBars)
{
    std::vector<std::vector<ScheduledPiece>> results;
    for (const auto& [angle, shift] :
         {std::pair{0.0, 0.0}, std::pair{30.0, 0.0}, std::pair{30.0, 500000.0}}) {
        TestGirders site;
        const double a = angle * std::acos(-1.0) / 180;
        const auto place = [&](double x) {
            return UcPoint{shift + x * std::cos(a), shift + x * std::sin(a), 0};
        };
        // Two spans with side bars, the second one 300 lower and with more top bars.
        site.GetType(u"G1"_s).sideBarCount = 2;
        MbGirderType& second = site.AddType(u"G2"_s);
        second.SetCountsFromText(0, u"5,2,0,0,0,4");
        second.sideBarCount = 2;
        QoGirderPtrArray members;
        members.Add(site.AddMember(UcCurve(place(600), place(6600))));
        members.Add(site.AddMember(UcCurve(place(7200), place(15200)), u"G2"_s, -300));
        RbGirder& girder = site.AddGirder(members, {600, 600});
        std::vector<ScheduledPiece> all;
        for (int group = kTopRow1; group <= kSideBarRow; ++group) {
            for (const ScheduledPiece& piece : ScheduleGroup(girder, group))
                all.push_back(piece);
        }
        results.push_back(all);
    }
    ASSERT_GT(results[0].size(), 4u);
    EXPECT_EQ(results[1], results[0]);
    EXPECT_EQ(results[2], results[0]);
}

/// The pieces of the group's one run, with the start station at which the run's bar begins.
struct BuiltRun {
    GirderBarGenerator generator;
    double start = 0;

    BuiltRun(RbGirder& girder, int group, int segment = kAllPourSegments) : generator(girder)
    {
        generator.pourSegment = segment;
        UcPolySet out;
        generator.GenerateBarGroup({}, kElevationBarsMode + group, out);
        EXPECT_EQ(generator.runs.GetCount(), 1);
        if (!generator.runs.IsEmpty())
            start = generator.GetRunStart(generator.runs[0]);
    }
    QoMultiRebar& Bar() { return *generator.runs[0].multiBar; }
};

TEST(GirderBarCases, TopBarsAreCrankedDownAtASupportStep)
{
    TestGirders site;
    // The second span lies 300 lower; the sections still overlap by 400, so the bars pass the support.
    RbGirder& girder = site.AddGirder({{6000, 6000}, 600, {}, {0, -300}});
    BuiltRun run(girder, kTopRow1);
    ASSERT_EQ(run.generator.steps.GetCount(), 1);
    EXPECT_EQ(run.generator.steps[0].dy, -300);
    std::set<double> levels;
    for (const UcShopRebar& piece : run.Bar()) {
        levels.insert(piece.startLevel);
        // A piece at the upper level is bent down inside the support, before the lower span begins.
        if (piece.startLevel == 0) {
            EXPECT_LE(run.start + piece.GetEnd(), girder.spans.GetSpanStart(1));
            EXPECT_FALSE(piece.endBends.IsEmpty());
        }
    }
    EXPECT_EQ(levels, (std::set<double>{-300, 0}));
}

TEST(GirderBarCases, AGentleSupportStepHooksTheBarsOrCranksThemThroughAsTheStepOptionsSay)
{
    // The second span lies 100 lower: a slope of 1 : 6 over the 600 support.
    struct Case {
        int hookAll;
        int straightSmall;
        bool hooked;
    };
    for (const Case& c : {Case{1, 0, true}, Case{0, 1, false}}) {
        TestGirders site;
        RbGirder& girder = site.AddGirder({{6000, 6000}, 600, {}, {0, -100}});
        girder.hookAllSteps = c.hookAll;
        girder.straightSmallSteps = c.straightSmall;
        BuiltRun run(girder, kTopRow1);
        // Cut, the upper bar ends in the support with one leg; cranked, it bends down the slope and runs on.
        bool hookedAtStep = false;
        bool carriedDown = false;
        for (const UcShopRebar& piece : run.Bar()) {
            if (piece.startLevel != 0 || run.start + piece.GetEnd() > girder.spans.GetSpanStart(1))
                continue;
            hookedAtStep = hookedAtStep || piece.endBends.GetCount() == 1;
            carriedDown = carriedDown || piece.endBends.GetCount() == 2;
        }
        EXPECT_EQ(hookedAtStep, c.hooked) << c.hookAll << c.straightSmall;
        EXPECT_EQ(carriedDown, !c.hooked) << c.hookAll << c.straightSmall;
    }
}

TEST(GirderBarCases, SideBarsStopAtASpanWithOtherSideBarsAndLieAtItsOwnLevels)
{
    TestGirders site;
    site.GetType(u"G1"_s).sideBarCount = 2;
    MbGirderType& second = site.AddType(u"G2"_s);
    second.sideBarCount = 4;
    RbGirder& girder = site.AddGirder({{6000, 6000}, 600, {u"G1"_s, u"G2"_s}});
    GirderBarGenerator generator(girder);
    UcPolySet out;
    generator.GenerateBarGroup({}, kElevationBarsMode + kSideBarRow, out);
    ASSERT_FALSE(out.IsEmpty());
    const RbGirderSpanList& spans = girder.spans;
    // Between the covers over and under the bars, a level for each pair of side bars and one more.
    const auto levelOf = [&](int span) {
        const double cover = GetGirderFaceCover();
        return -((spans[span].GetDepth() - 2 * cover) / (spans[span].GetSideBarCount() / 2 + 1));
    };
    const double middle = (spans.GetSpanStart(1) + spans.GetSpanEnd(1)) / 2;
    int inSecond = 0;
    for (const PointList& line : out) {
        for (int i = 0; i + 1 < line.GetCount(); ++i) {
            if (line[i].x < middle && line[i + 1].x > middle) {
                ++inSecond;
                EXPECT_NEAR(line[i].y, levelOf(1), 0.5);
            }
            // No side bar of the first span runs on into the second.
            if (line[i].x < spans.GetSpanEnd(0) - 1 && line[i + 1].x > spans.GetSpanStart(1) + 1)
                ADD_FAILURE() << "a bar passes the support at " << line[i].y;
        }
    }
    EXPECT_GT(inSecond, 0);
    EXPECT_NE(levelOf(0), levelOf(1));
}

TEST(GirderBarCases, ThePourBeforeAJointProjectsItsBarsALapBeyondIt)
{
    TestGirders site;
    RbGirder& girder = site.AddGirder({{6000, 8000}, 600});
    ASSERT_EQ(AddJoint(girder.spans, 9000, 0, 24), 0);
    const int lap = girder.spans.joints[0].GetLap(GirderBarKind::Top);
    ASSERT_GT(lap, 0);
    BuiltRun run(girder, kTopRow1, 0);
    EXPECT_EQ(run.generator.runs[0].end, 9000);
    const UcShopRebar& last = *run.Bar().GetPiece(kLastPiece);
    EXPECT_NEAR(run.start + last.GetEnd(), 9000 + lap, 1);
    EXPECT_TRUE(last.endBends.IsEmpty());
}

TEST(GirderBarCases, AtAJointWithOverlaidCouplersTheCouplersSitOnShortBarsOfTheirOwn)
{
    for (JointCoupler coupler : {JointCoupler::Coupler, JointCoupler::Overlaid}) {
        TestGirders site;
        RbGirder& girder = site.AddGirder({{6000, 8000}, 600});
        ASSERT_TRUE(AddJoint(girder.spans, 9000, 0, girder.GetFck(), coupler));
        const int lap = GetLapLength(girder, girder.GetSpanMainBarSize(0), GirderBarKind::Top);
        // Both pours meet the joint with a coupler on their bars.
        for (int part : {0, 1}) {
            BuiltRun run(girder, kTopRow1, part);
            int coupled = 0;
            for (const UcShopRebar& piece : run.Bar()) {
                if (piece.hookCode == 0)
                    continue;
                ++coupled;
                const bool own = piece.length <= lap + 1;
                EXPECT_EQ(own, coupler == JointCoupler::Overlaid) << part << ": " << piece.length;
            }
            EXPECT_EQ(coupled, 1) << part;
        }
    }
}

TEST(GirderBarCases, CoupledBarsMeetEndToEndWithACouplerAtEveryJoint)
{
    TestGirders site;
    RbGirder& girder = site.AddGirder({{6000, 8000}, 600});
    girder.spliceMethod = 1;
    BuiltRun run(girder, kTopRow1);
    QoMultiRebar& bar = run.Bar();
    ASSERT_GE(bar.GetCount(), 2);
    for (int i = 1; i < bar.GetCount(); ++i) {
        EXPECT_TRUE(UcShopRebarDB::AreJoined(*bar.GetPiece(i - 1), *bar.GetPiece(i))) << i;
        EXPECT_NE(bar.GetPiece(i - 1)->hookCode % 10, 0) << i;
        EXPECT_NE(bar.GetPiece(i)->hookCode / 10, 0) << i;
    }
    // Without laps the pieces add up to the bar: 15800 less 150 at each end, with the two hooks.
    double total = 0;
    for (const UcShopRebar& piece : bar)
        total += piece.length;
    EXPECT_NEAR(total, 15800 - 2 * 150, 10);
}

TEST(GirderBarCases, TheGirdersOwnEndLapFlagLapsTheCoupledBarsByOneLapLength)
{
    TestGirders site;
    RbGirder& girder = site.AddGirder({{6000, 8000}, 600});
    girder.spliceMethod = 1;
    const auto total = [&girder] {
        BuiltRun run(girder, kTopRow1);
        double length = 0;
        for (const UcShopRebar& piece : run.Bar())
            length += piece.length;
        return length;
    };
    girder.couplerOptionA = 0;
    girder.couplerOptionB = 0;
    const double plain = total();
    girder.couplerOptionA = 1;
    const int lap = GetLapLength(girder, girder.GetSpanMainBarSize(0), GirderBarKind::Top);
    ASSERT_GT(lap, 0);
    EXPECT_NEAR(total() - plain, lap, 10) << "the bar ends beside the first coupler are lapped";
}

TEST(GirderBarCases, AFloorSavedAndLoadedGivesTheSameBars)
{
    TestGirders site;
    site.AddType(u"G2"_s, 25);
    RbGirder& girder = site.AddGirder({{6000, 8000}, 600, {u"G1"_s, u"G2"_s}, {0, -300}});
    ASSERT_TRUE(AddJoint(girder.spans, 9000, 0, 24));
    const auto scheduleAll = [](RbGirder& g) {
        std::vector<ScheduledPiece> all;
        for (int group = kTopRow1; group <= kSideBarRow; ++group) {
            for (const ScheduledPiece& piece : ScheduleGroup(g, group))
                all.push_back(piece);
        }
        return all;
    };
    const std::vector<ScheduledPiece> before = scheduleAll(girder);
    ASSERT_FALSE(before.empty());

    ASSERT_TRUE(site.GetFloor().Save());
    site.GetBuilding().DeleteData();
    FloorObject& floor = site.GetFloor();
    ASSERT_TRUE(floor.RefreshRebarObjects().isEmpty());
    ASSERT_EQ(floor.GetRbObjectCount(), 1);
    EXPECT_EQ(scheduleAll(dynamic_cast<RbGirder&>(*floor.GetRbObject(0))), before);
}

} // namespace
} // namespace kestrane
