/*
 * Runs the commands for a wall's count bars against a test drawing, with clicks and answers
 * scripted beforehand. Placing a group adds it to the wall, asks for the tag that names its bars,
 * and either keeps the group or takes it off again. Deleting picks groups by their dots and asks
 * before removing them. The tests compare three things that must agree: the groups on the wall,
 * its mark handles and the polylines in the drawing.
 */
#include "base/messages.h"
#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "members/wall/ui/count_bar_commands.h"
#include "members/wall/wall_fixture.h"
#include "model/floor_object.h"
#include "records/ent_list.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

struct CountBarRoad : ::testing::Test {
    WallSite site;
    TestCad cad;
    QoWall& wall = site.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {5000, 0, 0}, 200));
    const PointList points{{600, 100, 0}, {800, 100, 0}, {1000, 100, 0}, {1200, 100, 0}};

    void DrawTag(const QString& text, const UcPoint& at)
    {
        // A failed ASSERT here leaves just the lambda, so the test itself runs on with the failure
        // recorded.
        UcEntList drawing;
        drawing.AddText(text, at, 100, 1, 0, u"standard"_s);
        cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, drawing)); });
    }

    int CountDrawn()
    {
        return cad.FromCommand([&] {
            // The dots are counted as polylines, so the tags, which are texts, do not add to the
            // number. An answer without a list counts as 0.
            const std::optional<UcEntList> all = GetEntDataOfKinds(cad.link, {EntKind::LwPolyline});
            return all ? all->GetCount() : 0;
        });
    }
};

TEST_F(CountBarRoad, AGroupIsKeptOnceItsTagCountsTwoBarsAtEachPositionAndItsDotsGo)
{
    DrawTag(u"4-D13"_s, {1000, 2000, 0});
    DrawTag(u"8-D13"_s, {3000, 2000, 0});
    // The tag of four is asked again; the tag of eight is taken.
    cad.user.Click({1050, 2050}).Click({3050, 2050});
    const CountBarGroup* group =
        cad.FromCommand([&] { return PlaceCountBarGroup(cad.link, wall, points, UcEntId{}); });
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->firstOffset, -600);
    // The points lie at 600, 800, 1000 and 1200: one gap of 200, then -3 for its three
    // occurrences. The first offset is negative because it counts from the wall's start.
    EXPECT_EQ(std::vector<int>(group->spacings.begin(), group->spacings.end()), (std::vector<int>{200, -3}));
    EXPECT_EQ(group->bar.diameter, 13);
    EXPECT_EQ(group->bar.grade, 0);
    EXPECT_EQ(CountDrawn(), 0);

    // Drawn again for good: eight dots, each linked to the wall.
    cad.InCommand([&] { RedrawCountBarDots(cad.link, wall); });
    EXPECT_EQ(wall.markHandles.GetCount(), 8);
    EXPECT_EQ(CountDrawn(), 8);

    // The group survives the floor file.
    ASSERT_TRUE(site.site.GetFloor(WallSite::kFloor).Save());
    // Drops the loaded data so that the next GetFloor has to read the saved file; from here on the
    // wall is looked at through that floor.
    site.site.GetBuilding().DeleteData();
    const FloorObject& read = site.site.GetFloor(WallSite::kFloor);
    ASSERT_EQ(read.GetMemberCount(), 1);
    const auto& back = static_cast<const QoWall&>(*read.GetMember(0));
    ASSERT_EQ(back.countBarGroups.GetCount(), 1);
    EXPECT_EQ(back.countBarGroups[0].firstOffset, -600);
    EXPECT_EQ(
        std::vector<int>(back.countBarGroups[0].spacings.begin(), back.countBarGroups[0].spacings.end()),
        (std::vector<int>{200, -3}));
    EXPECT_EQ(back.countBarGroups[0].bar.diameter, 13);
}

TEST_F(CountBarRoad, EscapeAtTheTagTakesTheGroupOffAndErasesItsDots)
{
    cad.user.Escape();
    const CountBarGroup* group =
        cad.FromCommand([&] { return PlaceCountBarGroup(cad.link, wall, points, UcEntId{}); });
    EXPECT_EQ(group, nullptr);
    EXPECT_TRUE(wall.countBarGroups.IsEmpty());
    EXPECT_EQ(CountDrawn(), 0);
}

TEST_F(CountBarRoad, AReinforcedWallKeepsItsGroupsAndTwoOfThreePickedGroupsGo)
{
    for (double x : {600.0, 2000.0, 3500.0})
        wall.AddCountBarGroup(PointList{{x, 100, 0}, {x + 200, 100, 0}});
    QoWallPtrArray walls{&wall};
    RbWall& rebar = site.AddRebar(wall);
    ScriptedPrompts prompts;
    // The rebar object of the wall is passed as held, and that alone makes the command refuse and
    // leave all three groups.
    const RbObjectList held{&rebar};
    EXPECT_FALSE(cad.FromCommand([&] { return DeleteCountBarGroupsCommand(cad.link, walls, held, true); }));
    EXPECT_EQ(wall.countBarGroups.GetCount(), 3);
    ASSERT_FALSE(prompts.Texts().isEmpty());
    EXPECT_TRUE(prompts.Texts().back().contains(GetMessageText(Message::DeleteRebarFirst)));

    // Picked on their dots: the first one twice, then the second; Yes deletes them.
    cad.InCommand([&] { RedrawWallCountBarDots(cad.link, walls); });
    // Three groups of two positions with two dots each: 3 x 2 x 2 = 12.
    EXPECT_EQ(wall.markHandles.GetCount(), 12);
    // Picking the first group again neither drops it from the choice nor counts as another group.
    cad.user.Click({600, 50}).Click({600, 50}).Click({2000, 50}).Enter();
    prompts.WillAnswer(Answer::Yes);
    EXPECT_TRUE(
        cad.FromCommand([&] { return DeleteCountBarGroupsCommand(cad.link, walls, RbObjectList{}, false); }));
    ASSERT_EQ(wall.countBarGroups.GetCount(), 1);
    // The group at 3500 to 3700 is left. Its offset counts from the far end, hence positive: 5000
    // - 3700 = 1300.
    EXPECT_EQ(wall.countBarGroups[0].firstOffset, 1300);
    EXPECT_EQ(wall.markHandles.GetCount(), 4);
    EXPECT_EQ(CountDrawn(), 4);
}

} // namespace
} // namespace kestrane::test
