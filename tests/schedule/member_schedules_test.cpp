/*
 * Checks how a type list sorts, splits and finds its types, and that the whole set of schedules
 * survives being written and read. The list tests build stair types from a mark and a floor text
 * and compare the list as one line of text. For the round trip, `FillEverySchedule` puts types
 * into the lists, and the settings are written, read into a second object and written again. A
 * last test reads a list that is cut short and expects the old one to remain.
 */
#include "platform/strings.h"
#include "schedule/column_ties.h"
#include "schedule/member_schedules.h"
#include "support/building/test_building.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

MbStairType MakeType(const QString& mark, QStringView floors)
{
    MbStairType type;
    type.mark = mark;
    type.floors = FloorSet::FromText(floors);
    return type;
}

// Gives each type as mark/floors in list order, for example `W1/-1 W1/3`.
QString Describe(const MbStairList& list)
{
    QStringList keys;
    for (const MbType& type : list)
        keys.append(type.mark + u'/' + type.GetFloorText());
    return keys.join(u' ');
}

TEST(TypeList, SortsByMarkNumberThenFloorAndSplitsMixedFloors)
{
    TestBuilding building;
    MbStairList list;
    for (const auto& type : {MakeType(u"W10"_s, u"1,3~5"), MakeType(u"W1"_s, u"3"), MakeType(u"W2"_s, u"1,2"),
                             MakeType(u"W1"_s, u"B1")})
        list.InsertSorted(type);
    // `1,3~5` mixes a single floor with a range and becomes two types, 1 and 3~5. `1,2` has no
    // range and stays one type. W2 stands before W10 because the number in the mark is compared,
    // and B1 counts as -1, so it precedes floor 3.
    list.SplitFloorLists();
    EXPECT_EQ(Describe(list), u"W1/-1 W1/3 W2/1,2 W10/1 W10/3~5"_s);
    // Only the types on floor 1 are collected, and their marks come in text order, W10 before W2,
    // unlike the list itself.
    EXPECT_EQ(list.CollectMarks(1).join(u' '), u"W10 W2"_s);
}

TEST(TypeList, EachLookUpKeepsItsRule)
{
    TestBuilding building({-3, -2, -1, 1, 2});
    MbStairList list;
    // The mark is given with blanks around it. Both searches by mark pass over those, but not over
    // a blank in the text searched for. `FindMark` ignores case and `FindExactMark` does not.
    list.AddCopy(MakeType(u" C1 "_s, u"B2~2"));
    EXPECT_FALSE(list.FindMark(u" c1"));
    EXPECT_TRUE(list.FindMark(u"c1"));
    EXPECT_FALSE(list.FindExactMark(u"c1", kAllFloors));
    EXPECT_TRUE(list.FindExactMark(u"C1", kAllFloors));
    // Floor -3 exists in this building but lies below B2~2. The foundation floor finds the type
    // all the same.
    EXPECT_FALSE(list.FindForFloor(u"C1", -3));
    EXPECT_TRUE(list.FindForFloor(u"C1", kFoundationFloor));
}

void FillEverySchedule(StdSettingsDB& settings)
{
    // `AddCopy` returns a reference to the element in the list, so the assignments that follow
    // change the stored type.
    MemberSchedules& lists = GetSchedules(settings);
    MbFootType& footing = lists.isolatedFootings.AddCopy({});
    footing.Reset(FootingKind::Isolated);
    footing.shearBars = MbFootShearBars{.hy = 310};
    footing.groundType = 2;
    MbPitType& pit = lists.pits.AddCopy({});
    pit.mark = u"P1"_s;
    pit.wallSpacings.outerVertical = 150;
    // A ramp is kept in the slab list and told apart by its letter; the test later asks for it as
    // its own member kind.
    MbSlabType& ramp = lists.slabs.AddCopy({});
    ramp.InitNew(u"RS1"_s);
    ramp.letter = kRampLetter;
    ramp.bottom[1] = {{kGradeSD400, 13}, 10, 250};
    MbGirderType& girder = lists.girders.AddCopy({});
    girder.Reset(u"G1"_s, 2);
    girder.SetBarCount(2, kBottomRow2, 7);
    girder.AddUBar(settings);
    girder.UpdateStirrupItems(settings, false, true);
    lists.balconies.AddCopy({}).InitDefaults(u"WB1"_s, u"난간"_s);
    MbColumnType& column = lists.columns.AddCopy({});
    column.Reset(u"C1"_s, 1);
    column.SetSurfaceCount(0, 2);
    column.sidePositions[0].Add({0.25, 0.5});
    BuildBarItems(column, settings, true);
    AddXTie(column, settings);
    MbWallType& wall = lists.walls.AddCopy({});
    wall.Reset(u"W1"_s);
    wall.rebars.Add({});
    wall.rebars[0].InitDefault();
    // The outer wall is copied once the wall has its rebar entry; the added horizontal bar goes to
    // the copy alone.
    lists.outerWalls.AddCopy(wall).addHorzBars.Add({13, 0, 200, 1000, 0, 900, 0, 0});
    lists.stairs.AddCopy(MakeType(u"SS1"_s, u"1~3")).diaB = {10, 13, 16, 19};
}

TEST(MemberSchedules, EveryTypeSurvivesSaveAndLoad)
{
    TestBuilding building;
    FillEverySchedule(building.settings);
    UcTypedBuffer stored;
    building.settings.Write(stored);
    StdSettingsDB loaded(std::make_unique<MemberSchedules>());
    TypedReader in(stored);
    ASSERT_TRUE(loaded.Read(in));
    UcTypedBuffer again;
    loaded.Write(again);
    // Equal bytes show that reading restores what writing stores, also for lists not looked at
    // below. They would not reveal a value that is never written, hence the single checks that
    // follow.
    EXPECT_TRUE(again.Equals(stored));

    const MemberSchedules& lists = GetSchedules(loaded);
    // The row comes first here, whereas `SetBarCount` took the section first.
    EXPECT_EQ(lists.girders[0].barCounts[kBottomRow2][2], 7);
    EXPECT_EQ(lists.slabs[0].GetBarText({}, SlabSpan::Long, 1), u"D13+D10@250"_s);
    EXPECT_EQ(lists.balconies[0].GetFaceText(loaded), u"보:400 / 역보:400"_s);
    EXPECT_TRUE(loaded.HasMemberType(MemberKind::Girder, u"g1"_s, 2));
    EXPECT_FALSE(loaded.HasMemberType(MemberKind::Girder, u"G1"_s, 3));
    // A pit is found with an empty mark, although the stored one is P1.
    EXPECT_TRUE(loaded.HasMemberType(MemberKind::Pit, {}, 5));
    EXPECT_EQ(loaded.GetTypeMarkList(MemberKind::Ramp, 1), u"RS1"_s);
    EXPECT_EQ(loaded.GetTypeMarkList(MemberKind::IsolatedFooting, 4), u"F1"_s);
    EXPECT_EQ(lists.columns[0].barItems.GetCount(), 2);
    EXPECT_TRUE(loaded.HasMemberType(MemberKind::Column, u"C1"_s, 1));
    EXPECT_EQ(lists.outerWalls[0].addHorzBars.GetCount(), 1);
    EXPECT_TRUE(loaded.HasMemberType(MemberKind::Wall, u"W1"_s, 1));
}

TEST(MemberSchedules, AListThatIsCutShortReplacesNothing)
{
    TestBuilding building;
    FillEverySchedule(building.settings);
    MbGirderList& girders = GetSchedules(building.settings).girders;
    UcTypedBuffer stored;
    // The buffer announces two girders but holds one. The girder that could be read is not taken
    // over either, and G1 stays.
    stored.WriteInt(2);
    MbGirderType().Write(stored);
    TypedReader in(stored);
    EXPECT_FALSE(girders.Read(in));
    EXPECT_EQ(girders.CollectMarks(), QStringList{u"G1"_s});
}

} // namespace
} // namespace kestrane
