/*
 * Lays out walls and columns on a small site, groups the walls into chains and makes RbWall
 * objects from them, then checks the geometry, settings and edits of those objects. Most tests
 * take the path from wall strips through GroupWallChains to MakeWallRebarObjects; others start
 * from a single rebar object added by the fixture and change it directly. Settings are shared
 * through the site's building, so a test writes them before the call that reads them. Expected
 * numbers are mostly plain sums of wall widths, covers and joint positions.
 */
#include "geometry/extents.h"
#include "geometry/poly_face.h"
#include "members/column/column_kind.h"
#include "members/column/qo_column.h"
#include "members/wall/wall_chains.h"
#include "members/wall/wall_fixture.h"
#include "settings/std_settings_db.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// The angle runs from the x axis towards y, and z stays 0: Polar(2000, 10) is about (1970, 347).
UcPoint Polar(double length, double degrees)
{
    const double angle = degrees * std::numbers::pi / 180;
    return {length * std::cos(angle), length * std::sin(angle), 0};
}

// GoogleTest builds a new fixture for each test, so walls, columns and changed settings do not
// carry over from one test to the next. Within one test they do pile up, also across the rounds of
// a loop.
struct WallChains : testing::Test {
    WallSite fixture;
    MemberList columns;

    WallChains() { RegisterColumnKind(); }

    // Here x and y give the lower left corner, not the centre: (1700, -200, 600) covers x 1700 to
    // 2300 and y -200 to 400. The column goes both to the floor and to the list that the grouping
    // is given.
    QoColumn& AddColumn(double x, double y, double size)
    {
        auto column = std::make_unique<QoColumn>();
        column->Init(u"C1"_s, WallSite::kFloor);
        const PointList box{
            {x, y, 0}, {x + size, y, 0}, {x + size, y + size, 0}, {x, y + size, 0}, {x, y, 0}};
        // An ASSERT would not compile here, as it returns without a value and this function
        // returns a reference.
        EXPECT_TRUE(column->SetOutlineAuto(box));
        // The unique_ptr is empty after the move, so the column has to be reached through what
        // AddMember returns.
        auto& added =
            static_cast<QoColumn&>(*fixture.site.GetFloor(WallSite::kFloor).AddMember(std::move(column)));
        columns.Add(&added);
        return added;
    }

    // The points give one face, not the middle; the thickness lies to the left of the direction
    // from first to second. A wall from (0, 0) to (4000, 0) thus fills y 0 to 200.
    QoWall& Wall(const UcPoint& from, const UcPoint& to, double width = 200, const QString& mark = u"W1"_s)
    {
        return fixture.AddWall(mark, WallSite::Strip(from, to, width));
    }

    // Uses the grouping's default options and whatever columns the test has added so far, so
    // columns must be placed before this call.
    std::vector<std::unique_ptr<RbWall>> Reinforce(const QoWallPtrArray& walls)
    {
        RbWall tpl;
        tpl.ResetToFloor(WallSite::kFloor);
        return MakeWallRebarObjects(GroupWallChains(walls, columns), tpl, columns);
    }

    // Returned by reference: what a test writes here changes the settings of the building its
    // walls stand in.
    StdSettingsDB& Settings() { return fixture.site.GetBuilding().settings; }
};

TEST_F(WallChains, AWallsBoxHoldsItsCornersAndTheBulgeOfItsArcs)
{
    QoWall& straight = Wall({0, 0, 0}, {3000, 0, 0});
    UcDblLine curved;
    curved.first = UcCurve::Arc({0, 5000, 0}, {5000, 5000, 0}, 0.3);
    curved.second = UcCurve::Arc({0, 5200, 0}, {5000, 5200, 0}, 0.3);
    QoWall& arc = fixture.AddWall(u"W1"_s, curved);
    QoWall& slanted = Wall({0, 9000, 0}, {3000, 10000, 0});
    // Compares the wall's own box with one taken from its outline points, for a straight, a curved
    // and a slanted wall.
    for (const QoWall* wall : {&straight, &arc, &slanted}) {
        const Extents box = wall->GetExtents();
        const Extents divided = GetExtents(wall->GetOutlinePoints());
        EXPECT_EQ(box.min, divided.min);
        EXPECT_EQ(box.max, divided.max);
    }
    EXPECT_EQ(straight.GetExtents().min, (UcPoint{0, 0, 0}));
    EXPECT_EQ(straight.GetExtents().max, (UcPoint{3000, 200, 0}));
    // The arcs bow 750 from their chords, so the box reaches well past the ends' rows.
    const Extents box = arc.GetExtents();
    // With 200 between the two faces and a bow of 750 the box is 950 high; a box of the end points
    // alone would be 200 high.
    EXPECT_GT(box.max.y - box.min.y, 900);
}

TEST_F(WallChains, ASingleWallGetsItsSettingsLevelsAndTier)
{
    QoWall& wall = Wall({0, 0, 0}, {4000, 0, 0});
    RbWall tpl;
    tpl.ResetToFloor(WallSite::kFloor);
    // Without viaColumns the columns play no part in the grouping, and the one wall makes one
    // chain.
    MemberGroupLists chains = GroupWallChains({&wall}, columns, {.viaColumns = false});
    const auto made = MakeWallRebarObjects(chains, tpl, columns);
    ASSERT_EQ(made.size(), 1u);
    RbWall& rebar = *made[0];
    EXPECT_EQ(rebar.GetFaceCover(1), 35);
    EXPECT_EQ(rebar.GetFaceCover(0), 35);
    EXPECT_EQ(rebar.GetEndCover(-1), 40);
    // The width of 200 less the cover of 35 on both faces.
    EXPECT_EQ(rebar.GetCoreWidth(), 130);
    EXPECT_EQ(rebar.levelMarks[0], (LevelMarkList{{0, 0, -800}, {4000, 0, 0}}));
    // One tier, which fits a storey of 3000 less the 800 of the level mark above.
    EXPECT_EQ(rebar.tierHeights, (UcArrayTemplate<int>{2200}));
    EXPECT_EQ(rebar.lapLength1, 662);
    EXPECT_EQ(rebar.lapLength0, 662);
    EXPECT_EQ(rebar.horzShortLength, 10);
    EXPECT_EQ(rebar.horzOrderLength, 8000);
    EXPECT_EQ(rebar.horzTopGap, 40);
    EXPECT_EQ(rebar.horzBottomGap, 40);
    EXPECT_LT(rebar.widthBarSize.diameter, 0) << "option 5 switches the width-fixing bars off";
    EXPECT_LT(rebar.supportBarSize.diameter, 0) << "support bars only on the foundation";
    // The path, the chain lines and the bar lines.
    EXPECT_EQ(rebar.wallPath, (PointList{{0, 100, 0}, {4000, 100, 0}})) << "along the middle of the wall";
    EXPECT_DOUBLE_EQ(rebar.GetChainLength(), 4000);
    // The bar lines are moved in by the face covers only, to y 35 and 200 - 35 = 165. Along the
    // wall they still run the full 0 to 4000, without the end cover of 40.
    EXPECT_TRUE(IsSamePoint(rebar.barLines.first.start, {0, 35, 0}));
    EXPECT_TRUE(IsSamePoint(rebar.barLines.second.end, {4000, 165, 0}));
    EXPECT_TRUE(rebar.junctions.IsEmpty());
}

TEST_F(WallChains, WallsChainThroughAColumnWithAJointBetweenThem)
{
    QoWall& left = Wall({0, 0, 0}, {1700, 0, 0});
    QoWall& right = Wall({2300, 0, 0}, {4000, 0, 0});
    {
        const MemberGroupLists apart = GroupWallChains({&left, &right}, columns);
        EXPECT_EQ(apart.GetGroupCount(), 2) << "without a column they stay two chains";
    }
    // Fills the gap from 1700 to 2300 exactly, which is why the joint below starts and ends on
    // those values.
    AddColumn(1700, -200, 600);
    const auto made = Reinforce({&left, &right});
    ASSERT_EQ(made.size(), 1u);
    const RbWall& rebar = *made[0];
    ASSERT_EQ(rebar.GetMemberCount(), 2);
    ASSERT_EQ(rebar.junctions.GetCount(), 1);
    const WallJunction& joint = rebar.junctions[0];
    EXPECT_EQ(joint.type, WallJunctionType::MemberJoint);
    EXPECT_EQ(joint.start, 1700);
    EXPECT_EQ(joint.end, 2300);
    EXPECT_EQ(joint.allowBefore, 35);
    EXPECT_EQ(joint.allowAfter, 35);
    // The path runs on through the column: 1700 + 600 + 1700.
    EXPECT_DOUBLE_EQ(GetPathLength(rebar.wallPath), 4000);
}

TEST_F(WallChains, AWallMetAtAChainEndIsSeenOnItsSideOrAcross)
{
    struct Case {
        const char* name;
        UcPoint from;
        UcPoint to;
        int startType;
        int endType;
    };
    // Left and right are taken looking out of the chain at the end in question. At the start that
    // is towards minus x, so a wall from above is on the right; at the end it is towards plus x,
    // and the same wall is on the left.
    const int left = static_cast<int>(WallEndType::JoinedLeft);
    const int right = static_cast<int>(WallEndType::JoinedRight);
    const int across = static_cast<int>(WallEndType::Crossed);
    // A strip's thickness lies to the left of its direction, so walls drawn upwards start 200
    // further along x than those drawn downwards. Either way they cover x 0 to 200 at the start or
    // 3800 to 4000 at the end.
    const Case cases[] = {
        {"ends on the start from above", {0, 2000, 0}, {0, 0, 0}, right, 0},
        {"ends on the start from below", {200, -2000, 0}, {200, 200, 0}, left, 0},
        {"runs across the start", {0, 2000, 0}, {0, -2000, 0}, across, 0},
        {"ends on the end from above", {3800, 2000, 0}, {3800, 0, 0}, 0, left},
        {"ends on the end from below", {4000, -2000, 0}, {4000, 200, 0}, 0, right},
        {"runs across the end", {3800, 2000, 0}, {3800, -2000, 0}, 0, across},
    };
    for (const Case& c : cases) {
        // A new site for each case, or the walls met in earlier cases would still stand at the
        // chain's ends.
        WallSite site;
        QoWall& chain = site.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
        site.AddWall(u"W1"_s, WallSite::Strip(c.from, c.to, 200));
        RbWall tpl;
        tpl.ResetToFloor(WallSite::kFloor);
        const MemberList none;
        // Only the chain's own wall is grouped. The other one is merely on the floor, and has to
        // be found there.
        const auto made = MakeWallRebarObjects(GroupWallChains({&chain}, none, {.viaColumns = false}), tpl, none);
        ASSERT_EQ(made.size(), 1u) << c.name;
        EXPECT_EQ(made[0]->startEndType, c.startType) << c.name;
        EXPECT_EQ(made[0]->endEndType, c.endType) << c.name;
    }
}

TEST_F(WallChains, AChainWithoutItsTypeMakesNothingAndNamesItsWall)
{
    QoWall& good = Wall({0, 0, 0}, {4000, 0, 0});
    // Differs from the good wall only in its place and its mark, so the mark W9 is what makes it
    // fail.
    QoWall& missing = Wall({0, 3000, 0}, {4000, 3000, 0}, 200, u"W9"_s);
    RbWall tpl;
    tpl.ResetToFloor(WallSite::kFloor);
    const QoObject* failed = nullptr;
    const auto made =
        MakeWallRebarObjects(GroupWallChains({&good, &missing}, columns), tpl, columns, {}, &failed);
    EXPECT_TRUE(made.empty()) << "all or nothing";
    EXPECT_EQ(failed, &missing);
}

TEST_F(WallChains, OnlyWallsOfOneWidthFloorAndKindJoin)
{
    struct Case {
        const char* name;
        double width;
        int wallType;
        int floor;
        int chains;
    };
    // A difference in width of 10 still joins and one of 15 does not. The last three cases keep
    // the width at 200 and change only the floor or the type.
    for (const Case& c :
         {Case{"200 and 210", 210, 2, WallSite::kFloor, 1}, Case{"200 and 215", 215, 2, WallSite::kFloor, 2},
          Case{"another floor", 200, 2, 3, 2}, Case{"a balcony", 200, 12, WallSite::kFloor, 2},
          Case{"a wall of type 9", 200, 9, WallSite::kFloor, 2}}) {
        SCOPED_TRACE(c.name);
        QoWall& first = Wall({0, 0, 0}, {2000, 0, 0});
        QoWall& second =
            fixture.AddWall(u"W1"_s, WallSite::Strip({2000, 0, 0}, {4000, 0, 0}, c.width), c.floor);
        second.wallType = c.wallType;
        // Walls of earlier rounds are still on the floor, but only the two handed over here are
        // grouped.
        const MemberGroupLists chains = GroupWallChains({&first, &second}, columns, {.viaColumns = false});
        EXPECT_EQ(chains.GetGroupCount(), c.chains);
    }
}

TEST_F(WallChains, ABentChainGivesEveryWallItsRebar)
{
    QoWall& first = Wall({0, 0, 0}, {2000, 0, 0});
    QoWall& second = Wall({2000, 0, 0}, UcPoint{2000, 0, 0} + Polar(2000, 10));
    // Covers x 1800 to 2200 and y -200 to 200, and so the point where the two walls meet.
    AddColumn(1800, -200, 400);
    const MemberGroupLists chains = GroupWallChains({&first, &second}, columns);
    ASSERT_EQ(chains.GetGroupCount(), 1) << "a 10-degree bend is within the join angle";
    const auto made = Reinforce({&first, &second});
    ASSERT_EQ(made.size(), 2u) << "the wall that does not join in line gets an object of its own";
    // Two objects with two members between them: neither wall is lost.
    EXPECT_EQ(made[0]->GetMemberCount() + made[1]->GetMemberCount(), 2);

    QoWall& across = Wall({0, 3000, 0}, {0, 6000, 0});
    QoWall& along = Wall({0, 6000, 0}, {3000, 6000, 0});
    // The column stands over the corner at (0, 6000), so it is the angle and not a missing column
    // that keeps these walls apart.
    AddColumn(-200, 5800, 400);
    EXPECT_EQ(GroupWallChains({&across, &along}, columns).GetGroupCount(), 2)
        << "a right angle does not join";
}

TEST_F(WallChains, AWallDrawnAsStraightFacetsKeepsThemStraight)
{
    // Eight sides of 1000, each turning 5 degrees: all their corners lie on one circle.
    PointList corners{{0, 0, 0}};
    // Each side starts at the last corner, so eight sides give nine corners, and the last side
    // runs at 35 degrees.
    for (int side = 0; side < 8; ++side)
        corners.Add(corners.GetLast() + Polar(1000, 5.0 * side));
    UcCurve face1;
    face1.SetFromBulgePolyline(corners, BulgeList(corners.GetCount(), 0.0));
    UcCurve face0 = face1;
    face0.Offset(-200);
    QoWall& wall = fixture.AddWall(u"W1"_s, UcDblLine{face1, face0});
    // Makes sure that the offset face lies the intended 200 away before anything is built on it.
    ASSERT_EQ(wall.GetWidth(), 200);
    const auto made = Reinforce({&wall});
    ASSERT_EQ(made.size(), 1u);
    // The chain's faces keep their corners: no arc bars along a wall of straight sides.
    const BulgePolyline face = made[0]->wallLines.first.GetVertices();
    EXPECT_EQ(face.points.GetCount(), corners.GetCount());
    EXPECT_TRUE(std::ranges::all_of(face.bulges, [](double bulge) { return bulge == 0; }));
}

TEST_F(WallChains, RunsOfParallelChainsGoHorizontalFirst)
{
    QoWall& low = Wall({0, 0, 0}, {4000, 0, 0});
    QoWall& vertical = Wall({6000, 0, 0}, {6000, 4000, 0});
    QoWall& high = Wall({0, 3000, 0}, {4000, 3000, 0});
    // On a floor without columns every wall is a chain of its own.
    const MemberGroupLists runs = GroupWallChains({&low, &vertical, &high}, columns);
    // The outer list holds runs of parallel chains and each run holds its chains. The vertical
    // wall was given second but comes last, and the two horizontal ones share the first run.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].GetCount(), 2);
    EXPECT_EQ(runs[1].GetCount(), 1);
    EXPECT_EQ(runs[1][0].members[0], &vertical);
}

TEST_F(WallChains, AWallMetAtASlantWidensTheAllowanceAcrossIt)
{
    struct Case {
        double degrees;
        int allowance;
    };
    Settings().covers[Cover::WallS1] = 40;
    // The allowance fits the cover measured along the chain: 40 / sin 70° is 42.57, kept as 42,
    // and 40 / sin 88° is 40.02, kept as 40.
    for (const Case& c : {Case{70, 42}, Case{88, 40}}) {
        SCOPED_TRACE(c.degrees);
        // The chain starts on the far face of a wall that crosses it at the angle given.
        const double angle = c.degrees * std::numbers::pi / 180;
        const UcPoint along = Polar(1, c.degrees);
        // A wall 200 thick at this slant is 200 / sin(angle) wide along the x axis, about 213 at
        // 70 degrees.
        const UcPoint near{200 / std::sin(angle), 0, 0};
        const UcDblLine crossing{UcCurve(along * -2000, along * 2000),
                                 UcCurve(near - along * 2000, near + along * 2000)};
        // The second face starts at 200 / tan(angle), about 73 at 70 degrees, so that both faces
        // start on the crossing wall's line through the origin.
        const UcDblLine faces{UcCurve({0, 0, 0}, {4000, 0, 0}),
                              UcCurve({200 / std::tan(angle), 200, 0}, {4000, 200, 0})};
        QoWall& chain = fixture.AddWall(u"W1"_s, faces);
        QoWall& other = fixture.AddWall(u"W1"_s, crossing);
        RbWall rebar;
        rebar.AddMember(&chain);
        // These steps set up by hand what the junction is worked out from: the schedule type, the
        // chain's faces and the path along them. They come before AddCrossingJunction.
        ASSERT_TRUE(rebar.LoadScheduleType(u"W1"_s, WallSite::kFloor));
        rebar.wallLines = chain.faces;
        ASSERT_TRUE(rebar.BuildWallPath(rebar.wallPath));
        rebar.AddCrossingJunction(chain.faces, other);
        ASSERT_EQ(rebar.junctions.GetCount(), 1);
        EXPECT_EQ(rebar.startWall, &other);
        EXPECT_EQ(rebar.junctions[0].allowBefore, c.allowance);
    }
}

TEST_F(WallChains, EndBarsStandAtFreeEndsOnly)
{
    Settings().Set(WallOption::WallEndBarCount, 2);
    QoWall& wall = Wall({0, 0, 0}, {4000, 0, 0});
    // Stands against the end at 4000, which is then no longer free; the start at 0 stays free.
    AddColumn(4000, -200, 600);
    const auto made = Reinforce({&wall});
    ASSERT_EQ(made.size(), 1u);
    const RbWall& rebar = *made[0];
    EXPECT_EQ(rebar.endBarsStart.zoneWidth, 100);
    EXPECT_EQ(rebar.endBarsStart.count1, 2);
    EXPECT_EQ(rebar.endBarsStart.count2, 2);
    EXPECT_EQ(rebar.endBarsEnd.count1, 0);
    EXPECT_EQ(rebar.endBarsEnd.count2, 0);
    EXPECT_EQ(rebar.endBarsEnd.GetBarNumber(), 0);
}

TEST_F(WallChains, TiersAndSupportBarsShareTheirLengthsOut)
{
    QoWall& wall = Wall({0, 0, 0}, {4000, 0, 0});
    RbWall& rebar = fixture.AddRebar(wall);
    rebar.storeyHeight = 3000;
    rebar.levelMarks[0] = {{0, 0, -200}, {4000, 0, 0}};
    // The 3000 storey less the 200 of the deepest mark leaves 2800. Divided by three that is 933,
    // and the last tier takes the odd 1.
    rebar.SplitTiers(3);
    EXPECT_EQ(rebar.tierHeights, (UcArrayTemplate<int>{933, 933, 934}));
    // The last tier makes up for the change, so the sum stays 2800: 2800 - 1000 - 933 = 867.
    EXPECT_TRUE(rebar.SetTierHeight(0, 1000));
    EXPECT_EQ(rebar.tierHeights, (UcArrayTemplate<int>{1000, 933, 867}));
    // Tiers count from 0, so with three of them index 3 is past the end and is refused.
    EXPECT_FALSE(rebar.SetTierHeight(3, 1000));

    rebar.SetFloorClass(static_cast<int>(FloorClass::Foundation));
    rebar.supportBarSize = {kGradeSD400, 13};
    // 17000 holds two full lengths of 8000 and leaves 1000 as the rest.
    rebar.ResetSupportBars(17000, 8000);
    EXPECT_EQ(rebar.supportBarPieces, 2);
    EXPECT_EQ(rebar.supportBarLength, 8000);
    EXPECT_EQ(rebar.supportBarRest, 1000);
    // Shorter than one full length: a single piece of 5000, with no rest.
    rebar.ResetSupportBars(5000, 8000);
    EXPECT_EQ(rebar.supportBarPieces, 1);
    EXPECT_EQ(rebar.supportBarLength, 5000);
    EXPECT_EQ(rebar.supportBarRest, 0);
}

TEST_F(WallChains, AFoundationWallCountsItsSupportBarRowsAtTheFootingHoopSpacing)
{
    QoWall& wall = Wall({0, 0, 0}, {4000, 0, 0});
    RbWall& rebar = fixture.AddRebar(wall);
    // The wall schedule's U-bar column is a switch, not a spacing.
    Settings().Set(WallOption::WallScheduleShowUBar, 1);
    rebar.footingHeight = 1000;
    rebar.SetFloorClass(static_cast<int>(FloorClass::Foundation));
    // Reads the footing height and the floor class, so both are set above.
    rebar.ResetForFloorClass();
    // 720 (1000 less the footing cover 80 and 200) at 300: two spacings, both ends and the rest.
    EXPECT_EQ(rebar.supportBarPieces, Settings().GetFootingHoopCount(1000));
    // Two spacings of 300 take 600 of the 720 and make three rows; the 120 left over adds the
    // fourth.
    EXPECT_EQ(rebar.supportBarPieces, 4);
}

TEST_F(WallChains, GapsOfHalfASpacingFollowTheEntry)
{
    QoWall& wall = Wall({0, 0, 0}, {4000, 0, 0});
    RbWall& rebar = fixture.AddRebar(wall);
    // kHalfSpacing is stored in place of a length and tells the loading to take half the
    // schedule's spacing, here 250 / 2 = 125.
    Settings().Set(WallOption::WallHorzBarTopClearance, kHalfSpacing);
    // The rebar sees its schedule entry as const, so the cast is needed to change the entry in
    // place.
    const_cast<MbWallRebar*>(rebar.scheduleRebar)->horzInnerSpacing = 250;
    rebar.LoadGapsFromSettings();
    EXPECT_EQ(rebar.horzTopGap, 125);
    // Without an entry there is no spacing to halve, and the gap becomes 0.
    rebar.scheduleRebar = nullptr;
    rebar.LoadGapsFromSettings();
    EXPECT_EQ(rebar.horzTopGap, 0);
}

TEST_F(WallChains, ASelectionMergesWhereItsObjectsAgreeAndAppliesOnlyChanges)
{
    QoWall& one = Wall({0, 0, 0}, {4000, 0, 0});
    QoWall& two = Wall({0, 3000, 0}, {4000, 3000, 0});
    RbWall& first = fixture.AddRebar(one);
    RbWall& second = fixture.AddRebar(two);
    first.storeyHeight = 2800;
    // Tiers are split from the storey height, so this follows the change to 2800.
    first.SplitTiers(1);
    second.SplitTiers(1);
    RbWall buffer;
    // The flag is true for the first object, which fills the buffer, and false for those merged
    // into it. Storey heights of 2800 and 3000 disagree and turn into kMixedValue; the equal order
    // lengths stay as they are.
    first.CopyToEditBuffer(buffer, true);
    second.CopyToEditBuffer(buffer, false);
    EXPECT_TRUE(buffer.IsEditBuffer());
    EXPECT_EQ(buffer.storeyHeight, kMixedValue);
    EXPECT_EQ(buffer.horzOrderLength, 8000);
    const UcArrayTemplate<int> tiers = second.tierHeights;
    // The buffer still holds kMixedValue for the storey height, and that must not be written back:
    // both objects keep their own.
    ApplyRbObjectEdit(buffer, std::array<RbObject*, 2>{&first, &second});
    EXPECT_EQ(first.storeyHeight, 2800);
    EXPECT_EQ(second.storeyHeight, 3000);
    EXPECT_EQ(second.tierHeights, tiers) << "nothing changed, so nothing is made again";
}

TEST_F(WallChains, ACopyToAnotherFloorTakesTheGirdersAboveIt)
{
    // The copy goes to floor 3, so the depths it should pick up are those in the rows for floor 4.
    for (FloorTableRow& row : Settings().floorTable) {
        if (row.floors.Contains(4)) {
            row.beamDepth = 650;
            row.slabThickness = 180;
        }
    }
    QoWall& wall = Wall({0, 0, 0}, {4000, 0, 0});
    RbWall& rebar = fixture.AddRebar(wall);
    auto copy = rebar.Clone();
    // A change to the same floor reports false, as there is nothing to take over.
    EXPECT_FALSE(copy->OnFloorChanged(WallSite::kFloor, WallSite::kFloor));
    QoWall moved = wall;
    moved.SetFloor(3);
    // The copy gets a member that already stands on floor 3 before it is told of the change. It is
    // handed a pointer to a local wall, which has to outlive its use here.
    copy->SetMembers(&moved);
    ASSERT_TRUE(copy->OnFloorChanged(WallSite::kFloor, 3));
    auto& onThree = dynamic_cast<RbWall&>(*copy);
    EXPECT_EQ(onThree.upperBeamDepth, 650);
    EXPECT_EQ(onThree.upperSlabThickness, 180);
}

TEST_F(WallChains, JunctionsKeepTheirOrderAndTheirZonesGroups)
{
    QoWall& wall = Wall({0, 0, 0}, {4000, 0, 0});
    RbWall& rebar = fixture.AddRebar(wall);
    const int window = rebar.AddJunction(2000, 2800, 900, 2100, false);
    WallBarZone zone;
    // A pointer into the junction array. Inserting a junction in front shifts the elements, so the
    // zone's pointer has to be set again to follow its window.
    zone.group = &rebar.junctions[window].group;
    rebar.vertZones.Add(zone);
    // The door starts at 500, before the window at 2000, so it is inserted at index 0 and the
    // window moves to 1.
    const int door = rebar.AddJunction(500, 1400, 0, 2100, true);
    EXPECT_EQ(door, 0);
    ASSERT_EQ(rebar.junctions.GetCount(), 2);
    EXPECT_EQ(rebar.junctions[1].type, WallJunctionType::Window);
    EXPECT_EQ(rebar.vertZones[0].group, &rebar.junctions[1].group) << "the zone follows its window";
    EXPECT_EQ(rebar.junctions[0].type, WallJunctionType::Door);
    EXPECT_EQ(rebar.junctions[0].start, 500);
    EXPECT_EQ(rebar.junctions[0].end, 1400);

    // Between the faces the range runs from the middle of the starts to the middle of the ends.
    const WallJunction skewed{.start = 1000, .end = 1600, .start0 = 1100, .end0 = 1700};
    // Face 1 runs from 1000 to 1600, face 0 from 1100 to 1700, and -1 asks between them, from 1050
    // to 1650. That 1045 is inside and 1040 is not shows a small tolerance at the limit.
    EXPECT_TRUE(skewed.Contains(1045, -1));
    EXPECT_FALSE(skewed.Contains(1040, -1));
    EXPECT_TRUE(skewed.Contains(1600, 1));
    EXPECT_FALSE(skewed.Contains(1050, 0));
    rebar.junctions = {skewed};
    EXPECT_EQ(rebar.GetJunctionTypeAt(1700, 0), 0);
    EXPECT_EQ(rebar.GetJunctionTypeAt(1800, 0), -1);
    int splice = 32;
    // The flag picks the digit: true replaces the tens, 32 to 92, and false the units, 92 to 91.
    SetSpliceDigit(splice, 9, true);
    EXPECT_EQ(splice, 92);
    SetSpliceDigit(splice, 1, false);
    EXPECT_EQ(splice, 91);

    // Stops 1 short of each end of the 4000 wall and still counts as standing at both.
    rebar.junctions = {WallJunction{.start = 1, .end = 3999}};
    EXPECT_EQ(rebar.GetEndJunctionFlags(), 11);
    UcDblLine outline;
    EXPECT_EQ(rebar.GetJunctionOutline(0, outline), 1);
}

TEST_F(WallChains, PickedWallsThatContinueTheChainBecomeItsPickedWalls)
{
    QoWall& own = Wall({0, 0, 0}, {2000, 0, 0});
    QoWall& next = Wall({2000, 0, 0}, {4000, 0, 0});
    QoWall& apart = Wall({0, 5000, 0}, {0, 8000, 0});
    RbWall& rebar = fixture.AddRebar(own);
    const std::array<QoObject*, 1> lonely{&apart};
    // A pick that fails must leave the earlier state alone, so the list is still empty afterwards.
    EXPECT_FALSE(rebar.PickGroupWalls(lonely)) << "two chains";
    EXPECT_TRUE(rebar.pickedWalls.IsEmpty());
    const std::array<QoObject*, 1> continuing{&next};
    ASSERT_TRUE(rebar.PickGroupWalls(continuing));
    // The chain's own wall is counted along with the one picked, and the list holds ids, not
    // pointers.
    EXPECT_EQ(rebar.pickedWalls.GetCount(), 2);
    EXPECT_TRUE(rebar.pickedWalls.Contains(next.GetId()));
}

TEST_F(WallChains, EachMemberHasItsPieceOfTheStraightenedChain)
{
    QoWall& left = Wall({0, 0, 0}, {1700, 0, 0});
    QoWall& right = Wall({2300, 0, 0}, {4000, 0, 0});
    AddColumn(1700, -200, 600);
    const auto made = Reinforce({&left, &right});
    ASSERT_EQ(made.size(), 1u);
    RbWall& rebar = *made[0];
    const UcDblLineArray pieces = rebar.GetSkewEndLines(0);
    ASSERT_EQ(pieces.GetCount(), 2);
    // The pieces leave out the column's stretch from 1700 to 2300, which belongs to neither wall.
    EXPECT_NEAR(pieces[0].first.start.x, 0, 1e-6);
    EXPECT_NEAR(pieces[0].first.end.x, 1700, 1e-6);
    EXPECT_NEAR(pieces[1].first.start.x, 2300, 1e-6);
    EXPECT_NEAR(pieces[1].second.end.x, 4000, 1e-6);
    EXPECT_NEAR(pieces[1].first.start.y, -100, 1e-6) << "face 1 lies at minus half the thickness";

    // A path that leaves the joint keeps the part outside it.
    PointList path{{1900, 100, 0}, {4000, 100, 0}};
    // The path starts at 1900, inside the joint from 1700 to 2300, so its start moves on to 2300.
    ASSERT_TRUE(rebar.TrimPathAtJunctions(path));
    ASSERT_EQ(path.GetCount(), 2);
    EXPECT_NEAR(path[0].x, 2300, 1e-6);
    PointList within{{1800, 100, 0}, {2200, 100, 0}};
    // Lies wholly inside the joint, so nothing is left of it and the result is false.
    EXPECT_FALSE(rebar.TrimPathAtJunctions(within));
}

TEST_F(WallChains, AWindowIsCutOutOfTheMembersSolid)
{
    QoWall& wall = Wall({0, 0, 0}, {4000, 0, 0});
    RbWall& rebar = fixture.AddRebar(wall);
    UcPolyFace mesh;
    // False tells the caller that no mesh was made here.
    EXPECT_FALSE(rebar.BuildMember3D(mesh, wall)) << "a wall without openings is one solid of its own";
    rebar.AddJunction(1000, 2000, 900, 2100, false);
    // Through the base, as the 3-D views ask every rebar object.
    const RbObject& object = rebar;
    ASSERT_TRUE(object.BuildMember3D(mesh, wall, -100));
    // Before and after the window the whole height, below and above it the sill and the lintel: four boxes.
    UcPolyFace box;
    const UcDblLine faces = WallSite::Strip({0, 0, 0}, {1000, 0, 0}, 200);
    box.ExtrudeProfile(GetDividedFaceOutline(faces.first, faces.second), 3000, MeshCaps::SidesAndCaps, 0);
    // Only the number of faces is compared, so one box of any length can stand for all four.
    EXPECT_EQ(mesh.GetFaceCount(), 4 * box.GetFaceCount());
}

TEST_F(WallChains, TwoWallsInLineJoinIntoOneStraightPairOfFaces)
{
    const UcDblLineArray lines{WallSite::Strip({0, 0, 0}, {2000, 0, 0}, 200),
                               WallSite::Strip({2000, 0, 0}, {4000, 0, 0}, 200)};
    // The last argument is a tenth of a degree in radians.
    const UcDblLine joined = JoinDblLines(lines, -100, 1, std::numbers::pi / 1800);
    EXPECT_TRUE(joined.first.IsLine());
    EXPECT_TRUE(IsSamePoint(joined.first.end, {4000, 0, 0}));
    EXPECT_TRUE(IsSamePoint(joined.second.start, {0, 200, 0}));

    QoWall& wall = Wall({0, 0, 0}, {4000, 0, 0});
    RbWall& rebar = fixture.AddRebar(wall);
    rebar.faceCover1 = 40;
    rebar.faceCover0 = 50;
    // With covers of 40 and 50 the bars lie between y 40 and 150, and the middle of that is 95,
    // not 100.
    const std::optional<UcCurve> moved = rebar.GetChainCentreCurve(1);
    ASSERT_TRUE(moved);
    EXPECT_NEAR(moved->start.y, 95, 1e-9) << "covers that differ move it in any mode but 0";
    EXPECT_NEAR(rebar.GetChainCentreCurve(0)->start.y, 100, 1e-9);
    rebar.faceCover0 = 40;
    EXPECT_NEAR(rebar.GetChainCentreCurve(1)->start.y, 100, 1e-9);
    EXPECT_NEAR(rebar.GetChainCentreCurve(2)->start.y, 100, 1e-9) << "equal covers keep the middle";
}

TEST_F(WallChains, JoinedFacesFollowTheMembersWhenTheyMove)
{
    QoWall& wall = Wall({0, 0, 0}, {4000, 0, 0});
    RbWall& rebar = fixture.AddRebar(wall);
    // Asked once before the move, so that an answer kept from this call would show up as wrong
    // afterwards.
    const double y = rebar.GetChainDblLine().first.start.y;
    const double skew = rebar.GetSkewEnd(1, false).first;
    wall.faces.Move({0, 500, 0});
    EXPECT_NEAR(rebar.GetChainDblLine().first.start.y, y + 500, 1e-9);
    // The skew depends on the shape of the ends and not on where the wall stands, so the move
    // leaves it as it was.
    EXPECT_NEAR(rebar.GetSkewEnd(1, false).first, skew, 1e-9);
    wall.faces.first.end.x = 3000;
    wall.faces.second.end.x = 3000;
    // Empties the path built for the old length, so that the length has to come from the shortened
    // faces.
    rebar.wallPath.RemoveAll();
    EXPECT_NEAR(rebar.GetChainLength(), 3000, 1e-9) << "a member made shorter is joined again";
}

TEST_F(WallChains, SkewedEndsFollowTheFacesAndTheCoversBetweenTwoAsks)
{
    QoWall& wall = Wall({0, 0, 0}, {5000, 0, 0});
    RbWall& rebar = fixture.AddRebar(wall);
    // Asks the same object again and again, for the plain ends and for the inset ones, so anything
    // it keeps between calls is put to the test.
    const auto asked = [&rebar] { return std::pair{rebar.GetSkewEnds(false), rebar.GetSkewEnds(true)}; };
    // Copies the rebar at the time of the call, so the copy has the covers and members as they are
    // now and gives the answer to compare with.
    const auto fresh = [&] {
        RbWall other = rebar;
        return std::pair{other.GetSkewEnds(false), other.GetSkewEnds(true)};
    };
    const auto square = asked();
    EXPECT_EQ(square, fresh());

    // Only one face is made longer; moving both starts alike would leave the end square.
    wall.faces.first.start.x = -400;
    const auto skewed = asked();
    EXPECT_NE(skewed, square) << "a face drawn longer skews the start";
    EXPECT_EQ(skewed, fresh());

    rebar.faceCover1 = 120;
    rebar.faceCover0 = 20;
    const auto covered = asked();
    EXPECT_NE(covered.second, skewed.second) << "the covers move the faces that the inset ends are taken on";
    // The plain ends are taken on the wall's own faces, so the covers do not touch them.
    EXPECT_EQ(covered.first, skewed.first);
    EXPECT_EQ(covered, fresh());
}

} // namespace
} // namespace kestrane
