/*
 * Checks the points that RbColumn::BuildElevationPolyline gives for the items of a column
 * elevation, and the hoop heights behind them. Each test makes a column through the ColumnRebar
 * fixture, changes fields of the column, its type or the floor table, then asks for one item at a
 * time through Build and compares points measured from kBase. The z of a point is a code such as
 * 0, -1 or -3 and not a height, so it is checked along with x and y where it matters. An item that
 * does not apply gives an empty list.
 */
#include "members/column/column_elevation.h"
#include "members/column/column_rebar_fixture.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
namespace Item = ColumnElevationItem;

// Neither coordinate is zero and the two differ, so a result that leaves out the base or swaps x
// and y cannot pass.
constexpr UcPoint kBase{1000, 2000, 0};

// Every call also checks that the returned count agrees with the length of the list, including 0
// for an item that draws nothing.
PointList Build(const RbColumn& column, int item)
{
    PointList points;
    const int count = column.BuildElevationPolyline(kBase, item, &points);
    EXPECT_EQ(count, points.GetCount());
    return points;
}

// Two points make one hoop, its left and right end at the same height, so every second point is
// enough: points 0 and 1 give the first height, 2 and 3 the next.
std::vector<double> Heights(const PointList& hoops)
{
    std::vector<double> heights;
    for (int i = 0; i < hoops.GetCount(); i += 2)
        heights.push_back(hoops[i].y - kBase.y);
    return heights;
}

TEST_F(ColumnRebar, AnOrdinaryStoreyDrawsItsOutlinesAndTheLappedBarsOfBothFaces)
{
    RbColumn column = Make(u"C1"_s, 1);
    const double cover = 40;
    // The member is 600 wide and centred on the base, so its faces stand at x 700 and 1300, and
    // the storey of 3000 ends at y 5000.
    const double left = kBase.x - 300, right = kBase.x + 300, top = kBase.y + 3000;
    const double lap = column.upperSpliceLength;
    const double margin = 3000 * RbColumn::kDefaultMarginRatio;

    const PointList slabTop = Build(column, Item::kSlabTop);
    ASSERT_EQ(slabTop.GetCount(), 6);
    EXPECT_EQ(slabTop[0], (UcPoint{left - margin, top, 0}));
    // Point 3 lies on the cut 1600 above the slab; its z of -1 suppresses the line across that cut
    // while the sides stay visible.
    EXPECT_EQ(slabTop[3], (UcPoint{right, top + 1600, -1})) << "the top of the upper column is not drawn";

    const PointList floorLine = Build(column, Item::kFloorLine);
    ASSERT_EQ(floorLine.GetCount(), 6);
    EXPECT_EQ(floorLine[2], (UcPoint{left, top - 600, 0}));
    // The girder is 600 deep and the slab 150, so the line beneath the girder shows; with equal
    // depths this z becomes -1.
    EXPECT_EQ(floorLine[3].z, 0) << "a girder deeper than the slab crosses the column";

    // Eight corners and a repeat of the first, which closes the band.
    const PointList band = Build(column, Item::kSlabBand);
    ASSERT_EQ(band.GetCount(), 9);
    EXPECT_EQ(band[0], band[8]);

    const PointList lower = Build(column, Item::kLowerBar);
    ASSERT_EQ(lower.GetCount(), 2);
    // The bar from below is shown around its lap, from half a lap beneath the floor to a whole lap
    // above it, one cover inside the left face.
    EXPECT_EQ(lower[0], (UcPoint{left + cover, kBase.y - lap / 2, 0}));
    EXPECT_EQ(lower[1], (UcPoint{left + cover, kBase.y + lap, 0}));

    EXPECT_EQ(Build(column, Item::kCranked).GetCount(), 0) << "the same column above cranks nothing";
    const PointList straight = Build(column, Item::kStraight);
    ASSERT_GT(straight.GetCount(), 2) << "the lap jog replaces the first point";
    EXPECT_EQ(straight[straight.GetCount() - 1], (UcPoint{left + cover, top + lap, 0}));
    // Adding kRightFace to an item number asks for the same bar at the opposite face, so its x is
    // measured back from the right.
    const PointList right12 = Build(column, Item::kStraight + Item::kRightFace);
    EXPECT_EQ(right12[right12.GetCount() - 1], (UcPoint{right - cover, top + lap, 0}));
    // The jog is half the cover: 700 + 40 + 20 = 760 on the left, and 1300 - 40 - 20 = 1240 on the
    // right.
    EXPECT_EQ(straight[0].x, left + cover + cover / 2) << "the lap jogs inwards";
    EXPECT_EQ(right12[0].x, right - cover - cover / 2);

    for (const int item : {Item::kTopStorey, Item::kUBarCap, Item::kThroughDowel, Item::kFootingBottom,
                           Item::kFootingDimension, Item::kStraightInside, 77})
        EXPECT_EQ(Build(column, item).GetCount(), 0) << item;

    const PointList width = Build(column, Item::kWidthDimension);
    ASSERT_EQ(width.GetCount(), 2);
    // The dimension takes the higher of the lap's end and the cut of the upper column, so it
    // clears both.
    EXPECT_EQ(width[0].y, top + std::max(lap, 1600.0));
    // Starting from -1 proves that the zeros below were written by the call and were not there
    // before.
    double setBackLeft = -1, setBackRight = -1;
    EXPECT_EQ(column.GetSectionShift(&setBackLeft, &setBackRight), 600);
    EXPECT_EQ(setBackLeft, 0);
    EXPECT_EQ(setBackRight, 0);
}

TEST_F(ColumnRebar, SeismicHoopsComeInThreeZonesWithTheirChainAndOneSpace)
{
    RbColumn column = Make(u"C1"_s, 1);
    // This is the schedule's own entry, so the spacings set here, and the zero at the end, reach
    // the column that is already made.
    MbColumnType& type = fixture.GetType(u"C1"_s);
    type.hoopSpacing = 300;
    type.hoopEndSpacing = 150;
    column.seismic = 1;
    column.exteriorColumn = 0;
    column.endZone = 0.25;
    column.crossingHoopCount = 0;

    const PointList hoops = Build(column, Item::kMainHoops);
    // The clear height is 3000 - 600 = 2400, and a quarter of it, 600, is the zone at each end.
    // End hoops start half of 150 from the zone's outer limit: 75 to 525 below, 1875 to 2325
    // above. The 1350 between 525 and 1875 would need 4.5 steps of 300, so it is divided into five
    // of 270.
    const std::vector<double> expected{75, 225, 375, 525, 795, 1065, 1335, 1605, 1875, 2025, 2175, 2325};
    const std::vector<double> heights = Heights(hoops);
    ASSERT_EQ(heights.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(heights[i], expected[i], 1e-6) << i;
    // The z tells the zone: points 0, 8 and 23 belong to the first, fifth and twelfth hoop, which
    // lie in the lower, middle and upper zone.
    EXPECT_EQ(hoops[0].z, -1);
    EXPECT_EQ(hoops[8].z, -2);
    EXPECT_EQ(hoops[23].z, -3);
    EXPECT_EQ(hoops[0].x, kBase.x - 260);
    EXPECT_EQ(hoops[1].x, kBase.x + 260);

    // Two points for each zone. They stand at the zone limits 600, 1800 and 2400, not at the hoops
    // nearest to them.
    const PointList chain = Build(column, Item::kHoopChain);
    ASSERT_EQ(chain.GetCount(), 6);
    EXPECT_EQ(chain[2].y, kBase.y + 600);
    EXPECT_EQ(chain[3].y, kBase.y + 1800);
    EXPECT_EQ(chain[5].y, kBase.y + 2400);
    EXPECT_EQ(Build(column, Item::kHoopChainAtFace)[0].x, kBase.x - 300);

    const PointList space = Build(column, Item::kHoopSpace);
    ASSERT_EQ(space.GetCount(), 2);
    EXPECT_NEAR(space[0].y - kBase.y, 525, 1e-6) << "where the lower zone gives way to the middle";
    EXPECT_NEAR(space[1].y - kBase.y, 795, 1e-6);

    // The end spacing is still 150, yet a main spacing of zero is enough to leave out the hoops,
    // their chain and the space.
    type.hoopSpacing = 0;
    for (const int item : {Item::kMainHoops, Item::kHoopChain, Item::kHoopSpace})
        EXPECT_EQ(Build(column, item).GetCount(), 0) << item;
}

TEST_F(ColumnRebar, ASlabAsDeepAsTheGirderHidesTheGirderLine)
{
    for (FloorTableRow& row : Settings().floorTable)
        row.beamDepth = row.slabThickness = 250;
    RbColumn column = Make(u"C1"_s, 1);
    const PointList floorLine = Build(column, Item::kFloorLine);
    ASSERT_EQ(floorLine.GetCount(), 6);
    // Slab and girder both end 250 below the floor, so there is no separate girder line to draw
    // and no girder depth to dimension.
    EXPECT_EQ(floorLine[3].z, -1);
    EXPECT_EQ(Build(column, Item::kGirderDimension).GetCount(), 0);
}

TEST_F(ColumnRebar, ATopStoreyDrawsTheBareSlabAndItsTieByMethod)
{
    RbColumn column = Make(u"C1"_s, 3);
    ASSERT_EQ(column.GetFloorKind(), static_cast<int>(ColumnFloorKind::Top));
    // Nothing stands on floor 3, so the slab top is one plain line of two points instead of six
    // points around an upper column.
    EXPECT_EQ(Build(column, Item::kSlabTop).GetCount(), 2);
    EXPECT_EQ(Build(column, Item::kUpperLapDimension).GetCount(), 0);
    const double head = kBase.y + 3000 - column.topClearance;

    struct Case {
        int method;
        int topStoreyHookPoints;
        bool endTie;
        bool cap;
    };
    // Method 0 bends the bar itself, method 1 adds a U-shaped cap and method 2 an end tie; the cap
    // and the tie each appear under one method alone.
    for (const Case c : {Case{0, 3, false, false}, Case{1, 2, false, true}, Case{2, 2, true, false}}) {
        column.topTieMethod = c.method;
        const PointList bar = Build(column, Item::kTopStorey + Item::kRightFace);
        ASSERT_GE(bar.GetCount(), 2) << c.method;
        // With 3 hook points the head height is read at the point before the last, because the
        // hook follows it; with 2 it is read at the last point.
        EXPECT_EQ(bar[bar.GetCount() - c.topStoreyHookPoints + 1].y, head) << c.method;
        EXPECT_EQ(Build(column, Item::kEndTie).GetCount() == 3, c.endTie) << c.method;
        const PointList cap = Build(column, Item::kUBarCap);
        EXPECT_EQ(cap.GetCount() > 0, c.cap) << c.method;
        if (c.cap) {
            EXPECT_GT(cap.GetCount(), 4) << "both legs show their laps";
            // The legs stand 260 from the axis, the half width of 300 less the cover of 40, and
            // jog by half that cover.
            EXPECT_EQ(cap[0].x, kBase.x - 260 + 20) << "both legs jog inwards";
            EXPECT_EQ(cap[cap.GetCount() - 1].x, kBase.x + 260 - 20);
        }
    }
}

TEST_F(ColumnRebar, AColumnOnTheFoundationAnswersOnlyTheDowelItems)
{
    RbColumn column = Make(u"C1"_s, kFoundationFloor);
    ASSERT_EQ(column.GetFloorKind(), static_cast<int>(ColumnFloorKind::Dowel));
    column.footingDepth = 800;
    column.bottomCover = 100;
    column.footingHoopCount = 3;
    column.supportHoopCount = 2;
    column.supportBarCount = 1;
    // The footing outline reaches this far beyond the column face. The hook of the dowel ends 260
    // plus its length from the axis, which leaves 130 of footing outside it.
    const double u = column.dowelHookLength + 40 + 50;

    const PointList outline = Build(column, Item::Dowel::kOutline);
    ASSERT_EQ(outline.GetCount(), 8);
    EXPECT_EQ(outline[0], (UcPoint{kBase.x - 300 - u, kBase.y - 800, 0}));
    // Heights are negative because the footing lies under the floor. The lowest hoop is 100 above
    // the level of the dowel hooks at -700.
    const std::vector<double> footing = Heights(Build(column, Item::Dowel::kFootingHoops));
    EXPECT_EQ(footing, (std::vector<double>{-600, -350, -100})) << "steps of (800 - 100 - 200) / 2";
    // The first support hoop is half the type's spacing of 300 above the floor, the second a whole
    // spacing higher.
    EXPECT_EQ(Heights(Build(column, Item::Dowel::kSupportHoops)), (std::vector<double>{150, 450}));
    const PointList dowel = Build(column, Item::Dowel::kLeftDowel);
    ASSERT_EQ(dowel.GetCount(), 3);
    // The hook lies on the bottom cover: 800 - 100 = 700 below the floor.
    EXPECT_EQ(dowel[0], (UcPoint{kBase.x - 260 - column.dowelHookLength, kBase.y - 700, 0}));
    EXPECT_EQ(dowel[2].y, kBase.y + column.upperSpliceLength);
    EXPECT_EQ(Build(column, Item::Dowel::kSupportBar1).GetCount(), 2);
    EXPECT_EQ(Build(column, Item::Dowel::kSupportBar2).GetCount(), 0);
    EXPECT_EQ(Build(column, Item::kStraight).GetCount(), 0);
}

TEST_F(ColumnRebar, ASmallerColumnAboveShowsItsSetBackAndTheCrankedBars)
{
    // One mark has two types, told apart by their floors: 600 square on floor 1 under 400 square
    // on floor 2. Each face therefore sets back (600 - 400) / 2 = 100.
    AddSquareType(u"C5"_s, 400, u"2"_s);
    AddSquareType(u"C5"_s, 600, u"1"_s);
    RbColumn column = Make(u"C5"_s, 1);
    double setBackLeft = 0, setBackRight = 0;
    column.GetSectionShift(&setBackLeft, &setBackRight);
    EXPECT_EQ(setBackLeft, 100);
    EXPECT_EQ(setBackRight, 100);
    const PointList slabTop = Build(column, Item::kSlabTop);
    EXPECT_EQ(slabTop[1].x, kBase.x - 200);
    EXPECT_EQ(Build(column, Item::kWidthDimension).GetCount(), 4) << "a set-back above 75 is dimensioned";
    const PointList outline = Build(column, Item::kOutline);
    EXPECT_EQ(outline.GetCount(), 12);
}

TEST_F(ColumnRebar, BesideASmallSetBackTheHoopsStartAtHalfASpacingAndCloseUpUnderTheFloor)
{
    AddSquareType(u"C5"_s, 500, u"2"_s);
    AddSquareType(u"C5"_s, 600, u"1"_s);
    RbColumn column = Make(u"C5"_s, 1);
    ASSERT_GT(column.CountMainLinks(true), 0);
    // The column is captured by reference and the levels are asked for on each call, so the second
    // expectation sees the changed storey height.
    const auto heights = [&] {
        std::vector<double> out;
        for (const HoopLevel& level : column.GetHoopLevels(false))
            out.push_back(level.height);
        return out;
    };
    // Up to 3000 - 600 - 35 - 300 = 2065 by 300 from 150; the hoop before the last moves into the middle,
    // and two follow half a spacing and a spacing higher.
    EXPECT_EQ(heights(), (std::vector<double>{150, 450, 750, 1050, 1350, 1650, 1857.5, 2065, 2215, 2365}));
    // Three hoops are already more than five ends.
    column.storeyHeight = 1500;
    // The limit is now 1500 - 600 - 35 - 300 = 565. Between 150 and 565 the middle hoop moves to
    // 357.5, and the two closing hoops follow at 715 and 865.
    EXPECT_EQ(heights(), (std::vector<double>{150, 357.5, 565, 715, 865}));
}

TEST_F(ColumnRebar, TheDimensionsOfTheHookedBarsAndTheDowelsStandOnThoseBars)
{
    MbColumnType& upper = fixture.AddType(u"C6"_s, SectionKind::Rectangle, 600, 600);
    Reinforce(upper);
    // Five bars a side above against four below leave bars of the upper column without a partner,
    // which gives the dowel items something to draw.
    upper.SetBarCount(0, 5);
    upper.SetBarCount(1, 5);
    upper.floors = FloorSet::FromText(u"2");
    AddSquareType(u"C6"_s, 600, u"1"_s);
    RbColumn column = Make(u"C6"_s, 1);
    for (int i = 0; i < column.mainLinks.GetCount(); ++i)
        if (column.mainLinks[i].linkKind == static_cast<int>(BarLinkKind::Straight))
            column.SetLink(0, i, static_cast<int>(BarLinkKind::Hooked));

    const PointList hooked = Build(column, Item::kHooked + Item::kRightFace);
    ASSERT_GE(hooked.GetCount(), 2);
    const PointList hook = Build(column, Item::kTopHookDimension);
    ASSERT_EQ(hook.GetCount(), 2);
    // The last two points of the bar are its hook, and the dimension must span exactly these, here
    // at the right face.
    EXPECT_EQ(hook[0], hooked[hooked.GetCount() - 2]);
    EXPECT_EQ(hook[1], hooked[hooked.GetCount() - 1]);

    PointList dowel = Build(column, Item::kUpperDowel);
    // The dowel may stand at either face, so the right one is tried when the left gives nothing.
    if (dowel.IsEmpty())
        dowel = Build(column, Item::kUpperDowel + Item::kRightFace);
    ASSERT_GE(dowel.GetCount(), 2);
    const PointList dowelDimension = Build(column, Item::kDowelDimension);
    ASSERT_EQ(dowelDimension.GetCount(), 2);
    EXPECT_EQ(dowelDimension[0].x, dowel[0].x);
}

} // namespace
} // namespace kestrane
