/*
 * Checks where bars are laid along a wall face and what their tags tell. LayBarsOnPath puts dots
 * and tags into the maker, and the tests read positions back from the dot polylines. Crossing
 * groups and the gaps from SetGroupGaps are state of the spot object, so they have to be set
 * before the bars are laid. The expected positions follow from an end gap of 40, a cover of 35 and
 * a spacing of 200 unless a test says otherwise.
 */
#include "shop/wall/vy_shop_spot.h"

#include "geometry/plane.h"
#include "platform/strings.h"
#include "records/ent_forms.h"
#include "settings/std_settings_db.h"
#include "support/building/test_building.h"
#include "tags/rebar_tag.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

/// The centres of the dots that the maker holds, in drawing order.
PointList DotCentres(const UcEntList& list)
{
    PointList centres;
    for (const UcEnt& ent : list) {
        // The third point has to close the polyline on the first; this keeps other three-point
        // polylines out of the dots.
        if (ent.kind == EntKind::LwPolyline && ent.points.GetCount() == 3 &&
            IsSamePoint(ent.points[0], ent.points[2]))
            centres.Add(GetMidPoint(ent.points[0], ent.points[1]));
    }
    return centres;
}

std::vector<double> Xs(const PointList& points)
{
    std::vector<double> xs;
    for (const UcPoint& p : points)
        xs.push_back(std::round(p.x * 10) / 10);
    return xs;
}

std::vector<double> Steps(double first, double step, double last, std::vector<double> tail = {})
{
    std::vector<double> xs;
    // The small allowance keeps the last position in the list when repeated addition lands a hair
    // above it.
    for (double x = first; x <= last + 1e-9; x += step)
        xs.push_back(x);
    xs.insert(xs.end(), tail.begin(), tail.end());
    return xs;
}

/// The crossing bars of a 200 mm box at the start of a wall on y = 0 .. 200.
PointList StartBox(double from = 0)
{
    // The four dots lie 35 inside the box edges, so a box from 0 reaches from 35 to 165 along the
    // face.
    return {{from + 35, 35}, {from + 165, 35}, {from + 35, 165}, {from + 165, 165}};
}

class SpotLaying : public testing::Test {
protected:
    TestBuilding building;
    VyShopSpot spot;

    /// Lays the main layer along face 1 with the bars toward +y, without a tag.
    PointList Lay(const UcCurve& path)
    {
        // The maker gathers what is laid, so dots of an earlier call would be counted again
        // without this.
        spot.maker.Clear();
        spot.SetFace1(path);
        spot.side = -1;
        spot.LayBarsOnPath(path, spot.side, 0, false, kNoTagMode, nullptr);
        return DotCentres(spot.maker);
    }
};

TEST_F(SpotLaying, EndGapsAndCoverWithTheLeftoverInTheLastGap)
{
    const PointList dots = Lay(UcCurve({0, 0}, {2000, 0}));
    // The 1920 between the end gaps holds nine whole bays and 120 over, so the last bar at 1960
    // stands 120 after the one at 1840.
    EXPECT_EQ(Xs(dots), Steps(40, 200, 1840, {1960}));
    for (const UcPoint& dot : dots)
        EXPECT_NEAR(dot.y, 35, 1e-9);
}

TEST_F(SpotLaying, TheBuildingsLeastRemainderDropsTheLastBay)
{
    // The leftover of 120 is below the least remainder of 150, so the bar at 1840 goes and the
    // last bay grows to 320.
    building.settings.SetBarCountMinSpacing(150, 0);
    EXPECT_EQ(Xs(Lay(UcCurve({0, 0}, {2000, 0}))), Steps(40, 200, 1640, {1960}));
}

TEST_F(SpotLaying, AlternateBarsStandInTheMiddleOfTheGaps)
{
    spot.SetAltBarOn(true);
    spot.maker.Clear();
    spot.SetFace1(UcCurve({0, 0}, {2000, 0}));
    spot.LayBarsOnPath(spot.face1, 1, 1, false, kNoTagMode, nullptr);
    // The midpoints follow the main layer, short bay included: 40 and 240 give 140, while 1840 and
    // 1960 give 1900.
    EXPECT_EQ(Xs(DotCentres(spot.maker)), Steps(140, 200, 1740, {1900}));
    // A preview shows the alternate layer in its own colour.
    EXPECT_EQ(spot.maker[0].color, 5);
}

TEST_F(SpotLaying, AlternateBarsAreToldByATagOfTheirOwn)
{
    spot.SetAltBarOn(true);
    spot.SetFace1(UcCurve({0, 0}, {2000, 0}));
    spot.MakeDrawing(true);
    std::vector<int> counts;
    for (const UcEnt& ent : spot.maker) {
        UcSRebarTag tag;
        // Other inserts may lie in the maker too, such as a tag's shape picture, so only those
        // that read as a rebar tag are counted.
        if (ent.kind == EntKind::Insert && tag.ReadXData(ent))
            counts.push_back(tag.bar.count);
    }
    // Sorting makes the check independent of which layer's tag is drawn first.
    std::ranges::sort(counts);
    // Eleven main bars, and one alternate in each of the ten gaps between them.
    EXPECT_EQ(counts, (std::vector<int>{10, 11}));
}

TEST_F(SpotLaying, AGroupAtTheStartLeavesItsGapAndTheLeftoverBesideIt)
{
    spot.crossingDots.AddPolyline(StartBox());
    spot.startHasGroup = 1;
    // The gaps are derived from the crossing groups and the start flag, so this comes after both
    // and before the laying.
    spot.SetGroupGaps();
    // The group ends at 165 and keeps a gap of 100, which puts the first bar at 265. Whole
    // spacings count back from the free end at 1960 to 360, and the leftover of 95 lies beside the
    // group.
    std::vector<double> expected = {265};
    for (const double x : Steps(360, 200, 1960))
        expected.push_back(x);
    EXPECT_EQ(Xs(Lay(UcCurve({0, 0}, {2000, 0}))), expected);
}

TEST_F(SpotLaying, ACountIsSharedByTheLengthsBesideTheGroups)
{
    spot.byCount = 1;
    spot.barCount = 10;
    // One group a quarter of the free length along: 975 before it and 2925 after it.
    spot.crossingDots.AddPolyline(PointList{{975, 35}, {1075, 35}, {975, 165}, {1075, 165}});
    spot.SetGroupGaps();
    const PointList dots = Lay(UcCurve({0, 0}, {4000, 0}));
    ASSERT_EQ(dots.GetCount(), 10);
    // The share before the group is 10 x 975 / 3900 = 2.5, which rounds up to 3 and leaves 7 for
    // the far side.
    EXPECT_EQ(std::ranges::count_if(dots, [](const UcPoint& p) { return p.x < 975; }), 3);
    // The split measures the whole face, here the one that Lay has just set, and uses the given
    // piece to find the part it belongs to.
    EXPECT_EQ(spot.SplitCountAtGroups(10, {0, 35}, {900, 35}), 3);
    EXPECT_EQ(spot.SplitCountAtGroups(10, {1200, 35}, {4000, 35}), 7);
}

// The box at the start ends at 165 and the second group covers 1165 to 1200, so 4000 is free on
// this face of 4200. The first part takes 10 x 1000 / 4000 = 2.5, rounded up to 3.
TEST_F(SpotLaying, ACountWithAGroupClosingTheStartGoesByTheFreeParts)
{
    spot.byCount = 1;
    spot.face1 = UcCurve({0, 0}, {4200, 0});
    spot.crossingDots.AddPolyline(StartBox());
    spot.crossingDots.AddPolyline(PointList{{1165, 35}, {1200, 35}, {1165, 165}, {1200, 165}});
    spot.startHasGroup = 1;
    // 1000 between the groups, 3000 after the second.
    EXPECT_EQ(spot.SplitCountAtGroups(10, {300, 35}, {1000, 35}), 3);
    EXPECT_EQ(spot.SplitCountAtGroups(10, {1300, 35}, {4100, 35}), 7);
}

TEST_F(SpotLaying, TwoFreeGroupsShareTheCountOverThreeParts)
{
    spot.byCount = 1;
    spot.face1 = UcCurve({0, 0}, {4200, 0});
    spot.crossingDots.AddPolyline(PointList{{1000, 35}, {1100, 35}});
    spot.crossingDots.AddPolyline(PointList{{2100, 35}, {2200, 35}});
    // 1000, 1000 and 2000 free: 2.5 and 2.5 round up, and the last part takes what is left.
    const int first = spot.SplitCountAtGroups(10, {100, 35}, {900, 35});
    const int second = spot.SplitCountAtGroups(10, {1200, 35}, {2000, 35});
    const int third = spot.SplitCountAtGroups(10, {2300, 35}, {4100, 35});
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 3);
    // The third part gets 4 instead of rounding a share of its own, so the sum cannot drift from
    // the count that was asked for.
    EXPECT_EQ(first + second + third, 10);
}

TEST_F(SpotLaying, HalfTheBarDiameterWithoutADotSize)
{
    spot.dotSize = 0;
    spot.bar = UcBarSize(kGradeSD400, 13);
    Lay(UcCurve({0, 0}, {1000, 0}));
    ASSERT_FALSE(spot.maker.IsEmpty());
    // A bar of 13 gives a dot of 6.5, so the halving must not be done in whole numbers.
    EXPECT_NEAR(GetDistance(spot.maker[0].points[0], spot.maker[0].points[1]), 6.5, 1e-9);
}

TEST_F(SpotLaying, OneTagTellsTheBarsOfALayer)
{
    spot.SetFace1(UcCurve({0, 0}, {2000, 0}));
    const int laid = spot.LayBarsOnPath(spot.face1, 1, 0, true, 0, nullptr);
    // The return value is the number of bars laid, the same number that the tag tells.
    EXPECT_EQ(laid, 11);
    std::vector<const UcEnt*> tags;
    for (const UcEnt& ent : spot.maker) {
        if (ent.kind == EntKind::Insert)
            tags.push_back(&ent);
    }
    ASSERT_EQ(tags.size(), 1u);
    UcSRebarTag tag;
    ASSERT_TRUE(tag.ReadXData(*tags[0]));
    UcBarSize d16(kGradeSD400, 16);
    const int lap = building.settings.GetLapLength(MemberKind::Wall, LapPosition::WallVertical, d16, 24);
    EXPECT_EQ(tag.bar.count, 11);
    EXPECT_EQ(tag.bar.shapeCode, kShapeStraight);
    // The straight bar is as long as the storey of 3000 plus the vertical wall lap for this bar.
    EXPECT_EQ(tag.bar.GetSegment(1), 3000 + lap);
    EXPECT_EQ(tag.bar.barSize.diameter, 16);
}

TEST_F(SpotLaying, ATagForBothFacesCountsEachBarTwice)
{
    spot.SetFace1(UcCurve({0, 0}, {2000, 0}));
    spot.LayBarsOnPath(spot.face1, 1, 0, true, 1, nullptr);
    const UcEnt* ref = spot.maker.FindEnt(0, EntKind::Insert);
    ASSERT_NE(ref, nullptr);
    UcSRebarTag tag;
    ASSERT_TRUE(tag.ReadXData(*ref));
    // The doubling is carried by the multiplier code in the head; the count stays at the 11 bars
    // of one face.
    EXPECT_EQ(tag.bar.head.multiplierCode, 10);
    EXPECT_EQ(tag.bar.count, 11);
}

TEST_F(SpotLaying, CrossingGroupsAreKeptInOrderAlongTheFace)
{
    spot.SetFace1(UcCurve({0, 0}, {3000, 0}));
    UcEnt first;
    first.text = u"first"_s;
    UcEnt last;
    last.text = u"last"_s;
    UcEnt middle;
    middle.text = u"middle"_s;
    // The groups come in as last, first, middle, so keeping them in the order of arrival would
    // fail. The texts show that the tag list is sorted together with the dots.
    spot.AddCrossingGroup(StartBox(2800), &last);
    spot.AddCrossingGroup(StartBox(0), &first);
    spot.AddCrossingGroup(StartBox(1400), &middle);
    ASSERT_EQ(spot.crossingDots.GetCount(), 3);
    EXPECT_EQ(spot.crossingTagList[0].text, u"first");
    EXPECT_EQ(spot.crossingTagList[1].text, u"middle");
    EXPECT_EQ(spot.crossingTagList[2].text, u"last");
    // The middle box starts at 1400 and its first dot lies 35 further in.
    EXPECT_NEAR(spot.crossingDots[1][0].x, 1435, 1e-9);
}

TEST_F(SpotLaying, APieceTooShortForItsGapsTakesOneBarAndTheNextIsLaidBySpacing)
{
    // Two groups 150 apart at the middle of the path: the piece between them has no room for two gaps of 100.
    spot.SetFace1(UcCurve({0, 0}, {4000, 0}));
    spot.crossingDots.AddPolyline(PointList{{1900, 35}, {1950, 35}});
    spot.crossingDots.AddPolyline(PointList{{2100, 35}, {2150, 35}});
    // With gaps of 100 on both sides, the piece of 150 between the groups has no length left for a
    // spacing.
    spot.SetGroupGaps();
    const PointList dots = Lay(UcCurve({0, 0}, {4000, 0}));
    const auto between =
        std::ranges::count_if(dots, [](const UcPoint& p) { return p.x > 1950 && p.x < 2100; });
    EXPECT_EQ(between, 1);
    // Giving the short piece its single bar must not leave the object in count mode, or the next
    // piece would be laid by count as well.
    EXPECT_EQ(spot.byCount, 0);
    const auto after = std::ranges::count_if(dots, [](const UcPoint& p) { return p.x > 2150; });
    // From 2250 to 3960 at 200: whole spacings from the free end, nine bays and the leftover beside the
    // group.
    EXPECT_EQ(after, 10);
}

TEST_F(SpotLaying, ATagOfAPathThatReadsUpsideDownStandsOnTheOtherSide)
{
    const auto tagY = [&](const UcCurve& path) {
        spot.maker.Clear();
        spot.SetFace1(path);
        spot.LayBarsOnPath(path, 1, 0, true, 0, nullptr);
        const UcEnt* ref = spot.maker.FindEnt(0, EntKind::Insert);
        // A missing tag gives 0, which fails both strict comparisons below.
        return ref ? ref->points[0].y : 0.0;
    };
    const double forward = tagY(UcCurve({0, 0}, {2000, 0}));
    const double backward = tagY(UcCurve({2000, 0}, {0, 0}));
    // Forward the bars lie below the line and the tag above it; backward both turn over.
    EXPECT_GT(forward, 0);
    EXPECT_LT(backward, 0);
}

} // namespace
} // namespace kestrane
