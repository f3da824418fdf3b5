/*
 * Checks which parts of a stair bar survive a copy and a round trip through the typed buffer.
 * Whether a single bar carries its points depends on keepPoints, while a group copy takes them
 * regardless. Groups are written and read as a list, with their positions and counts even when
 * they hold no bars.
 */
#include "members/stair/stair_bar.h"
#include "records/typed_reader.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

StairBarGroup CutGroup(int position, int count, bool keepPoints)
{
    StairBarGroup group(position, count, 1);
    for (const int kind : {0, 15}) {
        StairBar bar;
        bar.barKind = kind;
        bar.keepPoints = keepPoints ? 1 : 0;
        bar.lengthL1 = 450;
        bar.points = {{0, 35}, {1300, 35}};
        group.bars.Add(bar);
    }
    return group;
}

TEST(StairBarRecord, StoresItsPointsOnlyWhenItKeepsThem)
{
    StairBar bar;
    bar.barKind = 15;
    bar.points = {{0, 35}, {1300, 35}};
    for (const int keep : {0, 1}) {
        bar.keepPoints = keep;
        UcTypedBuffer out;
        bar.Write(out);
        // The points make up the seventh item, written only when the flag is set. The reader has
        // to follow the same flag, or it would look for an item that is not there.
        EXPECT_EQ(out.GetItemCount(), keep == 0 ? 6 : 7);
        TypedReader in(out);
        StairBar back;
        ASSERT_TRUE(back.Read(in));
        EXPECT_EQ(back.barKind, 15);
        EXPECT_EQ(back.points.GetCount(), keep == 0 ? 0 : 2);
    }
}

TEST(StairBarRecord, AGroupCopiesEveryBarsPointsWhileABarCopiesOnlyThoseItKeeps)
{
    const StairBarGroup source = CutGroup(700, 7, false);
    StairBarGroup group;
    group.CopyFrom(source);
    EXPECT_EQ(group.bars[1].points.GetCount(), 2);
    StairBar bar;
    bar.CopyFrom(source.bars[1]);
    EXPECT_TRUE(bar.points.IsEmpty());
    EXPECT_EQ(bar.lengthL1, 450);
}

TEST(StairBarRecord, AListCopyOwnsItsGroups)
{
    StairBarGroupList list;
    list.Add(CutGroup(700, 7, false));
    StairBarGroupList copy = list;
    copy[0].barCount = 3;
    // Emptying the source shows that the copy shares neither its groups nor their points.
    list.RemoveAll();
    EXPECT_EQ(copy[0].barCount, 3);
    EXPECT_EQ(copy[0].bars[0].points.GetCount(), 2);
}

TEST(StairBarRecord, AnEmptyGroupReadsBackWithItsPositionsAndCounts)
{
    StairBarGroupList list;
    StairBarGroup& group = list.Add(StairBarGroup(50, 1, 0));
    // The constructor has already put 50 in the positions, so this makes two, while barCount stays
    // at the 1 it was given.
    group.positions.Add(250);
    UcTypedBuffer out;
    WriteStairBarGroups(list, out);
    TypedReader in(out);
    StairBarGroupList back;
    ASSERT_TRUE(ReadStairBarGroups(back, in));
    ASSERT_EQ(back.GetCount(), 1);
    EXPECT_TRUE(back[0].bars.IsEmpty());
    EXPECT_EQ(back[0].positions, (UcArrayTemplate<int>{50, 250}));
    EXPECT_EQ(back[0].barCount, 1);
    EXPECT_EQ(back[0].typical, 0);
}

} // namespace
} // namespace kestrane
