/*
 * Checks slab types for their zone lengths, their completeness under a pattern letter and the
 * reading of an early record layout, and finds slabs in a list by mark text. The layers a letter
 * needs decide whether a gap in the bars matters.
 */
#include "platform/strings.h"
#include "schedule/slab_list.h"
#include "support/building/test_building.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(SlabType, TheLongZoneFollowsTheFlags)
{
    MbSlabType type;
    // Flag 1 gives a quarter of 3000, 0 a quarter of 7000, and 11 doubles the 750 to 1500.
    for (const auto& [flags, length] : {std::pair{11, 1500}, {1, 750}, {0, 1750}}) {
        type.zones.flags = flags;
        EXPECT_DOUBLE_EQ(type.GetZoneLength(SlabSpan::Long, 3000, 7000), length);
    }
}

TEST(SlabType, IsCompleteWithTheLayersOfItsPattern)
{
    const SlabLetterTable letters = SlabLetterTable::BuiltIn();
    MbSlabType type;
    type.InitNew(u"S1"_s);
    // Two layers are spoiled here: A and the deck do without them, but E does not.
    type.bottom[1] = {};
    type.top[5].spacing = 0;
    for (const auto& [letter, complete] :
         {std::pair{u'A', true}, {u'E', false}, {u'Z', false}, {kDeckLetter, true}}) {
        type.letter = letter;
        EXPECT_EQ(type.IsComplete(letters), complete) << char(letter);
    }
    // The letter is still the deck's from the last pass of the loop, so this shows that the deck
    // needs top layer 3.
    type.top[3].spacing = 0;
    EXPECT_FALSE(type.IsComplete(letters));
}

TEST(SlabType, TheFirstVersionHasItsSecondDiametersAtTheEnd)
{
    UcTypedBuffer stored;
    // The reader takes values in the order written, so this layout must stay as it is: head,
    // layers without second diameters, then those diameters.
    stored.Write(1, u"S1:0,0"_s, 150, int('E'), 150, 0.25, 0.25, 1);
    for (int i = 0; i < MbSlabType::kLayerCount; ++i)
        stored.Write(40, 16, 40, 16, 200, 200);
    stored.Write(10, 0, 13, 0);
    MbSlabType type;
    TypedReader in(stored);
    ASSERT_TRUE(type.Read(in));
    EXPECT_EQ(type.top[0].secondDiameter, 10);
    EXPECT_EQ(type.bottom[0].secondDiameter, 13);
}

TEST(SlabList, AMarkMayCarryItsFloors)
{
    TestBuilding building;
    MbSlabList list;
    for (const int floor : {1, 3}) {
        MbSlabType& type = list.AddCopy({});
        type.InitNew(u"S1"_s);
        type.floors.SetSingle(floor);
    }
    // The floors in the text win over the floor passed: 3~5 finds the S1 of floor 3 although 1 is
    // given. Plain s1 falls back on the 1 and ignores case.
    EXPECT_EQ(list.FindByMarkText(u"3~5S1"_s, 1), &list[1]);
    EXPECT_EQ(list.FindByMarkText(u"s1"_s, 1), &list[0]);
}

} // namespace
} // namespace kestrane
