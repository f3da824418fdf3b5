/*
 * Lays reinforcing bars over rectangles, polygons, arc bands and paths, then checks the pieces,
 * tags and entities that result. Most tests set geometry and options on the fixture's area, call
 * Draw and look in two places: area.bars for the pieces last laid and its entity maker for what
 * was drawn. Tags are read back from their extended data, so lengths, counts and weights are
 * checked as stored. The maker keeps its entities between calls of Draw, so a test that reads tags
 * after a second Draw clears it first or takes the last tag.
 */
#include "shop/area/area_records.h"
#include "shop/area/bar_list_edits.h"
#include "shop/area/shop_rect.h"
#include "shop/area/virtual_line.h"

#include "rebar/shape_codes.h"
#include "settings/drawing/drawing_environment.h"
#include "support/building/test_building.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// With this cover on each side, a length of 5160 leaves 5000 for the bar and the width of 2160
// leaves 2000 to space bars over.
constexpr int kCover = 80;
constexpr int kSlab = 3;

/// A tag drawn by the area, with its bars as the bending schedule reads them.
struct DrawnTag {
    // One entry for each bar of the tag, in the tag's order, so that lengths[i] and weights[i]
    // belong together.
    std::vector<int> lengths;
    /// Whole kilograms of each bar's row.
    std::vector<int> weights;
    // Overwritten for each bar that ReadTags meets, as is the shape, so a tag of several bars
    // shows the values of its last one.
    int count = 0;
    int shape = 0;
};

// GoogleTest builds a new fixture for each test, so options that one test changes on the area do
// not reach the next.
struct AreaLayout : testing::Test {
    void SetUp() override
    {
        // This prepares the fixture's area only; tests that build a VyShopRect of their own have
        // to repeat the calls they need.
        area.SetMemberKindCode(kSlab);
        area.coverStart = area.coverEnd = area.coverSideLast = area.coverSideFirst = kCover;
        area.UpdateEndLengths(true);
    }

    /// The rectangle from the origin to (length, 2160), laid along x through its middle.
    void SetRectangle(double length)
    {
        // The six points have to agree: the axis at y 1080 lies midway between the right edge at y
        // 0 and the left edge at y 2160, and all three run from x 0 to the length.
        area.axisStart = {0, 1080};
        area.axisEnd = {length, 1080};
        area.startRight = {0, 0};
        area.endRight = {length, 0};
        area.startLeft = {0, 2160};
        area.endLeft = {length, 2160};
    }

    std::vector<DrawnTag> ReadTags() const
    {
        std::vector<DrawnTag> tags;
        // Inserts that carry no rebar tag data fail ReadXDataRaw and are skipped, so the result
        // holds tags alone, in the order in which the maker lists them.
        for (const UcEnt* ent : area.bars.maker.CollectByType(EntKind::Insert)) {
            UcMRebarTag tag;
            if (!tag.ReadXDataRaw(*ent))
                continue;
            DrawnTag drawn;
            for (const UcRebar& bar : tag.bars.bars) {
                drawn.lengths.push_back(bar.GetLength());
                // The weight arrives already rounded, so the cast loses nothing: 97.8 kg is
                // expected as 98, where truncation alone would give 97.
                drawn.weights.push_back(static_cast<int>(bar.GetWeight(1, 0)));
                drawn.count = bar.count;
                drawn.shape = bar.shapeCode;
            }
            tags.push_back(drawn);
        }
        return tags;
    }

    int CountTagGroups() const
    {
        // Counts by group code without reading the tag's bars, so comparing the result with the
        // size of ReadTags shows up a tag that lacks the code.
        int count = 0;
        for (const UcEnt* ent : area.bars.maker.CollectByType(EntKind::Insert))
            count += GetTagGroupCode(*ent) == TagGroup::Area ? 1 : 0;
        return count;
    }

    // Declared before the area, so the building exists when the area is constructed and is
    // destroyed after it.
    TestBuilding building;
    VyShopRect area;
};

TEST_F(AreaLayout, ARectangleIsOneBarSetOfItsWidthLessTheCovers)
{
    SetRectangle(5160);
    area.Draw(1);
    ASSERT_EQ(area.bars.GetCount(), 1);
    EXPECT_EQ(area.bars.GetPiece(0)->length, 5000);
    // 2 × (1080 − 80) / 200 + 1.
    EXPECT_EQ(area.bars.bar.count, 11);
    const std::vector<DrawnTag> tags = ReadTags();
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(tags[0].lengths, std::vector<int>{5000});
    EXPECT_EQ(tags[0].count, 11);
    // D16 at 1.56 kg/m.
    EXPECT_EQ(tags[0].weights, std::vector<int>{86});
    EXPECT_EQ(CountTagGroups(), 1);
    EXPECT_EQ(std::ranges::count_if(
                  area.bars.maker.GetGroups(),
                  [](const UcEntGroup& group) { return group.names[1] == area_key::kDummyGroup; }),
              1);
    EXPECT_NE(area.bars.maker.FindGroup(kTagApplication, area_key::kDummyGroup), nullptr);

    // The marker circles stand at the ends of the axis; one bar line and one extent arrow are drawn.
    const EntRefs circles = area.bars.maker.CollectByType(EntKind::Circle);
    ASSERT_EQ(circles.GetCount(), 2);
    EXPECT_TRUE(IsSamePoint(circles[0]->points[0], {0, 1080}));
    EXPECT_TRUE(IsSamePoint(circles[1]->points[0], {5160, 1080}));
    int barLines = 0;
    int arrows = 0;
    for (const UcEnt* ent : area.bars.maker.CollectByType(EntKind::LwPolyline)) {
        // Bar lines are told from other polylines by the colour of the area's bar size, so the
        // count depends on no other polyline sharing that colour.
        barLines += ent->color == GetDrawingEnvironment().GetBarColor(area.barSize) ? 1 : 0;
        arrows += ent->points.GetCount() > 20 ? 1 : 0;
    }
    EXPECT_EQ(barLines, 1);
    // The extent arrow reaches to either side of the bar.
    EXPECT_EQ(arrows, 2);
}

TEST_F(AreaLayout, ALongRunLapsByTheLapLength)
{
    SetRectangle(12160);
    area.Draw(1);
    ASSERT_EQ(area.bars.GetCount(), 2);
    // 12000 − 8000 + 815, rounded up to the module of 100.
    EXPECT_EQ(area.bars.GetPiece(0)->length, 8000);
    EXPECT_EQ(area.bars.GetPiece(1)->length, 4900);
    // A piece of 4900 that ends at 12000 starts at 7100 and so overlaps the first by 900. The
    // rounding lengthens the lap beyond 815 and does not push the end into the cover.
    EXPECT_EQ(area.bars.GetPiece(1)->GetEnd(), 12000);
    EXPECT_EQ(area.bars.maker.CollectByType(EntKind::Dimension).GetCount(), 1);
    const std::vector<DrawnTag> tags = ReadTags();
    ASSERT_EQ(tags.size(), 1u);
    // 11 x 8.000 x 1.56 = 137.3 and 11 x 4.900 x 1.56 = 84.1.
    EXPECT_EQ(tags[0].weights, (std::vector<int>{137, 84}));
}

TEST_F(AreaLayout, ARunInThreePiecesTagsEachPieceWithTheBarsCount)
{
    // 20000 between the covers: 8000 from the start, 8000 from 8000 - 815, and 20000 - 14370 = 5630, rounded
    // up to the module of 100, 5700; each of the 11 bars takes all three, so the schedule orders 22 of 8000.
    SetRectangle(20160);
    area.Draw(1);
    ASSERT_EQ(area.bars.GetCount(), 3);
    // The second piece starts at 8000 - 815 = 7185 and ends at 15185; going back 815 from there
    // gives the third its start at 14370.
    EXPECT_EQ(area.bars.GetPiece(2)->length, 5700);
    const std::vector<DrawnTag> tags = ReadTags();
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(tags[0].lengths, (std::vector<int>{8000, 8000, 5700}));
    EXPECT_EQ(tags[0].count, 11);
    // 11 x 8.000 x 1.56 = 137.3 and 11 x 5.700 x 1.56 = 97.8, to the nearest kilogram.
    EXPECT_EQ(tags[0].weights, (std::vector<int>{137, 137, 98}));
}

TEST_F(AreaLayout, StaggeredLapsTagTheSecondHalfWithAShorterStart)
{
    SetRectangle(12160);
    area.staggerLap = 100;
    area.Draw(1);
    const std::vector<DrawnTag> tags = ReadTags();
    // The 11 bars are divided into 6 and 5, each part with its own tag. The second part starts
    // with 7100, so its other piece needs 12000 - 7100 + 815 = 5715, rounded up to 5800.
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0].lengths, (std::vector<int>{8000, 4900}));
    EXPECT_EQ(tags[0].count, 6);
    // 8000 − 815 rounded down to 7100; the rest laps on to the end.
    EXPECT_EQ(tags[1].lengths, (std::vector<int>{7100, 5800}));
    EXPECT_EQ(tags[1].count, 5);
    // With 6 bars, 8.000 m gives 74.9 and 4.900 m gives 45.9; with 5 bars, 7.100 m gives 55.4 and
    // 5.800 m gives 45.2.
    EXPECT_EQ(tags[0].weights, (std::vector<int>{75, 46}));
    EXPECT_EQ(tags[1].weights, (std::vector<int>{55, 45}));
    // Although the second part is laid with a start of 7100 and 5 bars, Draw leaves the start
    // length and the full count as they were before the split.
    EXPECT_EQ(area.startLength, 8000);
    EXPECT_EQ(area.bars.bar.count, 11);
}

TEST_F(AreaLayout, CentredLapsMakeBothPiecesAlike)
{
    SetRectangle(12160);
    area.centerPlace = 1;
    area.Draw(1);
    ASSERT_EQ(area.bars.GetCount(), 2);
    // 8000 − (8000 − 4900) / 2, rounded up to the module.
    EXPECT_EQ(area.bars.GetPiece(0)->length, 6500);
    // Two pieces of 6500 over 12000 overlap by 1000, which still covers the lap of 815.
    EXPECT_EQ(area.bars.GetPiece(1)->length, 6500);
    EXPECT_EQ(area.bars.GetPiece(1)->GetEnd(), 12000);
}

TEST_F(AreaLayout, HalfTheStartStaggersFromHalfTheStartLength)
{
    SetRectangle(12160);
    area.staggerLap = -2;
    area.Draw(1);
    const std::vector<DrawnTag> tags = ReadTags();
    ASSERT_EQ(tags.size(), 2u);
    ASSERT_FALSE(tags[1].lengths.empty());
    // The start length is 8000, so the second part begins with 4000 where a stagger of 100 gave
    // 7100.
    EXPECT_EQ(tags[1].lengths.front(), 4000);
}

TEST_F(AreaLayout, BentEndsTakeTheMainBarHook)
{
    SetRectangle(5160);
    area.endType = shop_end::kU;
    area.Draw(1);
    ASSERT_EQ(area.bars.GetCount(), 1);
    const UcShopRebar& piece = *area.bars.GetPiece(0);
    EXPECT_EQ(piece.shapeCode, kShapeTwoLegs);
    EXPECT_EQ(piece.GetSegment(1), 260);
    EXPECT_EQ(piece.GetSegment(2), 5000);
    EXPECT_EQ(piece.GetSegment(3), 260);
    // The legs count towards the weight: 260 + 5000 + 260 = 5520, and 11 x 5.520 x 1.56 = 94.7.
    EXPECT_EQ(ReadTags().back().weights, std::vector<int>{95});

    area.hook180 = 1;
    area.Draw(1);
    // The maker was not cleared, so the tag of the first Draw is still there and the new one is
    // the last.
    EXPECT_EQ(ReadTags().back().shape, kShapeTwoReturnHooks);
}

TEST_F(AreaLayout, NeckAnchorsAndEndBarsAreBarsOfTheirOwn)
{
    SetRectangle(5160);
    area.endType = shop_end::kStartBent;
    area.neckStart = 1;
    // LayBar is given copies, taken afresh from the axis before each call, so neither the area's
    // axis nor the second layout depends on what happens to the points.
    UcPoint start = area.axisStart;
    UcPoint end = area.axisEnd;
    area.LayBar(start, end);
    ASSERT_EQ(area.bars.GetCount(), 2);
    const UcShopRebar& neck = *area.bars.GetPiece(0);
    EXPECT_EQ(neck.shapeCode, kShapeL);
    EXPECT_EQ(neck.length, area.neckLenStart);
    EXPECT_EQ(neck.GetStartBendLength(), 260);
    // The bend at the start has gone to the neck bar, which comes first in the list; the main bar
    // after it stays straight.
    EXPECT_FALSE(area.bars.GetPiece(1)->HasBends());

    area.neckStart = 0;
    area.endType = shop_end::kStraight;
    area.SetEndBar(false, {kShapeTwoLegs, 400, 300, 150, 1});
    start = area.axisStart;
    end = area.axisEnd;
    area.LayBar(start, end);
    // Still two pieces and not four: each LayBar starts the list anew, here with the end bar first
    // and the main bar second.
    ASSERT_EQ(area.bars.GetCount(), 2);
    const UcShopRebar& closing = *area.bars.GetPiece(0);
    EXPECT_TRUE(closing.IsStanding());
    EXPECT_EQ(closing.count, 1);
    EXPECT_EQ(closing.GetStartBendAngle(), kHalfPi);
    EXPECT_EQ(closing.startBends.GetCount(), 2);
}

TEST_F(AreaLayout, EveryBarDrawnOnItsOwnCarriesOneTagAndNoGroup)
{
    SetRectangle(5160);
    area.fullDrawing = 1;
    area.Draw(1);
    int bars = 0;
    for (const UcEnt* ent : area.bars.maker.CollectByType(EntKind::LwPolyline))
        bars += ent->color == GetDrawingEnvironment().GetBarColor(area.barSize) ? 1 : 0;
    // One line for each of the 11 bars, where the ordinary drawing shows a single line to stand
    // for them all.
    EXPECT_EQ(bars, 11);
    const std::vector<DrawnTag> tags = ReadTags();
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(tags[0].count, 11);
    EXPECT_EQ(area.bars.maker.FindGroup(kTagApplication, area_key::kDummyGroup), nullptr);
    EXPECT_EQ(area.bars.maker.CollectByType(EntKind::Circle).GetCount(), 0);
    // The setting still asks for one group although full drawing makes none, so Draw must not
    // change it on the caller's area.
    EXPECT_EQ(area.tagGroup, shop_tag_group::kOneGroup);
}

TEST_F(AreaLayout, CountsAndCoversOfARunWithoutWidth)
{
    // Both edges fall on the axis, so there is no width to divide by the spacing and the count has
    // to come from barCount.
    area.axisStart = area.startLeft = area.startRight = {0, 1080};
    area.axisEnd = area.endLeft = area.endRight = {5160, 1080};
    area.barCount = 7;
    area.Draw(1);
    EXPECT_EQ(area.bars.bar.count, 7);
    EXPECT_EQ(area.bars.GetPiece(0)->length, 5000);

    area.barCount = 0;
    area.projectOn = 1;
    area.projectStart = area.projectEnd = 300;
    // 5160 + 2 x 300 = 5760 is a multiple of 10 and stays as it is; rounding up to 100 would give
    // 5800.
    area.shortModule = 10;
    area.Draw(1);
    // The bar runs on beyond both ends and has no cover.
    EXPECT_EQ(area.bars.GetPiece(0)->GetStart(), -300);
    EXPECT_EQ(area.bars.GetPiece(0)->length, 5760);
}

TEST_F(AreaLayout, TheAlternateLayersShareTheWidthAtTwiceTheSpacing)
{
    SetRectangle(5160);
    area.alternate = shop_alternate::kFirstLayer;
    area.Draw(1);
    EXPECT_EQ(area.bars.bar.count, 6);
    // The doubled spacing of 400 applies only while the layer is laid; 2000 / 400 + 1 gives the 6
    // bars, and the area has its 200 back afterwards.
    EXPECT_EQ(area.spacing, 200);
    // Each layer at 400: 6 x 5.0 m x 1.56 kg/m.
    ASSERT_EQ(ReadTags().size(), 1u);
    EXPECT_EQ(ReadTags()[0].lengths, std::vector<int>{5000});
    EXPECT_EQ(ReadTags()[0].weights, std::vector<int>{47});

    area.alternate = shop_alternate::kSecondLayer;
    area.barSize = {40, 13};
    area.barAtEndFace = 0;
    area.Draw(1);
    EXPECT_EQ(area.bars.bar.count, 5);
    // Laying the second layer must leave the axis where the caller put it, or a further Draw would
    // start from a shifted line.
    EXPECT_EQ(area.axisStart, (UcPoint{0, 1080}));
    // Without its last face bar: 5 x 5.0 m x 0.995 kg/m of D13, its tag after the first layer's.
    ASSERT_FALSE(ReadTags().empty());
    EXPECT_EQ(ReadTags().back().lengths, std::vector<int>{5000});
    EXPECT_EQ(ReadTags().back().weights, std::vector<int>{25});
}

/// The rectangle's outline as a closed polyline, laid by spacing along x.
void SetPolygon(VyShopRect& area, double length)
{
    // The first point is repeated at the end to close the outline.
    area.boundary.AddPolyline(PointList{{0, 0}, {length, 0}, {length, 2160}, {0, 2160}, {0, 0}});
    // For a polygon the axis gives the direction of the bars and not their length: it is 1000 long
    // here, yet the bars come out at 5000.
    area.axisStart = {0, 0};
    area.axisEnd = {1000, 0};
}

TEST_F(AreaLayout, APolygonBySpacingIsOneRowOfItsScanLines)
{
    SetPolygon(area, 5160);
    area.Draw(1);
    const std::vector<DrawnTag> tags = ReadTags();
    ASSERT_EQ(tags.size(), 1u);
    // Scan lines at 80, 280, ... 2080, each 5000 between the covers.
    EXPECT_EQ(tags[0].count, 11);
    EXPECT_EQ(tags[0].lengths, std::vector<int>{5000});
    EXPECT_EQ(CountTagGroups(), 1);
    // Spans wait in these rows until they are tagged, so a row with something left in it after
    // Draw would mean bars without a tag.
    for (const VyShopRectRow& row : area.rows)
        EXPECT_TRUE(row.empty());

    area.spacing = 0;
    // Without this the tags of the first Draw would still be found and hide whether a spacing of 0
    // draws any.
    area.bars.maker.Clear();
    area.Draw(1);
    EXPECT_TRUE(ReadTags().empty());
}

TEST_F(AreaLayout, BarsStopAtAnOpeningByItsEndMode)
{
    struct Case {
        int mode;
        double reach;
        int hook;
    };
    // The opening from x 2000 to 3000: the bars from the left end 80 short of it, or run 500 into it.
    for (const Case& c : {Case{shop_opening_end::kCover, 1920, 0}, Case{shop_opening_end::kProject, 2500, 0},
                          Case{shop_opening_end::kHook, 1920, 260}}) {
        // A new area for each mode, so that no boundary, mark or piece is carried over from the
        // case before.
        VyShopRect polygon;
        polygon.SetMemberKindCode(kSlab);
        polygon.coverStart = polygon.coverEnd = polygon.coverSideLast = polygon.coverSideFirst = kCover;
        polygon.UpdateEndLengths(true);
        SetPolygon(polygon, 5160);
        // The opening runs 100 past the outline at top and bottom, so it cuts across the whole
        // width, including the span at y 1080.
        polygon.boundary.AddPolyline(
            PointList{{2000, -100}, {3000, -100}, {3000, 2260}, {2000, 2260}, {2000, -100}});
        polygon.openingsOn = 1;
        polygon.openingEndMode = c.mode;
        UcPoint start{0, 1080};
        UcPoint end{2000, 1080};
        // Moves the end along x and writes the kind of end into z. From 2000 the end goes back by
        // the cover of 80 to 1920, or on by 500 to 2500.
        polygon.AdjustSpanEnds(start, end);
        EXPECT_EQ(end.z, GetOpeningEndMark(c.mode)) << c.mode;
        EXPECT_NEAR(end.x, c.reach, 1e-6) << c.mode;
        EXPECT_EQ(start.z, kSpanEndOnOutline);
        // Laid from the adjusted points, so the cut and its mark are in place first; the hook mode
        // alone gives a bend, of 260.
        polygon.LayBar(start, end);
        EXPECT_EQ(polygon.bars.GetPiece(0)->GetEndBendLength(), c.hook) << c.mode;
    }
}

TEST_F(AreaLayout, AnOpeningDividesTheScanLinesItCrosses)
{
    SetPolygon(area, 5160);
    area.boundary.AddPolyline(PointList{{2000, 500}, {3000, 500}, {3000, 1500}, {2000, 1500}, {2000, 500}});
    area.openingsOn = 1;
    area.Draw(1);
    // The counts are added over all tags, because the cut lines may be spread over several of
    // them: 6 whole lines and 5 x 2 halves make 16.
    int spans = 0;
    for (const DrawnTag& tag : ReadTags())
        spans += tag.count;
    // Eleven scan lines, of which the five at 580 to 1480 are cut in two.
    EXPECT_EQ(spans, 16);
    EXPECT_EQ(CountTagGroups(), static_cast<int>(ReadTags().size()));
}

TEST_F(AreaLayout, RowsMergeAlikeSpansUpToTheirLimits)
{
    struct Case {
        std::vector<double> lengths;
        int mergeN;
        int includeSingle;
        std::vector<int> counts;
    };
    // Neighbours differ by 20 and the ends by 100. With N at 5 the first five go on one tag and
    // 3100 starts another.
    const std::vector<double> growing{3000, 3020, 3040, 3060, 3080, 3100};
    for (const Case& c :
         {Case{{3000, 3008}, 5, 1, {2}}, Case{{3000, 4200}, 5, 1, {1, 1}}, Case{{3000, 4200}, 5, 0, {1, 1}},
          Case{growing, 5, 1, {5, 1}}, Case{{3000, 3000, 3000}, -1, 1, {1, 1, 1}}}) {
        VyShopRect polygon;
        // The covers keep their defaults here, which is enough because only the counts are
        // compared.
        polygon.SetMemberKindCode(kSlab);
        polygon.UpdateEndLengths(true);
        SetPolygon(polygon, 8000);
        polygon.mergeN = c.mergeN;
        polygon.includeSingle = c.includeSingle;
        polygon.bars.colorMode = QoMultiRebar::kBarSizeColor;
        double y = 100;
        for (double length : c.lengths) {
            UcPoint start{0, y};
            UcPoint end{length, y};
            // A span that may join the open row is only stored, so tags appear when a row is
            // closed and not with each call.
            polygon.AddSpan(0, start, end, polygon.boundary[0], 0);
            y += 200;
        }
        // Closes the last row; no further span arrives to do so, and its bars would otherwise be
        // missing from the counts.
        polygon.FlushRow(0, polygon.boundary[0], 0);
        std::vector<int> counts;
        for (const UcEnt* ent : polygon.bars.maker.CollectByType(EntKind::Insert)) {
            UcMRebarTag tag;
            if (tag.ReadXDataRaw(*ent) && !tag.bars.bars.IsEmpty())
                counts.push_back(tag.bars.bars[0].count);
        }
        EXPECT_EQ(counts, c.counts) << c.lengths.size() << " spans, N " << c.mergeN;
    }
}

TEST_F(AreaLayout, AnArcBandIsCountedOnTheArcItKeeps)
{
    // Quarter circles about the origin of 6160, which the band keeps, and 5000.
    const double quarter = std::tan(kPi / 8);
    area.arcStart = {6160, 0};
    area.arcEnd = {0, 6160};
    area.arcBulge = quarter;
    // The third value of a point is the bulge of the segment that starts there, so these two
    // points describe the whole inner arc.
    area.boundary.AddPolyline(PointList{{5000, 0, quarter}, {0, 5000}});
    area.regionMode = shop_region::kArcBand;
    area.Draw(1);
    const std::vector<DrawnTag> tags = ReadTags();
    ASSERT_EQ(tags.size(), 1u);
    // 49 steps of 2·asin(100/6160) within π/2, and a bar at the end; 1160 less 80 at each end.
    EXPECT_EQ(tags[0].count, 50);
    EXPECT_EQ(tags[0].lengths, std::vector<int>{1000});
    // The middle bar, drawn from 80 inside the outer arc to 80 outside the inner.
    bool middleDrawn = false;
    for (const UcEnt* ent : area.bars.maker.CollectByType(EntKind::LwPolyline)) {
        // Distances are taken from the origin, the centre of both arcs, so the check holds at
        // whatever angle the bar stands. Each bar line replaces the result of the one before, so
        // the last one decides.
        if (ent->color == GetDrawingEnvironment().GetBarColor(area.barSize))
            middleDrawn = std::abs(GetDistance({}, ent->points[0]) - 6080) < 1 &&
                          std::abs(GetDistance({}, ent->points.GetLast()) - 5080) < 1;
    }
    EXPECT_TRUE(middleDrawn);
    // The first and the last bar are marked round the centre, with a virtual line each.
    int marks = 0;
    for (const UcEnt* ent : area.bars.maker.CollectByType(EntKind::LwPolyline))
        marks += ent->color == 7 ? 1 : 0;
    int lines = 0;
    for (const UcEnt* ent : area.bars.maker.CollectByType(EntKind::Line))
        lines += IsVirtualLine(*ent) ? 1 : 0;
    EXPECT_EQ(marks, 2);
    EXPECT_EQ(lines, 2);

    // A negated spacing steps by its size; none at all lays nothing rather than sweeping for ever.
    for (const auto& [spacing, count] : {std::pair{-200, 50}, std::pair{0, 0}}) {
        area.spacing = spacing;
        area.bars.maker.Clear();
        area.Draw(1);
        const std::vector<DrawnTag> drawn = ReadTags();
        // With a spacing of 0 there is no tag, and the empty list has to be caught before drawn[0]
        // is read.
        EXPECT_EQ(drawn.empty() ? 0 : drawn[0].count, count) << spacing;
    }
}

TEST_F(AreaLayout, APathByCountIsOneBarOfItsDevelopedLength)
{
    // With the covers off, the bar runs the full path, 3000 + 2000 = 5000.
    area.coverAtStart = area.coverAtEnd = 0;
    area.barCount = 5;
    area.regionMode = shop_region::kPath;
    area.boundary.AddPolyline(PointList{{0, 0}, {3000, 0}, {3000, 2000}});
    area.Draw(1);
    const std::vector<DrawnTag> tags = ReadTags();
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(tags[0].count, 5);
    // The lengths are added up, so the check holds for the whole path even if the tag lists it in
    // parts.
    int developed = 0;
    for (int length : tags[0].lengths)
        developed += length;
    EXPECT_EQ(developed, 5000);
}

TEST_F(AreaLayout, PathsWithATagLineShareOneTag)
{
    area.coverAtStart = area.coverAtEnd = 0;
    area.barCount = 3;
    area.regionMode = shop_region::kPath;
    area.boundary.AddPolyline(PointList{{0, 0}, {3000, 0}});
    area.boundary.AddPolyline(PointList{{0, 500}, {2000, 500}});
    // The z of -999 marks this polyline as the tag line and not as a bar. At x 1000 it crosses
    // both paths, at y 0 and y 500.
    area.boundary.AddPolyline(PointList{{1000, -500, -999}, {1000, 1000, -999}});
    area.Draw(1);
    const std::vector<DrawnTag> tags = ReadTags();
    ASSERT_EQ(tags.size(), 1u);
    std::vector<int> lengths = tags[0].lengths;
    // Sorted because the order of the bars on the shared tag is not what this test fixes.
    std::ranges::sort(lengths);
    EXPECT_EQ(lengths, (std::vector<int>{2000, 3000}));
    EXPECT_EQ(area.tagPos, 100);
}

TEST_F(AreaLayout, APathBarBentAtBothEndsIsDrawnWithItsLegs)
{
    area.coverAtStart = area.coverAtEnd = 0;
    area.barCount = 2;
    area.endType = shop_end::kU;
    area.regionMode = shop_region::kPath;
    area.boundary.AddPolyline(PointList{{0, 0}, {3000, 0}});
    area.Draw(1);
    // Stays null if no polyline has the bar colour, which the assertion below catches before the
    // points are read.
    const UcEnt* drawn = nullptr;
    for (const UcEnt* ent : area.bars.maker.CollectByType(EntKind::LwPolyline)) {
        if (ent->color == GetDrawingEnvironment().GetBarColor(area.barSize))
            drawn = ent;
    }
    ASSERT_NE(drawn, nullptr);
    // On the bottom face both legs turn up.
    ASSERT_EQ(drawn->points.GetCount(), 4);
    EXPECT_TRUE(IsSamePoint(drawn->points[0], {0, 260}, 0.01));
    EXPECT_TRUE(IsSamePoint(drawn->points[3], {3000, 260}, 0.01));

    // Round a corner only the end legs are added.
    area.boundary.Clear();
    area.boundary.AddPolyline(PointList{{0, 0}, {3000, 0}, {3000, 2000}});
    area.bars.maker.Clear();
    area.Draw(1);
    drawn = nullptr;
    for (const UcEnt* ent : area.bars.maker.CollectByType(EntKind::LwPolyline)) {
        if (ent->color == GetDrawingEnvironment().GetBarColor(area.barSize))
            drawn = ent;
    }
    ASSERT_NE(drawn, nullptr);
    // Three points of the path and two leg ends; the corner itself adds none.
    ASSERT_EQ(drawn->points.GetCount(), 5);
    EXPECT_NEAR(GetDistance(drawn->points[4], {3000, 2000}), 260, 0.01);
}

TEST_F(AreaLayout, FullDrawingByCountSpreadsTheBarsEvenly)
{
    SetRectangle(5160);
    area.fullDrawing = 1;
    area.barCount = 4;
    area.Draw(1);
    std::vector<double> ys;
    for (const UcEnt* ent : area.bars.maker.CollectByType(EntKind::LwPolyline)) {
        if (ent->color == GetDrawingEnvironment().GetBarColor(area.barSize))
            ys.push_back(ent->points[0].y);
    }
    // From 80 to 2080 in three steps.
    EXPECT_EQ(ys.size(), 4u);
    std::ranges::sort(ys);
    // The size is only expected above, which does not stop the test, so the loop also stops at the
    // end of a shorter list. The places are 80, 746.7, 1413.3 and 2080.
    for (int i = 0; i < 4 && i < static_cast<int>(ys.size()); ++i)
        EXPECT_NEAR(ys[i], 80 + i * 2000.0 / 3, 2) << i;
}

TEST_F(AreaLayout, EachBarTaggedAloneAndTagPlaces)
{
    SetRectangle(12160);
    area.tagGroup = shop_tag_group::kEachBar;
    area.Draw(1);
    // The run of 12000 is two pieces, and each has a tag to itself where one group would share a
    // single tag.
    EXPECT_EQ(ReadTags().size(), 2u);
    EXPECT_EQ(area.bars.maker.FindGroup(kTagApplication, area_key::kDummyGroup), nullptr);

    area.tagGroup = shop_tag_group::kOneGroup;
    area.tagPos = 0;
    area.bars.maker.Clear();
    area.Draw(1);
    EXPECT_TRUE(ReadTags().empty());
}

TEST_F(AreaLayout, TagsStandLeftCentredOrRightAlongTheBars)
{
    SetRectangle(5160);
    std::vector<double> xs;
    for (const int place : {1, 2, 3}) {
        area.tagPos = place;
        // Cleared for each place, so that exactly one insert is left and refs[0] is the tag just
        // drawn.
        area.bars.maker.Clear();
        area.Draw(1);
        const EntRefs refs = area.bars.maker.CollectByType(EntKind::Insert);
        ASSERT_EQ(refs.GetCount(), 1) << place;
        xs.push_back(refs[0]->points[0].x);
    }
    EXPECT_LT(xs[0], xs[1]);
    EXPECT_LT(xs[1], xs[2]);
    // The left tag must also stand within the first quarter, before x 1290; the order alone would
    // not show that.
    EXPECT_LT(xs[0], 5160 / 4.0);
}

TEST_F(AreaLayout, VirtualLinesStandAtEverySpacing)
{
    SetRectangle(5160);
    area.virtualLine = 1;
    area.barAtStartFace = 0;
    area.Draw(1);
    int lines = 0;
    for (const UcEnt* ent : area.bars.maker.CollectByType(EntKind::Line))
        lines += IsVirtualLine(*ent) ? 1 : 0;
    // 10 bars counted, 11 line positions, the first without its bar.
    EXPECT_EQ(area.bars.bar.count, 10);
    EXPECT_EQ(lines, 10);
}

TEST(AreaBarEdits, NamesPlacesAndDirections)
{
    std::vector<UcRebar> bars(2);
    bars[0].head.multiplierCode = 1;
    bars[1].shapeCode = kShapeL;
    // For 3 the tens become 2, and the bar that held 1 keeps it as its last digit: 21 beside 20.
    // For 0 the code is -1.
    SetBarMultiplierCodes(bars, 3);
    EXPECT_EQ(bars[0].head.multiplierCode, 21);
    EXPECT_EQ(bars[1].head.multiplierCode, 20);
    SetBarMultiplierCodes(bars, 0);
    EXPECT_EQ(bars[1].head.multiplierCode, -1);

    // The semicolon is dropped from the name, and a bar given no name holds a single space.
    SetBarNames(bars, u"S;1"_s);
    EXPECT_EQ(bars[0].memberName, u"S1"_s);
    SetBarNames(bars, {});
    EXPECT_EQ(bars[0].memberName, u" "_s);

    // Here the bar of shape L changes and the one left at its default shape does not; a second
    // call undoes the first.
    FlipStraightBarFlags(bars);
    EXPECT_FALSE(bars[0].IsMirrored());
    EXPECT_TRUE(bars[1].IsMirrored());
    FlipStraightBarFlags(bars);
    EXPECT_FALSE(bars[1].IsMirrored());
}

TEST(AreaVirtualLines, AreMarkedAndNeverOfNoLength)
{
    QoEntMake maker;
    EXPECT_EQ(AddVirtualLine(maker, {1, 1}, {1, 1}), nullptr);
    const UcEnt* line = AddVirtualLine(maker, {0, 0}, {1000, 0});
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(IsVirtualLine(*line));
    EXPECT_EQ(line->color, kVirtualLineColor);
    // One entity after two calls: the refused line of no length left nothing behind in the maker.
    EXPECT_EQ(maker.GetCount(), 1);
}

} // namespace
} // namespace kestrane
