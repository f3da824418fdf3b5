/*
 * Checks box and round column types: their defaults, the points of their bars, the hoops and ties
 * derived from their size, their texts and their stored record. Bar points come from
 * GetMainBarPoints, which takes a cover, or from ColumnSection for the picture, and the two give
 * different numbers. Derived hoop and tie lengths are negative and lengths set by the user are
 * positive; BuildBarItems works out the first anew and, unless forced, keeps the second. The last
 * tests read damaged records, which must either leave the type untouched or have their counts cut
 * to a limit.
 */
#include "platform/strings.h"
#include "records/typed_reader.h"
#include "schedule/column_list.h"
#include "schedule/column_section.h"
#include "schedule/column_ties.h"
#include "support/building/test_building.h"

#include <gtest/gtest.h>

#include <functional>

namespace kestrane {
namespace {

using Lengths = std::vector<int>;

// Copies the segments into a plain vector, so that a whole item can be compared with a list of
// lengths at once.
Lengths LengthsOf(const SectionBarItem& item)
{
    return {item.segments.begin(), item.segments.end()};
}

std::vector<double> Xs(const PointList& points)
{
    std::vector<double> xs;
    for (const UcPoint& p : points)
        xs.push_back(p.x);
    return xs;
}

struct ColumnType : testing::Test {
    ColumnType()
    {
        // The 12 bars that the tests count on come from Reset: four on each side, with the corners
        // shared.
        type.Reset(u"C1"_s, 1);
        type.floors.Parse(u"1~3");
        type.SetSize(600, 800);
        type.mainBar = {kGradeSD400, 22};
        type.hoopBar = {kGradeSD400, 13};
    }

    TestBuilding building;
    StdSettingsDB& settings = building.settings;
    MbColumnType type;
};

TEST_F(ColumnType, ANewTypeIsABoxOfEightHundredWithoutBarsUntilItHasAMark)
{
    const MbColumnType fresh;
    EXPECT_TRUE(fresh.mark.isEmpty());
    EXPECT_EQ(fresh.floors.GetFirstCode(), 1);
    EXPECT_EQ(fresh.GetSizeText(), u"800X800"_s);
    EXPECT_EQ(fresh.GetTotalBarCount(), 0);
    EXPECT_EQ(type.GetTotalBarCount(), 12);
}

TEST_F(ColumnType, TheMainBarsStandInsideCoverHoopAndHalfABar)
{
    const PointList bars = GetMainBarPoints(type, ColumnBars::Main, 40);
    ASSERT_EQ(bars.GetCount(), 12);
    // 236 is 600 / 2 less 40 of cover, 13 of hoop and half of 22; 336 is the same from 800 / 2.
    // Two bars on one corner would mean that both sides had laid it out.
    for (const UcPoint corner :
         {UcPoint(-236, -336, 0), UcPoint(236, -336, 0), UcPoint(236, 336, 0), UcPoint(-236, 336, 0)}) {
        const int found = static_cast<int>(
            std::ranges::count_if(bars, [&](const UcPoint& p) { return IsSamePoint(p, corner, 1e-6); }));
        EXPECT_EQ(found, 1) << corner.x << ", " << corner.y;
    }
    EXPECT_EQ(GetMainBarPoint(type, 0, 40)->x, -236);
    // Indices run from 0 to 11, so 12 gives an empty result.
    EXPECT_FALSE(GetMainBarPoint(type, 12, 40));
}

TEST_F(ColumnType, SurfaceBarsGoToEverySideAndTheRestToTheLongerOnes)
{
    // One of the six goes to each of the four sides and the remaining two to the sides of 800, so
    // X counts 4 + 1 and Y 4 + 2.
    type.SetSurfaceCount(0, 6);
    EXPECT_EQ(type.GetTotalBarCount(true), 18);
    EXPECT_EQ(type.GetBarCount(kColumnSideX, true), 5);
    EXPECT_EQ(type.GetBarCount(kColumnSideY, true), 6);

    // The picture sets bars 57 in from the face, 300 - 57 = 243, where GetMainBarPoints with a
    // cover of 40 gives 64. The points run counter-clockwise from the bottom.
    const PointList added = ColumnSection(type).GetSectionPoints(ColumnPart::SurfaceBars);
    // One in the middle of the bottom and top, two 25 either side of the middle of the right and left.
    EXPECT_EQ(Xs(added), (std::vector<double>{0, 243, 243, 0, -243, -243}));
    EXPECT_DOUBLE_EQ(added[1].y, -25);
    EXPECT_DOUBLE_EQ(added[2].y, 25);
}

TEST_F(ColumnType, PictureBarsSpreadOrGroupAtTheCorners)
{
    type.SetSize(800, 800);
    const UcPoint corner(-400, -400, 0);
    // Gives distances from the left face, rounded to hundredths so that whole vectors can be
    // compared exactly.
    const auto fromFace = [&](const PointList& bars) {
        std::vector<double> xs;
        for (const UcPoint& p : bars)
            xs.push_back(std::round((p.x - corner.x) * 100) / 100);
        return xs;
    };
    const PointList spread = ColumnSection(type).GetSectionPoints(ColumnPart::BottomBars);
    // From 57 to 743 is 686, and four bars leave three gaps of 228.67.
    EXPECT_EQ(fromFace(spread), (std::vector<double>{57, 285.67, 514.33, 743}));
    EXPECT_DOUBLE_EQ(spread[0].y - corner.y, 57);

    type.cornerGroups = true;
    for (const auto& [count, expected] : {std::pair{6, std::vector<double>{57, 107, 157, 643, 693, 743}},
                                          std::pair{5, std::vector<double>{57, 107, 643, 693, 743}}}) {
        // Grouped bars stand 50 apart at both ends. Six split into 3 and 3; with five the odd bar
        // goes to the far end, 2 and 3.
        type.SetBarCount(kColumnSideX, count);
        EXPECT_EQ(fromFace(ColumnSection(type).GetSectionPoints(ColumnPart::BottomBars)), expected);
    }
}

TEST_F(ColumnType, OneBarOnASideIsOneBarAndNoneIsNone)
{
    // A single bar leaves no gap to work out, since count - 1 is 0, so it is a case apart from the
    // even spread.
    for (const int count : {0, 1}) {
        type.SetBarCount(kColumnSideX, count);
        EXPECT_EQ(ColumnSection(type).GetSectionPoints(ColumnPart::BottomBars).GetCount(), count);
    }
}

TEST_F(ColumnType, ARoundColumnStartsAtTheTopAndRunsCounterClockwise)
{
    type.shape = SectionKind::Circle;
    type.SetSize(600, 600);
    type.SetBarCount(0, 8);
    const PointList ring = ColumnSection(type).GetSectionPoints(ColumnPart::BarsAlongX);
    ASSERT_EQ(ring.GetCount(), 8);
    EXPECT_NEAR(ring[0].x, 0, 1e-9);
    EXPECT_GT(ring[0].y, 0);
    EXPECT_LT(ring[1].x, 0);
}

TEST_F(ColumnType, TheMainHoopIsDerivedAndASecondRebuildChangesNothing)
{
    // The lengths are 600 - 80 and 800 - 80. Shape 4406 has the 520 first and 3401 the 720, so a
    // new shape code must also reorder the lengths.
    const std::pair<int, Lengths> cases[] = {{4406, {-520, -720}}, {3401, {-720, -520}}};
    for (const auto& [shape, lengths] : cases) {
        // The forced rebuild clears what the previous case left in the item.
        BuildBarItems(type, settings, true);
        type.barItems[0].shapeCode = shape;
        BuildBarItems(type, settings, false);
        EXPECT_EQ(LengthsOf(type.barItems[0]), lengths) << shape;
        // The second run must see the results of the first as derived, by their minus sign, and
        // not as lengths of the user.
        BuildBarItems(type, settings, false);
        EXPECT_EQ(LengthsOf(type.barItems[0]), lengths) << shape;
    }
}

TEST_F(ColumnType, AUsersLengthSurvivesAllButAForcedRebuild)
{
    BuildBarItems(type, settings, true);
    const int shape = type.barItems[0].shapeCode;
    // The 720 expected below is segment 2 only where the 520 comes first, and shape 3401 has them
    // the other way round.
    ASSERT_NE(shape, 3401);
    type.barItems[0].SetSegment(2, 650);
    BuildBarItems(type, settings, false);
    EXPECT_EQ(type.barItems[0].GetSegment(2), 650);
    BuildBarItems(type, settings, true);
    EXPECT_EQ(type.barItems[0].GetSegment(2), -720);

    // A column without bars keeps no hoops or ties, so even an unforced rebuild empties the list.
    type.ResetBarCounts();
    BuildBarItems(type, settings, false);
    EXPECT_TRUE(type.barItems.IsEmpty());
}

TEST_F(ColumnType, TiesTakeTheFreePositionsInTurn)
{
    BuildBarItems(type, settings, true);
    for (const int expected : {2, 1, 3}) {
        const std::optional<int> index = AddXTie(type, settings);
        ASSERT_TRUE(index);
        EXPECT_EQ(type.barItems[*index].from, expected);
        EXPECT_EQ(type.barItems[*index].GetSegment(2), -(600 - 80));
    }
    const int count = type.barItems.GetCount();
    const SectionBarItem& last = type.barItems.GetLast();
    // Asking for a tie that is already there returns its index instead of adding it again.
    EXPECT_EQ(AddTieItem(type, settings, last.letter, last.from, last.to, last.shapeCode), count - 1);
    EXPECT_EQ(type.barItems.GetCount(), count);
}

TEST_F(ColumnType, AMainHoopSplitsOnceAndMergesBack)
{
    BuildBarItems(type, settings, true);
    SplitMainHoop(type, settings, true);
    // The repeated split must change nothing. The merge below then leaves one main hoop, set back
    // to the whole zone.
    SplitMainHoop(type, settings, true);
    EXPECT_TRUE(type.HasTwoMainHoops());
    EXPECT_EQ(type.barItems[1].zone, kColumnEndsZone);
    SplitMainHoop(type, settings, false);
    EXPECT_FALSE(type.HasTwoMainHoops());
    EXPECT_EQ(type.barItems[0].zone, kWholeZone);
}

TEST_F(ColumnType, TextsNameTheHoopsAndBars)
{
    type.hoopSpacing = 150;
    type.hoopEndSpacing = 100;
    const QString hoop = FormatBarSizeName(type.hoopBar);
    EXPECT_EQ(type.GetHoopText(HoopTextMode::WithEnds), hoop + u" @150(@100)"_s);
    EXPECT_EQ(type.GetHoopText(HoopTextMode::Ends), hoop + u" @100"_s);
    // An end spacing of 0 means that the ends have none of their own, so the text falls back to
    // 150.
    type.hoopEndSpacing = 0;
    EXPECT_EQ(type.GetHoopText(HoopTextMode::Ends), hoop + u" @150"_s);
    EXPECT_EQ(type.GetMainBarText(), u"12 - "_s + FormatBarSizeName(type.mainBar));
}

TEST_F(ColumnType, ComesBackFromItsRecordAndACutRecordChangesNothing)
{
    type.SetSurfaceCount(0, 4);
    type.extraLines.Add(UcCurve({0, 0, 0}, {100, 0, 0}));
    type.note = u"비고"_s;
    BuildBarItems(type, settings, true);
    AddXTie(type, settings);
    UcTypedBuffer stored;
    type.Write(stored);

    MbColumnType loaded;
    TypedReader in(stored);
    ASSERT_TRUE(loaded.Read(in));
    UcTypedBuffer again;
    loaded.Write(again);
    // Comparing the two records checks all the written fields at once, without naming them here.
    EXPECT_TRUE(again.Equals(stored));

    const QByteArray block = stored.Serialize();
    UcTypedBuffer cut;
    // Parse reports the cut but keeps the items before it. Read therefore starts on good items and
    // must still fail without handing any of them to the type.
    ASSERT_FALSE(cut.Parse(block.left(block.size() - 10)));
    MbColumnType untouched;
    TypedReader short_(cut);
    EXPECT_FALSE(untouched.Read(short_));
    EXPECT_TRUE(untouched.mark.isEmpty());
    EXPECT_TRUE(untouched.barItems.IsEmpty());
}

TEST_F(ColumnType, AStoredCountBeyondTheRecordIsRefusedUnallocated)
{
    UcTypedBuffer stored;
    type.Write(stored);
    // The record ends with an int item, the side count, for each bar row: give the last a huge one.
    constexpr int kIntItemBytes = 9;
    // Cutting off one int item leaves whole items only, as the count lower by one confirms, so the
    // int written next takes its place.
    const QByteArray block = stored.Serialize();
    UcTypedBuffer huge;
    ASSERT_FALSE(huge.Parse(block.left(block.size() - kIntItemBytes)));
    ASSERT_EQ(huge.GetItemCount(), stored.GetItemCount() - 1);
    // The number fits an int and reads without error, so it has to be refused as a count, before
    // room is made for that many positions.
    huge.WriteInt(2'000'000'000);

    MbColumnType untouched;
    TypedReader in(huge);
    EXPECT_FALSE(untouched.Read(in));
    EXPECT_TRUE(untouched.mark.isEmpty());
    EXPECT_TRUE(untouched.sidePositions[2].IsEmpty());
}

TEST_F(ColumnType, ARecordOfMoreBarsOnASideThanAColumnHoldsReadsWithAThousandThere)
{
    // Pairs the setter of a count with the getter of the same count, since the cases use different
    // fields.
    struct Case {
        const char* what;
        std::function<void(MbColumnType&)> set;
        std::function<int(const MbColumnType&)> count;
    };
    const Case cases[] = {
        {"200 million on a side", [](MbColumnType& t) { t.SetBarCount(kColumnSideX, 200'000'000); },
         [](const MbColumnType& t) { return t.barCounts[0][kColumnSideX]; }},
        {"1001 in the second row", [](MbColumnType& t) { t.SetBarCount(kColumnSideY, 1001, 1); },
         [](const MbColumnType& t) { return t.barCounts[1][kColumnSideY]; }},
        {"1001 at a wall end", [](MbColumnType& t) { t.wallBarCount = 1001; },
         [](const MbColumnType& t) { return t.wallBarCount; }},
        {"1001 on the surface", [](MbColumnType& t) { t.SetSurfaceCount(0, 1001); },
         [](const MbColumnType& t) { return t.surfaceCounts[0]; }},
    };
    // A damaged record would have its bars laid out by the hundred million: it keeps its type, with the
    // thousand bars that the shape editor allows at most.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Each case starts from its own copy, so only one count at a time is over the limit.
        MbColumnType counted = type;
        each.set(counted);
        UcTypedBuffer stored;
        counted.Write(stored);

        MbColumnType loaded;
        TypedReader in(stored);
        ASSERT_TRUE(loaded.Read(in));
        EXPECT_EQ(loaded.mark, u"C1"_s);
        // 1001 is the first value over the limit and 200 million is far beyond it. Both come back
        // as 1000 and the record is still accepted.
        EXPECT_EQ(each.count(loaded), 1000);
    }
}

} // namespace
} // namespace kestrane
