/*
 * Checks how a girder type derives its stirrup, cap, ties and width bars from its size, bar counts
 * and settings. UpdateStirrupItems does the main work: derived lengths are negative and follow the
 * size and covers, while a positive length set by the user stays until a rebuild is forced. Tests
 * often change a shape code, a size or a cover between two rebuilds, so the order of the calls
 * matters. The rest covers bar counts along the span, bar slots and the marks of outer ends.
 */
#include "platform/strings.h"
#include "rebar/rebar.h"
#include "schedule/girder_list.h"
#include "schedule/girder_section.h"
#include "support/building/test_building.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using Lengths = std::vector<int>;

Lengths LengthsOf(const SectionBarItem& item)
{
    return {item.segments.begin(), item.segments.end()};
}

struct GirderType : testing::Test {
    GirderType()
    {
        type.Reset(u"G1"_s, 1);
        type.SetSize(400, 700, 0);
        // Six counts for position 0, the top row first and the bottom row last: three bars above
        // and three below.
        type.SetCountsFromText(0, u"3,0,0,0,0,3");
        type.stirrupBar = {kGradeSD400, 10};
    }

    TestBuilding building;
    StdSettingsDB& settings = building.settings;
    MbGirderType type;
};

TEST_F(GirderType, GetsAStirrupAndACapInsideTheCovers)
{
    ASSERT_EQ(type.UpdateStirrupItems(settings, false, true), 2);
    EXPECT_EQ(type.bars[0].shapeCode, 3409);
    // A hook of 100, a leg of 700 - 80, the bottom of 400 - 80 and the other hook. The cap is an
    // item of its own with the same 320.
    EXPECT_EQ(LengthsOf(type.bars[0]), (Lengths{-100, -620, -320, -100}));
    EXPECT_EQ(type.bars[1].shapeCode, 2306);
    EXPECT_EQ(LengthsOf(type.bars[1]), (Lengths{-100, -320, -100}));
}

TEST_F(GirderType, ClosedStirrupsHaveTheirOwnLegsAndNoCap)
{
    const int lap = settings.GetBarLapLength(MemberKind::Girder, type.stirrupBar, 24);
    // Shape 3401 takes the lap plus half of what it leaves of the leg, so the lap must be below
    // 620. A lap of 300 would give 300 + 160 = 460.
    ASSERT_LT(lap, 620);
    const std::pair<int, Lengths> cases[] = {{4406, {-320, -620}},
                                             {3414, {-100, -320, -620}},
                                             {4405, {-100, -620, -320}},
                                             {3401, {-(lap + (620 - lap) / 2), -320}}};
    for (const auto& [shape, lengths] : cases) {
        // Forced, to clear the lengths of the previous case. The unforced rebuild below then
        // derives them for the new shape code.
        type.UpdateStirrupItems(settings, true, false);
        type.bars[0].shapeCode = shape;
        EXPECT_EQ(type.UpdateStirrupItems(settings, false, true), 1);
        EXPECT_EQ(LengthsOf(type.bars[0]), lengths) << shape;
    }
}

TEST_F(GirderType, AUsersLengthSurvivesAllButAForcedRebuild)
{
    type.UpdateStirrupItems(settings, false, true);
    type.bars[0].SetSegment(3, 333);
    type.depth = 800;
    type.UpdateStirrupItems(settings, false, true);
    // Only the segment set by hand is kept, while the leg beside it follows the new depth, 800 -
    // 80.
    EXPECT_EQ(LengthsOf(type.bars[0]), (Lengths{-100, -720, 333, -100}));
    type.UpdateStirrupItems(settings, true, true);
    EXPECT_EQ(type.bars[0].GetSegment(3), -320);
}

TEST_F(GirderType, TwoTiesMergeIntoAUBarThatKeepsItsSpan)
{
    type.SetCountsFromText(0, u"5,0,0,0,0,5");
    const int first = type.AddVerticalTie(settings);
    const int second = type.AddVerticalTie(settings);
    EXPECT_EQ(type.bars[first].from, 2);
    EXPECT_EQ(type.bars[second].from, 1);
    EXPECT_EQ(type.bars[first].GetSegment(2), -620);
    // Five bars over 400 - 2 x 57 = 286 stand 71.5 apart. With the 22 the span is 93.5, and the
    // segment holds 100.
    ASSERT_EQ(type.MergeTiesToUBar(settings, first, second), 0);
    // 71.5 between the bars and 22 round them.
    EXPECT_EQ(LengthsOf(type.bars[0]), (Lengths{-100, -620, -100, -100}));
    type.UpdateStirrupItems(settings, true, false);
    EXPECT_EQ(type.bars.GetLast().GetSegment(3), -100);
}

TEST_F(GirderType, ATieWithoutAStandardShapeStillGetsOne)
{
    type.stirrupExtraCover = 100;
    type.AddHorizontalTie(settings, bar_letter::kTieX);
    type.UpdateStirrupItems(settings, true, false);
    // The extra cover counts on both sides of the stirrup, 400 - 80 - 200 = 120, but the tie keeps
    // its 320.
    EXPECT_EQ(type.bars[0].GetSegment(3), -120);
    EXPECT_EQ(type.bars[2].shapeCode, 2306);
    EXPECT_EQ(type.bars[2].GetSegment(2), -320);
}

TEST_F(GirderType, WidthBarsFollowTheInnerLayers)
{
    settings.Set(GirderOption::GirderWidthBarHeight, 150);
    settings.Set(GirderOption::GirderWidthBarClearance, 100);
    settings.SetGirderWidthBarCounts({true, 2, 3});
    type.SetKind(GirderArrangement::EndsAndCentre, false);
    type.SetCountsFromText(0, u"4,2,0,0,2,4");
    type.SetCountsFromText(1, u"4,0,0,2,2,4");
    type.SetWidthBars(settings, WidthBarForm::Bent, 0);
    ASSERT_EQ(type.bars.GetCount(), 3);
    // Width bars keep their count in the spacing field as a negative number, here the 2 and 3
    // given to the settings.
    const std::array<int, 3> zoneHeightCount[] = {{1, -150, -2}, {0, -560, -3}, {2, -500, -3}};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ((std::array{type.bars[i].zone, type.bars[i].GetSegment(2), type.bars[i].spacing}),
                  zoneHeightCount[i]);

    const auto atEnd = type.bars.BuildGirderRebars(FixedCounts::CentreOnly, 0, type.stirrupBar);
    // At position 0 the zone 2 item with its 500 is left out. The zone 0 item has its count set to
    // 0, and its length is positive in the finished bar.
    ASSERT_EQ(atEnd.GetCount(), 2);
    EXPECT_EQ(atEnd[0].spacing, -2);
    EXPECT_EQ(atEnd[1].spacing, 0);
    EXPECT_EQ(atEnd[1].GetSegment(2), 560);

    // This call also removes the three items of the earlier one, so nothing is left over from it.
    type.SetWidthBars(settings, WidthBarForm::Bent, 0, 3);
    EXPECT_TRUE(type.bars.IsEmpty());
}

TEST_F(GirderType, ARefreshSkipsOnlyEmptyTypesAndThoseOfTheUser)
{
    type.UpdateStirrupItems(settings, true, true);
    MbGirderList list;
    list.AddCopy(type).barCounts = {};
    list.AddCopy(type).bars[0].SetSegment(3, 333);
    list.AddCopy(type);
    // The cover counts at both ends of the leg, so 700 - 2 x 50 = 600 replaces 620 where the
    // lengths are derived.
    settings.covers[Cover::GirderS2] = 50;
    EXPECT_EQ(list.RefreshStirrupItems(settings, false), 1);
    EXPECT_EQ(list[1].bars[0].GetSegment(2), -620);
    EXPECT_EQ(list[2].bars[0].GetSegment(2), -600);
    EXPECT_EQ(list.RefreshStirrupItems(settings, true), 1);
    // With true, the lengths of the user's type lose their minus signs: the leg stays at 620, now
    // fixed, and does not become 600.
    EXPECT_EQ(LengthsOf(list[1].bars[0]), (Lengths{100, 620, 333, 100}));
}

TEST_F(GirderType, SpanCountsFollowTheArrangement)
{
    using Counts = MbGirderType::PerPosition;
    // The same three counts are stored throughout, and the arrangement decides which are used: the
    // first for all, the first for both ends, or each for its own place.
    type.barCounts[kTopRow1] = type.barCounts[kBottomRow1] = {5, 3, 4};
    EXPECT_EQ(type.GetRowCounts(kTopRow1, true, true), (Counts{5, 5, 5}));
    type.SetKind(GirderArrangement::EndsAndCentre, false);
    EXPECT_EQ(type.GetRowCounts(kTopRow1, true, true), (Counts{5, 3, 5}));
    EXPECT_FALSE(type.SwapEnds());
    type.SetKind(GirderArrangement::ThreeSections, true);
    EXPECT_EQ(type.GetRowCounts(kTopRow1, false, true), (Counts{5, 3, 4}));
    // With the first flag false the bottom row gives zeros, although it stores the same counts as
    // the top row.
    EXPECT_EQ(type.GetRowCounts(kBottomRow1, false, true), Counts{});
}

TEST_F(GirderType, NrcBarsStandOnTheirSlots)
{
    for (type.nrcSlots = 3; type.nrcSlots <= 12; ++type.nrcSlots) {
        for (int count = 1; count <= type.nrcSlots; ++count)
            EXPECT_EQ(type.GetNrcPattern(count).CountOf(1), count);
    }
    // The loop leaves nrcSlots at 13, so it is set again. Five slots over 286 are 71.5 apart, and
    // three bars take the middle ones.
    type.nrcSlots = 5;
    EXPECT_EQ(GirderSection(type, {}, 0).GetRowPoints(kTopRow1),
              (PointList{{-71.5, -57}, {0, -57}, {71.5, -57}}));
}

TEST_F(GirderType, OuterEndMarksMayBeInverted)
{
    type.SetOuterEndMarksFromText(u"g1 (400x700), G2"_s);
    // The size in brackets and the spaces are dropped and the letters raised, and the lookup below
    // ignores case too.
    EXPECT_EQ(type.outerEndMarks, u"G1,G2"_s);
    EXPECT_TRUE(type.IsOuterEndMark(u"g2"));
    // A leading ~ turns the list round: the marks in it are no longer outer ends and others, such
    // as G3, are.
    type.outerEndMarks.prepend(u'~');
    EXPECT_FALSE(type.IsOuterEndMark(u"g2"));
    EXPECT_TRUE(type.IsOuterEndMark(u"G3"));
}

} // namespace
} // namespace kestrane
