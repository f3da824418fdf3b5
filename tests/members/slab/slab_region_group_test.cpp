/*
 * Checks how slab regions are gathered into groups whose bars run through, and what a group then
 * yields: zone lines, strips, a merged outline, cut points, split distances and bar data.
 * `CollectFaceZones` and `CollectDeckZones` build groups from the slab's whole list, while
 * `GroupOf` puts one together by hand so that its methods can be tested alone. Groups point at the
 * regions in the slab, and a collection replaces what the list of groups held before. A region
 * changed in place is therefore judged anew by the next collection.
 */
#include "geometry/angles.h"
#include "geometry/extents.h"
#include "members/slab/slab_fixture.h"
#include "shop/member/rb_shop_info.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// First argument of `CollectFaceZones`. For a region whose main angle is 0, long-span groups get a
// bar angle of 0 and short-span groups one of `kHalfPi`.
constexpr int kLongSpan = 1;
constexpr int kShortSpan = 0;

struct SlabRegionGroups : testing::Test {
    SlabSite fixture;
    // The order of these members matters: the fixture must exist before it can add the slab, and
    // `slab` is the region list taken from `object`. What `Add` puts in the list is what the
    // collecting methods of `object` see.
    Rb4Slab& object = fixture.AddSlab();
    Qo4Slab& slab = SlabOf(object);

    SlabRegionGroups()
    {
        // Neighbouring panels in these tests stand 400 apart, well within 1000, so it is type,
        // level, direction or shape that decides whether they join.
        object.slabOptions.continuityLimit = 1000;
    }

    CSlabRegion& Add(double x0, double y0, double x1, double y1, const QString& mark = u"S2"_s)
    {
        CSlabRegion* region = slab.AddRegion(SlabSite::Box(x0, y0, x1, y1), mark);
        EXPECT_NE(region, nullptr);
        return *region;
    }

    // Takes the regions in the order given, without checking that they belong together. The strips
    // stay empty until `BuildStrips` is called.
    CSlabRegionGroup GroupOf(std::initializer_list<CSlabRegion*> regions, double barAngle = 0) const
    {
        CSlabRegionGroup group(1000, 50, 500, slab.angleTol);
        for (CSlabRegion* region : regions)
            group.push_back(region);
        group.barAngle = barAngle;
        return group;
    }

    // Turns the groups into their sizes, so one comparison covers both how many groups there are
    // and how the regions are shared out.
    static std::vector<int> Counts(const SlabRegionGroupList& groups)
    {
        std::vector<int> counts;
        for (const auto& group : groups)
            counts.push_back(group->GetCount());
        return counts;
    }
};

TEST_F(SlabRegionGroups, APanelWithACutoffHasFourZoneLinesAndThreeStrips)
{
    CSlabRegion& panel = Add(0, 0, 6000, 4000);
    for (const double angle : {0.0, kHalfPi}) {
        CSlabRegionGroup group = GroupOf({&panel}, angle);
        UcCurveArray lines;
        group.GetZoneLines(lines, group.zoneTol, group.minZone);
        // The two edges and the two sides of the cut-off rectangle: y = 0, 1000, 3000 and 4000 for
        // angle 0, and x = 0, 1000, 5000 and 6000 for the other. Three strips fit between them.
        EXPECT_EQ(lines.GetCount(), 4) << angle;
        group.BuildStrips();
        // Called a second time on purpose: the strips must be rebuilt, not appended, or there
        // would be six.
        group.BuildStrips();
        ASSERT_EQ(group.strips.GetCount(), 3) << angle;
    }
    CSlabRegionGroup group = GroupOf({&panel}, 0);
    group.BuildStrips();
    // Across y: the band below the cut-off, the middle and the band above, each the panel's length.
    EXPECT_NEAR(group.strips[0].GetWidth(), 1000, 1e-6);
    EXPECT_NEAR(group.strips[1].GetWidth(), 2000, 1e-6);
    EXPECT_NEAR(group.strips[2].GetWidth(), 1000, 1e-6);
    EXPECT_NEAR(group.strips[1].first.GetLength(), 6000, 1e-6);
}

TEST_F(SlabRegionGroups, LongSpanBarsRunOnAcrossTheGirderUnlessTheLevelsDiffer)
{
    Add(0, 0, 6000, 4000);
    CSlabRegion& second = Add(6400, 0, 12400, 4000);
    SlabRegionGroupList groups;
    object.CollectFaceZones(kLongSpan, true, groups);
    EXPECT_EQ(Counts(groups), std::vector<int>({2}));
    UcCurveArray lines;
    // Two panels still give four lines, because their edges and cut-off sides lie at the same y.
    groups.front()->GetZoneLines(lines, 50, 500);
    EXPECT_EQ(lines.GetCount(), 4);
    EXPECT_NEAR(groups.front()->barAngle, 0, 1e-9);
    // Short-span bars run along y, where neither panel has a neighbour, so each panel stands
    // alone.
    object.CollectFaceZones(kShortSpan, true, groups);
    EXPECT_EQ(Counts(groups), std::vector<int>({1, 1}));
    EXPECT_NEAR(groups.front()->barAngle, kHalfPi, 1e-9);

    // Lower by 50: the tops differ, and the undersides, -150 against -200.
    second.levelOffset = -50;
    object.CollectFaceZones(kLongSpan, true, groups);
    EXPECT_EQ(Counts(groups), std::vector<int>({1, 1}));
    object.CollectFaceZones(kLongSpan, false, groups);
    EXPECT_EQ(Counts(groups), std::vector<int>({1, 1}));
}

TEST_F(SlabRegionGroups, AGroupStopsAtATypeOrDirectionThatDiffers)
{
    fixture.AddType(u"S3"_s, u'A').bottom[2].spacing = 250;
    Add(0, 0, 6000, 4000);
    Add(6400, 0, 12400, 4000, u"S3"_s);
    // This panel lies 400 to the left of the first and has the same type. Only its direction
    // differs, so each neighbour of the first panel is kept out for a reason of its own.
    CSlabRegion& turned = Add(-6400, 0, -400, 4000);
    turned.mainAngle = 10 * kDegree;
    SlabRegionGroupList groups;
    object.CollectFaceZones(kLongSpan, true, groups);
    EXPECT_EQ(Counts(groups), std::vector<int>({1, 1, 1}));
}

TEST_F(SlabRegionGroups, RegionsAreOrderedAlongTheirRowWhateverTheirListOrder)
{
    CSlabRegion& c = Add(12800, 0, 18800, 4000);
    CSlabRegion& a = Add(0, 0, 6000, 4000);
    CSlabRegion& b = Add(6400, 0, 12400, 4000);
    CSlabRegionGroup group = GroupOf({&c, &a, &b});
    // The regions were added and grouped as c, a, b; along the row their left edges are at 0, 6400
    // and 12800.
    group.SortAlong(true);
    EXPECT_EQ(group[0], &a);
    EXPECT_EQ(group[1], &b);
    EXPECT_EQ(group[2], &c);
    SlabRegionGroupList groups;
    // Collection has to sort by itself too. It also has to chain: c and a are 6800 apart, beyond
    // the limit, and belong together only through b.
    object.CollectFaceZones(kLongSpan, true, groups);
    ASSERT_EQ(Counts(groups), std::vector<int>({3}));
    EXPECT_EQ((*groups.front())[0], &a);
}

TEST_F(SlabRegionGroups, NamesAndDirectionsGoByTheMostRegions)
{
    CSlabRegion& a = Add(0, 0, 6000, 4000, u"S1"_s);
    CSlabRegion& b = Add(6400, 0, 12400, 4000);
    CSlabRegion& c = Add(12800, 0, 18800, 4000);
    CSlabRegion& d = Add(19200, 0, 25200, 4000, u"S1"_s);
    c.mainAngle = kHalfPi;
    CSlabRegionGroup group = GroupOf({&a, &b, &c, &d});
    // S1 and S2 are borne by two regions each, so this is a tie, and it goes to S2. The named
    // region is then b, the first that bears it.
    EXPECT_EQ(group.GetName(), u"S2"_s);
    EXPECT_EQ(group.GetNamedRegion(), &b);
    // Three regions point along 0 and only c is turned.
    EXPECT_NEAR(group.GetDominantDirection(), 0, 1e-12);
    // A name set on the group overrides the regions' marks, and as no region is called Z there is
    // no named region.
    group.name = u"Z"_s;
    EXPECT_EQ(group.GetName(), u"Z"_s);
    EXPECT_EQ(group.GetNamedRegion(), nullptr);
}

TEST_F(SlabRegionGroups, TheMergedOutlineTakesOnlyRegionsWithinTheGap)
{
    CSlabRegion& a = Add(0, 0, 6000, 4000, u"S1"_s);
    CSlabRegion& b = Add(6400, 0, 12400, 4000, u"S1"_s);
    CSlabRegion& far = Add(14000, 0, 20000, 4000, u"S1"_s);
    PointList outline;
    ASSERT_TRUE(GroupOf({&a, &b}).GetMergedOutline(outline, slab.angleTol));
    Extents box = GetExtents(outline);
    EXPECT_NEAR(box.max.x - box.min.x, 12400, 1e-6);
    // The gap to `far` is 14000 - 6000 = 8000. The call still succeeds, but the outline is that of
    // `a` alone and ends at 6000.
    ASSERT_TRUE(GroupOf({&a, &far}).GetMergedOutline(outline, slab.angleTol));
    box = GetExtents(outline);
    EXPECT_NEAR(box.max.x, 6000, 1e-6);
}

TEST_F(SlabRegionGroups, DeckPanelsKeepToTheDeckPlan)
{
    fixture.AddType(u"D1"_s, kDeckLetter);
    Add(0, 0, 6000, 4000, u"D1"_s);
    Add(6400, 0, 12400, 4000, u"D1"_s);
    SlabRegionGroupList groups;
    object.CollectFaceZones(kLongSpan, true, groups);
    // Face zones pass over deck panels entirely; the same two panels turn up only in the deck
    // collections below.
    EXPECT_TRUE(groups.empty());
    object.CollectDeckZones(14, 1, groups);
    EXPECT_EQ(Counts(groups), std::vector<int>({2}));
    object.CollectDeckZones(10, 0, groups);
    EXPECT_EQ(Counts(groups), std::vector<int>({1, 1}));
    EXPECT_EQ(groups.front()->strips.GetCount(), 1);
}

TEST_F(SlabRegionGroups, AnIrregularPanelIsAGroupOfItsOwn)
{
    Add(0, 0, 6000, 4000);
    // The last point repeats the first to close the outline. The notch is at the upper right, so
    // the left edge still faces the first panel over its full height of 4000, and only the shape
    // keeps the two apart.
    const PointList lShape{{6400, 0, 0}, {12400, 0, 0}, {12400, 2000, 0}, {9400, 2000, 0}, {9400, 4000, 0},
                           {6400, 4000, 0}, {6400, 0, 0}};
    ASSERT_TRUE(slab.AddRegion(lShape, u"S2"_s)->IsPolygonOutline());
    SlabRegionGroupList groups;
    object.CollectFaceZones(kLongSpan, true, groups);
    EXPECT_EQ(Counts(groups), std::vector<int>({1, 1}));
    EXPECT_TRUE(groups.back()->GetFirst()->IsPolygonOutline());
}

TEST_F(SlabRegionGroups, AnIrregularPanelOfStraightBarsJoinsTheGroupItContinues)
{
    Add(0, 0, 6000, 4000, u"S1"_s);
    const PointList lShape{{6400, 0, 0}, {12400, 0, 0}, {12400, 2000, 0}, {9400, 2000, 0}, {9400, 4000, 0},
                           {6400, 4000, 0}, {6400, 0, 0}};
    ASSERT_TRUE(slab.AddRegion(lShape, u"S1"_s)->IsPolygonOutline());
    SlabRegionGroupList groups;
    object.CollectFaceZones(kLongSpan, true, groups);
    // The layout is that of the previous test and only the mark differs: with S1 the irregular
    // panel joins its neighbour.
    ASSERT_EQ(Counts(groups), std::vector<int>({2}));
    EXPECT_EQ(groups.front()->name, u"S1"_s);
    // One strip over the merged outline of both.
    ASSERT_EQ(groups.front()->strips.GetCount(), 1);
    const Extents box = GetExtents(groups.front()->strips[0].first.vertices);
    EXPECT_NEAR(box.max.x - box.min.x, 12400, 1e-6);
}

TEST_F(SlabRegionGroups, CutPointsLieTheExtentInsideEachRegion)
{
    CSlabRegion& panel = Add(0, 0, 6000, 4000);
    // The area reaches 1000 beyond the panel on all sides, so the first and last points come from
    // the panel's edges and not from the area's.
    const PointList area = SlabSite::Box(-1000, -1000, 7000, 5000);
    struct Case {
        double extent;
        int addition;
        double inside;
    };
    // Across the panel from y = 0 to 4000, and along it from x = 0 to 6000, where the bars laid between the
    // panel's edge and its first cut point had no length when the cut points fell on the panel's ends.
    for (const double angle : {kHalfPi, 0.0}) {
        const CSlabRegionGroup group = GroupOf({&panel}, angle);
        const bool across = angle != 0;
        const double length = across ? 4000 : 6000;
        // Picks the coordinate that runs with the bars, so one set of checks serves both
        // directions.
        const auto along = [&](const UcPoint& p) { return across ? p.y : p.x; };
        // 0.25 gives 1000 in both directions, a quarter of the shorter side of 4000, whereas 1500
        // is taken as a plain distance. The addition is added on top, so 0 with -300 puts the cut
        // point 300 outside the edge.
        for (const Case& c :
             {Case{0.25, 0, 1000}, Case{-0.25, 0, 500}, Case{1500, 0, 1500}, Case{0, -300, -300}}) {
            PointList points;
            ASSERT_EQ(group.GetCutPoints(area, c.extent, c.addition, points, false), 4) << c.extent;
            EXPECT_NEAR(along(points[0]), 0, 1e-6);
            EXPECT_NEAR(along(points[1]), c.inside, 1e-6) << angle << " " << c.extent;
            // The far cut point mirrors the near one: 4000 - 1000 = 3000 across the panel and 6000
            // - 1000 = 5000 along it.
            EXPECT_NEAR(along(points[2]), length - c.inside, 1e-6) << angle << " " << c.extent;
            EXPECT_NEAR(along(points[3]), length, 1e-6);
        }
    }
}

TEST_F(SlabRegionGroups, AStripStartingInACutoffSplitsWithANegativeFirstDistance)
{
    CSlabRegion& panel = Add(0, 0, 6000, 4000);
    CSlabRegionGroup group = GroupOf({&panel});
    UcDblLine strip;
    // The strip runs from x = 2000 to 8000, and the cut-off rectangle covers x from 1000 to 5000
    // and y from 1000 to 3000. It is left after 5000 - 2000 = 3000.
    strip.SetFaces(UcCurve({2000, 2000}, {8000, 2000}), UcCurve({2000, 2500}, {8000, 2500}));
    UcArrayTemplate<double> distances;
    // It starts in the cut-off rectangle and leaves it at x = 5000.
    ASSERT_EQ(group.GetSplitDistances(strip, distances, true), 2);
    // Tests the sign bit because a distance of -0.0 compares equal to 0, and the sign is what
    // tells that the strip starts inside.
    EXPECT_TRUE(std::signbit(distances[0]));
    EXPECT_NEAR(distances[1], 3000, 1e-6);
    // Unsigned, a split at the start is listed twice.
    ASSERT_EQ(group.GetSplitDistances(strip, distances, false), 3);
    EXPECT_EQ(distances[0], 0);
    EXPECT_EQ(distances[1], 0);
    EXPECT_TRUE(group.CrossesCutoff(strip));
    // The strip now starts at x = 500, outside the rectangle, and enters it at 1000: the first
    // distance is a positive 500.
    strip.Move({-1500, 0});
    ASSERT_EQ(group.GetSplitDistances(strip, distances, true), 2);
    EXPECT_NEAR(distances[0], 500, 1e-6);
    // Moves on from the last position, to y = 7000 and above, clear of the cut-off.
    strip.Move({0, 5000});
    EXPECT_FALSE(group.CrossesCutoff(strip));
}

TEST_F(SlabRegionGroups, AlternatingBarsDoubleTheSpacingAndAnswerTheSecondDiameter)
{
    MbSlabType& type = fixture.GetType(u"S2"_s);
    // Every bottom layer gets diameters 13 and 16 in turn at a spacing of 200, so the test doesn't
    // depend on which layer is read.
    for (SlabLayer& layer : type.bottom)
        layer = {{kGradeSD400, 13}, 16, 200};
    CSlabRegion& panel = Add(0, 0, 6000, 4000);
    CSlabRegionGroup group = GroupOf({&panel});
    EXPECT_EQ(GetSlabLayerAltDiameter(type, SlabSpan::Long, 0), 16);
    EXPECT_EQ(GetSlabLayerAltDiameter(type, SlabSpan::Short, 0), 0);
    // A layer index past the end answers 0, the same as a layer without a second diameter.
    EXPECT_EQ(GetSlabLayerAltDiameter(type, SlabSpan::Long, 7), 0);
    RbShopInfo context;
    // Role, face and floor have to be filled in first; they tell the call which bars of the type
    // to take.
    context.drawKind = static_cast<int>(SlabBarRole::MainLong);
    context.face = static_cast<int>(ShopFace::Bottom);
    context.floor = SlabSite::kFloor;
    const UcDblLine strip{UcCurve({0, 0}, {6000, 0}), UcCurve({0, 1000}, {6000, 1000})};
    EXPECT_EQ(InitGroupBarItem(group, context, strip, 1), 16);
    // Bars of one diameter are every second bar, so their spacing is 2 x 200 = 400. The item
    // itself is set up for 13, and 16 comes back as the return value.
    EXPECT_EQ(context.spacing, 400);
    EXPECT_EQ(context.barSize.diameter, 13);
    // The context keeps a pointer to the group, so the group must live as long as the context is
    // used.
    EXPECT_EQ(context.currentGroup, &group);
    EXPECT_EQ(context.orderLength, fixture.GetSettings().GetOrderLength(13));
}

} // namespace
} // namespace kestrane
