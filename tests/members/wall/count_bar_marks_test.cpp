/*
 * Draws the dots that mark a wall's count bars, traces dots back to their wall and bars, and
 * removes picked groups across several walls. Groups are passed around as pointers into their
 * wall's list, so removal has to cope with repeated picks and with several picks from one list.
 */
#include "members/wall/count_bar_marks.h"
#include "model/member_link.h"
#include "records/ent_list.h"
#include "wall_fixture.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

// Both walls have the mark W1, so a dot or group can be assigned to the right one only by its link
// or place, not by name.
struct CountBarMarksTest : ::testing::Test {
    WallSite site;
    QoWall& wall = site.AddWall(QStringLiteral("W1"), WallSite::Strip({0, 0, 0}, {5000, 0, 0}, 200));
    QoWall& other = site.AddWall(QStringLiteral("W1"), WallSite::Strip({0, 3000, 0}, {5000, 3000, 0}, 200));
    QoWallPtrArray walls{&wall, &other};
};

TEST_F(CountBarMarksTest, EveryBarGetsADotLinkedToItsWallAndTheDotsAreFoundAgainAtTheBars)
{
    wall.AddCountBarGroup(PointList{{600, 0, 0}, {800, 0, 0}, {1000, 0, 0}});
    UcEntList list;
    DrawAllCountBarDots(wall, list, {});
    // Three bars with a dot at each of the two faces make six, all in one group.
    ASSERT_EQ(list.GetCount(), 6);
    EXPECT_EQ(list.GetGroups().size(), 1u);
    EXPECT_EQ(list[0].layer, list[5].layer);
    for (const UcEnt& dot : list)
        EXPECT_EQ(FindWallByEntity(walls, dot), &wall);
    // As the drawing gives them back: bulges in z, with their boxes.
    for (UcEnt& dot : list) {
        SetBulgesAsZ(dot.points, dot.numbers);
        // The boxes are computed from the points, so they are refreshed after the bulges have been
        // written into them.
        dot.UpdateExtents();
    }
    EXPECT_EQ(FindDotsAtCountBars(wall, list).GetCount(), 6);

    UcEntList none;
    DrawAllCountBarDots(other, none, {});
    EXPECT_TRUE(none.IsEmpty());
}

TEST_F(CountBarMarksTest, PickedGroupsAreRemovedOnceEachFromTheirOwnWalls)
{
    for (double x : {600.0, 2000.0, 3500.0})
        wall.AddCountBarGroup(PointList{{x, 0, 0}, {x + 200, 0, 0}});
    other.AddCountBarGroup(PointList{{1000, 3000, 0}});
    EXPECT_EQ(CountWallCountBarGroups(walls), 4);

    CountBarGroupPtrArray picked;
    // The first group is picked twice and yields the same pointer twice. It must be removed once,
    // and its removal must not make the third pick hit the wrong group.
    picked.Add(FindCountBarGroupInWalls(walls, {700, 100, 0}, 1));
    picked.Add(FindCountBarGroupInWalls(walls, {700, 100, 0}, 1));
    picked.Add(FindCountBarGroupInWalls(walls, {2100, 100, 0}, 1));
    ASSERT_EQ(picked[0]->owner, &wall);
    const QoWallPtrArray changed = RemoveCountBarGroups(picked);
    // Two groups were removed from the wall, yet it is reported once.
    ASSERT_EQ(changed.GetCount(), 1);
    EXPECT_EQ(changed[0], &wall);
    ASSERT_EQ(wall.countBarGroups.GetCount(), 1);
    // The group left is the one at 3500 and 3700, measured from the far end: 5000 - 3700 = 1300.
    EXPECT_EQ(wall.countBarGroups[0].firstOffset, 1300);
    EXPECT_EQ(other.countBarGroups.GetCount(), 1);
    EXPECT_EQ(FindWallOfCountBarGroup(walls, &other.countBarGroups[0]), &other);
}

} // namespace
} // namespace kestrane
