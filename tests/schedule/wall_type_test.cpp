/*
 * Checks the wall type and its rebar entries: parsing and formatting bar texts, shear bar figures,
 * merging of neighbouring floors, lookup and order by floor, and the stored record. An entry
 * covers a range of floors and carries bars for an inner and an outer face. Merging may join
 * entries only when nothing but the floors differs, so several tests change one field and expect
 * the entries to stay apart.
 */
#include "platform/strings.h"
#include "records/typed_reader.h"
#include "schedule/member_schedules.h"
#include "support/building/test_building.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

// The horizontal bars are the same in each entry made here, so two of them differ only by what the
// caller passes or sets later.
MbWallRebar Entry(int from, int to, QStringView vertical = u"D13@200", int thickness = 200)
{
    MbWallRebar entry;
    entry.SetFloorRange(from, to);
    entry.thickness = thickness;
    EXPECT_TRUE(entry.ParseVertText(vertical.toString()));
    EXPECT_TRUE(entry.ParseHorzText(u"D10@300"_s));
    return entry;
}

struct WallType : testing::Test {
    TestBuilding building;
};

TEST_F(WallType, BarTextsComeBackAsTheyWereWritten)
{
    // Writing normalizes the text: a space follows the comma, and the second diameter after a plus
    // loses its D, as in D13+2-16@200.
    const std::pair<QStringView, QStringView> cases[] = {
        {u"D13@200", u"D13@200"},
        {u"D13@200,D16@300", u"D13@200, D16@300"},
        {u"4-D13", u"4-D13"},
        {u"D13+2-D16@200", u"D13+2-16@200"},
        {u"D13+D16@200", u"D13+16@200"},
    };
    for (const auto& [text, written] : cases) {
        MbWallRebar entry;
        ASSERT_TRUE(entry.ParseVertText(text.toString())) << text.toString().toStdString();
        EXPECT_EQ(entry.FormatVertText(WallFace::Both, false), written.toString());
    }
    MbWallRebar entry;
    // A diameter with neither a spacing nor a count is refused.
    EXPECT_FALSE(entry.ParseVertText(u"D13"_s));
    ASSERT_TRUE(entry.ParseVertText(u"D13@200,D16@300"_s));
    // Two texts split by a comma mean that the faces differ; the second one, D16@300, belongs to
    // the outer face.
    EXPECT_EQ(entry.vertSameFaces, 0);
    EXPECT_EQ(entry.vertOuterSpacing, 300);
}

TEST_F(WallType, EachNewTextSaysAgainHowManyAlternateBarsABayHas)
{
    MbWallRebar entry;
    ASSERT_TRUE(entry.ParseVertText(u"D13+2-D16@200"_s));
    EXPECT_EQ(entry.vertInnerAltCount, 2);
    // The same entry is parsed again on purpose: a 2 left over from the first text would come back
    // in the formatted one.
    ASSERT_TRUE(entry.ParseVertText(u"D13+D16@200"_s));
    EXPECT_EQ(entry.vertInnerAltCount, 0);
    EXPECT_EQ(entry.FormatVertText(WallFace::Both, false), u"D13+16@200"_s);
}

TEST_F(WallType, ShearBarsTakeTheirMultiples)
{
    MbWallRebar entry = Entry(1, 1);
    // The hundreds hold the diameter and the rest the vertical multiple: 1302 is 13 and 2.
    entry.shearBar = 1302;
    entry.shearHRatio = kHalfShearRatio;
    EXPECT_TRUE(entry.FormatShearText().endsWith(u"13(V:2,H:0.5)"_s)) << entry.FormatShearText().toStdString();
    // With true the horizontal spacing is taken, 300 * 0.5 = 150; with false the vertical one, 200
    // * 2 = 400.
    EXPECT_EQ(entry.GetShearSpacing(true), 150);
    EXPECT_EQ(entry.GetShearSpacing(false), 400);
    entry.shearHRatio = 2;
    EXPECT_TRUE(entry.FormatShearText().endsWith(u"13 (V:2,H:2)"_s));
    // No hundreds part is left to give a diameter, and 10 is expected.
    entry.shearBar = 2;
    EXPECT_EQ(entry.GetShearDia(), 10);
}

TEST_F(WallType, EqualEntriesOfFloorsThatFollowMergeAndOthersStayApart)
{
    MbWallList list;
    MbWallType& type = list.AddCopy({});
    type.Reset(u"W1"_s);
    type.rebars = {Entry(1, 1), Entry(2, 2), Entry(3, 3, u"D13@200", 250)};
    MbWallRebar fourth = Entry(4, 4);
    // The thickness equals that of floor 3, so the alternate bars alone must keep floors 3 and 4
    // apart.
    fourth.thickness = 250;
    fourth.vertInnerAltCount = 2;
    fourth.vertInnerDia2 = 13;
    type.rebars.Add(fourth);
    // Copied once the fourth entry is complete, so the U-bar is the one difference besides the
    // floor.
    MbWallRebar fifth = fourth;
    fifth.SetFloorRange(5, 5);
    fifth.uBar = 0;
    type.rebars.Add(fifth);

    list.CompactWallEntries();
    std::vector<std::pair<int, int>> ranges;
    for (const MbWallRebar& entry : type.rebars)
        ranges.push_back(entry.GetFloorRange());
    // Floors 4 and 5 differ only in what a merge must not lose.
    EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{1, 2}, {3, 3}, {4, 4}, {5, 5}}));
    EXPECT_EQ(type.rebars.GetLast().uBar, 0);
}

TEST_F(WallType, FloorsThatDifferInFieldsOutsideTheBarsStayApart)
{
    using Field = int MbWallRebar::*;
    // Each value must differ from what Entry leaves in the field, or the two floors would be equal
    // and merge.
    const std::pair<Field, int> cases[] = {
        {&MbWallRebar::horzCount, 4},  {&MbWallRebar::vertInnerAltCount, 2}, {&MbWallRebar::vertOuterAltCount, 2},
        {&MbWallRebar::shearBar, 213}, {&MbWallRebar::shearHRatio, 2},       {&MbWallRebar::uBar, 0},
    };
    for (const auto& [field, value] : cases) {
        MbWallList list;
        MbWallType& type = list.AddCopy({});
        type.Reset(u"W1"_s);
        // Without the changed field, floors 1 and 2 would join into one entry.
        MbWallRebar upper = Entry(2, 2);
        upper.*field = value;
        type.rebars = {Entry(1, 1), upper};
        list.CompactWallEntries();
        ASSERT_EQ(type.rebars.GetCount(), 2) << "field set to " << value;
        EXPECT_EQ(type.rebars[1].*field, value);
    }
}

TEST_F(WallType, EntriesAreFoundByFloor)
{
    MbWallList list;
    MbWallType& type = list.AddCopy({});
    type.Reset(u"W1"_s);
    // The range 0 to 0 marks an entry for all floors. It answers for floor 5 only when the caller
    // asks for that with true.
    MbWallRebar all = Entry(0, 0);
    type.rebars = {Entry(-2, 1), all};
    EXPECT_EQ(type.FindRebarForFloor(5, false), nullptr);
    EXPECT_EQ(type.FindRebarForFloor(5, true), &type.rebars[1]);
    EXPECT_EQ(type.FindRebarForFloor(-1, false), &type.rebars[0]);
    // The foundation is served by the -2 to 1 entry even with false.
    EXPECT_EQ(type.FindRebarForFloor(kFoundationFloor, false), &type.rebars[0]);
    EXPECT_TRUE(list.HasWallMark(u"w1"_s, 1));
    EXPECT_EQ(list.GetFirstWallMark(kFoundationFloor), u"W1"_s);

    type.rebars = {Entry(3, 3), Entry(1, 1), Entry(kPitFloor, kPitFloor), Entry(-2, -2)};
    type.SortEntriesByFloorNames();
    std::vector<int> firsts;
    for (const MbWallRebar& entry : type.rebars)
        firsts.push_back(entry.floorFrom);
    EXPECT_EQ(firsts, (std::vector<int>{-2, 1, 3, kPitFloor})) << "a floor that the building lacks stays behind";

    // Here the pit has a fixed place, right after the foundation and before -1, unlike in the sort
    // above, where it comes last.
    UcArrayTemplate<MbWallRebar> entries = {Entry(-1, -1), Entry(3, 3)};
    InsertByFirstFloor(entries, Entry(kFoundationFloor, kFoundationFloor));
    InsertByFirstFloor(entries, Entry(kPitFloor, kPitFloor));
    EXPECT_EQ(entries[0].floorFrom, kFoundationFloor);
    EXPECT_EQ(entries[1].floorFrom, kPitFloor);
}

TEST_F(WallType, ComesBackFromItsRecordAndACutRecordChangesNothing)
{
    MbWallType type;
    // The blanks around the mark are trimmed, so W3 is what the record gives back.
    type.Reset(u" W3 "_s);
    type.layerKind = kSingleLayerWall;
    type.rebars = {Entry(1, 3, u"D13@200,D16@300"), Entry(4, 4, u"4-D13")};
    type.rebars[0].shearBar = 1302;
    type.addVertBars.Add({16, 1, 200, 1000, 0, 1500, 0, 1});
    type.shearZones.zones.Add({1, 0, 2000, 13, 200, 400});
    type.shearZones.width = 6000;
    UcTypedBuffer stored;
    type.Write(stored);

    MbWallType loaded;
    TypedReader in(stored);
    ASSERT_TRUE(loaded.Read(in));
    EXPECT_EQ(loaded.mark, u"W3"_s);
    EXPECT_EQ(loaded.rebars, type.rebars);
    EXPECT_EQ(loaded.addVertBars, type.addVertBars);
    EXPECT_EQ(loaded.shearZones, type.shearZones);
    EXPECT_EQ(loaded.layerKind, kSingleLayerWall);

    const QByteArray block = stored.Serialize();
    // Parse reports the cut block, yet the buffer still goes to the reader, because Read itself
    // has to notice that values are missing.
    UcTypedBuffer cut;
    ASSERT_FALSE(cut.Parse(block.left(block.size() - 12)));
    MbWallType untouched;
    TypedReader short_(cut);
    EXPECT_FALSE(untouched.Read(short_));
    // Both still empty means that Read stored nothing of what it had read before the data ran out.
    EXPECT_TRUE(untouched.rebars.IsEmpty());
    EXPECT_TRUE(untouched.mark.isEmpty());
}

} // namespace
} // namespace kestrane
