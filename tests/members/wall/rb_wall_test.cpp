/*
 * Checks the reinforcement object of a straight wall, together with the bar groups, zones and wall
 * records it works with. A fixture places one wall of mark W1 and its rebar object on a site; the
 * tests then alter schedules, settings or neighbouring walls and look at what the object resolves
 * from them. The object points into the schedule lists, so a test that replaces a list refreshes
 * the object before reading it again.
 */
#include "members/wall/wall_fixture.h"
#include "model/building_object.h"
#include "model/refresh_pass.h"
#include "settings/std_settings_db.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// Members are initialised in the order they are declared, so the site must stay before the wall
// placed on it, and the wall before its rebar object.
struct WallRebarObject : testing::Test {
    WallSite fixture;
    QoWall& wall = fixture.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
    RbWall& rebar = fixture.AddRebar(wall);
};

TEST_F(WallRebarObject, TakesItsSettingsFromTheFloorAndItsBarsFromTheSchedule)
{
    EXPECT_EQ(rebar.GetKind(), MemberKind::Wall);
    EXPECT_EQ(rebar.storeyHeight, 3000);
    EXPECT_EQ(rebar.upperBeamDepth, 800);
    EXPECT_EQ(rebar.upperSlabThickness, 200);
    EXPECT_EQ(rebar.GetFaceCover(1), 35) << "cover 7";
    EXPECT_EQ(rebar.GetFaceCover(0), 35);
    EXPECT_EQ(rebar.GetEndCover(-1), 40) << "cover 8";
    EXPECT_EQ(rebar.GetEndCover(1), 40);
    // The 200 thickness less a cover of 35 on both faces: 200 - 35 - 35 = 130.
    EXPECT_EQ(rebar.GetCoreWidth(), 130);
    EXPECT_EQ(rebar.horzShortLength, 10);
    EXPECT_EQ(rebar.horzOrderLength, 8000);
    EXPECT_EQ(rebar.GetVertBar(1).diameter, 13);
    EXPECT_EQ(rebar.GetHorzBar(0).diameter, 10);
    EXPECT_EQ(rebar.GetVertSpacing(1), 200);
    // D13 of SD400 in Fck 24: basic 637, development 509, lap 662.
    EXPECT_EQ(rebar.ComputeVertLap(1), 662);
    EXPECT_EQ(rebar.GetTypeMark(), u"W1"_s);
}

TEST_F(WallRebarObject, DefaultCoversFollowTheKindOfWall)
{
    GetSchedules(fixture.site.GetBuilding().settings).outerWalls.AddCopy(MbWallType(*rebar.wallType));
    // A getter stores the cover it resolves, so both fields go back to kNotComputed; otherwise a
    // value found earlier would stand and the new outer-wall entry would not show.
    rebar.faceCover1 = rebar.faceCover0 = kNotComputed;
    EXPECT_EQ(rebar.GetFaceCover(1), 40) << "cover 9 of a basement outer wall";
    EXPECT_EQ(rebar.GetFaceCover(0), 50) << "cover 10";
    EXPECT_EQ(rebar.faceCover0, 50) << "the resolved cover is kept";
}

TEST_F(WallRebarObject, WithoutAnEntryAboveTheLapIsTheWallsOwn)
{
    fixture.site.GetBuilding().settings.Set(WallOption::WallVertBarUpperFloor, 1);
    MbWallType& type = *GetSchedules(fixture.site.GetBuilding().settings).walls.FindMark(u"W1"_s);
    // The entry now ends at floor 2. It still serves this wall, but the option that looks at the
    // floor above finds nothing there, and the lap falls back to the wall's own 662.
    type.rebars[0].SetFloorRange(2, 2);
    ASSERT_TRUE(rebar.Refresh());
    EXPECT_EQ(rebar.ComputeVertLap(1), 662);

    // With a larger bar above, the larger lap holds.
    MbWallRebar above = type.rebars[0];
    above.SetFloorRange(3, 3);
    above.ParseVertText(u"D19@200"_s);
    type.rebars.Add(above);
    ASSERT_TRUE(rebar.Refresh());
    UcBarSize d19{kGradeSD400, 19};
    const int upperLap = fixture.site.GetBuilding().settings.GetLapLength(MemberKind::Wall,
                                                                          LapPosition::WallVertical, d19, 24);
    EXPECT_EQ(rebar.ComputeVertLap(1), upperLap);
    // Keeps the comparison above meaningful: if the D19 lap were no larger than 662, the wall's
    // own lap could pass for it.
    EXPECT_GT(upperLap, 662);
}

TEST_F(WallRebarObject, ARefreshPassOfTheFloorFindsTheSameCrossingWalls)
{
    QoWall& across = fixture.AddWall(u"W1"_s, WallSite::Strip({2000, -1000, 0}, {2000, 1000, 0}, 200));
    // The axis lies 100 past the wall's end at x = 4000, half of this wall's 200 thickness, so it
    // counts as a neighbour at the end.
    QoWall& atEnd = fixture.AddWall(u"W1"_s, WallSite::Strip({4100, -800, 0}, {4100, 800, 0}, 200));
    // This wall and the next are the counter-examples: one lies 5000 to the side, the other starts
    // 5000 beyond the end on the same axis.
    fixture.AddWall(u"W1"_s, WallSite::Strip({2000, 5000, 0}, {2000, 7000, 0}, 200));
    fixture.AddWall(u"W1"_s, WallSite::Strip({9000, 0, 0}, {12000, 0, 0}, 200));
    const QoWallPtrArray alone = rebar.FindNeighbourWalls();
    ASSERT_EQ(alone, (QoWallPtrArray{&across, &atEnd}));
    ASSERT_TRUE(rebar.Refresh());
    const int crossGroups = rebar.crossCountBarGroups.GetCount();

    // The pass lasts until the end of the scope. Whatever is asked while it lives has to match the
    // answers taken before it, including after the floor's own refresh has run inside it.
    const RefreshPass pass;
    EXPECT_EQ(rebar.FindNeighbourWalls(), alone);
    ASSERT_TRUE(rebar.Refresh());
    EXPECT_EQ(rebar.crossCountBarGroups.GetCount(), crossGroups);
    EXPECT_EQ(fixture.site.GetFloor(WallSite::kFloor).RefreshRebarObjects(), QStringList{});
    EXPECT_EQ(rebar.FindNeighbourWalls(), alone) << "a pass inside a pass";
}

TEST_F(WallRebarObject, AMarkWithoutACompleteEntryLeavesTheObjectAsItWas)
{
    EXPECT_FALSE(rebar.MatchWallType(u"W9"_s, WallSite::kFloor));
    EXPECT_EQ(rebar.GetTypeMark(), u"W1"_s);
    MbWallType& broken = fixture.AddType(u"W2"_s, 200, u"D13@200"_s, u"D10@200"_s);
    // A spacing of 0 is enough to make the entry incomplete, although its thickness and bar texts
    // are good. The failed match must not leave the object half changed, so the mark is read again
    // afterwards.
    broken.rebars[0].horzInnerSpacing = 0;
    EXPECT_FALSE(rebar.MatchWallType(u"W2"_s, WallSite::kFloor));
    EXPECT_EQ(rebar.GetTypeMark(), u"W1"_s);
}

TEST(WallBarGroup, CountsTheBarsOfItsRingOnce)
{
    struct Case {
        int count1, count2, count3, count4;
        int bars;
    };
    // Sides of 3, 3, 2 and 2 add up to 10, less the 4 corners they share, which gives 6. A first
    // count of 0 gives no bars whatever the others say. A count of -1 differs from 0: {2, -1, -1,
    // -1} gives 4, as four sides of 2 would (8 - 4), while {2, 0, 0, 0} gives 2.
    for (const Case& c : {Case{3, 3, 2, 2, 6}, Case{1, 0, 0, 0, 0}, Case{1, 0, 3, 2, 3}, Case{0, 4, 4, 4, 0},
                          Case{2, 0, 0, 0, 2}, Case{2, -1, -1, -1, 4}}) {
        const WallBarGroup group{
            .count1 = c.count1, .count2 = c.count2, .count3 = c.count3, .count4 = c.count4};
        EXPECT_EQ(group.GetBarNumber(), c.bars) << c.count1 << c.count2 << c.count3 << c.count4;
    }
}

TEST(WallBarZone, RangesWithinThreeOfEachOtherAreTheSame)
{
    struct Case {
        int otherEnd;
        bool same;
    };
    // The starts are equal, so the end decides: 1110 is 10 away from 1100 and differs, 1102 is 2
    // away and matches. The comparison is asked in both directions because it must be symmetric.
    for (const Case& c : {Case{1110, false}, Case{1102, true}}) {
        WallBarZone zone;
        zone.start = 1000;
        zone.end = 1100;
        WallBarZone other = zone;
        other.face = 0;
        other.end = c.otherEnd;
        EXPECT_EQ(zone.SameRange(other), c.same) << c.otherEnd;
        EXPECT_EQ(other.SameRange(zone), c.same) << c.otherEnd;
        EXPECT_EQ(zone.IsFaceTwin(&other), c.same);
    }
    WallBarZone zone;
    WallBarZone edited;
    // kMixedValue means that the selection disagreed, so that field of the zone is left alone:
    // shape stays 5 and the end hook keeps its 90. Other negative values are real input, which is
    // why the count of -12 goes through.
    edited.shape = kMixedValue;
    edited.count = -12;
    edited.hookEnd.angle = kMixedValue;
    edited.hookStart.angle = 135;
    zone.shape = 5;
    zone.ApplyEdit(edited);
    EXPECT_EQ(zone.shape, 5);
    EXPECT_EQ(zone.count, -12);
    EXPECT_EQ(zone.hookEnd.angle, 90);
    EXPECT_EQ(zone.hookStart.angle, 135);
}

TEST_F(WallRebarObject, TheWallIsCheckedAgainstTheThicknessOfItsFloor)
{
    struct Case {
        QString mark;
        int width;
        bool passes;
        QString text;
    };
    fixture.AddType(u"W259"_s, 259, u"D13@200"_s, u"D10@200"_s);
    fixture.AddType(u"W260"_s, 260, u"D13@200"_s, u"D10@200"_s);
    // A basement exterior wall's type stands in the outer-wall list alone.
    fixture.AddType(u"BW300"_s, 300, u"D13@200"_s, u"D10@200"_s);
    MemberSchedules& schedules = GetSchedules(fixture.site.GetBuilding().settings);
    schedules.outerWalls.AddCopy(MbWallType(*schedules.walls.FindMark(u"BW300"_s)));
    // Removal comes after the copy, since the copy is made from the entry found in this list.
    schedules.walls.RemoveAt(*schedules.walls.IndexOfMark(u"BW300"_s));
    // A type may differ from the wall by less than 10: 259 against 250 passes, 260 does not. The
    // text gives the type's thickness, then the reason; a mark found in neither list reports 0.
    // The last two cases show that the outer-wall list is searched as well.
    for (const Case& c : {Case{u"W259"_s, 250, true, {}}, Case{u"W260"_s, 250, false, u"260|SIZE 오류"_s},
                          Case{u"W7"_s, 250, false, u"0|DB 누락"_s}, Case{u"BW300"_s, 300, true, {}},
                          Case{u"BW300"_s, 250, false, u"300|SIZE 오류"_s}}) {
        QoWall& other = fixture.AddWall(c.mark, WallSite::Strip({0, 1000, 0}, {3000, 1000, 0}, c.width));
        const MemberCheck check = other.CheckMemberDB(MemberCheckMode::WithReason);
        EXPECT_EQ(check.passed, c.passes) << c.mark.toStdString();
        EXPECT_EQ(check.text, c.text);
        // Plain mode passes even the walls that fail with a reason.
        EXPECT_TRUE(other.CheckMemberDB(MemberCheckMode::Plain).passed);
    }
}

TEST_F(WallRebarObject, TheLayerDigitKeepsTheTensAndTheSelectionMarksWhatDiffers)
{
    QoWall balcony = wall;
    balcony.wallType = WallTypeValue::kBalcony;
    // Just the units digit is replaced: the balcony's ten stays and the layer's 1 is added, giving
    // 11.
    balcony.SetLayerDigit(WallTypeValue::kSingleLayer);
    EXPECT_EQ(balcony.wallType, 11);

    QoWall single = wall;
    single.wallType = WallTypeValue::kSingleLayer;
    QoWall buffer(false);
    // The first wall is copied with true and fills the buffer; the next, with false, is compared
    // with it, and a differing field becomes kMixedValue. Applying the buffer then leaves that
    // field of the wall unchanged.
    wall.CopyToEditBuffer(buffer, true);
    single.CopyToEditBuffer(buffer, false);
    EXPECT_EQ(buffer.wallType, kMixedValue);
    single.ApplyEditBuffer(buffer);
    EXPECT_EQ(single.wallType, WallTypeValue::kSingleLayer);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(WallRebarObject, ReplacedSchedulesAreFoundAgainByMarkAndFloor)
{
    BuildingObject& building = fixture.site.GetBuilding();
    // As a list page applies: the edited copy replaces the list, and every type it held is gone.
    MbWallList& walls = GetSchedules(building.settings).walls;
    MbWallList edited;
    edited.AddAll(walls);
    edited[0].rebars[0].thickness = 250;
    walls.AssignFrom(edited);
    // Until this runs, the object's pointers still refer to entries that AssignFrom has replaced,
    // so nothing may be read through them before it.
    building.RefreshRebarObjects();
    EXPECT_EQ(rebar.wallType, walls.FindMark(u"W1"_s));
    EXPECT_EQ(rebar.scheduleRebar, &walls[0].rebars[0]);
    EXPECT_EQ(rebar.GetThickness(), 250);

    // With no entry left to match, the refresh has to set both pointers to null instead of keeping
    // the old ones.
    walls.Clear();
    building.RefreshRebarObjects();
    EXPECT_EQ(rebar.wallType, nullptr) << "a deleted type is not pointed at";
    EXPECT_EQ(rebar.scheduleRebar, nullptr);
}

} // namespace
} // namespace kestrane
