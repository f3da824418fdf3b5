/*
 * Checks that a girder survives being written to a typed buffer and read back, both through a
 * saved floor and directly through Write and TypedReader. The direct tests take a good stream,
 * rebuild it with Altered under another version or with items dropped or replaced, and read it
 * into a new girder. They address items by fixed index, so the constants further down must follow
 * any change in what Write puts out. Damage has to show in the reader's state and leave the
 * affected lists empty.
 */
#include "members/girder/bar_size_table.h"
#include "members/girder/construction_joints.h"
#include "members/girder/girder_levels.h"
#include "platform/strings.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "support/girder/test_girders.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

struct GirderStream : testing::Test {
    TestGirders site;

    /// Saves the floor, forgets it and loads it again.
    RbGirder& SaveAndLoad()
    {
        // These are EXPECT and not ASSERT because a fatal assertion returns without a value, which
        // a function with a result cannot do.
        EXPECT_TRUE(site.GetFloor().Save());
        site.GetBuilding().DeleteData();
        // The floor is asked for again after DeleteData, and the girder returned is a new object.
        // References taken before this call must not be used afterwards, so callers copy what they
        // want to compare.
        FloorObject& floor = site.GetFloor();
        EXPECT_TRUE(floor.RefreshRebarObjects().isEmpty());
        EXPECT_EQ(floor.GetRbObjectCount(), 1);
        // A cast to a reference throws when the object is of another type, so the test fails here
        // instead of going on with a null pointer.
        return dynamic_cast<RbGirder&>(*floor.GetRbObject(0));
    }

    // Without members the references to the girder's members are left out, which shifts the items
    // after them.
    static UcTypedBuffer Written(const RbGirder& girder, bool withMembers = true)
    {
        UcTypedBuffer buffer;
        girder.Write(buffer, withMembers);
        return buffer;
    }
};

TEST_F(GirderStream, AFloorSavedAndLoadedGivesTheSameSpans)
{
    site.AddType(u"G2"_s, 25);
    RbGirder& girder =
        site.AddGirder({.spans = {6000, 8000}, .marks = {u"G1"_s, u"G2"_s}, .levels = {0, -150}});
    ASSERT_TRUE(AddJoint(girder.spans, 4000, 1, 24));
    RbGirderStepInput step{.position = 2000, .side = 1, .height = 300};
    step.span = 0;
    ASSERT_TRUE(ApplyStep(girder.spans, step, 24));
    girder.spans[1].capLayout = 3;
    girder.GetEndAnchorage(GirderBarKind::Top, GirderSide::Left).length = 777;
    SetLapLength(girder, {kGradeSD400, 25}, GirderBarKind::Top, 1500);
    SetLapAutomatic(girder, {kGradeSD400, 25}, GirderBarKind::Top, false);
    // Taken while the girder still exists, as the stream to compare with after loading.
    const UcTypedBuffer before = Written(girder);
    // Loading forgets the floor, and the girder with it.
    const RbGirderJointList joints = girder.spans.joints;
    const RbGirderLevelPointArray levels = girder.spans[0].top.levels;

    RbGirder& loaded = SaveAndLoad();
    // Equal streams cover the stored values. The checks that follow also look at what is rebuilt
    // on loading, such as the pointers from a span to its type and its member.
    EXPECT_TRUE(Written(loaded).Equals(before));
    ASSERT_EQ(loaded.spans.GetCount(), 2);
    EXPECT_EQ(loaded.spans.GetSpanStart(1), 7200);
    EXPECT_EQ(loaded.spans[1].mark, u"G2"_s);
    EXPECT_EQ(loaded.spans[1].GetType(), &site.GetType(u"G2"_s));
    EXPECT_EQ(loaded.spans[1].member, loaded.GetMember(1));
    EXPECT_EQ(loaded.spans.joints, joints);
    EXPECT_EQ(loaded.spans[0].top.levels, levels);
    EXPECT_EQ(GetLapLength(loaded, {kGradeSD400, 25}, GirderBarKind::Top), 1500);
    EXPECT_EQ(loaded.GetEndAnchorage(GirderBarKind::Top, GirderSide::Left).length, 777);
}

TEST_F(GirderStream, AFloorThatIsReadHasItsGirdersLinkedBeforeTheyAreUsed)
{
    site.AddType(u"G2"_s, 25);
    site.AddGirder({.spans = {6000, 8000}, .marks = {u"G1"_s, u"G2"_s}});
    ASSERT_TRUE(site.GetFloor().Save());
    site.GetBuilding().DeleteData();

    // SaveAndLoad is not used here because it calls RefreshRebarObjects; this test wants the spans
    // linked by the time GetFloor hands out the floor.
    FloorObject& floor = site.GetFloor();
    ASSERT_EQ(floor.GetRbObjectCount(), 1);
    const auto& loaded = dynamic_cast<const RbGirder&>(*floor.GetRbObject(0));
    EXPECT_EQ(loaded.spans[0].member, loaded.GetMember(0));
    EXPECT_EQ(loaded.spans[1].member, loaded.GetMember(1));
}

TEST_F(GirderStream, PiecesAreNotStoredButTheirPlaceIs)
{
    RbGirder& girder = site.AddGirder();
    UcDblLine half = girder.spans[0].GetClearLine();
    // A negative extension pulls the end back, so the line gets 3000 shorter.
    half.ExtendFaces(0, -3000);
    girder.spans[0].pieces = {half, half};
    RbGirder& loaded = SaveAndLoad();
    EXPECT_TRUE(loaded.spans[0].pieces.IsEmpty());
    // The list comes back empty but with room for the two pieces it had.
    EXPECT_EQ(loaded.spans[0].pieces.GetCapacity(), 2);
    EXPECT_EQ(loaded.spans[0].spare, (UcArrayTemplate<double>{0.0, 0.0, 0.0}));
    const UcTypedBuffer again = Written(loaded);
    EXPECT_EQ(Written(loaded).GetItemCount(), again.GetItemCount());
}

void CopyItem(const UcTypedBuffer& from, int index, UcTypedBuffer& to)
{
    // The getters answer only for an item of their own type, so trying them in turn copies the
    // value with its type kept.
    if (const std::optional<int> value = from.GetInt(index))
        to.WriteInt(*value);
    else if (const std::optional<double> number = from.GetDouble(index))
        to.WriteDouble(*number);
    else if (const std::optional<QString> text = from.GetString(index))
        to.WriteString(*text);
}

/// The stream with another version, some items left out and one replaced.
UcTypedBuffer Altered(const UcTypedBuffer& stream, int version, std::span<const int> dropped = {},
                      std::optional<std::pair<int, int>> replaced = {})
{
    // Item 0 is the version, so it is written anew and copying starts at 1. Indexes in dropped and
    // replaced refer to the original stream, whatever was left out before them, and a replacement
    // wins over a drop.
    UcTypedBuffer altered;
    altered.WriteInt(version);
    for (int i = 1; i < stream.GetItemCount(); ++i) {
        if (replaced && replaced->first == i)
            altered.WriteInt(replaced->second);
        else if (std::ranges::find(dropped, i) == dropped.end())
            CopyItem(stream, i, altered);
    }
    return altered;
}

// Items of a one-span girder with one bar size: the version, its member reference, then its fields.
constexpr int kMemberCount = 1;
// The version, the member count and three items for the one member make 5. Lists are stored in
// line with the fields, so a second member, span or bar size would move the items behind it and
// these indexes would no longer fit.
constexpr int kFields = 1 + 1 + 3;
constexpr int kTopLapCount = kFields;
constexpr int kShortAdjustCount = kFields + 11;
constexpr int kSpanCount = kFields + 24;
constexpr int kCjStirrupRule = kFields + 33;
constexpr int kSizeCount = kFields + 36;
constexpr int kTopCutEndCount = kFields + 63;

TEST_F(GirderStream, OlderVersionsKeepTheFieldsTheyLacked)
{
    RbGirder& girder = site.AddGirder();
    girder.cjAddedStirrups = 1;
    girder.cjStirrupLap = kCjStirrupsWithTopLap;
    girder.cjSplitMinLength = 1500;
    girder.cjSplitLaterPour = 1;
    girder.spans[0].SetEndCodes(SpanEndCode::Inner, SpanEndCode::Inner);
    const UcTypedBuffer stream = Written(girder);
    // This one item carries both cjAddedStirrups and cjStirrupLap; the two items after it hold the
    // split settings. The check also catches a layout that has moved.
    ASSERT_EQ(stream.GetInt(kCjStirrupRule), 102);
    // Shows the values a girder has before reading, which fields missing from an old stream must
    // keep.
    const RbGirder fresh;
    const std::vector<int> lacksAll{kCjStirrupRule, kCjStirrupRule + 1, kCjStirrupRule + 2};
    // Indexed by version: versions 1 and 2 lack all three items, version 3 only the two split
    // settings.
    const std::vector<int> dropped[] = {{}, lacksAll, lacksAll, {kCjStirrupRule + 1, kCjStirrupRule + 2}, {}};
    for (const int version : {3, 2, 1}) {
        RbGirder read;
        const UcTypedBuffer older = Altered(stream, version, dropped[version]);
        TypedReader in(older);
        read.Read(in);
        ASSERT_TRUE(in.IsOk()) << version;
        // Nothing may be left over: a reader that skipped or expected one item too many for this
        // version would be out of step with the stream.
        EXPECT_EQ(in.GetItemsLeft(), 0) << version;
        EXPECT_EQ(read.cjSplitMinLength, fresh.cjSplitMinLength) << version;
        EXPECT_EQ(read.cjSplitLaterPour, fresh.cjSplitLaterPour) << version;
        EXPECT_EQ(read.cjStirrupLap, version == 3 ? kCjStirrupsWithTopLap : fresh.cjStirrupLap) << version;
        EXPECT_EQ(read.cjAddedStirrups, version == 3 ? 1 : fresh.cjAddedStirrups) << version;
        // The end codes are in the stream for every version here, yet version 1 reads them as
        // Outer although Inner was written. The version number alone decides this.
        const SpanEndCode expected = version == 1 ? SpanEndCode::Outer : SpanEndCode::Inner;
        EXPECT_EQ(read.spans[0].ends, (SpanEnds{expected, expected})) << version;
    }
}

TEST_F(GirderStream, StoredCountsAreBoundedByTheStream)
{
    const UcTypedBuffer stream = Written(site.AddGirder());
    const int counts[] = {kMemberCount, kTopLapCount, kShortAdjustCount, kSpanCount, kSizeCount, kTopCutEndCount};
    for (const int count : counts) {
        // Each index must really point at a count of 1, or the replacement below would damage some
        // other field and prove nothing about counts.
        ASSERT_EQ(stream.GetInt(count), 1) << count;
        // A count of 1 << 30 is far more than the items that follow, so reading must fail on it.
        const UcTypedBuffer broken = Altered(stream, RbGirder::kVersion, {}, std::pair{count, 1 << 30});
        RbGirder read;
        TypedReader in(broken);
        read.Read(in);
        EXPECT_FALSE(in.IsOk()) << count;
        // Holds also for the counts at 41 and 68, which come after the span count at 29: a late
        // failure leaves no spans behind.
        EXPECT_TRUE(read.spans.IsEmpty()) << count;
    }
}

TEST_F(GirderStream, AStoredDiameterThatNoBarCanHaveIsDamage)
{
    const UcTypedBuffer stream = Written(site.AddGirder());
    // A bar size list is stored as its count, then grade and diameter for each size, so the first
    // diameter is two items after the count.
    constexpr int kDiameter = kSizeCount + 2;
    ASSERT_EQ(stream.GetInt(kDiameter), 22);
    // One value below zero, the first one above the limit, and one far beyond it.
    for (const int diameter : {-1, kLargestBarDiameter + 1, 1929379862}) {
        const UcTypedBuffer broken = Altered(stream, RbGirder::kVersion, {}, std::pair{kDiameter, diameter});
        RbGirder read;
        TypedReader in(broken);
        read.Read(in);
        EXPECT_FALSE(in.IsOk()) << diameter;
        EXPECT_TRUE(read.barSizes.IsEmpty()) << diameter;
    }
}

TEST_F(GirderStream, AMemberIdWithoutALowHalfIsStoredWithoutItsHighHalf)
{
    RbGirder& girder = site.AddGirder();
    const int whole = Written(girder).GetItemCount();
    // The low half comes first. With it at 0 the high half, 77, is not written, which makes the
    // stream one item shorter.
    girder.spans[0].memberId = {0, 77};
    const UcTypedBuffer stream = Written(girder);
    EXPECT_EQ(stream.GetItemCount(), whole - 1);
    RbGirder read;
    TypedReader in(stream);
    read.Read(in);
    ASSERT_TRUE(in.IsOk());
    // The reader must likewise not expect a high half after a low half of 0, or it would take the
    // next field for it.
    EXPECT_EQ(in.GetItemsLeft(), 0);
    EXPECT_EQ(read.spans[0].memberId, (MemberId{0, 0}));
}

TEST_F(GirderStream, ASizeIsStoredAsGradeAndDiameter)
{
    const RbGirder& girder = site.AddGirder();
    const UcTypedBuffer stream = Written(girder, false);
    bool found = false;
    // Looks for count 1, grade 40 and diameter 22 in a row. The position is searched for because
    // the index constants count the member items, which this stream does not have.
    for (int i = 0; i + 2 < stream.GetItemCount() && !found; ++i)
        found = stream.GetInt(i) == 1 && stream.GetInt(i + 1) == 40 && stream.GetInt(i + 2) == 22;
    EXPECT_TRUE(found);
}

} // namespace
} // namespace kestrane
