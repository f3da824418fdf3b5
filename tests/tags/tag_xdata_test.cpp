/*
 * Checks how the data and looks of single entities are read: which key makes a block reference a
 * tag and of what kind, what tells a preview from a stored tag, which group codes count, and what
 * passes for a shape marker or a plus mark. The entities are built in memory by BlockRef and
 * LineOf and get their data under kTagApplication, so no drawing is needed. LongRecord plays the
 * part of stored tag data, because a short item could be a preview's mark.
 */
#include "tags/tag_xdata.h"

#include "platform/strings.h"
#include "records/typed_buffer.h"

#include <gmock/gmock.h>

namespace kestrane {
namespace {

UcEnt BlockRef()
{
    UcEnt ent;
    ent.kind = EntKind::Insert;
    ent.points = {{0, 0}};
    return ent;
}

UcEnt LineOf(UcPoint a, UcPoint b, int color)
{
    UcEnt ent;
    ent.kind = EntKind::Line;
    ent.points = {a, b};
    ent.color = color;
    return ent;
}

/// A record long enough that it can never be taken for "TEMP".
UcTypedBuffer LongRecord()
{
    UcTypedBuffer buffer;
    for (int i = 0; i < 30; ++i)
        buffer.WriteInt(i);
    return buffer;
}

TEST(TagXData, KindFollowsTheKeysWithTheSingleBarKeyFirst)
{
    UcEnt both = BlockRef();
    both.SetXData(kTagApplication, tag_key::kMultiBar, LongRecord());
    both.SetXData(kTagApplication, tag_key::kSingleBar, LongRecord());
    EXPECT_EQ(GetRebarTagKind(both), TagKind::Single);

    UcEnt fromBars = BlockRef();
    fromBars.SetXData(kTagApplication, tag_key::kMultiBarFromBars, LongRecord());
    EXPECT_EQ(GetRebarTagKind(fromBars), TagKind::Multi);
    // Both multi-bar keys give the same kind; GetMultiTagKeyKind tells them apart.
    EXPECT_EQ(GetMultiTagKeyKind(fromBars), MultiTagKey::FromBars);

    UcEnt otherApplication = BlockRef();
    otherApplication.SetXData(u"Other"_s, tag_key::kSingleBar, LongRecord());
    EXPECT_EQ(GetRebarTagKind(otherApplication), TagKind::None);
}

TEST(TagXData, APreviewTagIsATagButNoPermanentReference)
{
    UcEnt preview = BlockRef();
    MarkTemporarySingleTag(preview);
    // A preview has the kind of a stored tag, so code that wants only stored ones must ask
    // IsPermanentBlockRef as well.
    EXPECT_EQ(GetRebarTagKind(preview), TagKind::Single);
    EXPECT_TRUE(IsTemporaryTag(preview));
    EXPECT_FALSE(IsPermanentBlockRef(preview));

    UcEnt stored = BlockRef();
    stored.SetXData(kTagApplication, tag_key::kSingleBar, LongRecord());
    EXPECT_TRUE(IsPermanentBlockRef(stored));

    // However it begins, an item of 100 bytes or more is a stored tag.
    UcTypedBuffer padded;
    padded.WriteString(kTemporaryTagText);
    padded.WriteString(QString(60, u'x'));
    UcEnt long_ = BlockRef();
    long_.SetXData(kTagApplication, tag_key::kSingleBar, padded);
    EXPECT_FALSE(IsTemporaryTag(long_));
}

TEST(TagXData, OnlyTheListedTagGroupCodesOfBlockReferencesCount)
{
    // The comma in "1,00" is passed over, which makes it 100. 150 and -300 are numbers but not
    // listed codes.
    const std::pair<QString, TagGroup> cases[] = {
        {u"100"_s, TagGroup::Area},      {u"800"_s, TagGroup::WallShear}, {u"150"_s, TagGroup::None},
        {u"-300"_s, TagGroup::None},     {u"abc"_s, TagGroup::None},      {u"1,00"_s, TagGroup::Area},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(ParseTagGroupCode(text), code) << text.toStdString();

    UcEnt line = LineOf({0, 0}, {1, 0}, 7);
    line.SetXDataString(kTagApplication, tag_key::kTagGroup, u"100"_s);
    EXPECT_EQ(GetTagGroupCode(line), TagGroup::None);

    UcEntPtrArray ents;
    UcEnt grouped = BlockRef();
    grouped.firstRelated = UcEntId(5);
    grouped.SetXDataString(kTagApplication, tag_key::kTagGroup, u"300"_s);
    UcEnt groupedPlain = BlockRef();
    groupedPlain.firstRelated = UcEntId(6);
    ents.Add(grouped);
    ents.Add(BlockRef());
    ents.Add(groupedPlain);
    UcArrayTemplate<TagGroup> codes;
    // A reference without firstRelated is passed over, and one without a code still gives None.
    // Three entities give two codes here, so the codes do not run parallel to the entities.
    GetTagGroupCodes(codes, ents);
    EXPECT_THAT(codes, testing::ElementsAre(TagGroup::WallVertical, TagGroup::None));
}

TEST(TagXData, ShapeMarkersAreShortLinesWithTheirKeyOrColour)
{
    UcEnt marked = LineOf({0, 0}, {0.04, 0}, 3);
    SetShapeMarkerId(marked, 12);
    EXPECT_TRUE(IsShapeMarker(marked));
    EXPECT_EQ(GetShapeMarkerId(&marked), 12);

    // Without the key the marker colour decides, up to a length that lies between 0.04 and 0.06.
    EXPECT_TRUE(IsShapeMarker(LineOf({0, 0}, {0.04, 0}, kMarkerColor)));
    EXPECT_FALSE(IsShapeMarker(LineOf({0, 0}, {0.06, 0}, kMarkerColor)));
    EXPECT_FALSE(IsShapeMarker(LineOf({0, 0}, {0.01, 0}, 7)));

    UcEnt bare = LineOf({0, 0}, {0.01, 0}, 7);
    bare.SetXDataString(kTagApplication, tag_key::kShapeMarker, u"7"_s);
    // A plain "7" under the key is not read as an id and gives 0, while a null entity gives no
    // value at all.
    EXPECT_EQ(GetShapeMarkerId(&bare), 0);
    EXPECT_EQ(GetShapeMarkerId(nullptr), std::nullopt);
}

TEST(TagXData, APlusMarkIsABlockOfOnlyAPlus)
{
    UcEntList list;
    UcEntList scratch;
    scratch.AddText(u"+"_s, {0, 0}, 2.5, 5, 0, u"standard"_s);
    UcEntBlockDef& definition = list.AddBlockDef({0, 0}, {}, scratch);
    const UcEnt* ref = list.AddBlockDefReference(definition, {});
    EXPECT_TRUE(IsPlusMark(list, *ref));

    UcEntList two;
    two.AddText(u"+"_s, {0, 0}, 2.5, 5, 0, u"standard"_s);
    // One more entity beside the plus is enough to refuse the block.
    two.AddLine({0, 0}, {1, 0});
    const UcEnt* other = list.AddBlockDefReference(list.AddBlockDef({0, 0}, {}, two), {});
    EXPECT_FALSE(IsPlusMark(list, *other));
}

TEST(TagXData, MarkersTouchOnlyBlockReferencesFromTheStart)
{
    UcEntList list;
    list.Add(BlockRef());
    list.AddLine({0, 0}, {1, 0}, 2);
    list.Add(BlockRef());
    MarkDoubleFrameTags(list, 1);
    SetBlockRefColor(list, 4, 1);
    // Colour 0 from index 0 changes nothing: the third entity keeps the 4 it got from the call
    // before, which began at index 1.
    SetBlockRefColor(list, 0, 0);
    EXPECT_FALSE(list[0].HasXData(kTagApplication, tag_key::kDoubleFrame));
    EXPECT_EQ(list[2].GetXDataInt(kTagApplication, tag_key::kDoubleFrame), kDoubleFrameValue);
    EXPECT_EQ(std::tuple(list[0].color, list[1].color, list[2].color), std::tuple(0, 2, 4));
}

} // namespace
} // namespace kestrane
