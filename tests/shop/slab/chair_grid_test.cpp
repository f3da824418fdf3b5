/*
 * Lays chairs over areas of several forms and compares the points with grids worked out by hand,
 * then follows the points on into symbols, merged bars and tags. One ChairSettings drives the
 * whole path: its spacing, clearance and inner region decide the points, and its bar is what each
 * symbol carries and each tag counts. Areas come from two corners, from a side and a point beside
 * it, or from an outline, and reach the layout as an origin, a direction and a polygon. The last
 * test writes the settings to a file, reads them back and checks that a file with another header
 * changes nothing.
 */
#include "cadlink/ent_make.h"
#include "geometry/outlines.h"
#include "rebar/shape_codes.h"
#include "records/archive.h"
#include "shop/slab/chair_grid.h"
#include "support/building/test_building.h"
#include "tags/rebar_tag.h"

#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

using Points = std::vector<std::pair<long, long>>;

// Rounds to whole units and sorts, so that the tests compare positions without regard to
// floating-point noise or laying order. Duplicates are kept, so a point laid twice makes a
// comparison fail.
Points Rounded(const std::vector<UcPoint>& points)
{
    Points rounded;
    for (const UcPoint& p : points)
        rounded.emplace_back(std::lround(p.x), std::lround(p.y));
    std::ranges::sort(rounded);
    return rounded;
}

// A refused layout is reported as a test failure and then becomes an empty list, so the caller
// never reads an empty optional. A test that expects a refusal calls LayOutChairGrid itself.
Points Lay(const ChairAreaFrame& frame, const ChairSettings& settings, const UcPolySet& openings = {})
{
    const auto points = LayOutChairGrid(frame.origin, frame.direction, frame.area, settings, openings);
    EXPECT_TRUE(points);
    return points ? Rounded(*points) : Points();
}

class ChairGrid : public testing::Test {
protected:
    TestBuilding building;
    ChairSettings settings = MakeDefaultChairSettings();
};

TEST_F(ChairGrid, DefaultsAreChairOneOf100By200By300At2000)
{
    EXPECT_EQ(settings.bar.shapeCode, kChairShape);
    EXPECT_EQ(settings.bar.segments, (UcArrayTemplate<int>{100, 200, 300}));
    EXPECT_EQ(settings.GetSpacingAlong(), 2000);
    EXPECT_EQ(settings.GetSpacingAcross(), 2000);
    EXPECT_EQ(settings.GetSymbolScale(), 100);
    EXPECT_EQ(settings.tagScale, 100);
    EXPECT_TRUE(settings.endClearanceOn);
}

TEST_F(ChairGrid, ABoxKeepsItsClearanceFromTheEdges)
{
    // The corners are given from upper right to lower left, and the grid is the same as the other
    // way round. Along the width 6000 less 1000 at each end leaves 4000, two spacings and so three
    // points; the height leaves 2000, one spacing and two points.
    EXPECT_EQ(Lay(MakeCornerArea({6000, 4000}, {0, 0}), settings),
              (Points{{1000, 1000}, {1000, 3000}, {3000, 1000}, {3000, 3000}, {5000, 1000}, {5000, 3000}}));
}

TEST_F(ChairGrid, WithoutClearanceBothEndsTakeAPointAndTheRestFallsIntoTheLastSpace)
{
    settings.endClearanceOn = false;
    // 4000 is two spacings: three points; 1500 is less than one: its two ends.
    EXPECT_EQ(Lay(MakeCornerArea({0, 0}, {4000, 1500}), settings),
              (Points{{0, 0}, {0, 1500}, {2000, 0}, {2000, 1500}, {4000, 0}, {4000, 1500}}));
    // 4000 at 1500 gives 0, 1500 and 3000; the end at 4000 takes a point of its own, so the last
    // space is 1000 instead of 1500.
    settings.bar.spacing = 1500;
    EXPECT_EQ(
        Lay(MakeCornerArea({0, 0}, {4000, 1000}), settings),
        (Points{
            {0, 0}, {0, 1000}, {1500, 0}, {1500, 1000}, {3000, 0}, {3000, 1000}, {4000, 0}, {4000, 1000}}));
}

TEST_F(ChairGrid, PointsOnTheOutlineCountAndThoseOnAnOpeningDoNot)
{
    settings.endClearanceOn = false;
    // An L-shaped area: the corner point (2000, 2000) lies on its outline, (4000, 4000) outside.
    const PointList area{{0, 0}, {4000, 0}, {4000, 2000}, {2000, 2000}, {2000, 4000}, {0, 4000}, {0, 0}};
    // At 2000 the bounding square has 3 x 3 points. Only (4000, 4000) falls outside the L, which
    // leaves 8.
    const ChairAreaFrame frame{area, {0, 0}, {4000, 0}};
    EXPECT_EQ(Lay(frame, settings).size(), 8u);
    UcPolySet openings;
    // The point (2000, 0) lies just 0.5 inside the left edge of this opening. It is the only grid
    // point the opening covers, so 8 become 7.
    openings.AddPolyline(MakeRectPolygon({1999.5, -500}, {2500, 500}));
    settings.innerRegion = true;
    const Points kept = Lay(frame, settings, openings);
    EXPECT_EQ(kept.size(), 7u);
    EXPECT_EQ(std::ranges::count(kept, std::pair<long, long>{2000, 0}), 0);
    settings.innerRegion = false;
    EXPECT_EQ(Lay(frame, settings, openings).size(), 8u) << "openings count only with the inner region";
}

TEST_F(ChairGrid, ARotatedBoxLaysItsGridAlongItsFirstSideFromTheRightOfTheDirection)
{
    settings.endClearanceOn = false;
    settings.bar.spacing = 3000;
    // A box of 6000 by 2000 at 45 degrees; the side point on the left of A to B.
    const double s = std::sqrt(0.5);
    // The factor s turns a length into its x and y parts at 45 degrees. The side point lies 3000
    // along A to B and 2000 to its left, which gives the box its width of 2000.
    const UcPoint a{0, 0}, b{6000 * s, 6000 * s}, left{-2000 * s + 3000 * s, 2000 * s + 3000 * s};
    const ChairAreaFrame onLeft = MakeSideArea(a, b, left);
    EXPECT_TRUE(IsSamePoint(onLeft.origin, a));
    const auto points = LayOutChairGrid(onLeft.origin, onLeft.direction, onLeft.area, settings);
    ASSERT_TRUE(points);
    // Three points along 6000 at 3000, and the two ends across 2000, which is less than one
    // spacing. The second point is 3000 further along the side, so the grid runs along the
    // direction first and across it second.
    ASSERT_EQ(points->size(), 6u);
    EXPECT_TRUE(IsSamePoint((*points)[1], {3000 * s, 3000 * s}, 1e-6));

    // On the right the box's far side is its base.
    const UcPoint right{2000 * s + 3000 * s, -2000 * s + 3000 * s};
    const ChairAreaFrame onRight = MakeSideArea(a, b, right);
    // The origin moves 2000 to the right of A. The box then lies to the left of its base here as
    // well, so the layout can step to the left in both cases.
    EXPECT_TRUE(IsSamePoint(onRight.origin, {2000 * s, -2000 * s}, 1e-6));
    EXPECT_EQ(GetPointSide(a, b, onRight.origin), LineSide::Right);
    // Given from right to left, the points are read from left to right.
    const ChairAreaFrame reversed = MakeSideArea(b, a, left);
    EXPECT_TRUE(IsSamePoint(reversed.origin, a));
}

TEST_F(ChairGrid, APolylineAreaStartsAtTheVertexNearestItsLowerLeftCorner)
{
    // The lower left corner of the bounding box is (0, 0), which is no vertex. (500, 300) is about
    // 583 away from it, (0, 3500) is 3500 and (5000, 0) is 5000. The last point repeats the first
    // to close the outline.
    const PointList area{{500, 300}, {5000, 0}, {6000, 4000}, {0, 3500}, {500, 300}};
    EXPECT_TRUE(IsSamePoint(FindAreaOrigin(area), {500, 300}));
}

TEST_F(ChairGrid, AGridOfMoreThanTenThousandPointsIsRefusedAndNoSpacingLaysNone)
{
    settings.bar.spacing = 1;
    settings.bar.count = 1000;
    const ChairAreaFrame frame = MakeCornerArea({0, 0}, {6000, 4000});
    // Too many points give an empty optional, which a caller must tell apart from the empty list
    // below: a spacing of 0 is no failure, it just lays nothing. Lay would report the former as an
    // error.
    EXPECT_FALSE(LayOutChairGrid(frame.origin, frame.direction, frame.area, settings));
    settings.bar.spacing = 0;
    EXPECT_EQ(Lay(frame, settings), Points());
}

TEST_F(ChairGrid, SwitchingTheShapeKeepsTheFirstThreeDimensions)
{
    settings.SwitchShape(kChairTwoShape);
    EXPECT_EQ(settings.bar.shapeCode, kChairTwoShape);
    // Chair 2 has five dimensions; the added fourth and fifth repeat the second and the first. The
    // width bar below cuts the list back to three.
    EXPECT_EQ(settings.bar.segments, (UcArrayTemplate<int>{100, 200, 300, 200, 100}));
    settings.SwitchShape(kChairTwoShape);
    EXPECT_EQ(settings.bar.segments.GetCount(), 5) << "the same shape changes nothing";
    settings.SwitchShape(kWidthFixingShape);
    EXPECT_EQ(settings.bar.segments, (UcArrayTemplate<int>{100, 200, 300}));
    // One dimension is zero and the third is absent. Both take the default, 200 and 300, while the
    // given 150 stays.
    settings.bar.segments = {150, 0};
    settings.SwitchShape(kChairShape);
    EXPECT_EQ(settings.bar.segments, (UcArrayTemplate<int>{150, 200, 300})) << "missing ones take defaults";
    settings.bar.shapeCode = 3503;
    settings.SwitchShape(kChairShape);
    EXPECT_EQ(settings.bar.shapeCode, 3503) << "3503 is chair 1 already";
}

TEST_F(ChairGrid, TheSymbolScaleKeepsItsLastDigitAndNoneIsStoredAsMinusOne)
{
    // The code is ten times the scale less one, plus a last digit that is kept: 991 reads as 99 +
    // 1 = 100, and setting 50 gives 49 x 10 + 1 = 491. A code of 5 has no tens and reads as 0 + 1
    // = 1.
    settings.chairScaleCode = 991;
    settings.SetSymbolScale(50);
    EXPECT_EQ(settings.chairScaleCode, 491);
    EXPECT_EQ(settings.GetSymbolScale(), 50);
    settings.SetSymbolScale(0);
    EXPECT_EQ(settings.chairScaleCode, kNoChairScale);
    EXPECT_EQ(settings.GetSymbolScale(), kNoChairScale);
    settings.chairScaleCode = 5;
    EXPECT_EQ(settings.GetSymbolScale(), 1);
}

TEST_F(ChairGrid, SymbolsCarryTheirBarAndOneTagCountsTheSelectedOnes)
{
    const ChairAreaFrame frame = MakeCornerArea({0, 0}, {6000, 4000});
    const auto points = LayOutChairGrid(frame.origin, frame.direction, frame.area, settings);
    ASSERT_TRUE(points);
    QoEntMake symbols;
    AddChairSymbols(symbols, *points, settings);
    ASSERT_EQ(symbols.GetCount(), 6);
    std::vector<UcRebar> selected;
    // Read from last to first, as a user may select in any order. Each symbol stands for a single
    // bar, so the number of chairs comes from the merge alone.
    for (int i = symbols.GetCount() - 1; i >= 0; --i) {
        UcSRebarTag tag;
        ASSERT_TRUE(tag.ReadXData(symbols[i]));
        EXPECT_EQ(tag.bar.count, 1);
        EXPECT_EQ(symbols[i].points.GetCount(), 5);
        selected.push_back(tag.bar);
    }
    // The same bar with another shape must not be merged with the chairs: six chairs make one
    // entry with count 6, and the width bar makes a second.
    UcRebar widthBar = selected[0];
    widthBar.shapeCode = kWidthFixingShape;
    selected.push_back(widthBar);
    const std::vector<UcRebar> bars = MergeChairBars(selected);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].count, 6);

    QoEntMake tags;
    tags.SetScale(settings.tagScale);
    AddChairTags(tags, bars, {0, 0});
    std::vector<UcSRebarTag> read;
    for (const UcEnt& ent : tags)
        if (UcSRebarTag tag; ent.kind == EntKind::Insert && tag.ReadXData(ent))
            read.push_back(tag);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].bar.mark, u"우마철근"_s);
    EXPECT_EQ(read[0].bar.count, 6);
    // Chair 1 in the catalogue's form, whose D and E repeat B and A, as the schedule lists it.
    EXPECT_EQ(read[0].bar.shapeCode, u"G6401"_shape);
    EXPECT_EQ(read[0].bar.segments, (UcArrayTemplate<int>{100, 200, 300, 200, 100}));
    // The sum of the five dimensions: 100 + 200 + 300 + 200 + 100.
    EXPECT_EQ(read[0].bar.GetLength(), 900);
    EXPECT_EQ(read[1].bar.mark, u"폭고정근"_s);
    EXPECT_EQ(GetChairMark(kChairTwoShape), u"우마철근"_s) << "chair 2 is a chair";
}

TEST(ChairFile, ReadsBackWhatItWroteWithTheDialogsValuesInTheBarsHead)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"ShopWooma.cfg"_s);
    // Almost every value is moved away from its default, since a field that was not stored would
    // otherwise read back as equal by chance.
    ChairSettings written = MakeDefaultChairSettings();
    written.SwitchShape(kChairTwoShape);
    written.bar.barSize = UcBarSize(kGradeSD500, 13);
    written.bar.spacing = 1500;
    written.bar.count = 1200;
    written.tagScale = 300;
    written.drawMethod = ChairArea::Polyline;
    written.chairScaleCode = 491;
    written.innerRegion = true;
    written.endClearanceOn = false;
    written.endClearanceX = 700;
    written.endClearanceY = 800;
    ASSERT_TRUE(SaveChairSettings(path, written));
    ChairSettings read = MakeDefaultChairSettings();
    ASSERT_TRUE(LoadChairSettings(path, read));
    EXPECT_EQ(read, written);

    // The head holds tag scale, method and symbol scale; a tag scale outside the list becomes 100.
    ArchiveWriter archive;
    archive.WriteString(kChairHeader);
    UcRebar bar = written.bar;
    // The head's fields are borrowed here for other values: 250 is the tag scale, which is not in
    // the list and falls to 100; 0 is the box method; 190 reads as 19 + 1 = 20. The target still
    // holds 300 and the polyline method from the load before, so the checks also show that these
    // are overwritten.
    bar.head.memberKind = static_cast<MemberKind>(250);
    bar.head.barKind = static_cast<BarKind>(0);
    bar.head.multiplierCode = 190;
    bar.Store(archive);
    archive.Write(0, 1000, 1000, 1);
    ASSERT_TRUE(archive.SaveToFile(path));
    ASSERT_TRUE(LoadChairSettings(path, read));
    EXPECT_EQ(read.tagScale, 100);
    EXPECT_EQ(read.drawMethod, ChairArea::Box);
    EXPECT_EQ(read.GetSymbolScale(), 20);

    ArchiveWriter foreign;
    foreign.WriteString(u"SHOP_DRAW_WOOMA2");
    ASSERT_TRUE(foreign.SaveToFile(path));
    ChairSettings kept = MakeDefaultChairSettings();
    // The header alone decides, and it is checked before anything is assigned: the caller's
    // settings are still the defaults after the refusal.
    EXPECT_FALSE(LoadChairSettings(path, kept));
    EXPECT_EQ(kept, MakeDefaultChairSettings());
}

} // namespace
} // namespace kestrane
