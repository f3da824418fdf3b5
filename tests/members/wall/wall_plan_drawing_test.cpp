/*
 * Draws the rebar of a straight wall into an entity list and checks the resulting geometry by
 * coordinates. The fixture builds a wall 4000 long and 200 thick with its rebar object; a test
 * calls Draw with a layer name and searches the list, often through Lines and HasLine. The name
 * passed decides the result: MARK gives a single solid, PLAN the bar lines, U-bars and dots. Other
 * tests draw after a change to the wall or the schedule, or after a round trip through a buffer,
 * and compare the result with known points or an earlier drawing.
 */
#include "geometry/extents.h"
#include "members/wall/wall_chains.h"
#include "members/wall/wall_fixture.h"
#include "records/ent_list.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

struct WallPlanDrawing : testing::Test {
    // Declared before the rebar so that it is destroyed after it: the rebar refers to a wall that
    // this site holds.
    WallSite fixture;
    MemberList columns;
    std::unique_ptr<RbWall> rebar;

    WallPlanDrawing()
    {
        QoWall& wall = fixture.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
        // The result can be null, and a constructor cannot use ASSERT_TRUE, so the tests check the
        // pointer themselves before using it.
        rebar = WallSite::MakeRebarOf(wall);
    }

    /// The open polylines of two points, as drawn; dots are closed round their middle.
    static std::vector<std::pair<UcPoint, UcPoint>> Lines(const UcEntList& list)
    {
        std::vector<std::pair<UcPoint, UcPoint>> lines;
        for (int i = 0; i < list.GetCount(); ++i) {
            const UcEnt& ent = list[i];
            if (ent.kind == EntKind::LwPolyline && ent.points.GetCount() == 2)
                lines.emplace_back(ent.points[0], ent.points[1]);
        }
        return lines;
    }

    // Accepts the line in either direction, since the order in which its two ends were drawn does
    // not matter here. Each end may be off by 0.01.
    static bool HasLine(const std::vector<std::pair<UcPoint, UcPoint>>& lines, const UcPoint& a,
                        const UcPoint& b)
    {
        for (const auto& [p, q] : lines) {
            if ((IsSamePoint(p, a, 0.01) && IsSamePoint(q, b, 0.01)) ||
                (IsSamePoint(p, b, 0.01) && IsSamePoint(q, a, 0.01)))
                return true;
        }
        return false;
    }
};

TEST_F(WallPlanDrawing, TheMarkIsOneSolidAtTheStartOfTheFirstBarLine)
{
    ASSERT_TRUE(rebar);
    UcEntList list;
    rebar->Draw(list, u"MARK"_s);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list[0].kind, EntKind::Solid);
    // The box is 10 by 3 and begins at x 40, where the bar line at y 35 starts; its height from 34
    // to 37 takes in that line.
    const Extents box = GetExtents(list[0].points);
    EXPECT_NEAR(box.min.x, 40, 1e-6);
    EXPECT_NEAR(box.max.x, 50, 1e-6);
    EXPECT_NEAR(box.min.y, 34, 1e-6);
    EXPECT_NEAR(box.max.y, 37, 1e-6);
    // A mark is a single entity and forms no group, unlike the plan drawing.
    EXPECT_TRUE(list.GetGroups().empty());
    EXPECT_EQ(rebar->GetMarkOutline().has_value(), true);
}

TEST_F(WallPlanDrawing, TheBarLinesAndTheirEndsAreOneGroup)
{
    ASSERT_TRUE(rebar);
    UcEntList list;
    rebar->Draw(list, u"PLAN"_s);
    const auto lines = Lines(list);
    // The covers are 40 at the wall's ends and 35 at its faces, so the line runs from x 40 to 4000
    // - 40 = 3960 at y 35. The opposite face has its line at 200 - 35 = 165.
    EXPECT_TRUE(HasLine(lines, {40, 35, 0}, {3960, 35, 0})) << "P inside the covers";
    EXPECT_TRUE(HasLine(lines, {40, 165, 0}, {3960, 165, 0})) << "Q";
    EXPECT_TRUE(HasLine(lines, {40, 35, 0}, {40, 165, 0})) << "the U-bar across the start";
    EXPECT_TRUE(HasLine(lines, {3960, 35, 0}, {3960, 165, 0})) << "and the end";
    // A dot is a polyline of three points, which keeps it apart from the two-point lines collected
    // above.
    int dots = 0;
    for (int i = 0; i < list.GetCount(); ++i)
        dots += list[i].kind == EntKind::LwPolyline && list[i].points.GetCount() == 3 ? 1 : 0;
    EXPECT_EQ(dots, 2 * 21) << "the vertical bars of both faces";
    ASSERT_EQ(list.GetGroups().size(), 1u);
    // The last index is inclusive, so 0 to count - 1 means that no entity of the drawing is left
    // outside the group.
    EXPECT_EQ(list.GetGroups()[0].first, 0);
    EXPECT_EQ(list.GetGroups()[0].last, list.GetCount() - 1);
}

TEST_F(WallPlanDrawing, NothingIsDrawnWithoutAScheduleEntry)
{
    ASSERT_TRUE(rebar);
    rebar->scheduleRebar = nullptr;
    UcEntList list;
    // A layer set beforehand shows whether Draw leaves the list's current settings as it found
    // them even when it draws nothing.
    list.current.layer = u"KEEP"_s;
    rebar->Draw(list, u"PLAN"_s);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.current.layer, u"KEEP"_s);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(WallPlanDrawing, AFloorReadBackDrawsTheSamePlan)
{
    ASSERT_TRUE(rebar);
    FloorObject& floor = fixture.site.GetFloor(WallSite::kFloor);
    // The floor takes ownership and the fixture's pointer is null from here on, so the rest of the
    // test works through this reference.
    auto& stored = static_cast<RbWall&>(*floor.AddRbObject(std::move(rebar)));
    UcEntList before;
    stored.Draw(before, u"PLAN"_s);
    UcTypedBuffer buffer;
    floor.Write(buffer);

    // A second floor object with the same building and floor number reads the buffer, so what it
    // draws comes from the stored data and not from the first object.
    FloorObject read(&fixture.site.GetBuilding(), WallSite::kFloor);
    ASSERT_TRUE(read.Read(buffer).IsOk());
    ASSERT_EQ(read.GetRbObjectCount(), 1);
    // A cast to a reference throws if the object read back is of another type, which fails the
    // test at this point.
    auto& again = dynamic_cast<RbWall&>(*read.GetRbObject(0));
    ASSERT_TRUE(again.Refresh());
    EXPECT_EQ(again.horzZones.GetCount(), stored.horzZones.GetCount());
    for (int i = 0; i < again.horzZones.GetCount(); ++i)
        EXPECT_EQ(again.horzZones[i].GetEnd(), stored.horzZones[i].GetEnd()) << i;
    UcEntList after;
    again.Draw(after, u"PLAN"_s);
    // The counts must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(after.GetCount(), before.GetCount());
    for (int i = 0; i < after.GetCount(); ++i) {
        EXPECT_EQ(after[i].kind, before[i].kind) << i;
        EXPECT_TRUE(IsSamePointList(after[i].points, before[i].points, 1e-6)) << i;
    }
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(WallPlanDrawing, AnEndExtensionOfASingleWallGetsADotInItsBox)
{
    ASSERT_TRUE(rebar);
    QoWall& wall = *rebar->GetFirstWall();
    // Without an extension there is no box, so the five points below come from the 300 set on the
    // next line.
    EXPECT_TRUE(wall.GetEndExtensionBox(1, WallEnd::Start).IsEmpty());
    ASSERT_TRUE(wall.SetEndExtension(1, WallEnd::Start, 300));
    const PointList box = wall.GetEndExtensionBox(1, WallEnd::Start);
    ASSERT_EQ(box.GetCount(), 5);
    EXPECT_TRUE(IsSamePoint(box[1], {-300, 0, 0}, 1e-6));
    EXPECT_TRUE(IsSamePoint(box[2], {-300, 100, 0}, 1e-6)) << "half the wall, inwards";
    EXPECT_TRUE(IsSamePoint(box[3], {0, 100, 0}, 1e-6));
    UcEntList list;
    rebar->Draw(list, u"PLAN"_s);
    bool found = false;
    for (int i = 0; i < list.GetCount(); ++i) {
        const UcEnt& ent = list[i];
        // The first two points of a dot lie opposite each other, so their midpoint is its centre.
        // The box spans x -300 to 0 and y 0 to 100, which puts that centre at (-150, 50).
        if (ent.points.GetCount() == 3 &&
            IsSamePoint(GetMidPoint(ent.points[0], ent.points[1]), {-150, 50, 0}, 1e-6))
            found = true;
    }
    EXPECT_TRUE(found);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(WallPlanDrawing, BarLinesRunOnAlongTheWallPastItsCountBarGroups)
{
    QoWall& wall = fixture.AddWall(u"W1"_s, WallSite::Strip({0, 3000, 0}, {5000, 3000, 0}, 200));
    // Both groups lie on the wall's centre line at y 3100, between the bar lines at 3035 and 3165
    // that have to run past them.
    ASSERT_TRUE(wall.AddCountBarGroup(PointList{{600, 3100, 0}, {800, 3100, 0}, {1000, 3100, 0}}));
    ASSERT_TRUE(wall.AddCountBarGroup(PointList{{3000, 3100, 0}, {3250, 3100, 0}}));
    RbWall tpl;
    tpl.ResetToFloor(WallSite::kFloor);
    // Only this wall is passed on, so it forms a chain of its own and gives one rebar object,
    // though the fixture holds another wall of the same name.
    auto made = MakeWallRebarObjects(GroupWallChains({&wall}, columns), tpl, columns);
    ASSERT_EQ(made.size(), 1u);
    UcEntList list;
    made[0]->Draw(list, u"PLAN"_s);
    const auto lines = Lines(list);
    EXPECT_TRUE(HasLine(lines, {4960, 3035, 0}, {4960, 3165, 0})) << "the U-bar across the far end";
    // Each bar line runs once from end to end, never back along the wall.
    for (const double y : {3035.0, 3165.0}) {
        int found = 0;
        for (int i = 0; i < list.GetCount(); ++i) {
            // A candidate has to keep to one y over all its points. That drops the U-bars, which
            // reach from one face to the other.
            const PointList& points = list[i].points;
            // Dots are closed; the bar lines are open.
            if (list[i].kind != EntKind::LwPolyline || points.GetCount() < 2 ||
                IsSamePoint(points.GetFirst(), points.GetLast(), 1e-6) ||
                !std::ranges::all_of(points, [y](const UcPoint& p) { return std::abs(p.y - y) < 1e-6; }))
                continue;
            ++found;
            EXPECT_NEAR(points.GetFirst().x, 40, 1e-6);
            EXPECT_NEAR(points.GetLast().x, 4960, 1e-6);
            // Sorted x values rule out a line that turns back at a bar group, which the two end
            // points alone would not show.
            EXPECT_TRUE(std::ranges::is_sorted(points, {}, &UcPoint::x));
        }
        // A line broken into pieces at the groups, or drawn twice, would give more than one.
        EXPECT_EQ(found, 1) << y;
    }
}

} // namespace
} // namespace kestrane
