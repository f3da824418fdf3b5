/*
 * Builds single and group tags in memory and checks what they produce: the block with the text,
 * the bars stored on its reference, the leader, and the bar shape drawn beside the text. Several
 * tests read the reference back into a fresh tag or text record, which can know only what building
 * wrote. One of them does so for 200 random tags and compares the totals of bars and lengths.
 */
#include "tags/rebar_tag.h"

#include "geometry/angles.h"
#include "platform/strings.h"
#include "records/ent_text.h"
#include "support/building/test_building.h"
#include "tags/tag_placement.h"
#include "tags/tag_text.h"

#include <gmock/gmock.h>

#include <random>

namespace kestrane {
namespace {

// The mark and member name are fixed, as the tests here vary only size, length, count and spacing.
// A straight bar needs no segment beyond the first.
UcRebar Bar(int diameter, int length, int count, int spacing = 200)
{
    UcRebar bar(UcBarHead{}, UcBarSize(kGradeSD400, diameter), kShapeStraight, count);
    bar.SetSegment(1, length);
    bar.spacing = spacing;
    bar.SetMark(u"1"_s);
    bar.SetMemberName(u"S1"_s);
    return bar;
}

// Counts only the entities directly in the list and does not look into the blocks they refer to.
int CountKind(const UcEntPtrArray& ents, EntKind kind)
{
    return static_cast<int>(std::ranges::count_if(ents, [kind](const UcEnt& ent) { return ent.kind == kind; }));
}

class TagGeometry : public testing::Test {
protected:
    TestBuilding building;
};

TEST_F(TagGeometry, AGroupTagIsABlockOfItsTextThatCarriesItsBars)
{
    UcMRebarTag tag;
    tag.bars.bars.Add(Bar(13, 6000, 4));
    tag.bars.bars.Add(Bar(16, 3000, 5));
    UcEnt* ref = tag.BuildAtAngle({1000, 2000}, 0, 4, 0);
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(GetRebarTagKind(*ref), TagKind::Multi);

    const UcEntBlockDef* definition = tag.maker.GetBlockDef(*ref);
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(ReadText(definition->ents[0])->text, tag.GetTagText());
    // Two bars in the group, two circles in the block.
    EXPECT_EQ(CountKind(definition->ents, EntKind::Circle), 2);
    EXPECT_GT(tag.textLength, 0);
    ASSERT_EQ(tag.maker.GetGroups().size(), 1u);

    UcMRebarTag read;
    // The bars are read from the reference alone. The text below also needs the maker, because it
    // stands in the block definition that the maker holds.
    ASSERT_TRUE(read.ReadFromEntity(*ref));
    EXPECT_EQ(read.bars.bars.GetCount(), 2);
    UcTagText text;
    ASSERT_TRUE(text.ReadFromEntity(tag.maker, *ref));
    EXPECT_EQ(text.text, tag.GetTagText());
}

TEST_F(TagGeometry, APlusGroupDrawsOnlyThePlus)
{
    UcMRebarTag tag;
    tag.bars.bars.Add(Bar(13, 6000, 4));
    // The plus is the mark of the group's only bar, and it replaces the usual tag text.
    tag.bars.bars[0].SetMark(u"+"_s);
    UcEnt* ref = tag.BuildAtAngle({0, 0}, 0, -5, 0);
    ASSERT_NE(ref, nullptr);
    EXPECT_TRUE(IsPlusMark(tag.maker, *ref));
}

TEST_F(TagGeometry, ASingleTagsLeaderStaysOutsideItsBlockAndAPreviewIsTemporary)
{
    UcSRebarTag tag(Bar(13, 6000, 5));
    tag.tagState = TagState::Preview;
    UcEnt* ref = tag.BuildEntities({0, 0}, {500, 800}, {1500, 800}, 4, -1);
    ASSERT_NE(ref, nullptr);
    EXPECT_TRUE(IsTemporaryTag(*ref));
    // The leader is the first entity in the maker, beside the block reference and not inside the
    // block.
    const UcEnt& leader = tag.maker[0];
    EXPECT_EQ(leader.points.GetCount(), kLeaderPointCount);
    EXPECT_EQ(leader.color, 6);
    const UcEntBlockDef* definition = tag.maker.GetBlockDef(*ref);
    EXPECT_EQ(CountKind(definition->ents, EntKind::Polyline), 0);

    UcSRebarTag loose(Bar(13, 6000, 5));
    loose.tagState = TagState::Loose;
    // For a loose tag, null does not mean failure: the entities are drawn, but there is no block
    // and so no reference to return.
    EXPECT_EQ(loose.BuildFromPoint({0, 0}, 4, -1), nullptr);
    EXPECT_FALSE(loose.maker.IsEmpty());
}

TEST_F(TagGeometry, ATextAlongAReversedDirectionReadsLeftToRightUnlessTheMakerKeepsItAsGiven)
{
    const auto rotationOf = [](TextDirection mode) {
        UcSRebarTag tag(Bar(13, 6000, 5));
        // Must be set before building, since the direction is settled when the text is made.
        tag.maker.textDirection = mode;
        UcEnt* ref = tag.BuildAtAngle({0, 0}, kPi, 4, -1);
        const UcEntPtrArray& ents = tag.maker.GetBlockDef(*ref)->ents;
        return ReadText(*ents.FindEnt(kLastIndex, EntKind::Text))->rotation;
    };
    // A baseline at half a turn would read upside down, so the readable mode turns the text back
    // to 0.
    EXPECT_NEAR(rotationOf(TextDirection::Readable), 0, 1e-9);
    EXPECT_NEAR(rotationOf(TextDirection::AsGiven), kPi, 1e-9);
}

TEST_F(TagGeometry, AnyOtherShapeModeOfASingleTagDrawsTheShapeAfterTheText)
{
    UcSRebarTag tag(Bar(13, 6000, 5));
    tag.tagShape = 5;
    tag.shapeId = 9;
    UcEnt* ref = tag.BuildAtAngle({0, 0}, 0, 4, -1);
    ASSERT_NE(ref, nullptr);
    EntRefs markers;
    // The markers are collected from a copy of the entity list, so the tag's own maker keeps its
    // entities for reading the text below.
    UcEntPtrArray all = tag.maker;
    ASSERT_EQ(CollectShapeMarkers(all, markers), 1);
    EXPECT_EQ(GetShapeMarkerId(markers[0]), 9);
    UcTagText text;
    ASSERT_TRUE(text.ReadFromEntity(tag.maker, *ref));
    // The tag is unturned, so a larger x means further along the baseline, past the end of the
    // text.
    EXPECT_GT(markers[0]->points[0].x, text.textEnd.x);
}

/// Tags written and read back hold the same bars: none lost, none counted twice.
TEST_F(TagGeometry, SeededRandomTagsComeBackWithTheirBars)
{
    // The seed is fixed, so each run tests the same tags. The standard leaves the results of the
    // distributions to the library, so another standard library may draw different ones.
    std::mt19937 random(20261228);
    const int diameters[] = {10, 13, 16, 19, 22, 25};
    std::uniform_int_distribution<int> pick(0, 5);
    // In hundreds: the bars run from 1000 to 12000 long.
    std::uniform_int_distribution<int> length(10, 120);
    std::uniform_int_distribution<int> count(1, 40);
    std::uniform_int_distribution<int> places(1, 4);
    std::uniform_int_distribution<int> barsPerTag(1, 4);

    long long written = 0;
    long long read = 0;
    long long writtenLength = 0;
    long long readLength = 0;
    for (int t = 0; t < 200; ++t) {
        UcMRebarTag tag;
        tag.bars.multiplier = places(random);
        const int n = barsPerTag(random);
        for (int i = 0; i < n; ++i) {
            UcRebar bar = Bar(diameters[pick(random)], 100 * length(random), count(random));
            // The places are stored on the group and on each bar. They must agree, because the
            // totals read back use the group's for the count and the bar's for the length.
            bar.SetMultiplier(tag.bars.multiplier);
            // Five bars in each of three places count 5 * 3 = 15 for one set. The cast comes
            // first, so the whole product is computed in the wide type.
            written += static_cast<long long>(bar.count) * tag.bars.multiplier * tag.bars.count;
            // The set count is left out here and in the matching sum below, so the two stay
            // comparable.
            writtenLength += static_cast<long long>(bar.GetLength()) * bar.count * tag.bars.multiplier;
            tag.bars.bars.Add(bar);
        }
        UcEnt* ref = tag.BuildAtAngle({0, 1000.0 * t}, 0, 4, 0);
        ASSERT_NE(ref, nullptr);
        UcMRebarTag back;
        ASSERT_TRUE(back.ReadFromEntity(*ref));
        // Summed over the bars that were read, so a lost bar makes the total too small and a
        // repeated one too large.
        for (const UcRebar& bar : back.bars.bars) {
            read += static_cast<long long>(bar.count) * back.GetPlaces() * back.GetSetCount();
            readLength += static_cast<long long>(bar.GetLength()) * bar.count * bar.GetMultiplier();
        }
    }
    EXPECT_EQ(read, written);
    EXPECT_EQ(readLength, writtenLength);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(TagGeometry, AGroupTagTurnsTheHangingUOverItsBottomAndKeepsItsMiddleLabel)
{
    UcRebar bar(UcBarHead{}, UcBarSize(kGradeSD400, 13), kShapeU, 2);
    bar.SetSegment(1, 250);
    bar.SetSegment(2, 500);
    bar.SetSegment(3, 250);
    struct Drawn {
        PointList outline;
        std::vector<UcPoint> labels;
    };
    // Each use is drawn at the same place and size into a maker of its own, so the two results can
    // be compared point by point. If nothing is drawn the result is empty, and the count checks
    // below stop the test.
    const auto draw = [&bar](TagShapeUse use) {
        QoEntMake maker;
        const auto first = DrawBarShapeAt(maker, bar, {0, 0}, 500, 1, use);
        Drawn drawn;
        if (!first)
            return drawn;
        for (int i = *first; i < maker.GetCount(); ++i) {
            if (maker[i].kind == EntKind::Polyline || maker[i].kind == EntKind::LwPolyline)
                drawn.outline = maker[i].points;
            else if (maker[i].kind == EntKind::Text)
                drawn.labels.push_back(maker[i].points[0]);
        }
        return drawn;
    };
    const Drawn single = draw(TagShapeUse::Single);
    const Drawn group = draw(TagShapeUse::Group);
    // Four points for three segments: points 1 and 2 are the ends of the bottom, points 0 and 3
    // the free ends of the legs.
    ASSERT_EQ(single.outline.GetCount(), 4);
    ASSERT_EQ(group.outline.GetCount(), 4);
    ASSERT_EQ(single.labels.size(), 3u);
    ASSERT_EQ(group.labels.size(), 3u);

    // The legs rise from the bottom line in the picture, and hang from it in a group tag.
    const double bottom = single.outline[1].y;
    EXPECT_GT(single.outline[0].y, bottom);
    EXPECT_NEAR(group.outline[1].y, bottom, 1e-6);
    EXPECT_LT(group.outline[0].y, bottom);
    EXPECT_LT(group.outline[3].y, bottom);
    // The middle label belongs to the bottom segment, which does not move, so it must stay exactly
    // in place while a leg's label goes below the line with its leg.
    EXPECT_NEAR(group.labels[1].x, single.labels[1].x, 1e-6);
    EXPECT_NEAR(group.labels[1].y, single.labels[1].y, 1e-6);
    EXPECT_LT(group.labels[0].y, bottom);
}

} // namespace
} // namespace kestrane
