/*
 * Pins down the whole numbers that stand for floors and the ways sets, tables and marks use them.
 * Texts are parsed into codes, sets store and expand those codes, and the current building decides
 * which floors exist and in what order. Making a TestBuilding makes it current, so the place of
 * that line within a test matters. Several expectations depend on the order of the building's
 * floor list, not on the size of the numbers.
 */
#include "platform/strings.h"
#include "settings/mark_text.h"
#include "support/building/test_building.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using Ints = UcArrayTemplate<int>;

TEST(FloorText, WordsAndRangesGiveTheirCodes)
{
    // Basements are negative and named levels have numbers from 981 up, such as 990 for the roof.
    // The end of a range is its code plus 10000, so 5 becomes 10005 and B1 becomes 9999. Ends
    // given the wrong way round are swapped among numbered floors, as in "5~1", but "RF~3" keeps
    // its order.
    const std::pair<QStringView, Ints> cases[] = {
        {u"1~5", {1, 10005}},
        {u"5~1", {1, 10005}},
        {u"B2~3F", {-2, 10003}},
        {u"B1~B3", {-3, 9999}},
        {u"지하2층", {-2}},
        {u"지상3층", {3}},
        {u"3~RF", {3, 10990}},
        {u"RF~3", {990, 10003}},
        {u"900~3", {900, 10003}},
        {u"r, roof, 지붕", {990, 990, 990}},
        {u"PH,PHF,PH3,PHR", {991, 991, 993, 997}},
        {u"PIT,PIT2,BFF", {998, 982, 999}},
        {u"All", {0}},
        {u"1,3~5", {1, 3, 10005}},
    };
    for (const auto& [text, codes] : cases)
        EXPECT_EQ(ParseFloorList(text), codes) << text.toString().toStdString();
}

TEST(FloorSet, ParsingOrdersRangesAndRefusesNonsense)
{
    // Stored text starts with 1 for a single range, followed by its two ends, or with 0 for a list
    // of codes. Unlike the plain list parser, a set also orders named levels: "R~3" is stored as 3
    // to 990, and "PIT2~3" puts the pit first. After a leading range the rest is dropped, so
    // "3~5,7" keeps 3 to 5.
    const std::pair<QStringView, QStringView> cases[] = {
        {u"5~2", u"1,2,5"},         {u"R~3", u"1,3,990"}, {u"PH1~R", u"1,990,991"}, {u"3~5,7", u"1,3,5"},
        {u"1,3~5", u"0,1,3,10005"}, {u"aLL", u"0,0"},     {u"PIT2~3", u"1,982,3"},  {u"2~BFF", u"1,999,2"},
    };
    for (const auto& [text, stored] : cases) {
        const FloorSet set = FloorSet::FromText(text);
        EXPECT_EQ(set.GetStoredText(), stored);
        EXPECT_EQ(FloorSet::FromText(set.Format(true)), set);
        FloorSet read;
        EXPECT_TRUE(read.SetStoredText(stored));
        EXPECT_EQ(read, set);
    }
    // Filled beforehand, so that the refused texts can be seen to leave the old range in place.
    FloorSet kept = FloorSet::FromText(u"B2~3");
    for (const QStringView text : {u"", u"lobby", u"PH1~3", u"All~3", u"PIT~3"})
        EXPECT_FALSE(kept.Parse(text)) << text.toString().toStdString();
    EXPECT_FALSE(kept.SetStoredText(u"1"));
    EXPECT_EQ(kept.Format(), u"-2~3");
    EXPECT_EQ(kept.Format(true), u"B2F~3F");

    // There is no floor 0, so a range from 0 starts at 1.
    kept.SetRange(0, 5);
    EXPECT_EQ(kept.GetStoredText(), u"1,1,5");
    kept.SetSingle(3);
    // Writes the third code while the set has one; the gap between is filled with 0, giving the
    // codes 3, 0, 990.
    kept.ParseCode(2, u"R");
    EXPECT_EQ(kept.GetStoredText(), u"0,3,0,990");
}

TEST(FloorSet, ARangeStartsAtThePrecedingCodeWhateverTheFilter)
{
    EXPECT_EQ(FloorSet::FromText(u"-2~2").Expand(), (Ints{-2, -1, 1, 2}));
    EXPECT_EQ(FloorSet::FromText(u"1,3~5").Expand(), (Ints{1, 3, 4, 5}));
    EXPECT_EQ(FloorSet::FromText(u"1,3~5").Expand(FloorFilter::Basements), Ints{});
    // The range still runs from B2 though the filter drops basements, which leaves 1 and 2.
    // Filtering the codes first would lose its start.
    EXPECT_EQ(FloorSet::FromText(u"7,B2~2").Expand(FloorFilter::AboveGround), (Ints{7, 1, 2}));
}

TEST(FloorSet, NamedLevelsFollowTheBuilding)
{
    // Asked before a building exists: the roof has no place in any order yet, so the range holds
    // nothing.
    EXPECT_FALSE(FloorSet::FromText(u"3~R").Contains(3));
    const TestBuilding building({-1, 1, 2, 3, 5, 990, 991, 997});
    // The building has no floor 4, so a range up to the roof goes through its list and skips it.
    EXPECT_EQ(FloorSet::FromText(u"3~R").Expand(), (Ints{3, 5, 990}));
    EXPECT_EQ(FloorSet::FromText(u"BFF~2").Expand(), (Ints{-1, 1, 2}));
    EXPECT_EQ(FloorSet::FromText(u"4~9").Expand(FloorFilter::All, true), Ints{5});
    // A range between numbers contains 4 by arithmetic; the second argument asks in addition that
    // the building has the floor.
    EXPECT_TRUE(FloorSet::FromText(u"3~5").Contains(4));
    EXPECT_FALSE(FloorSet::FromText(u"3~5").Contains(4, true));
    EXPECT_TRUE(FloorSet::FromText(u"1~3").Overlaps(FloorSet::FromText(u"3~R")));
    EXPECT_TRUE(FloorSet::All().Overlaps(FloorSet::All()));
    EXPECT_FALSE(FloorSet().Overlaps(FloorSet::All()));
    // The set that starts lower gives 1, the reverse of the sign that CompareCurrentFloors uses. A
    // list passed in takes the place of the building's order.
    EXPECT_EQ(FloorSet::FromText(u"1").CompareByFloorOrder(FloorSet::FromText(u"R")), 1);
    EXPECT_EQ(FloorSet::FromText(u"1").CompareByFloorOrder(FloorSet::FromText(u"PIT1"), Ints{981, 1}), -1);
}

TEST(FloorTable, LevelsAddTheStoreysBelow)
{
    FloorTable table;
    EXPECT_EQ(table.CollectFloors(), Ints{1});
    table.Add({FloorSet::FromText(u"B2~B1"), 4000});
    table.Add({FloorSet::FromText(u"1~3"), 2800});
    // Two basements of 4000 and two storeys of 2800 lie below floor 3: 8000 + 5600 = 13600.
    // Elevation is measured from floor 1, hence -4000 for B1.
    EXPECT_EQ(table.GetLevel(3), 13600);
    EXPECT_EQ(table.GetElevation(-1), -4000);
    // Floors without a row add nothing, so floor 9 lies on top of floor 3: 8000 + 3 * 2800 =
    // 16400.
    EXPECT_EQ(table.GetLevel(9), 16400);
    EXPECT_EQ(table.GetStoreyHeight(9), 0);
    EXPECT_EQ(table.CollectFloors(FloorFilter::Basements), (Ints{-2, -1}));
}

TEST(FloorOrder, FloorsGoByTheBuildingAndTheOnesItLacksByTheirNumbers)
{
    // The penthouse roof stands below the roof in this building, though its number is higher.
    const TestBuilding building({-1, 1, 2, kPenthouseRoofFloor, kRoofFloor});
    EXPECT_EQ(CompareCurrentFloors(-1, 2), -1);
    EXPECT_EQ(CompareCurrentFloors(kRoofFloor, kPenthouseRoofFloor), 1);
    EXPECT_EQ(CompareCurrentFloors(2, 2), 0);
    EXPECT_EQ(CompareCurrentFloors(7, 3), 1) << "neither is in the building";

    // Empty at first, so the first call sets both ends. The later ones move an end only by the
    // building's order: the penthouse roof, listed before the roof, leaves the upper end alone.
    std::optional<std::pair<int, int>> range;
    WidenFloorRange(range, 1, 2);
    WidenFloorRange(range, kRoofFloor, kRoofFloor);
    WidenFloorRange(range, 2, kPenthouseRoofFloor);
    WidenFloorRange(range, -1, 1);
    EXPECT_EQ(range, (std::pair{-1, kRoofFloor}));
}

TEST(FloorOrder, WallsStartAtTheirOwnBasementFloorWithinTheBuildingElseAtItsFirstFloor)
{
    const TestBuilding basement({-2, -1, 1, 2});
    EXPECT_EQ(GetFirstWallFloor(1), -2);
    EXPECT_EQ(GetFirstWallFloor(-1), -1);
    EXPECT_EQ(GetFirstWallFloor(-3), -2) << "not below the building";
    const TestBuilding pit({kPitFloor, -1, 1});
    EXPECT_EQ(GetFirstWallFloor(-1), -1) << "a pit first is no floor to start basement walls at";
    EXPECT_EQ(GetFirstWallFloor(1), kPitFloor);
}

TEST(MarkText, AFloorPrefixComesOffTheMark)
{
    // A prefix needs a mark after it: "B1B2" is floor -1 with mark B2, but "B1" alone stays a
    // mark. "BG1" gives code 0 and keeps its text whole.
    const std::tuple<QString, Ints, QString> cases[] = {
        {u"3~5g1"_s, {3, 10005}, u"G1"_s}, {u"1,3G1"_s, {1, 3}, u"G1"_s},         {u"B1B2"_s, {-1}, u"B2"_s},
        {u"RG1"_s, {990}, u"G1"_s},        {u"(B2~1)C1"_s, {-2, 10001}, u"C1"_s}, {u"B1"_s, {}, u"B1"_s},
        {u"BG1"_s, {0}, u"BG1"_s},
    };
    for (const auto& [text, floors, mark] : cases) {
        EXPECT_EQ(SplitFloorPrefix(text).floors, floors) << text.toStdString();
        EXPECT_EQ(SplitFloorPrefix(text).mark, mark);
    }
    EXPECT_EQ(CompareMarks(u"G10"_s, u"G9"_s), -1);
    // The opposite of alphabetical order, which would give -1.
    EXPECT_EQ(CompareMarks(u"B1"_s, u"G1"_s), 1);
}

} // namespace

} // namespace kestrane
