/*
 * Checks how rebar tags are stored on a drawing entity and read back, and how their options,
 * places and summaries behave. Most tests build a tag from StraightBar, write it to a BlockRef
 * entity and read it into a fresh tag, so that a value can only have come through the record. Some
 * look into the stored buffer itself, where the order of the items matters.
 */
#include "tags/rebar_tag.h"

#include "platform/strings.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "support/building/test_building.h"
#include "tags/tag_change_list.h"

#include <gmock/gmock.h>

namespace kestrane {
namespace {

// `placesCode` holds the places less one in its tens and a flag in its last digit: 0 is one place,
// 11 is two places with the flag set.
UcRebar StraightBar(int diameter, int length, int count, int placesCode = 0)
{
    UcRebar bar(UcBarHead{}, UcBarSize(kGradeSD400, diameter), kShapeStraight, count);
    bar.SetSegment(1, length);
    bar.head.multiplierCode = placesCode;
    bar.spacing = 200;
    bar.SetMark(u"1"_s);
    bar.SetMemberName(u"G1"_s);
    return bar;
}

UcEnt BlockRef()
{
    UcEnt ent;
    ent.kind = EntKind::Insert;
    ent.points = {{0, 0}};
    return ent;
}

// The record under `key` must exist, as it is dereferenced unchecked; only a missing integer at
// `headIndex` gives -1.
int StoredHeadVersion(const UcEnt& ref, const QString& key, int headIndex)
{
    return ref.GetXData(kTagApplication, key)->GetInt(headIndex).value_or(-1);
}

class RebarTag : public testing::Test {
protected:
    TestBuilding building;
};

TEST_F(RebarTag, ASingleBarTagComesBackAsItWasWritten)
{
    UcSRebarTag tag(StraightBar(13, 6000, 4));
    tag.shortTag = 1;
    tag.tagShape = 2;
    tag.shapeId = 17;
    UcEnt ref = BlockRef();
    tag.WriteXData(ref);
    EXPECT_EQ(StoredHeadVersion(ref, tag_key::kSingleBar, 1), kTagHeadCurrent);

    UcSRebarTag read;
    ASSERT_TRUE(read.ReadXData(ref));
    EXPECT_EQ(std::tuple(read.headVersion, read.shortTag, read.tagShape, read.shapeId),
              std::tuple(kTagHeadCurrent, 1, 2, 17));
    EXPECT_EQ(read.bar.GetLength(), 6000);
    EXPECT_EQ(read.bar.count, 4);
    EXPECT_EQ(read.bar.barSize, UcBarSize(kGradeSD400, 13));

    // A tag of the old layout keeps it, and has no shape id to store.
    read.headVersion = kTagHeadOldLayout;
    UcEnt old = BlockRef();
    read.WriteXData(old);
    const UcTypedBuffer stored = *old.GetXData(kTagApplication, tag_key::kSingleBar);
    EXPECT_EQ(stored.GetInt(1), kTagHeadOldLayout);
    UcSRebarTag again;
    ASSERT_TRUE(again.ReadXData(old));
    // The shape id was still 17 when the old layout was written, so the 0 shows that it never
    // reached the record.
    EXPECT_EQ(std::tuple(again.headVersion, again.shapeId), std::tuple(kTagHeadOldLayout, 0));
}

TEST_F(RebarTag, AGroupStoresItsBarsPlacesAsFlagsAndReadsThemBackFromTheGroup)
{
    UcMRebarTag tag;
    tag.bars.multiplier = 2;
    tag.bars.bars.Add(StraightBar(13, 6000, 4, 11));
    UcEnt ref = BlockRef();
    tag.WriteXData(ref);

    UcMRebarTag raw;
    ASSERT_TRUE(raw.ReadXDataRaw(ref));
    EXPECT_EQ(raw.GetPlaces(), 2);
    EXPECT_EQ(raw.bars.bars[0].head.multiplierCode, 11);

    // The stored bar keeps only the flag, 1, while the group holds the two places. Reading joins
    // them again: (2 - 1) * 10 + 1 = 11.
    UcTypedBuffer stored = *ref.GetXData(kTagApplication, tag_key::kMultiBar);
    TypedReader reader(stored);
    reader.SetCursor(11); // version, four ints, a head of five, the bar count
    UcRebar storedBar;
    ASSERT_TRUE(storedBar.Read(reader));
    EXPECT_EQ(storedBar.head.multiplierCode, 1);

    // No number of places can be rebuilt from a group multiplier of 0, so the bar reads as
    // differing.
    tag.bars.multiplier = 0;
    tag.WriteXData(ref);
    ASSERT_TRUE(raw.ReadXDataRaw(ref));
    EXPECT_EQ(raw.bars.bars[0].head.multiplierCode, kBarValueDiffers);
}

TEST_F(RebarTag, AGroupCarriesOneOfItsTwoKeys)
{
    UcMRebarTag tag;
    tag.bars.bars.Add(StraightBar(16, 3000, 5));
    tag.bars.multiplier = UcRebarGroup::kCountsFromBars;
    UcEnt ref = BlockRef();
    tag.WriteXData(ref);
    EXPECT_EQ(GetMultiTagKeyKind(ref), MultiTagKey::FromBars);
    EXPECT_FALSE(ref.HasXData(kTagApplication, tag_key::kMultiBar));

    // The same entity is written again on purpose: the new key has to replace the old one, or the
    // entity would carry both kinds at once.
    tag.bars.multiplier = 1;
    tag.WriteXData(ref);
    EXPECT_EQ(GetMultiTagKeyKind(ref), MultiTagKey::Placed);
    EXPECT_FALSE(ref.HasXData(kTagApplication, tag_key::kMultiBarFromBars));
}

TEST_F(RebarTag, DrawnBarsFoldIntoTheirDistinctBars)
{
    UcMRebarTag tag;
    tag.bars.multiplier = UcRebarGroup::kCountsFromBars;
    for (int i = 0; i < 4; ++i)
        tag.bars.bars.Add(StraightBar(13, 6000, 5));
    UcEnt ref = BlockRef();
    tag.WriteXData(ref);

    UcMRebarTag read;
    ASSERT_TRUE(read.ReadFromEntity(ref));
    ASSERT_EQ(read.bars.bars.GetCount(), 1);
    // The count changes its meaning in folding: four equal bars of count 5 become one bar of count
    // 4, and the 5 they shared becomes the set count.
    EXPECT_EQ(read.bars.bars[0].count, 4);
    EXPECT_EQ(read.GetSetCount(), 5);
    EXPECT_EQ(read.GetPlaces(), 1);

    // Bars of different counts stay one by one.
    tag.bars.bars[1].count = 6;
    tag.WriteXData(ref);
    ASSERT_TRUE(read.ReadFromEntity(ref));
    EXPECT_EQ(read.bars.bars.GetCount(), 4);
}

TEST_F(RebarTag, ARecordCutShortIsNoTagAndLeavesTheObjectAsItWas)
{
    UcMRebarTag tag;
    tag.bars.bars.Add(StraightBar(13, 6000, 4));
    tag.bars.bars.Add(StraightBar(16, 3000, 5));
    UcEnt ref = BlockRef();
    tag.WriteXData(ref);

    // Rebuild the record without its last items by writing the same values again, one bar short.
    UcTypedBuffer truncated;
    truncated.Write(kMultiTagVersion, 1, 1, 0, 0);
    tag.WriteHead(truncated);
    // Announces two bars, but only one follows, so the reader runs out of items in the middle of
    // the list.
    truncated.WriteInt(2);
    tag.bars.bars[0].Write(truncated);
    UcEnt damaged = BlockRef();
    damaged.SetXData(kTagApplication, tag_key::kMultiBar, truncated);

    UcMRebarTag read;
    // A bar unlike the written ones shows whether the failed read touched the object. The good
    // read afterwards must replace it, giving two bars and not three.
    read.bars.bars.Add(StraightBar(25, 1000, 1));
    EXPECT_FALSE(read.ReadFromEntity(damaged));
    ASSERT_EQ(read.bars.bars.GetCount(), 1);
    EXPECT_EQ(read.bars.bars[0].barSize.diameter, 25);
    EXPECT_TRUE(read.ReadFromEntity(ref));
    EXPECT_EQ(read.bars.bars.GetCount(), 2);
}

// A damaged drawing's group gave 1,027,932,673 places, whose code overflowed ten times their number.
TEST_F(RebarTag, AGroupOfMorePlacesThanItsBarsCodesHoldIsNoTag)
{
    UcMRebarTag tag;
    tag.bars.bars.Add(StraightBar(13, 6000, 4));
    UcEnt ref = BlockRef();
    // The limit follows from the code in a 32-bit int: 214,748,365 places give 214,748,364 * 10 =
    // 2,147,483,640, which leaves room for the flag below 2,147,483,647. One place more gives
    // 2,147,483,650, which no longer fits.
    for (const auto& [places, reads] : {std::pair{1'027'932'673, false}, std::pair{214'748'366, false},
                                        std::pair{214'748'365, true}}) {
        tag.bars.multiplier = places;
        tag.WriteXData(ref);
        UcMRebarTag read;
        EXPECT_EQ(read.ReadFromEntity(ref), reads) << places;
    }
}

TEST_F(RebarTag, APreviewTagReadsAsNoTag)
{
    UcEnt ref = BlockRef();
    MarkTemporaryMultiTag(ref);
    UcMRebarTag multi;
    EXPECT_FALSE(multi.ReadFromEntity(ref));
    MarkTemporarySingleTag(ref);
    UcSRebarTag single;
    EXPECT_FALSE(single.ReadXData(ref));
}

TEST_F(RebarTag, OptionsOverASelectionMarkWhatDiffersAndApplyingThatKeepsEachTagsOwn)
{
    UcSRebarTag first(StraightBar(13, 6000, 4));
    UcSRebarTag second(StraightBar(13, 6000, 4));
    second.shortTag = 1;
    // The sign of the spacing tells whether its text is shown, and the size stays 200, so these
    // two tags differ in showSpacing alone and not in the distance.
    second.bar.spacing = -200;
    TagTextOptions options;
    first.GetOptions(options, true);
    // Passing false merges into what the first tag gave: an option on which the tags disagree
    // becomes kTagOptionUnchanged, and one they share keeps its value.
    second.GetOptions(options, false);
    EXPECT_EQ(options.shortTag, kTagOptionUnchanged);
    EXPECT_EQ(options.showSpacing, kTagOptionUnchanged);
    EXPECT_EQ(options.showMark, static_cast<int>(TextState::Shown));

    options.showMark = static_cast<int>(TextState::Hidden);
    // Only the mark was given a definite value, so both tags take it, while the short form and the
    // spacing stay as each tag had them.
    first.ApplyOptions(options);
    second.ApplyOptions(options);
    EXPECT_EQ(std::tuple(first.shortTag, second.shortTag), std::tuple(0, 1));
    EXPECT_EQ(std::tuple(first.bar.spacing, second.bar.spacing), std::tuple(200, -200));
    EXPECT_EQ(second.bar.GetMarkState(), TextState::Hidden);
}

TEST_F(RebarTag, GroupOptionsLeftOpenMakeEveryBarFollowTheFirst)
{
    UcMRebarTag tag;
    tag.showDetailDim = 1;
    tag.bars.bars.Add(StraightBar(13, 6000, 4));
    tag.bars.bars.Add(StraightBar(16, 3000, 5));
    tag.bars.bars[0].ShowMark(false);
    tag.bars.bars[0].spacing = -200;
    TagTextOptions options;
    tag.GetOptions(options, true);
    // Within one group an open option does not keep each bar's own value, as it does across tags:
    // the second bar takes the hidden mark and the negative spacing of the first.
    options.showMark = kTagOptionUnchanged;
    options.showSpacing = kTagOptionUnchanged;
    tag.ApplyOptions(options);
    EXPECT_EQ(tag.showDetailDim, 0);
    EXPECT_EQ(tag.bars.bars[1].GetMarkState(), TextState::Hidden);
    EXPECT_EQ(tag.bars.bars[1].spacing, -200);
}

TEST_F(RebarTag, PlacesAddUpAndNeverFallBelowOne)
{
    // Code, places added, expected code. 11 is two places with the flag, so adding 2 makes four: 3
    // * 10 + 1 = 31. Taking 5 from the three places of 21 stops at one place and keeps the flag,
    // giving 1. A differing value counts as one place without the flag.
    const std::tuple<int, int, int> cases[] = {
        {0, 1, 10}, {11, 2, 31}, {21, -5, 1}, {kBarValueDiffers, 1, 10}, {10, -1, 0},
    };
    for (const auto& [code, added, expected] : cases) {
        UcRebar bar = StraightBar(13, 1000, 1, code);
        AddPlaces(bar, added);
        EXPECT_EQ(bar.head.multiplierCode, expected) << code << " + " << added;
    }
}

TEST_F(RebarTag, ASummaryCarriesTheTextWithItsLineBreaksAndEachMarkOnce)
{
    UcMRebarTag tag;
    tag.bars.bars.Add(StraightBar(13, 6000, 4));
    tag.bars.bars.Add(StraightBar(13, 9000, 2));
    tag.bars.bars[1].SetMark(u"2"_s);
    // This bar has the mark "1" again, as the first one does, so the summary must list two marks
    // for three bars, in the order they first appear.
    tag.bars.bars.Add(StraightBar(13, 3000, 2));
    UcEnt ref = BlockRef();
    ref.handle = UcEntId(42);
    TagChangeList list;
    ASSERT_TRUE(tag.AddSummary(ref, list));
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_THAT(list[0].marks, testing::ElementsAre(u"1"_s, u"2"_s));
    EXPECT_EQ(list[0].oldHandle, UcEntId(42));
    EXPECT_EQ(list[0].text, tag.GetTagText());

    UcSRebarTag single(StraightBar(13, 6000, 4));
    single.showDetailDim = 1;
    single.AddSummary(ref, list);
    // The summary's text holds its breaks as kTagLineBreak and not as newline characters.
    EXPECT_FALSE(list[1].text.contains(u'\n'));
    EXPECT_TRUE(list[1].text.contains(kTagLineBreak));

    // A group without bars is refused and must leave the list at the two entries added before.
    UcMRebarTag empty;
    EXPECT_FALSE(empty.AddSummary(ref, list));
    EXPECT_EQ(list.GetCount(), 2);
}

} // namespace
} // namespace kestrane
