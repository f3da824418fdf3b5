/*
 * Divides runs of bar into overlapping pieces no longer than can be ordered, and compares their
 * starts and lengths with worked values and, over random runs, with general rules. MakeRun
 * supplies the common order length of 8000 and lap of 600. Divide uses a fresh list; tests that
 * need balanced ends, cranks or another module set them on their own list before dividing. The
 * last tests cover the shape that a piece takes from its bends and the grouping of equal pieces.
 */
#include "rebar/bar_context.h"
#include "rebar/rebar_group.h"
#include "rebar/shop_rebar_list.h"

#include <gtest/gtest.h>

#include <random>

namespace kestrane {
namespace {

using Spans = std::vector<std::pair<double, double>>;

RunDivision MakeRun(int length, BarEnd start = {}, BarEnd end = {})
{
    RunDivision run;
    run.length = length;
    run.start = start;
    run.end = end;
    run.firstPieceLimit = run.orderLength = 8000;
    run.lap = 600;
    return run;
}

/// Start and length.
Spans GetSpans(const UcShopRebarDB& list)
{
    Spans spans;
    for (const UcShopRebar& piece : list)
        spans.emplace_back(piece.GetStart(), piece.length);
    return spans;
}

Spans Divide(const RunDivision& run)
{
    UcShopRebarDB list;
    list.DivideRun(run);
    return GetSpans(list);
}

TEST(RunDivision, LaysOrderLengthsAndRoundsTheLastPiece)
{
    RunDivision run = MakeRun(20000);
    // The second piece starts at 8000 - 600 = 7400 and ends at 15400. From 14800 to the end is
    // 5200, which grows to 5500; the piece still ends at 20000, so the extra 300 goes into the
    // last lap.
    EXPECT_EQ(Divide(run), (Spans{{0, 8000}, {7400, 8000}, {14500, 5500}}));
    run.reverse = true;
    EXPECT_EQ(Divide(run), (Spans{{0, 5500}, {4600, 8000}, {12000, 8000}}));
    run.offset = 1000;
    EXPECT_EQ(Divide(run), (Spans{{1000, 5500}, {5600, 8000}, {13000, 8000}}));
}

TEST(RunDivision, TreatsHooksAndExtensions)
{
    const BarEnd up{300, kHalfPi};
    const BarEnd down{300, -kHalfPi};
    // Lengths are rounded with the hooks included. One hook of 300 on 5000 makes 5300, grown to
    // 5500, so 5200 remains along the run. An end of -400 reaches 400 beyond the run. Growth goes
    // to the end without a hook, or is halved when both are straight: 7400 becomes 7500, starting
    // at -50 where the run starts at 0.
    EXPECT_EQ(Divide(MakeRun(5000, up, down)), (Spans{{0, 5000}}));
    EXPECT_EQ(Divide(MakeRun(5000, up)), (Spans{{0, 5200}}));
    EXPECT_EQ(Divide(MakeRun(5000, {-400}, down)), (Spans{{-700, 5700}}));
    EXPECT_EQ(Divide(MakeRun(7000, {}, {-400})), (Spans{{-50, 7500}}));
    EXPECT_EQ(Divide(MakeRun(10000, up, down)), (Spans{{0, 7700}, {6800, 3200}}));
    // Only the hook makes it too long; the first piece must still end within the run.
    EXPECT_EQ(Divide(MakeRun(7800, {}, down)), (Spans{{0, 7500}, {6600, 1200}}));
}

TEST(RunDivision, BalancesTheEndsOnlyFromThreeJoints)
{
    UcShopRebarDB list;
    list.balancedEnds = true;
    list.DivideRun(MakeRun(20000));
    // This run has only two joints, so the setting must change nothing.
    EXPECT_EQ(GetSpans(list), (Spans{{0, 8000}, {7400, 8000}, {14500, 5500}}));

    // Three joints: the 7200 that the middle pieces leave is shared, 4200 each, grown to the module; the last
    // piece must still reach the run's end from where the last middle piece lets it start.
    list.TruncateTo(0);
    // The first 4200 grows to 4500, so the middle pieces start at 3900, 11300 and 18700, the last
    // of them ending at 26700. From 26100 to 30000 is 3900, grown to 4000, hence the start at
    // 26000.
    list.DivideRun(MakeRun(30000));
    EXPECT_EQ(GetSpans(list), (Spans{{0, 4500}, {3900, 8000}, {11300, 8000}, {18700, 8000}, {26000, 4000}}));
}

TEST(RunDivision, OnePieceBentAtBothEndsIsCentredAndNamedByItsBends)
{
    // Legs of 300 on a run of 5000 make 5600 in all, already a round length.
    const BarEnd up{300, kHalfPi};
    const BarEnd down{300, -kHalfPi};
    // Bends of opposite sign turn both legs to the same side; equal signs give a Z.
    for (const auto& [end, shape] : {std::pair{down, kShapeTwoLegs}, {up, kShapeZ}}) {
        UcShopRebarDB list;
        ASSERT_EQ(list.DivideRun(MakeRun(5000, up, end)), 1);
        const UcShopRebar& piece = *list.GetPiece(0);
        EXPECT_EQ(piece.alignment, PieceAlignment::Middle);
        EXPECT_EQ(piece.length, 5000);
        EXPECT_EQ(piece.shapeCode, shape);
    }
}

TEST(RunDivision, RefusesAnOrderLengthThatTheLapUsesUp)
{
    // Each piece gains the order length less the lap, here -100 or 0, so the division would never
    // reach the end.
    for (double orderLength : {500, 600}) {
        RunDivision run = MakeRun(20000);
        run.orderLength = orderLength;
        EXPECT_TRUE(Divide(run).empty());
    }
}

TEST(RunDivision, KeepsLapsOffCranks)
{
    UcShopRebarDB list;
    // A rise of 200 at 45 degrees is 282.8 along the bar but 200 in plan, 83 more when rounded.
    // Each crank sits half of that further on, plus 83 for each crank before it: 3000 + 83 + 41.5
    // = 3124.5.
    list.SetCranks(std::array{1000.0, 3000.0}, 200, 45);
    EXPECT_EQ(list.cranks, (UcArrayTemplate<double>{1041.5, 3124.5}));
    EXPECT_EQ(list.ToPlanPosition(2000), 1917);
    list.cranks = {7700};
    // A full first piece would lap from 7400 to 8000, across the crank at 7700, so it is cut to
    // 7500. With the crank's 83 the bar ends at 12083, and the last 5500 starts at 6583.
    list.DivideRun(MakeRun(12000));
    EXPECT_EQ(GetSpans(list), (Spans{{0, 7500}, {6583, 5500}}));
}

TEST(RunDivision, RandomPlainRunsAreCoveredWithFullLaps)
{
    std::mt19937 random(7);
    const auto pick = [&](int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); };
    for (int round = 0; round < 3000; ++round) {
        UcShopRebarDB list;
        list.module = std::array{0, 10, 100, 500}[pick(0, 3)];
        RunDivision run = MakeRun(pick(100, 60000));
        // Order lengths are at least 6000 and first pieces at least 3000, both above the greatest
        // lap of 1800, so each of these runs can be divided.
        run.orderLength = 500 * pick(12, 24);
        run.firstPieceLimit = run.orderLength - 500 * pick(0, 6);
        run.lap = pick(0, 1800);
        run.reverse = pick(0, 1);
        list.balancedEnds = pick(0, 3) == 0;
        SCOPED_TRACE(round);
        ASSERT_GT(list.DivideRun(run), 0);
        // Growing to the module may carry pieces past the run, so its ends are bounds and not
        // exact values.
        ASSERT_LE(list.GetPiece(0)->GetStart(), 0);
        ASSERT_GE(list.GetPiece(kLastPiece)->GetEnd(), run.length);
        for (int i = 0; i < list.GetCount(); ++i) {
            ASSERT_LE(list.GetPiece(i)->length, run.orderLength);
            if (i > 0) {
                ASSERT_GE(list.GetPiece(i - 1)->GetEnd() - list.GetPiece(i)->GetStart(), run.lap);
            }
        }

        // Whatever the cranks and the lap, it comes to an end.
        list.SetCranks(std::array{pick(0, 9000) * 1.0, pick(9000, 30000) * 1.0}, 200, 45);
        // The lap now lies 0 to 3000 below the order length, in steps of 300, so a piece may gain
        // nothing at all. Only the return of the call is tested, not its result.
        run.lap = run.orderLength - pick(0, 3000) / 300 * 300;
        list.DivideRun(run);
    }
}

TEST(ShopRebar, ShapeFollowsTheBendsAndKeepsEveryLeg)
{
    const double oblique = 135 * kDegree;
    // A leg of zero length falls away, turning 2302 into 2201. For 2330 the legs are stored from
    // the other end, so 300, 2500, 250 becomes 250, 2500, 300.
    const struct {
        int shape;
        PieceBends start, end;
        int expected;
        UcBarGeo::Values segments;
    } cases[] = {
        {2201, {{300, kHalfPi}}, {}, 2201, {2500, 300}},
        {2201, {}, {{300, oblique}}, 2202, {2500, 300}},
        {2201, {}, {}, 2101, {2500}},
        {2302, {{0, kHalfPi}}, {{250, -kHalfPi}}, 2201, {2500, 250}},
        {2302, {{300, oblique}}, {{250, -kHalfPi}}, 2303, {300, 2500, 250}},
        {2305, {{300, kHalfPi}}, {{250, oblique}}, 2330, {250, 2500, 300}},
        {2304, {}, {{400, kHalfPi}, {200, 0}}, 2305, {2500, 400, 200}},
        {2304, {}, {{600, oblique}, {900, 0}}, 2304, {2500, 600, 900}},
    };
    for (const auto& expected : cases) {
        UcShopRebar piece;
        piece.shapeCode = expected.shape;
        piece.length = 2500;
        piece.startBends = expected.start;
        piece.endBends = expected.end;
        // The second pass starts from the shape that the first one chose and must leave it
        // unchanged.
        for (int pass = 0; pass < 2; ++pass) {
            piece.UpdateShape();
            EXPECT_EQ(piece.shapeCode, expected.expected);
            EXPECT_EQ(piece.segments, expected.segments) << expected.expected;
        }
    }
}

TEST(ShopRebar, GroupCountsEqualPiecesTogether)
{
    UcShopRebarDB list;
    list.DivideRun(MakeRun(20000));
    UcRebarGroup group;
    // The run gives pieces of 8000, 8000 and 5500, so two groups remain.
    ASSERT_EQ(group.BuildFromShopList(0, list), 2);
    EXPECT_EQ(group.bars[0].count, 2);
    EXPECT_EQ(group.bars[1].GetLength(), 5500);
}

} // namespace
} // namespace kestrane
