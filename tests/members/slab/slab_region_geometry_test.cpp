/*
 * Checks the geometry of single regions and of pairs without any drawing: span and edge lines,
 * neighbours, clipping, and whether bars may run on from one region into the next. Regions are
 * boxes with round coordinates, so each expected value can be worked out by hand. A test adds its
 * regions through `Add`, may then change their type or level in place, and asks a region about a
 * line, a polygon or another region.
 */
#include "geometry/angles.h"
#include "members/slab/slab_fixture.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

struct SlabRegionGeometry : testing::Test {
    SlabSite fixture;
    Qo4Slab slab;

    // The floor is set here, ahead of the first `Add`, so all the regions of a test are added with
    // it in place.
    SlabRegionGeometry() { slab.SetFloor(SlabSite::kFloor); }

    // Uses EXPECT because the ASSERT macros need a function that returns void. Tests hold on to
    // the returned reference while they add further regions.
    CSlabRegion& Add(double x0, double y0, double x1, double y1, const QString& mark = u"S2"_s)
    {
        CSlabRegion* region = slab.AddRegion(SlabSite::Box(x0, y0, x1, y1), mark);
        EXPECT_NE(region, nullptr);
        return *region;
    }
};

TEST_F(SlabRegionGeometry, SpanLinesRunThroughTheCentreAsFarAsTheRegionReaches)
{
    const CSlabRegion& region = Add(0, 0, 6000, 4000);
    // `true` asks for the line along the main direction. Both lines pass through the centre (3000,
    // 2000), so one stays at y = 2000 and the other at x = 3000.
    const UcCurve along = region.GetSpanLine(true);
    EXPECT_NEAR(along.GetLength(), 6000, 1e-6);
    EXPECT_NEAR(along.start.y, 2000, 1e-6);
    const UcCurve across = region.GetSpanLine(false);
    EXPECT_NEAR(across.GetLength(), 4000, 1e-6);
    EXPECT_NEAR(across.start.x, 3000, 1e-6);
}

TEST_F(SlabRegionGeometry, EdgeLinesAreTheLongSidesAndWithTheCutoffTheLinesThroughIt)
{
    const CSlabRegion& region = Add(0, 0, 6000, 4000);
    UcCurveArray outer;
    ASSERT_EQ(region.GetEdgeLines(0, outer, false), 2);
    // The left one, relative to the span line, first.
    EXPECT_NEAR(outer[0].start.y, 4000, 1e-6);
    EXPECT_NEAR(outer[1].start.y, 0, 1e-6);
    UcCurveArray lines;
    ASSERT_EQ(region.GetEdgeLines(0, lines, true), 4);
    // Distances are measured down from the first line at y = 4000. The cut-off sides lie 1000
    // inside, at y = 3000 and 1000, which gives 0, 1000, 3000 and 4000.
    std::vector<double> fromFirst;
    for (const UcCurve& line : lines)
        fromFirst.push_back(4000 - line.start.y);
    EXPECT_NEAR(fromFirst[0], 0, 1e-6);
    EXPECT_NEAR(fromFirst[1], 1000, 1e-6);
    EXPECT_NEAR(fromFirst[2], 3000, 1e-6);
    EXPECT_NEAR(fromFirst[3], 4000, 1e-6);
    // Crossing means passing both long sides: a segment that stops at y = 3900 has not reached the
    // side at 4000.
    EXPECT_TRUE(region.IsCrossedBy({3000, -100}, {3000, 4100}));
    EXPECT_FALSE(region.IsCrossedBy({3000, -100}, {3000, 3900}));
}

TEST_F(SlabRegionGeometry, NeighboursNeedEnoughEdgeWithinTheGap)
{
    const CSlabRegion& region = Add(0, 0, 6000, 4000);
    struct Case {
        double overlap;
        double gap;
        bool adjacent;
    };
    // The neighbour stands 300 away, yet a gap of 290 is accepted and 289 is not, so the limit has
    // a little slack. An overlap of 400 fails even with a gap of 1000, while 800 is enough.
    for (const Case& c : {Case{800, 290, true}, Case{800, 289, false}, Case{400, 1000, false},
                          Case{1200, 290, true}}) {
        // A neighbour 300 beyond the right side, overlapping it by `overlap` at its top.
        const PointList other = SlabSite::Box(6300, 4000 - c.overlap, 9300, 8000);
        UcDblLine strip;
        EXPECT_EQ(region.FindSharedEdge(other, strip, c.gap, 5 * kDegree), c.adjacent)
            << c.overlap << " within " << c.gap;
        if (c.adjacent) {
            // The strip spans the real distance between the two edges, not the gap that was
            // allowed.
            EXPECT_NEAR(strip.GetWidth(), 300, 1e-6);
        }
    }
}

TEST_F(SlabRegionGeometry, ASegmentThatEndsInsideTouchesWithoutCrossing)
{
    const CSlabRegion& region = Add(0, 0, 6000, 4000);
    // Both ends lie inside, so no edge is met, and it still counts as touching.
    EXPECT_TRUE(region.TouchesSegment({3000, 2000}, {3500, 2500}, 1));
    EXPECT_TRUE(region.TouchesSegment({-100, 2000}, {7000, 2000}, 1));
    EXPECT_FALSE(region.TouchesSegment({-100, 5000}, {7000, 5000}, 1));
    UcPoint in;
    UcPoint out;
    // The points follow the direction of the segment: coming from x = 7000 it enters at 6000 and
    // leaves at 0.
    ASSERT_TRUE(region.ClipLine({7000, 2000}, {-100, 2000}, in, out, 1));
    EXPECT_EQ(in, UcPoint(6000, 2000));
    EXPECT_EQ(out, UcPoint(0, 2000));
    EXPECT_TRUE(region.OverlapsPolygon(SlabSite::Box(5000, 3000, 9000, 9000), 1));
    // This box shares only the edge x = 6000, which is not an overlap.
    EXPECT_FALSE(region.OverlapsPolygon(SlabSite::Box(6000, 0, 9000, 4000), 1));
}

TEST_F(SlabRegionGeometry, AStripIsTrimmedToTheRegion)
{
    const CSlabRegion& region = Add(0, 0, 6000, 4000);
    UcDblLine strip;
    strip.SetFaces(UcCurve({-2000, 1000}, {9000, 1000}), UcCurve({-2000, 3000}, {9000, 3000}));
    // Both faces run from -2000 to 9000 and are cut to 0 and 6000; their y stays as it was.
    region.ClipStrip(strip);
    EXPECT_NEAR(strip.first.start.x, 0, 1e-6);
    EXPECT_NEAR(strip.first.end.x, 6000, 1e-6);
    EXPECT_NEAR(strip.second.start.x, 0, 1e-6);
    EXPECT_NEAR(strip.second.end.y, 3000, 1e-6);
}

TEST_F(SlabRegionGeometry, BarsRunOnOnlyWhereTypesAndLevelsAgree)
{
    // The bars along x are those of the long span.
    MbSlabType& spaced = fixture.AddType(u"S3"_s, u'A');
    // Makes sure that layer 2 carries long-span bars in this type, since otherwise the new spacing
    // would change nothing that is compared.
    ASSERT_TRUE(spaced.HasBarLayer(fixture.GetSettings().slabLetters, SlabSpan::Long, 2));
    spaced.bottom[2].spacing = 250;
    MbSlabType& wide = fixture.AddType(u"S4"_s, u'E');
    for (SlabLayer& layer : wide.bottom)
        layer.spacing = 400;
    const CSlabRegion& a = Add(0, 0, 6000, 4000);
    CSlabRegion& b = Add(6400, 0, 12400, 4000);
    const CSlabRegion& spacedOut = Add(0, 4400, 6000, 8400, u"S3"_s);
    const CSlabRegion& straight = Add(12800, 0, 18800, 4000, u"S1"_s);
    const CSlabRegion& straightWide = Add(19200, 0, 25200, 4000, u"S4"_s);
    EXPECT_EQ(a.MatchBars(b, SlabLevelMode::Top, 1, 0, true, false), 1);
    EXPECT_EQ(a.MatchBars(spacedOut, SlabLevelMode::Top, 1, 0, true, false), 0);
    // The same pair gives -2 or 0 depending on the last argument alone, so callers must tell a
    // negative result from a plain match of 1.
    EXPECT_EQ(straight.MatchBars(straightWide, SlabLevelMode::Top, 0, 0, true, true), -2);
    EXPECT_EQ(straight.MatchBars(straightWide, SlabLevelMode::Top, 0, 0, true, false), 0);

    // Lower by 50: the tops differ, and so do the undersides, -150 against -200.
    b.levelOffset = -50;
    EXPECT_EQ(a.MatchBars(b, SlabLevelMode::Top, 1, 0, true, false), 0);
    EXPECT_EQ(a.MatchBars(b, SlabLevelMode::Bottom, 1, 0, true, false), 0);
    // A thinner slab lower by as much has its underside level with the first.
    fixture.AddType(u"S5"_s, u'A').thickness = 100;
    // The underside is now at -50 - 100 = -150, the same as 0 - 150 for `a`. Changing the mark is
    // enough, as the next match already goes by the new type.
    b.typeMark = u"S5"_s;
    EXPECT_EQ(a.MatchBars(b, SlabLevelMode::Bottom, 1, 0, true, false), 1);
    EXPECT_EQ(a.MatchBars(b, SlabLevelMode::Top, 1, 0, true, false), 0);
}

} // namespace
} // namespace kestrane
