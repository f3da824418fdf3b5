/*
 * Checks how bars picked along a wall are packed into a CountBarGroup and unpacked again. Picks
 * become a signed first offset and a run-length list of spacings; decoding yields a bar position
 * at each face, and an outline by which the group is found. Copying wall data carries the groups
 * along.
 */
#include "wall_fixture.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

// A negative entry in spacings tells how often the spacing before it occurs in total: {200, -3}
// means 200, 200, 200. A negative firstOffset counts from the wall's start, a positive one back
// from its end to the last bar: with 5000 long, picks at 4400 and 4600 give 5000 - 4600 = 400.
struct CountBarCase {
    std::vector<double> stations;
    int firstOffset;
    std::vector<int> spacings;
};

class CountBarEncodingTest : public ::testing::TestWithParam<CountBarCase> {};

TEST_P(CountBarEncodingTest, PickedPointsBecomeAFirstOffsetAndRunLengthSpacings)
{
    WallSite site;
    // The reference line runs 50 inside the faces: from (0, 100) to (5000, 100) on a 200 wide wall.
    QoWall& wall = site.AddWall(QStringLiteral("W1"), WallSite::Strip({0, 0, 0}, {5000, 0, 0}, 200));
    PointList points;
    // The picks lie at y = 40, off the reference line at y = 100: only their place along the wall
    // may count.
    for (double station : GetParam().stations)
        points.Add({station, 40, 0});
    const CountBarGroup* group = wall.AddCountBarGroup(points);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->firstOffset, GetParam().firstOffset);
    EXPECT_EQ(std::vector<int>(group->spacings.begin(), group->spacings.end()), GetParam().spacings);
}

// The cases also cover picks out of order, a last pick 1 away from its neighbour, which is
// dropped, and the tolerance: a spacing of 201 after 200 joins the run, while 202 stands for
// itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, CountBarEncodingTest,
    ::testing::Values(CountBarCase{{600, 800, 1000, 1205, 1400}, -600, {200, -2, 205, 195}},
                      CountBarCase{{600, 800, 1000, 1200, 1201}, -600, {200, -3}},
                      CountBarCase{{1200, 600, 1000, 800}, -600, {200, -3}},
                      CountBarCase{{4400, 4600}, 400, {200}}, CountBarCase{{0, 200, 401}, 0, {200, -2}},
                      CountBarCase{{0, 200, 402}, 0, {200, 202}}));

TEST(CountBarGroupTest, AGroupDecodesToItsPositionsAndIsFoundAndRemovedByItsOutline)
{
    WallSite site;
    QoWall& wall = site.AddWall(QStringLiteral("W1"), WallSite::Strip({0, 0, 0}, {5000, 0, 0}, 200));
    // An empty pick adds nothing, so the count below is 2.
    EXPECT_EQ(wall.AddCountBarGroup(PointList{}), nullptr);
    wall.AddCountBarGroup(PointList{{600, 0, 0}, {800, 0, 0}, {1000, 0, 0}, {1200, 0, 0}});
    wall.AddCountBarGroup(PointList{{3000, 0, 0}});
    ASSERT_EQ(wall.countBarGroups.GetCount(), 2);

    PointList one;
    PointList zero;
    // Fills one list per face and returns the number of bars. The positions lie 50 inside the
    // faces at y = 0 and y = 200, hence y = 50 and y = 150.
    ASSERT_EQ(wall.GetCountBarPoints(wall.countBarGroups[0], one, zero), 4);
    EXPECT_NEAR(one[3].x, 1200, 1e-6);
    EXPECT_NEAR(one[3].y, 50, 1e-6);
    EXPECT_NEAR(zero[0].y, 150, 1e-6);

    const PointList region = wall.GetCountBarRegion(wall.countBarGroups[0]);
    ASSERT_EQ(region.GetCount(), 5);
    // The outline reaches 50 beyond the outer bars: 600 - 50 and 1200 + 50.
    EXPECT_NEAR(region[0].x, 550, 1e-6);
    EXPECT_NEAR(region[1].x, 1250, 1e-6);

    // Measured back from the far end.
    EXPECT_EQ(wall.countBarGroups[1].firstOffset, 2000);
    CountBarGroup* second = wall.FindCountBarGroupAt({3000, 100, 0}, 1);
    ASSERT_EQ(second, &wall.countBarGroups[1]);
    // x = 2000 lies between the groups: the first outline ends at 1250.
    EXPECT_EQ(wall.FindCountBarGroupAt({2000, 100, 0}, 1), nullptr);
    EXPECT_TRUE(wall.RemoveCountBarGroup(second));
    // The pointer no longer names a group in the list, and removing it again is refused.
    EXPECT_FALSE(wall.RemoveCountBarGroup(second));
    EXPECT_EQ(wall.IndexOfCountBarGroup(&wall.countBarGroups[0]), 0);
    wall.ClearCountBarGroups();
    EXPECT_TRUE(wall.countBarGroups.IsEmpty());
}

TEST(CountBarGroupTest, CopiedWallDataTurnsTheTargetToTheSourcesSideAndTakesItsExtensions)
{
    WallSite site;
    QoWall& from = site.AddWall(QStringLiteral("W1"), WallSite::Strip({0, 0, 0}, {5000, 0, 0}, 200));
    from.AddCountBarGroup(PointList{{600, 0, 0}});
    from.SetEndExtension(1, WallEnd::Start, 300);
    QoWall& to = site.AddWall(QStringLiteral("W1"), WallSite::Strip({0, 0, 0}, {5000, 0, 0}, 200));
    // Face 0 of the target below its face 1.
    to.faces.SwapSides();
    CopyWallData(to, from);
    EXPECT_EQ(to.countBarGroups.GetCount(), 1);
    EXPECT_NEAR(to.faces.second.start.y, 200, 1e-6);
    EXPECT_TRUE(QoWall::SameEndExtensions(to, from));
}

} // namespace
} // namespace kestrane
