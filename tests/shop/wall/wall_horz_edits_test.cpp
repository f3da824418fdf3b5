#include "shop/wall/wall_horz_edits.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

VyShopWallHorzType RecordOf(int endCode)
{
    VyShopWallHorzType record;
    record.endCode = endCode;
    record.startA = record.startC = record.endA = record.endC = 400;
    record.startB = record.endB = 160;
    return record;
}

TEST(WallHorzEdits, AUBarWidthGoesToTheUBarEndsAndAHoopWidthToTheHoop)
{
    struct Case {
        int code;
        bool hoop;
        bool set;
        int startB;
        int endB;
        int startC;
        int endC;
    };
    const Case cases[] = {
        {11, false, true, 150, 150, 400, 400},  // U-bars at both ends
        {21, false, true, 150, 150, 400, 400},  // a wrapped start and a U-bar at the end
        {10, false, true, 150, 160, 400, 400},  // a U-bar at the start only
        {33, false, false, 160, 160, 400, 400}, // bent ends have no U-bar
        {81, false, false, 160, 160, 400, 400}, // a hairpin
        {0, false, false, 160, 160, 400, 400},  // straight
        {19, false, false, 160, 160, 400, 400}, // an open hoop takes no U-bar width
        {90, true, true, 150, 160, 400, 400},   // a hoop at the start
        {9, true, true, 160, 150, 400, 400},    // a hoop at the end
        {91, true, true, 160, 160, 150, 400},   // an open hoop at the start
        {19, true, true, 160, 160, 400, 150},   // an open hoop at the end
        {-99, true, true, 160, 160, 150, 400},  // a hooked hoop
        {11, true, false, 160, 160, 400, 400},  // no hoop
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << (c.hoop ? " hoop" : " U-bar"));
        VyShopWallHorzType record = RecordOf(c.code);
        EXPECT_EQ(SetCapWidth(record, 150, c.hoop), c.set);
        EXPECT_EQ(record.startB, c.startB);
        EXPECT_EQ(record.endB, c.endB);
        EXPECT_EQ(record.startC, c.startC);
        EXPECT_EQ(record.endC, c.endC);
    }
}

TEST(WallHorzEdits, AUBarLengthIsThatOfEqualLegsAndChangesBothLegsOfItsEnd)
{
    VyShopWallHorzType record = RecordOf(11);
    EXPECT_EQ(GetCapLength(record, kCapAtStart), 400);
    EXPECT_EQ(GetCapLength(record, kCapAtEnd), 400);
    EXPECT_TRUE(SetCapLength(record, kCapAtEnd, 450));
    EXPECT_EQ(record.endA, 450);
    EXPECT_EQ(record.endC, 450);
    EXPECT_EQ(record.startA, 400);
    record.startC = 380;
    EXPECT_EQ(GetCapLength(record, kCapAtStart), 0);
    EXPECT_FALSE(SetCapLength(record, kCapAtStart, 450));
    for (const int code : {0, 19, 91, 90, -99, 81}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(GetCapLength(RecordOf(code), kCapAtStart), 0);
        EXPECT_EQ(GetCapLength(RecordOf(code), kCapAtEnd), 0);
    }
}

TEST(WallHorzEdits, AddedLevelsGoToTheDrawingsOfTheSpacingAskedOrToAll)
{
    VyShopWallHorzType record;
    record.spacing1 = 200;
    EXPECT_TRUE(AddLevelsIfSpacing(record, 1, 0));
    EXPECT_TRUE(AddLevelsIfSpacing(record, 2, 200));
    EXPECT_FALSE(AddLevelsIfSpacing(record, 1, 250));
    EXPECT_EQ(record.extraCount, 3);
}

} // namespace
} // namespace kestrane
