/*
 * Checks how a region is filled with parallel bars and how these are gathered into runs. An
 * outline is set first, openings are then cut out of it or kept as cuts, and BuildRuns or
 * GenerateBars lays the bars. Fixed slabs give counts that can be followed by hand, while seeded
 * random slabs check general rules: bars stay inside, they follow a move or turn, and merging
 * gives the same runs as a plain pass over all pairs.
 */
#include "geometry/bar_region.h"

#include "geometry/bar_count.h"
#include "geometry/outlines.h"
#include "geometry/run_merging.h"
#include "near_points.h"

#include <random>

namespace kestrane {
namespace {

using Lengths = std::map<int, int>;

// Bars run along x at a spacing of 200, so the usual height of 1000 takes six lines, from y = 0 to
// y = 1000.
UcBarRegion Slab(double height = 1000)
{
    UcBarRegion region(200, 0, 0, 300);
    region.SetOutline(MakeRectPolygon({0, 0}, {3000, height}), false);
    return region;
}

// Counts bars by length rounded to whole units, whatever run they are in, so a test need not
// depend on the order of runs.
Lengths CountLengths(std::span<const UcBarRun> runs)
{
    Lengths lengths;
    for (const UcBarRun& run : runs) {
        for (const UcCurve& bar : run.bars)
            ++lengths[static_cast<int>(std::lround(bar.GetLength()))];
    }
    return lengths;
}

PointList GetEnds(const UcCurveArray& bars)
{
    PointList ends;
    for (const UcCurve& bar : bars)
        ends.Append({bar.start, bar.end});
    return ends;
}

UcCurve Bar(double from, double to, double y)
{
    return {{from, y}, {to, y}};
}

/// A star or a stepped outline with up to three openings, some of them across its edge.
struct RandomSlab {
    // Even seeds give a star with twelve corners at radii of 1500 to 5000 and a random bar
    // direction. Odd seeds give a base at y = -4000 under eight steps with tops between 1000 and
    // 1600. The seed fixes the sequence of random numbers, so the seed in a failure message is
    // enough to find the slab again.
    explicit RandomSlab(unsigned seed)
    {
        std::mt19937 random(seed);
        const auto pick = [&](int low, int high) {
            return static_cast<double>(std::uniform_int_distribution(low, high)(random));
        };
        if (seed % 2 == 0) {
            for (int i = 0; i < 12; ++i)
                outline.Add(GetPolarPoint({}, i * kPi / 6, pick(1500, 5000)));
            angle = pick(0, 359) * kDegree;
        } else {
            outline = {{4000, -4000}, {-4000, -4000}};
            for (double x = -4000; x < 4000; x += 1000) {
                const double y = 100 * pick(10, 16);
                outline.Append({{x, y}, {x + 1000, y}});
            }
        }
        // The first point is repeated to close the outline.
        outline.Add(outline.GetFirst());
        for (const double x : {-2000, 0, 2000})
            openings.push_back(
                MakeRectAroundPoint({x, 100 * pick(-20, 20)}, 100 * pick(2, 8), 100 * pick(2, 8)));
    }

    // Lays the same slab turned about the origin and then shifted. The bar direction turns along
    // with the points, as otherwise the bars would differ from the moved ones. Points are copied,
    // so one slab can be laid several times.
    UcBarRegion Lay(bool separateEdgeBars, double turn = 0, const UcPoint& shift = {}) const
    {
        const auto place = [&](PointList points) {
            RotatePointList(points, {}, turn);
            TranslatePointList(points, shift);
            return points;
        };
        UcBarRegion region(200, angle + turn, 0, 300);
        region.separateEdgeBars = separateEdgeBars;
        region.SetOutline(place(outline), false);
        for (const PointList& opening : openings)
            region.AddOpening(place(opening), true);
        return region;
    }

    PointList outline;
    std::vector<PointList> openings;
    double angle = 0;
};

TEST(BarRegion, ARectangleTakesOneRunOfBars)
{
    UcBarRegion region = Slab();
    EXPECT_EQ(region.BuildRuns(true), 1);
    EXPECT_EQ(CountLengths(region.GetRuns()), (Lengths{{3000, 6}}));
    // The run goes from the top down: its first bar is at y = 1000, its last at 0, and the middle
    // one of six is the fourth, at 400.
    const RunBand band = region.GetRuns()[0].GetRunBand().value();
    EXPECT_TRUE(
        AreNear({band.first.start, band.last.end, band.middle.start}, {{0, 1000}, {3000, 0}, {0, 400}}));
}

TEST(BarRegion, AnOpeningDividesTheBarsThatMeetIt)
{
    UcBarRegion region = Slab();
    EXPECT_TRUE(region.AddOpening(MakeRectPolygon({1000, 300}, {2000, 700}), false));
    // Only the lines at 400 and 600 meet the opening, and each leaves 1000 on either side. The
    // full bars above and below and the short ones left and right make four runs.
    EXPECT_EQ(region.BuildRuns(true), 4);
    EXPECT_EQ(CountLengths(region.GetRuns()), (Lengths{{3000, 4}, {1000, 4}}));
    // The opening is loop 0 and the outline comes after it as loop 1. A point within the region
    // lies on neither.
    EXPECT_EQ(region.FindEdgeEnd({1000, 400}).loop, 0);
    EXPECT_EQ(region.FindEdgeEnd({0, 400}).loop, 1);
    EXPECT_EQ(region.FindEdgeEnd({500, 400}).loop, RegionEdge::kNoLoop);
}

TEST(BarRegion, OpeningsAreCutOutUnlessTheyDivideTheRegion)
{
    UcBarRegion region = Slab();
    // The first opening misses the slab and the second only takes away its upper right corner, so
    // neither is kept as a cut. The third crosses the whole height and is.
    EXPECT_FALSE(region.AddOpening(MakeRectPolygon({4000, 0}, {5000, 500}), false));
    EXPECT_FALSE(region.AddOpening(MakeRectPolygon({2500, 700}, {3500, 1500}), false));
    EXPECT_TRUE(region.AddOpening(MakeRectPolygon({100, -100}, {1000, 1100}), false));
    EXPECT_EQ(region.GetCuts().size(), 1u);
    region.BuildRuns(true);
    // Right of the cut, four lines run from 1000 to 3000, and the two above y = 700 stop at 2500.
    // The strip of 100 on the left gets no bars.
    EXPECT_EQ(CountLengths(region.GetRuns()), (Lengths{{2000, 4}, {1500, 2}}));
}

TEST(BarRegion, TheRemainderEarnsALastLineOrAnEdgeBar)
{
    // Six lines reach y = 1000, and the remaining 50 earns a seventh. A slab only 2 high still
    // gets one bar, at mid height.
    EXPECT_EQ(Slab(1050).GenerateBars().main.GetCount(), 7);
    EXPECT_TRUE(AreNear(GetEnds(Slab(2).GenerateBars().main), {{0, 1}, {3000, 1}}));

    // Both regions are made while the limit of 100 is installed but used after the previous
    // settings are back, so a region must keep the settings it was constructed with. Restoring
    // them before the first check keeps other tests unaffected.
    const auto previous = InstallBarCountSettings([] { return BarCountSettings{100}; });
    UcBarRegion region = Slab(1050);
    UcBarRegion covered(200, 0, 50, 300);
    InstallBarCountSettings(previous);

    // The remainder of 50 is below 100, so it gives an edge bar in place of a last line. Without
    // separate edge bars the same bar is counted among the main ones.
    EXPECT_TRUE(AreNear(GetEnds(region.GenerateBars().edge), {{-300, 1050}, {3000, 1050}}));
    region.separateEdgeBars = false;
    EXPECT_EQ(region.GenerateBars().main.GetCount(), 7);
    covered.SetOutline(MakeRectPolygon({0, 0}, {3000, 1150}), true);
    EXPECT_TRUE(AreNear(GetEnds(covered.GenerateBars().edge), {{0, 1100}, {3000, 1100}}));
}

TEST(BarRegion, BarsStayInsideAndFollowAMoveOrTurn)
{
    for (unsigned seed = 0; seed < 120; ++seed) {
        const RandomSlab slab(seed);
        // Taken modulo 4, so that stars and stepped outlines both occur with and without separate
        // edge bars.
        const bool separate = seed % 4 < 2;
        const UcCurveArray bars = slab.Lay(separate).GenerateBars().main;
        ASSERT_FALSE(bars.IsEmpty());
        for (const UcCurve& bar : bars) {
            // Samples 21 points of each bar, since a bar may have both ends inside and still cross
            // a notch or an opening. The tolerance of 1 lets bars lie on an edge.
            for (int i = 0; i <= 20; ++i) {
                const UcPoint p = bar.start + (bar.end - bar.start) * (i / 20.0);
                ASSERT_NE(TestPointInPolygon(p, slab.outline, 1), PointLocation::Outside) << seed;
                for (const PointList& opening : slab.openings)
                    ASSERT_NE(TestPointInPolygon(p, opening, 1), PointLocation::Inside) << seed;
            }
        }
        const double turn = 0.1 * seed;
        const UcPoint shift(250000, -80000);
        // Turn and shift are applied in the same order as in Lay, because the reverse order would
        // end at another place.
        PointList expected = GetEnds(bars);
        RotatePointList(expected, {}, turn);
        TranslatePointList(expected, shift);
        const PointList moved = GetEnds(slab.Lay(separate, turn, shift).GenerateBars().main);
        ASSERT_TRUE(IsSamePointList(moved, expected) && IsSamePointList(expected, moved)) << seed;
    }
}

TEST(BarRegion, DegenerateInputGivesAnAnswer)
{
    std::mt19937 random(7);
    // Up to seven points on a grid of four by four. Empty lists, repeated points, collinear points
    // and crossing edges are therefore frequent.
    const auto scribble = [&] {
        PointList points;
        for (auto n = random() % 8; n > 0; --n)
            points.Add(
                {500.0 * static_cast<double>(random() % 4), 500.0 * static_cast<double>(random() % 4)});
        return points;
    };
    for (int i = 0; i < 1500; ++i) {
        // Spacing runs from -100 to 300 and so includes zero, and the edge distance reaches 800 in
        // outlines at most 1500 wide. The divisors 5, 8, 3 and 7 share no factor, so all 840
        // combinations occur within the 1500 rounds.
        UcBarRegion region(i % 5 * 100 - 100, i % 8 * kPi / 4, i % 3 * 400, 300);
        region.separateEdgeBars = i % 7 < 4;
        region.SetOutline(scribble(), i % 2 == 0);
        region.AddOpening(scribble(), true);
        region.BuildRuns(true);
        for (const UcBarRun& run : region.GetRuns())
            ASSERT_TRUE(std::ranges::all_of(GetEnds(run.bars), IsValidPoint));
    }
}

TEST(BarRuns, EqualBarsStayEqual)
{
    const UcBarRegion region = Slab();
    UcBarRun run = region.NewRunWithBar(Bar(0, 3000, 1000));
    UcBarRun single = run;
    // A run of one bar still accepts a length that differs by 60. Once two equal bars are in it,
    // 60 is refused and 40 accepted.
    EXPECT_TRUE(region.AddBarToRun(single, Bar(0, 3060, 800)));
    EXPECT_TRUE(region.AddBarToRun(run, Bar(0, 3000, 800)));
    EXPECT_FALSE(region.AddBarToRun(run, Bar(0, 3060, 600)));
    // This bar has the right length but is shifted so far that only 900 of it lies beside the
    // others.
    EXPECT_FALSE(region.AddBarToRun(run, Bar(2100, 5100, 600)));
    EXPECT_TRUE(region.AddBarToRun(run, Bar(0, 3040, 600)));
}

TEST(BarRuns, SplitAtAWaistWithEnoughBarsOnBothSides)
{
    for (const int waist : {5, 2}) {
        UcBarRun run;
        // Lengths grow by 100 per bar away from the waist. For the waist at 5 they go from 2500
        // down to 2000 and up to 2600.
        for (int i = 0; i < 12; ++i)
            run.Add(Bar(1000 - 100 * std::abs(i - waist), 3000, -200 * i));
        const RunBand band = run.GetRunBand().value();
        EXPECT_EQ(band.middle.end.x, 3000);
        EXPECT_NEAR(band.middle.start.x, 3000 - run.maxLength, 1e-9);
        // With five bars before the waist one new run splits off and five bars remain. With only
        // two before it the run stays whole.
        EXPECT_EQ(SplitRun(Slab(), run).size(), waist == 5 ? 1u : 0u);
        EXPECT_EQ(run.bars.GetCount(), waist == 5 ? 5 : 12);
    }
}

TEST(BarRuns, LoneBarsMergeWithoutLosingLength)
{
    const UcBarRegion region = Slab();
    UcBarRun corner = region.NewRunWithBar(Bar(0, 1000, 1000));
    UcBarRun run = region.NewRunWithBar(Bar(0, 3000, 800));
    ASSERT_TRUE(MergeSingleBarRun(region, corner, run));
    // The short bar goes in at the front of the run and keeps its own length.
    EXPECT_EQ(run.bars[0].GetLength(), 1000);

    UcBarRun beside = region.NewRunWithBar(Bar(1005, 2500, 1000));
    // The bar from 1005 to 2500 continues the one from 0 to 1000 across a gap of 5. That bar is
    // taken out of the run, and one bar of 3000 remains there.
    ASSERT_TRUE(JoinCollinearBar(beside, run, 50, 10));
    const LineSegment drawn = beside.GetRunBand().value().middle;
    EXPECT_TRUE(AreNear({drawn.start, drawn.end}, {{0, 1000}, {2500, 1000}}));
    EXPECT_EQ(run.bars.GetCount(), 1);
}

/// The rules by a fresh pass over all pairs; whether one of them applied.
bool ChangeFirstRun(const UcBarRegion& region, std::vector<UcBarRun>& runs)
{
    for (UcBarRun& p : runs) {
        if (const auto parts = SplitRun(region, p); !parts.empty()) {
            // Inserting may move the vector's elements and leave p dangling, so the pass has to
            // end here and start afresh.
            runs.insert(runs.end(), parts.begin(), parts.end());
            return true;
        }
        for (UcBarRun& q : runs) {
            if (&p != &q && (AbsorbRun(p, q) || MergeSingleBarRun(region, p, q) ||
                             MergeSingleBarRun(region, q, p) || JoinCollinearBar(p, q, 50, 10)))
                return true;
        }
    }
    return false;
}

TEST(BarRuns, MergingNeighboursOnlyEqualsPassesOverAllPairs)
{
    int changes = 0;
    for (unsigned seed = 0; seed < 80; ++seed) {
        UcBarRegion region = RandomSlab(seed).Lay(false);
        region.BuildRuns(false);
        // A copy is needed because the later BuildRuns replaces the runs of the region.
        std::vector expected(region.GetRuns().begin(), region.GetRuns().end());
        while (ChangeFirstRun(region, expected))
            ++changes;
        ASSERT_EQ(region.BuildRuns(true), std::ssize(expected)) << seed;
        for (std::size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(GetEnds(region.GetRuns()[i].bars), GetEnds(expected[i].bars)) << seed;
    }
    // Guards against a test that passes because hardly any slab gave the rules something to do.
    EXPECT_GT(changes, 20);
}

} // namespace
} // namespace kestrane
