/*
 * Drives a drawing page through saving and loading its options, adding numbers, tags and legends
 * to its maker, and placing points and bars against a pour area. The options go through an archive
 * whose version decides how many fields are read, while the state of a run, such as the maker and
 * the taken points, is left out of that comparison. Drawing tests read their results back from the
 * page's maker by entity index. Boundary tests share two adjoining pours and switch the page
 * between them.
 */
#include "shop/member/shop_draw_page.h"

#include "model/pour_area.h"
#include "records/archive.h"
#include "rebar/rebar.h"
#include "rebar/shape_codes.h"
#include "support/building/test_building.h"
#include "records/ent_forms.h"
#include "tags/tag_xdata.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

class ShopDrawPageFile : public testing::Test {
protected:
    QTemporaryDir folder;
    // The initializer uses the folder, so the folder must stay declared above the path.
    QString path = folder.filePath(u"ShopGirder.cfg"_s);

    /// The fields of version 1, then whatever `extra` writes.
    void WriteArchive(int version, const RebarDrawOptions& options, int extraInts)
    {
        // The archive carries no field names here, so the order of the writes is the format: after
        // the version come 22 values, of which the fourth and fifth are texts and the thirteenth
        // is a double. Swapping two writes would put values into the wrong options without any
        // error.
        ArchiveWriter out;
        out.WriteString(u"SHOP_INFO");
        out.WriteInt(version);
        out.Write(options.startNumber, options.numberTextSize, options.numberColor);
        out.WriteString(options.textStyle);
        out.WriteString(options.title);
        out.Write(options.scale, options.mergeSameMembers, options.useFrame, options.splitByAngle,
                  options.openingPage, options.minScale, options.maxExpandRatio);
        out.WriteDouble(options.spotBarLength);
        out.Write(options.spareOption, options.hbarOption, options.tagMemberName, options.tagMark,
                  options.tagShape, options.shortTag, options.fitOption, options.lineWidthStep, options.pageOption);
        // Counting up from 70 gives each later field its own value, so a test can tell which
        // position a field was read from.
        for (int i = 0; i < extraInts; ++i)
            out.WriteInt(70 + i);
        ASSERT_TRUE(out.SaveToFile(path));
    }
};

TEST_F(ShopDrawPageFile, SavedOptionsComeBackWithKoreanTexts)
{
    ShopDrawPage page;
    page.settingsPath = path;
    page.title = u"GIRDER 배근도"_s;
    page.textStyle = u"굴림"_s;
    page.scale = 200;
    page.spotBarLength = 37.5;
    page.basePoint = {30, 20, 2, 5};
    page.keyPlanOffset = 1000;
    page.tagTextSize = 250;
    ASSERT_TRUE(page.Save());

    ShopDrawPage read;
    read.settingsPath = path;
    ASSERT_TRUE(read.Load());
    // The cast narrows the comparison to the stored options. The settings path, the maker and the
    // other state of the page are not part of the file and do not count.
    EXPECT_EQ(static_cast<const RebarDrawOptions&>(read), static_cast<const RebarDrawOptions&>(page));
}

TEST_F(ShopDrawPageFile, AnOldArchiveLeavesTheLaterFieldsAndANewerOneReadsAsTheNewest)
{
    RebarDrawOptions stored;
    stored.scale = 300;
    WriteArchive(1, stored, 0);
    ShopDrawPage page;
    page.settingsPath = path;
    // These two fields are not in a version 1 file. They are set before Load so that the test can
    // see them survive it, rather than fall back to zero.
    page.spliceOption = 5;
    page.keyPlanOffset = 1000;
    ASSERT_TRUE(page.Load());
    EXPECT_EQ(page.scale, 300);
    EXPECT_EQ(page.spliceOption, 5);
    EXPECT_EQ(page.keyPlanOffset, 1000);

    // Version 9: the fields of version 5 and no more.
    WriteArchive(9, stored, 8);
    // The same page is loaded again, so the 5 and the 1000 kept above must now give way. The eight
    // extra integers, 70 to 77, fill three single fields, the four base point numbers and the key
    // plan offset, in that order.
    ASSERT_TRUE(page.Load());
    EXPECT_EQ(page.spliceOption, 70);
    EXPECT_EQ(page.adjustOption, 71);
    EXPECT_EQ(page.tagTextSize, 72);
    EXPECT_EQ(page.basePoint, (std::array<int, 4>{73, 74, 75, 76}));
    EXPECT_EQ(page.keyPlanOffset, 77);
}

TEST_F(ShopDrawPageFile, AForeignOrShortFileIsRefusedAndChangesNothing)
{
    ArchiveWriter out;
    out.WriteString(u"DRAW_SHEET21");
    out.WriteInt(5);
    ASSERT_TRUE(out.SaveToFile(path));
    ShopDrawPage page;
    page.settingsPath = path;
    // A value that is neither the default nor in any file here, so a refused load that still
    // touched or reset the options would show.
    page.scale = 123;
    EXPECT_FALSE(page.Load());

    ArchiveWriter cut;
    cut.WriteString(u"SHOP_INFO");
    cut.WriteInt(5);
    // Three integers reach as far as the number colour, and then the texts are missing. Had Load
    // written straight into the page, the start number would be 9 afterwards; it must still be 1.
    cut.Write(9, 9, 9);
    ASSERT_TRUE(cut.SaveToFile(path));
    EXPECT_FALSE(page.Load());
    EXPECT_EQ(page.scale, 123);
    EXPECT_EQ(page.startNumber, 1);

    page.settingsPath = folder.filePath(u"missing.cfg"_s);
    EXPECT_FALSE(page.Load());
}

/// A page before any settings file is read: the stored options in their order, and the run's state.
TEST(ShopDrawPage, AFreshPageHoldsTheRecordsDefaultsAndNoDrawing)
{
    const ShopDrawPage page;
    // The order follows the archive, with the texts, the bar length and the base point left out
    // because they are not single integers; those are checked on their own below.
    const std::vector<int> stored = {
        page.startNumber,  page.numberTextSize, page.numberColor,   page.scale,      page.mergeSameMembers,
        page.useFrame,     page.splitByAngle,   page.openingPage,   page.minScale,   page.maxExpandRatio,
        page.spareOption,  page.hbarOption,     page.tagMemberName, page.tagMark,    page.tagShape,
        page.shortTag,     page.fitOption,      page.lineWidthStep, page.pageOption, page.spliceOption,
        page.adjustOption, page.tagTextSize,    page.keyPlanOffset};
    EXPECT_EQ(stored,
              (std::vector<int>{1, 3, 1, 100, 1, 1, 0, 1, 50, 0, 0, 0, 1, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(page.spotBarLength, 25.0);
    EXPECT_TRUE(page.textStyle.isEmpty() && page.title.isEmpty());
    EXPECT_EQ(page.basePoint,
              (std::array<int, 4>{kBasePointUnset, kBasePointUnset, kBasePointUnset, kBasePointUnset}));
    EXPECT_EQ(page.pourAreaIndex, -1);
    EXPECT_EQ(page.frameFactor, 1.0);
    EXPECT_EQ(page.fitFactor, 0.0);
    EXPECT_TRUE(page.frameHandle.IsNone() && page.extraHandle1.IsNone() && page.extraHandle2.IsNone());
    EXPECT_TRUE(page.pageGroupHandle.IsNone() && page.cornerHandle1.IsNone() && page.cornerHandle2.IsNone());
    EXPECT_TRUE(page.maker.IsEmpty() && page.rebarObjects.IsEmpty() && page.takenPoints.IsEmpty());
    EXPECT_TRUE(page.settingsPath.isEmpty());
}

TEST(ShopDrawPage, DrawingKindsAreBits)
{
    struct Case {
        int kinds;
        std::array<bool, 4> selected; // kinds 0, 1, 2, 4
    };
    // The number is a sum of bits. 100 is 64 + 32 + 4, so kind 4 is on and kinds 1 and 2 are off;
    // 200 is 128 + 64 + 8 and holds none of the three. Kind 0 has no bit of its own: it is on for
    // 2 and 100, where one of the three bits is set, and off for 200 although that is not zero.
    for (const Case& c : {Case{2, {true, false, true, false}}, Case{200, {false, false, false, false}},
                          Case{100, {true, false, false, true}}, Case{0, {false, false, false, false}}}) {
        ShopDrawPage page;
        page.drawingKinds = c.kinds;
        const std::array<int, 4> kinds{0, 1, 2, 4};
        for (std::size_t i = 0; i < kinds.size(); ++i)
            EXPECT_EQ(page.IsDrawingSelected(kinds[i]), c.selected[i]) << c.kinds << " " << kinds[i];
    }
}

TEST(ShopDrawPage, ABarNumberIsATextAndACircleGroupedWithItsCount)
{
    ShopDrawPage page;
    page.scale = 100;
    page.numberTextSize = 3;
    UcPoint at{1000, 2000, 0};
    // With a count of 1 no count text is added and the point stays where it was.
    page.AddBarNumber(at, 7, kBarNumberCircleFactor, 1);
    ASSERT_EQ(page.maker.GetCount(), 2);
    EXPECT_EQ(page.maker.GetGroups().size(), 1u);
    EXPECT_EQ(at, (UcPoint{1000, 2000, 0}));
    EXPECT_EQ(ReadText(page.maker[0])->text, u"7"_s);
    EXPECT_EQ(page.maker[1].kind, EntKind::Circle);
    EXPECT_EQ(page.maker[1].GetXDataString(kTagApplication, kShopNumberKey), u"7"_s);

    // The second number starts at entity 2 and adds a text, a circle and a count text, so its
    // group runs from 2 to 4 with both ends included. The point is changed in place: it moves up
    // to the count text, from 2000 to 2562.5.
    page.AddBarNumber(at, 8, kBarNumberCircleFactor, 3);
    ASSERT_EQ(page.maker.GetCount(), 5);
    ASSERT_EQ(page.maker.GetGroups().size(), 2u);
    EXPECT_EQ(page.maker.GetGroups()[1].first, 2);
    EXPECT_EQ(page.maker.GetGroups()[1].last, 4);
    // Height 300, radius 375: the count stands 1.5 radii above the centre.
    EXPECT_DOUBLE_EQ(at.y, 2000 + 1.5 * 375);
    const std::optional<TextInfo> count = ReadText(page.maker[4]);
    ASSERT_TRUE(count);
    EXPECT_EQ(count->text, u"3EA"_s);
    // The count is written at three quarters of the number's height: 0.75 of 300.
    EXPECT_DOUBLE_EQ(count->height, 225);
}

TEST(ShopDrawPage, TakenPointsAreSpentByAResetAndTheGapComesFromTheFirst)
{
    ShopDrawPage page;
    EXPECT_EQ(page.GetPageGap(), 2000);
    page.takenPoints.push_back({10, 10, 0});
    // The point asked about lies 2 from the stored one, within the distance of 5.
    EXPECT_TRUE(page.IsPointTaken({12, 10, 0}, 5));
    page.Reset();
    // Reset keeps the point in the list but no longer lets it block a place, not even at its exact
    // position. The number of entries therefore does not tell how many points are still taken.
    EXPECT_EQ(page.takenPoints.GetCount(), 1);
    EXPECT_FALSE(page.IsPointTaken({10, 10, 0}, 5));
    EXPECT_EQ(page.GetPageGap(), 50);
}

class ShopDrawPageArea : public testing::Test {
protected:
    PourAreaSet areas;
    ShopDrawPage page;

    /// Two pours side by side, the left one first, with the codes that the set gives their edges.
    void SetUp() override
    {
        // The pours meet at x = 10000, which is the joint the tests below cut at. Both must be in
        // the set before ResetDirections gives the edges their codes.
        areas.AddArea(PointList{{0, 0, 0}, {10000, 0, 0}, {10000, 5000, 0}, {0, 5000, 0}});
        areas.AddArea(PointList{{10000, 0, 0}, {20000, 0, 0}, {20000, 5000, 0}, {10000, 5000, 0}});
        areas.ResetDirections();
        page.pourArea = areas.GetArea(0);
    }
};

TEST_F(ShopDrawPageArea, WithoutAnAreaEverythingLiesOnIt)
{
    ShopDrawPage free;
    // The answer 2 means on the edge for a point but wholly within for a polyline, so without an
    // area nothing is ever reported as outside.
    EXPECT_EQ(free.LocatePoint({1e6, 1e6, 0}, 1), 2);
    EXPECT_EQ(free.LocatePolyline(PointList{{-5, 0, 0}, {5, 0, 0}}, 1, 100), 2);
    PointList points{{0, 0, 0}, {1, 0, 0}};
    BulgeList bulges{0, 0};
    EXPECT_EQ(free.TrimAtBoundary(points, bulges, 0, 100), boundary_trim::kNoCrossing);
}

TEST_F(ShopDrawPageArea, PointsAndLinesAreLocated)
{
    // For a point, 1 is inside, 0 outside and 2 on the edge. For a polyline the meaning shifts: 2
    // is wholly inside, 1 partly inside and 0 outside. The two results must not be compared with
    // each other.
    EXPECT_EQ(page.LocatePoint({5000, 2500, 0}, 1), 1);
    EXPECT_EQ(page.LocatePoint({-5000, 2500, 0}, 1), 0);
    EXPECT_EQ(page.LocatePoint({0, 2500, 0}, 1), 2);
    EXPECT_EQ(page.LocatePolyline(PointList{{1000, 1000, 0}, {2000, 1000, 0}}, 1, 100), 2);
    EXPECT_EQ(page.LocatePolyline(PointList{{9000, 1000, 0}, {12000, 1000, 0}}, 1, 100), 1);
    EXPECT_EQ(page.LocatePolyline(PointList{{11000, 1000, 0}, {12000, 1000, 0}}, 1, 100), 0);
    // The points lie 0, 100, 10000 and 5 outside the first pour. Two remain, so the removal allows
    // a small distance: the point 5 past the joint stays and the one 100 away goes.
    UcArrayTemplate<UcPoint> points{{5000, 100, 0}, {-100, 0, 0}, {20000, 0, 0}, {10005, 0, 0}};
    page.RemovePointsOutside(points);
    EXPECT_EQ(points.GetCount(), 2);
}

TEST_F(ShopDrawPageArea, ABarIsCutAtTheJointItCrossesAndRunsOnOnlyIntoTheLaterPour)
{
    // Out of the first pour into the later one: kept from the start to the joint and 300 on.
    PointList points{{8000, 1000, 0}, {12000, 1000, 0}};
    BulgeList bulges{0, 0};
    // The result 10 reports a cut at the end of the bar, and 1, further down, a cut at its start.
    // The new end is the joint at 10000 plus the 300 asked for.
    EXPECT_EQ(page.TrimAtBoundary(points, bulges, 300, 100), 10);
    EXPECT_NEAR(points[points.GetCount() - 1].x, 10300, 1e-6);

    // The later pour's bar, drawn from the first: kept from the joint on, without running back.
    page.pourArea = areas.GetArea(1);
    PointList back{{7000, 1000, 0}, {15000, 1000, 0}};
    BulgeList backBulges{0, 0};
    // The same 300 is passed, yet the bar starts exactly at 10000. Only the earlier pour's bar
    // runs past the joint, so the extension is not drawn from both sides.
    EXPECT_EQ(page.TrimAtBoundary(back, backBulges, 300, 100), 1);
    EXPECT_NEAR(back[0].x, 10000, 1e-6);
    EXPECT_NEAR(back[back.GetCount() - 1].x, 15000, 1e-6);

    // The floor's own edge is no joint: a bar across it is not cut here.
    PointList out{{18000, 1000, 0}, {23000, 1000, 0}};
    BulgeList outBulges{0, 0};
    EXPECT_EQ(page.TrimAtBoundary(out, outBulges, 300, 100), boundary_trim::kNoCrossing);

    // This curve crosses the lower edge of the first pour, but with no area set there is no
    // boundary to cut it at.
    UcCurve inside({5000, -50, 0}, {5000, 50, 0});
    page.pourArea = nullptr;
    EXPECT_EQ(page.TrimCurveAtBoundary(inside, 0, 100), boundary_trim::kNoCrossing);
}

TEST(ShopDrawPage, TheFrameGeometryGrowsOnlyWithAFactorAboveOne)
{
    ShopDrawPage page;
    page.sheet = GetA1SheetGrid(1, 1, 1);
    page.frameFactor = 2;
    // The flag chooses whether the factor applies: 841 times 2 is 1682 with it, and the plain
    // sheet width without it.
    EXPECT_DOUBLE_EQ(page.GetFrameGeometry(true).sheetWidth, 1682);
    EXPECT_DOUBLE_EQ(page.GetFrameGeometry(false).sheetWidth, 841);
    const double cell = page.GetFrameGeometry(true).cellWidth;
    EXPECT_DOUBLE_EQ(page.GetGrowFactor(100), (cell + 100) / cell);
    // The last argument starts the extents afresh; the corners may come in any order, and these
    // give (-5, 5) to (5, 10). The second call widens that with 20 in x and -3 in y.
    page.AddExtents({5, 5, 0}, {-5, 10, 0}, true);
    page.AddExtents({20, -3, 0}, {0, 0, 0}, false);
    EXPECT_EQ(page.extentsMin, (UcPoint{-5, -3, 0}));
    EXPECT_EQ(page.extentsMax, (UcPoint{20, 10, 0}));
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

UcRebar TaggedBar()
{
    UcRebar bar(UcBarHead{}, UcBarSize(kGradeSD400, 22), kShapeStraight, 3);
    bar.SetSegment(1, 6000);
    bar.SetMemberName(u"G1"_s);
    return bar;
}

/// The middle height of what the maker received from entity `first` on.
double TagHeight(const QoEntMake& maker, int first)
{
    // With no entities the two start values cancel out to a height of 0, which looks like a real
    // result. The callers therefore first assert that the maker has grown.
    double low = 1e9;
    double high = -1e9;
    for (int i = first; i < maker.GetCount(); ++i)
        for (const UcPoint& p : maker[i].points) {
            low = std::min(low, p.y);
            high = std::max(high, p.y);
        }
    return (low + high) / 2;
}

TEST(ShopDrawPageTags, ATagReadsFromLeftToRightSoSideOneOfALineDrawnBackwardsIsBelowIt)
{
    TestBuilding building;
    ShopDrawPage page;
    page.Reset();
    page.AddRebarTag(TaggedBar(), UcCurve({0, 0, 0}, {6000, 0, 0}), 22, 1, 0);
    ASSERT_GT(page.maker.GetCount(), 0);
    EXPECT_GT(TagHeight(page.maker, 0), 0);
    const int first = page.maker.GetCount();
    // The side counts from the direction of the line. Side 1 is the left-hand side, above a line
    // drawn to the right and below the same line drawn to the left.
    page.AddRebarTag(TaggedBar(), UcCurve({6000, 0, 0}, {0, 0, 0}), 22, 1, 0);
    ASSERT_GT(page.maker.GetCount(), first);
    EXPECT_LT(TagHeight(page.maker, first), 0);
}

TEST(ShopDrawPageTags, ALegendStepsDownTwoTextHeightsPerBar)
{
    TestBuilding building;
    ShopDrawPage page;
    page.Reset();
    const std::vector<UcRebar> bars{TaggedBar(), TaggedBar()};
    UcPoint at{0, 0, 0};
    const double h = page.GetTextHeight();
    page.AddBarLegend(bars, at);
    // The point is moved in place, so a caller can go on below the legend. Two bars at two text
    // heights each make 4h; the other 2h are not per bar.
    EXPECT_DOUBLE_EQ(at.y, -6 * h);
    EXPECT_GT(page.maker.GetCount(), 0);
}

} // namespace
} // namespace kestrane
