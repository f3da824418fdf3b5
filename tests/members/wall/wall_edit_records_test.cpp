// The edit records of the wall option pages: a selection merged into one record that marks what differs,
// applied back so that each record keeps what the edit left undefined; and the end codes of horizontal
// zones as the end-type picker sets them.
#include "base/mixed_value.h"
#include "members/wall/wall_horz_end_code.h"
#include "members/wall/wall_junction.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace horz_end;

TEST(WallHorzEndType, ChoosingAnEndTypeSetsTheZonesCode)
{
    struct Case {
        int code;
        bool start;
        int type;
        int expected;
    };
    const Case cases[] = {
        {31, false, 2, kClosedBothEnds}, // a wrapped end beside a bent one closes both
        {11, false, 2, 12},              // beside a straight one only its own digit
        {11, true, 9, 90},               // a loop takes the whole zone
        {11, false, 8, 8},
        {81, false, 3, 3}, // a hairpin code starts again
        {11, true, kLoopWithLapType, kHookedHoop},
        {kHookedHoop, false, 4, 4}, // the loop with a lap is left whole
        {11, true, 5, 51},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SetEndType(c.code, c.start, c.type), c.expected) << c.code << ' ' << c.type;
    EXPECT_EQ(EndType(kHookedHoop, true), kLoopWithLapType);
    EXPECT_EQ(EndType(kHookedHoop, false), kFree);
    EXPECT_EQ(EndType(34, false), 4);
}

WallBarGroup Group(int width, std::array<int, 4> counts, UcBarSize bar)
{
    WallBarGroup group;
    group.zoneWidth = width;
    group.count1 = counts[0];
    group.count2 = counts[1];
    group.count3 = counts[2];
    group.count4 = counts[3];
    group.barSize = bar;
    return group;
}

TEST(WallAddedBarEdit, AMergedRecordAppliesOnlyWhatAllShareOrTheEditSet)
{
    const WallBarGroup byWidth = Group(200, {2, 2, 2, 2}, {kGradeSD400, 13});
    const WallBarGroup byCount = Group(0, {5, 2, 3, 2}, {kGradeSD400, 16});
    WallBarGroup merged = byWidth;
    merged.MergeForEdit(byCount);
    EXPECT_EQ(merged.zoneWidth, kMixedValue);
    EXPECT_EQ(merged.count1, kMixedValue);
    EXPECT_EQ(merged.count2, 2);
    EXPECT_EQ(merged.barSize.grade, kGradeSD400);
    EXPECT_EQ(merged.barSize.diameter, 0);

    // The edit set the top count and a width: the zone placed by count takes no width, and each keeps its
    // own diameter and the counts that still differ.
    merged.count1 = 4;
    merged.zoneWidth = 150;
    WallBarGroup a = byWidth;
    WallBarGroup b = byCount;
    a.ApplyMerged(merged);
    b.ApplyMerged(merged);
    EXPECT_EQ(a.zoneWidth, 150);
    EXPECT_EQ(b.zoneWidth, 0);
    EXPECT_EQ(a.count1, 4);
    EXPECT_EQ(b.count1, 4);
    EXPECT_EQ(a.count3, 2);
    EXPECT_EQ(b.count3, 3);
    EXPECT_EQ(a.barSize.diameter, 13);
    EXPECT_EQ(b.barSize.diameter, 16);

    // "Auto" reaches every zone.
    merged.barSize.diameter = WallBarGroup::kWallBar;
    b.ApplyMerged(merged);
    EXPECT_EQ(b.barSize.diameter, WallBarGroup::kWallBar);
}

TEST(WallBarEndEdit, AnEmptiedValueOfEntriesThatDifferKeepsEachEntrysOwn)
{
    WallBarEnd first{.shape = 4, .extEnd = 600, .legEnd = 100};
    WallBarEnd second{.shape = 4, .extEnd = 800, .legEnd = 100};
    WallBarEnd merged = first;
    merged.MergeForEdit(second);
    EXPECT_EQ(merged.extEnd, kMixedValue);
    merged.legEnd = 150;
    first.ApplyEdit(merged);
    second.ApplyEdit(merged);
    EXPECT_EQ(first.extEnd, 600);
    EXPECT_EQ(second.extEnd, 800);
    EXPECT_EQ(second.legEnd, 150);
}

TEST(WallOpeningBarEdit, DifferingValuesAreMarkedAsTheirControlsShowThemAndKeptOnApply)
{
    WallJunctionBars window;
    window[WallJunctionBars::kTop] = 1;
    window[WallJunctionBars::kXLength] = 1200;
    window[WallJunctionBars::kHorzCount] = 3;
    WallJunctionBars door;
    door.bars[WallJunctionBars::kVertBar] = {kGradeSD400, 13};
    WallJunctionBars merged = window;
    merged.MergeForEdit(door);
    EXPECT_EQ(merged[WallJunctionBars::kTop], -1);     // an indeterminate box
    EXPECT_EQ(merged[WallJunctionBars::kXLength], -1); // an indeterminate length switch
    EXPECT_EQ(merged[WallJunctionBars::kHorzCount], 0); // an empty count
    EXPECT_EQ(merged.bars[WallJunctionBars::kVertBar].diameter, 0);
    EXPECT_EQ(merged[WallJunctionBars::kHorzAnchorage], 700); // shared

    merged[WallJunctionBars::kBottom] = 1;
    WallJunctionBars a = window;
    WallJunctionBars b = door;
    a.ApplyEdit(merged);
    b.ApplyEdit(merged);
    EXPECT_EQ(a[WallJunctionBars::kTop], 1);
    EXPECT_EQ(b[WallJunctionBars::kTop], 0);
    EXPECT_EQ(b[WallJunctionBars::kBottom], 1);
    EXPECT_EQ(a[WallJunctionBars::kXLength], 1200);
    EXPECT_EQ(b[WallJunctionBars::kHorzCount], 2);
    EXPECT_EQ(b.bars[WallJunctionBars::kVertBar].diameter, 13);
    EXPECT_EQ(a.bars[WallJunctionBars::kVertBar].diameter, 16);
}

} // namespace
} // namespace kestrane
