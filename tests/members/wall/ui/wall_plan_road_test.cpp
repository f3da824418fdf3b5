// Walls drawn in plan through the real host, as the member manager draws them when it commits: each wall as
// the solid of its outline and each rebar object's plan as one group. Every scene is kept as a picture for
// looking at.
#include "members/column/column_kind.h"
#include "members/column/qo_column.h"
#include "members/wall/ui/count_bar_commands.h"
#include "members/wall/wall_chains.h"
#include "members/wall/wall_fixture.h"
#include "model/member_drawing.h"
#include "plugin/cad/ids.h"
#include "records/ent_list.h"
#include "support/cad/test_cad.h"
#include "support/host/drawing_picture.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

// A floor of the model beside a drawing to draw it in. Wall() and Column() put members on the
// floor and note them in the two lists, so they must be called before ReinforceAndDraw(), which
// groups what the lists hold at that moment.
struct WallPlanRoad : ::testing::Test {
    WallSite site;
    TestCad cad;
    MemberList columns;
    QoWallPtrArray walls;

    // Columns are added and drawn along with the walls, so their kind has to be known before any
    // test body runs.
    WallPlanRoad() { RegisterColumnKind(); }

    FloorObject& Floor() { return site.site.GetFloor(WallSite::kFloor); }

    QoWall& Wall(const UcDblLine& faces)
    {
        QoWall& wall = site.AddWall(u"W1"_s, faces);
        walls.Add(&wall);
        return wall;
    }

    QoWall& Wall(const UcPoint& from, const UcPoint& to) { return Wall(WallSite::Strip(from, to, 200)); }

    // The point is the corner with the smallest x and y, and the outline repeats it at the end to
    // close the square. Column(1700, 1800, 600) covers 1700 to 2300 in x and 1800 to 2400 in y.
    void Column(double x, double y, double size)
    {
        auto column = std::make_unique<QoColumn>();
        column->Init(u"C1"_s, WallSite::kFloor);
        ASSERT_TRUE(column->SetOutlineAuto(
            PointList{{x, y, 0}, {x + size, y, 0}, {x + size, y + size, 0}, {x, y + size, 0}, {x, y, 0}}));
        columns.Add(Floor().AddMember(std::move(column)));
    }

    /// Reinforces the walls as the manager's rebar command does and draws the floor as its commit does;
    /// answers the rebar objects made.
    std::vector<RbWall*> ReinforceAndDraw()
    {
        RbWall tpl;
        tpl.ResetToFloor(WallSite::kFloor);
        std::vector<RbWall*> made;
        // The floor takes ownership of each object; the pointers kept in `made` stay valid as long
        // as the floor holds them.
        for (auto& object : MakeWallRebarObjects(GroupWallChains(walls, columns), tpl, columns))
            made.push_back(static_cast<RbWall*>(Floor().AddRbObject(std::move(object))));
        // The assertions sit in a lambda without a result, since ASSERT_TRUE returns from the
        // function around it. A failure therefore ends the drawing, but not the test that called
        // this.
        cad.InCommand([&] {
            ASSERT_TRUE(DrawFloorMembers(cad.link, Floor(), MemberKind::Column, {}));
            ASSERT_TRUE(DrawFloorMembers(cad.link, Floor(), MemberKind::Wall, {}));
        });
        return made;
    }

    /// Each object's plan stands in the drawing as a group of the entities it draws.
    void ExpectPlansDrawn(const std::vector<RbWall*>& made)
    {
        for (RbWall* rebar : made) {
            // The group is found through the handle kept in the rebar object, so the floor must
            // have been drawn first.
            const drafter::Group* group = cad.Db().FindGroup(ToObjectId(rebar->GetEntityHandle()));
            ASSERT_TRUE(group);
            UcEntList plan;
            // Draws the plan a second time into a list in memory and compares the number of
            // entities with the group's. Positions and shapes are not compared.
            rebar->Draw(plan, GetMemberPlanLayer(MemberKind::Wall));
            EXPECT_EQ(static_cast<int>(group->members.size()), plan.GetCount());
        }
    }

    void Keep(const QString& name) { EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), name)); }
};

// Counts zones, not crossings: a single crossing gives one zone on each face, so it counts as 2.
int CountCrossingZones(const RbWall& rebar)
{
    return static_cast<int>(std::ranges::count_if(rebar.vertZones, [](const WallBarZone& zone) {
        return zone.kind == static_cast<int>(WallBarKind::Crossing);
    }));
}

TEST_F(WallPlanRoad, AStraightWallAndAChainThroughAColumn)
{
    Wall({0, 0, 0}, {4000, 0, 0});
    Wall({0, 2000, 0}, {1700, 2000, 0});
    Wall({2300, 2000, 0}, {4000, 2000, 0});
    // Fills the gap from 1700 to 2300 between the two walls before it, which lets them be grouped
    // as one chain.
    Column(1700, 1800, 600);
    const std::vector<RbWall*> made = ReinforceAndDraw();
    ASSERT_EQ(made.size(), 2u) << "the straight wall, and the two walls joined through the column";
    ExpectPlansDrawn(made);
    // Looks for the chain by its two members, so the order in which the objects are made does not
    // matter.
    const auto chained = std::ranges::find_if(made, [](const RbWall* r) { return r->GetMemberCount() == 2; });
    ASSERT_NE(chained, made.end());
    EXPECT_EQ((*chained)->junctions.GetCount(), 1);
    Keep(u"wall-plan-straight-and-column-chain"_s);
}

TEST_F(WallPlanRoad, AnLCorner)
{
    Wall({0, 0, 0}, {4000, 0, 0});
    Wall({4000, 0, 0}, {4000, 3000, 0});
    const std::vector<RbWall*> made = ReinforceAndDraw();
    ASSERT_EQ(made.size(), 2u) << "a right angle is beyond the join angle";
    ExpectPlansDrawn(made);
    Keep(u"wall-plan-corner"_s);
}

TEST_F(WallPlanRoad, ATCrossingGetsItsCrossingBars)
{
    Wall({0, 0, 0}, {4000, 0, 0});
    Wall({2100, 0, 0}, {2100, 2000, 0});
    const std::vector<RbWall*> made = ReinforceAndDraw();
    ASSERT_EQ(made.size(), 2u);
    ExpectPlansDrawn(made);
    const auto through =
        std::ranges::find_if(made, [](const RbWall* r) { return CountCrossingZones(*r) > 0; });
    ASSERT_NE(through, made.end()) << "the wall that the T meets gets crossing bars";
    EXPECT_EQ(CountCrossingZones(**through), 2) << "one zone on each face";
    Keep(u"wall-plan-crossing"_s);
}

TEST_F(WallPlanRoad, AnArcWall)
{
    // The bulge of an arc is the tangent of a quarter of its sweep: 90 degrees gives tan(22.5°),
    // about 0.414.
    const double quarter = std::tan(std::numbers::pi / 8);
    // Both faces turn about the origin with radii of 5000 and 4800, which makes a wall 200 thick.
    Wall(UcDblLine{UcCurve::Arc({5000, 0, 0}, {0, 5000, 0}, quarter),
                   UcCurve::Arc({4800, 0, 0}, {0, 4800, 0}, quarter)});
    const std::vector<RbWall*> made = ReinforceAndDraw();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(made[0]->IsCurved());
    ExpectPlansDrawn(made);
    Keep(u"wall-plan-arc"_s);
}

TEST_F(WallPlanRoad, AWallWithCountBars)
{
    QoWall& wall = Wall({0, 0, 0}, {5000, 0, 0});
    // The two groups hold four and two positions. Times two faces, that gives the 12 dots expected
    // below.
    ASSERT_TRUE(
        wall.AddCountBarGroup(PointList{{600, 100, 0}, {800, 100, 0}, {1000, 100, 0}, {1200, 100, 0}}));
    ASSERT_TRUE(wall.AddCountBarGroup(PointList{{3000, 100, 0}, {3250, 100, 0}}));
    const std::vector<RbWall*> made = ReinforceAndDraw();
    ASSERT_EQ(made.size(), 1u);
    ExpectPlansDrawn(made);
    // The dots are not part of the plans checked above; this separate call draws them, in a
    // command of its own, and notes their handles on the wall.
    cad.InCommand([&] { RedrawWallCountBarDots(cad.link, walls); });
    EXPECT_EQ(wall.markHandles.GetCount(), 12) << "a dot on each face at each of the six positions";
    Keep(u"wall-plan-count-bars"_s);
}

} // namespace
} // namespace kestrane::test
