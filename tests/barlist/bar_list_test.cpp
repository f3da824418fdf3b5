/*
 * Builds small bar lists by hand and checks how like bars fold together, in what order and under
 * which marks Distribute lays them out, what they weigh, and how the list's settings come back
 * from a file. The usual path is Straight, AddRebar with a MergeMode, Distribute, then
 * GetScheduleOrder, whose pointers are read in table order. Settings that steer sorting and
 * numbering are set before Distribute runs. Tests that fill a list keep a TestBuilding alive from
 * their first line to their last.
 */
#include "barlist/bar_list.h"
#include "platform/safe_file.h"
#include "platform/strings.h"
#include "rebar/shape_catalogue.h"
#include "records/archive.h"
#include "support/building/test_building.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

// The whole length is one segment, so a caller that wants another shape replaces both shapeCode
// and segments, as the L bar further down does.
UcRebar Straight(int length, int count, int diameter = 13, int grade = kGradeSD400)
{
    UcRebar bar({}, {grade, diameter}, kShapeStraight, count);
    bar.segments = {length};
    return bar;
}

// Takes the bar by value, so it can wrap a fresh Straight and hand the changed copy back.
UcRebar WithMultiplier(UcRebar bar, int multiplier)
{
    bar.SetMultiplier(multiplier);
    return bar;
}

struct Merged {
    int count;
    int multiplier;
};

// Folding keeps the total count. Two sets of 5 meeting one set of 5 have equal counts, so the
// multipliers add up: 5 x 3 = 15. Two sets of 4 meeting 6 do not, so the product is written out: 4
// x 2 + 6 = 14 with a multiplier of 1.
TEST(BarListMerge, FoldsLikeBarsByTheirMultipliers)
{
    TestBuilding building;
    struct Case {
        UcRebar first, second;
        Merged expected;
    };
    const Case cases[] = {
        {Straight(6000, 4), Straight(6000, 6), {10, 1}},
        {WithMultiplier(Straight(6000, 5), 2), Straight(6000, 5), {5, 3}},
        {WithMultiplier(Straight(6000, 4), 2), Straight(6000, 6), {14, 1}},
        // A multiplier of -1 is one set of bars: nothing may be lost when it meets a multiplier of 1.
        {WithMultiplier(Straight(6000, 4), -1), Straight(6000, 6), {10, -1}},
        {WithMultiplier(Straight(6000, 5), -1), Straight(6000, 5), {10, -1}},
    };
    for (const Case& c : cases) {
        UcBarList list;
        list.AddRebar(c.first, MergeMode::Like);
        list.AddRebar(c.second, MergeMode::Like);
        ASSERT_EQ(list.GetCount(), 1);
        EXPECT_EQ(list[0].count, c.expected.count);
        EXPECT_EQ(list[0].GetMultiplier(), c.expected.multiplier);
        EXPECT_EQ(list[0].GetTotalCount(), c.first.GetTotalCount() + c.second.GetTotalCount());
    }
}

// Under the default settings MergeMode::Like ignores marks and member names, and a value the
// folded bars disagree on is dropped: the mark becomes empty, but the member name becomes a single
// space, so a check for an empty name would miss it.
TEST(BarListMerge, ForgetsMarksAndNamesThatDiffer)
{
    TestBuilding building;
    UcBarList list;
    UcRebar a = Straight(3000, 2);
    a.mark = u"1"_s;
    a.memberName = u"1G1"_s;
    UcRebar b = a;
    b.mark = u"2"_s;
    b.memberName = u"1G2"_s;
    list.AddRebar(a, MergeMode::Like);
    list.AddRebar(b, MergeMode::Like);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list[0].mark, QString());
    EXPECT_EQ(list[0].memberName, u" "_s);

    UcBarList separate;
    separate.AddRebar(a, MergeMode::Separate);
    separate.AddRebar(a, MergeMode::Separate);
    EXPECT_EQ(separate.GetCount(), 2);

    // The third bar folds into the first although b came in between, so more than the last item is
    // looked at: 2 + 2 = 4.
    UcBarList byMark;
    byMark.AddRebar(a, MergeMode::LikeWithSameMark);
    byMark.AddRebar(b, MergeMode::LikeWithSameMark);
    byMark.AddRebar(a, MergeMode::LikeWithSameMark);
    EXPECT_EQ(byMark.GetCount(), 2);
    EXPECT_EQ(byMark[0].count, 4);
}

// The 10 mm bar comes first, then the straight 13 mm bars from 9000 down to 6000, and the L last
// although it was added first. Marks count up from startNumber in that same order, 5 to 8.
TEST(BarListOrder, RunsByDiameterThenShapeThenLongestFirst)
{
    TestBuilding building;
    UcBarList list;
    UcRebar l = Straight(0, 1);
    l.shapeCode = kShapeL;
    l.segments = {1000, 2000};
    list.AddRebar(l, MergeMode::Like);
    list.AddRebar(Straight(6000, 1), MergeMode::Like);
    list.AddRebar(Straight(9000, 1), MergeMode::Like);
    list.AddRebar(Straight(3000, 1, 10), MergeMode::Like);
    list.settings.startNumber = 5;
    ASSERT_EQ(list.Distribute(true), 0);

    const std::vector<UcRebar*> order = list.GetScheduleOrder();
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[0]->barSize.diameter, 10);
    EXPECT_EQ(order[1]->GetLength(), 9000);
    EXPECT_EQ(order[2]->GetLength(), 6000);
    EXPECT_EQ(order[3]->GetLength(), 3000);
    // The L measures 1000 + 2000 = 3000, the same as the 10 mm straight bar, so the length alone
    // would not prove which one stands last.
    EXPECT_NE(GetShapeCatalogue().GetBaseShapeCode(order[3]->shapeCode), kShapeStraight);
    QStringList marks;
    for (const UcRebar* item : order)
        marks << item->mark;
    EXPECT_EQ(marks, (QStringList{u"5"_s, u"6"_s, u"7"_s, u"8"_s}));
}

// The two 1G2 bars of 6000 fold, which leaves three items. The name outranks the length here, and
// within 1G1 the 3000 bar stands ahead of the 9000 one, unlike the longest-first order without
// memberNameSorting.
TEST(BarListOrder, SortsByMemberNameAndNeverMergesAcrossMembers)
{
    TestBuilding building;
    UcBarList list;
    list.settings.memberNameSorting = true;
    for (const auto& [name, length] :
         {std::pair{u"1G2"_s, 6000}, {u"1G1"_s, 3000}, {u"1G1"_s, 9000}, {u"1G2"_s, 6000}}) {
        UcRebar bar = Straight(length, 1);
        bar.memberName = name;
        list.AddRebar(bar, MergeMode::Like);
    }
    ASSERT_EQ(list.GetCount(), 3);
    list.Distribute(false);
    const std::vector<UcRebar*> order = list.GetScheduleOrder();
    EXPECT_EQ(order[0]->memberName, u"1G1"_s);
    EXPECT_EQ(order[0]->GetLength(), 3000);
    EXPECT_EQ(order[1]->GetLength(), 9000);
    EXPECT_EQ(order[2]->count, 2);
}

// SD400 goes ahead of SD500 although an SD500 bar was added first. Numbering runs on across
// grades: the SD400 bars take 1 and 2, so the SD500 bar gets 3 and not a new 1.
TEST(BarListOrder, NumbersGradeGroupsInTurn)
{
    TestBuilding building;
    UcBarList list;
    list.settings.perGradeTables = true;
    list.AddRebar(Straight(6000, 1, 13, kGradeSD500), MergeMode::Like);
    list.AddRebar(Straight(6000, 1, 13, kGradeSD400), MergeMode::Like);
    list.AddRebar(Straight(6000, 1, 16, kGradeSD400), MergeMode::Like);
    list.Distribute(true);
    EXPECT_EQ(list.CountGradeGroups(), 2);
    const std::vector<UcRebar*> order = list.GetScheduleOrder();
    EXPECT_EQ(order[0]->barSize.grade, kGradeSD400);
    EXPECT_EQ(order[2]->barSize.grade, kGradeSD500);
    EXPECT_EQ(order[2]->mark, u"3"_s);
}

TEST(BarListOrder, PlacesWireOnlyInAListOfWire)
{
    TestBuilding building;
    // For wire, the size code takes the place of the diameter.
    const int wire = UcBarLapDB::GetWireSizes().front().code;
    UcBarList wireList;
    wireList.AddRebar(Straight(2000, 3, wire, kGradeWire), MergeMode::Like);
    EXPECT_EQ(wireList.Distribute(true), 0);
    EXPECT_EQ(wireList.GetGradeList(), std::vector<int>{kGradeWire});
    EXPECT_EQ(wireList.GetScheduleOrder().size(), 1u);

    // One ordinary bar keeps the wire out and goes unplaced itself. Distribute returns 1 while two
    // items are unplaced, so its result cannot be read as their number.
    UcBarList mixed;
    mixed.AddRebar(Straight(2000, 3, wire, kGradeWire), MergeMode::Like);
    mixed.AddRebar(Straight(2000, 3), MergeMode::Like);
    EXPECT_EQ(mixed.Distribute(true), 1);
    EXPECT_TRUE(mixed.GetScheduleOrder().empty());
    EXPECT_EQ(mixed.GetUnplacedItems().size(), 2u);
}

// Unlike wire in a mixed list, an unknown diameter does not hold back the others: only the 14 mm
// bar is unplaced, and both bars stay in the list.
TEST(BarListOrder, KeepsABarOfAnUnknownDiameterOutOfTheBuckets)
{
    TestBuilding building;
    UcBarList list;
    list.AddRebar(Straight(2000, 3, 14), MergeMode::Like);
    list.AddRebar(Straight(2000, 3), MergeMode::Like);
    list.Distribute(true);
    ASSERT_EQ(list.GetUnplacedItems().size(), 1u);
    EXPECT_EQ(list.GetUnplacedItems()[0]->barSize.diameter, 14);
    EXPECT_EQ(list.GetCount(), 2);
}

// The bars of 6000 fold into one item of 10, or 60 m. Rounding per item gives 18 + 60 + 47 = 125,
// while the exact sum of 124.41 would round to 124, so the two totals can differ.
TEST(BarListWeight, RoundsEachItemToWholeKilograms)
{
    TestBuilding building;
    UcBarList list;
    list.AddRebar(Straight(9000, 2), MergeMode::Like);
    list.AddRebar(Straight(6000, 4), MergeMode::Like);
    list.AddRebar(Straight(6000, 6), MergeMode::Like);
    list.AddRebar(Straight(3000, 10, 16), MergeMode::Like);
    // D13 weighs 0.995 kg/m, D16 1.56 kg/m: 17.9, 59.7 and 46.8 kg.
    EXPECT_EQ(list.GetTotalWeight(), 18 + 60 + 47);
    EXPECT_NEAR(list.GetExactWeight(), 17.91 + 59.7 + 46.8, 1e-6);
}

// 5000 is whole metres but under six, and 12500 has half a metre over. The rule is switched on the
// same list, so it is read at each call.
TEST(BarListStockLength, TakesWholeMetresFromSixMetresOrTheOrderLength)
{
    TestBuilding building;
    UcBarList list;
    list.settings.longBarSplit = LongBarSplit::ByWholeMetres;
    EXPECT_TRUE(list.IsStockLengthBar(Straight(12000, 1)));
    EXPECT_FALSE(list.IsStockLengthBar(Straight(12500, 1)));
    EXPECT_FALSE(list.IsStockLengthBar(Straight(5000, 1)));
    list.settings.longBarSplit = LongBarSplit::ByOrderLength;
    const int order = building.settings.GetOrderLength(13);
    EXPECT_TRUE(list.IsStockLengthBar(Straight(order, 1)));
    EXPECT_FALSE(list.IsStockLengthBar(Straight(order + 1000, 1)));
}

TEST(BarListSettings, ReadsOlderVersionsAndKeepsDefaultsForWhatTheyLack)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"barlist.cfg"_s);
    BarListSettings written;
    written.startNumber = 7;
    written.quantityHeader = true;
    written.progressWindow = true;
    written.tagUpdate = TagUpdate::Renumber;
    ASSERT_TRUE(SaveBarListSettings(path, written, u"집계"_s));
    BarListSettings read;
    QString title;
    ASSERT_TRUE(LoadBarListSettings(path, read, title));
    EXPECT_EQ(title, u"집계"_s);
    EXPECT_EQ(read.startNumber, 7);
    EXPECT_TRUE(read.quantityHeader);
    EXPECT_EQ(read.tagUpdate, TagUpdate::Renumber);

    // Version 3: the tag update of 1 meant renumbering with arrow colours.
    ArchiveWriter old;
    old.WriteString(u"LK_BARLIST3"_s);
    old.WriteString(u"T"_s);
    // The values carry no names and are told apart by position alone, so their order and number
    // must stay as they are.
    for (const int value : {2, 30, 100, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 2, 5, 1, 1})
        old.WriteInt(value);
    ASSERT_TRUE(WriteFileSafely(path, old.GetBytes()));
    // A fresh object shows that the two false values below are defaults; the object named read
    // already has quantityHeader set.
    BarListSettings fromOld;
    ASSERT_TRUE(LoadBarListSettings(path, fromOld, title));
    EXPECT_EQ(fromOld.startNumber, 2);
    EXPECT_EQ(fromOld.tagUpdate, TagUpdate::RenumberAndColorArrows);
    EXPECT_EQ(fromOld.longBarSplit, LongBarSplit::ByWholeMetres);
    EXPECT_EQ(fromOld.colorMemberKind, 5);
    EXPECT_FALSE(fromOld.quantityHeader);
    EXPECT_FALSE(fromOld.progressWindow);

    EXPECT_FALSE(LoadBarListSettings(folder.filePath(u"missing.cfg"_s), fromOld, title));
}

} // namespace
} // namespace kestrane::test
