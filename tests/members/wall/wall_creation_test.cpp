/*
 * Checks how a drawn outline becomes a wall and how columns cut a picked wall. Each test first
 * sets up a WallSite, which registers the wall kind and lists type W1, since creation depends on
 * the mark being in the schedule. The splitting tests then hand a wall over to SplitPickedWall and
 * measure the pieces left in the output list.
 */
#include "members/column/qo_column.h"
#include "members/wall/wall_creation.h"
#include "wall_fixture.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

// The first corner is repeated at the end to close the outline, so four corners take five points.
PointList Rectangle(double length, double width)
{
    return {{0, 0, 0}, {length, 0, 0}, {length, width, 0}, {0, width, 0}, {0, 0, 0}};
}

TEST(WallCreation, AClosedRectangleWithAListedMarkMakesAWallOnItsFloor)
{
    WallSite site;
    const std::unique_ptr<QoWall> wall = CreateWallFromOutline(Rectangle(3000, 200), 3, QStringLiteral("W1"));
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->GetWidth(), 200);
    EXPECT_EQ(wall->GetFloor(), 3);
    EXPECT_EQ(wall->GetName(), QStringLiteral("W1"));
    // The outline is the same as above; it is refused because WallSite lists W1 but no W9.
    EXPECT_EQ(CreateWallFromOutline(Rectangle(3000, 200), 3, QStringLiteral("W9")), nullptr);
}

TEST(WallCreation, OutlinesOfMoreCornersAreReducedToTheirLongSidesOrRefused)
{
    WallSite site;
    // An L of seven points is left as it is, and no double line fits it.
    const PointList ell{{0, 0, 0},      {3000, 0, 0}, {3000, 200, 0}, {200, 200, 0},
                        {200, 2000, 0}, {0, 2000, 0}, {0, 0, 0}};
    EXPECT_EQ(CreateWallFromOutline(ell, 2, QStringLiteral("W1")), nullptr);

    // Eight points whose longest parallel sides are 3000 and 2900 long.
    const PointList notched{{0, 0, 0},      {3000, 0, 0},   {3000, 200, 0}, {2900, 200, 0}, {2900, 150, 0},
                            {2800, 150, 0}, {2800, 200, 0}, {0, 200, 0},    {0, 0, 0}};
    const std::unique_ptr<QoWall> wall = CreateWallFromOutline(notched, 2, QStringLiteral("W1"));
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->GetWidth(), 200);
    EXPECT_NEAR(wall->faces.first.GetLength(), 3000, 0.5);

    // A z other than 0 at a single corner is enough to refuse the outline that was accepted just
    // above.
    PointList arcs = notched;
    arcs[2].z = 0.3;
    EXPECT_EQ(CreateWallFromOutline(arcs, 2, QStringLiteral("W1")), nullptr);
}

TEST(WallCreation, APickedWallThroughAColumnComesBackAsThePiecesBesideIt)
{
    WallSite site;
    QoColumn column;
    column.Init(QStringLiteral("C1"), WallSite::kFloor);
    // The column spans the wall's whole thickness, 0 to 200, so taking out 1700 to 2300 leaves 0
    // to 1700 and 2300 to 4000.
    column.SetOutlineAuto(PointList{{1700, -200, 0}, {2300, -200, 0}, {2300, 400, 0}, {1700, 400, 0}});
    const MemberList supports{&column};
    NewWalls out;
    auto wall = CreateWallMember(WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200), 2, QStringLiteral("W1"));
    // Ownership of the wall passes on here, so the checks read the pieces in out.
    ASSERT_EQ(SplitPickedWall(std::move(wall), out, {}, supports), 2);
    EXPECT_NEAR(out[0]->faces.first.end.x, 1700, 0.5);
    EXPECT_NEAR(out[1]->faces.first.start.x, 2300, 0.5);
    EXPECT_NE(out[0]->GetId(), out[1]->GetId());

    // Without a column the wall stays whole.
    out.clear();
    auto alone = CreateWallMember(WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200), 2, QStringLiteral("W1"));
    ASSERT_EQ(SplitPickedWall(std::move(alone), out, {}, {}), 1);
    EXPECT_NEAR(out[0]->faces.first.GetLength(), 4000, 0.5);
}

TEST(WallCreation, AWallEndingInAColumnIsTrimmedToItsOutline)
{
    WallSite site;
    QoColumn column;
    column.Init(QStringLiteral("C1"), WallSite::kFloor);
    // The wall's last 300, from 3700 to 4000, lie inside the column and nothing emerges beyond it,
    // so one piece remains.
    column.SetOutlineAuto(PointList{{3700, -200, 0}, {4300, -200, 0}, {4300, 400, 0}, {3700, 400, 0}});
    const MemberList supports{&column};
    NewWalls out;
    auto wall = CreateWallMember(WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200), 2, QStringLiteral("W1"));
    ASSERT_EQ(SplitPickedWall(std::move(wall), out, {}, supports), 1);
    EXPECT_NEAR(out[0]->faces.first.start.x, 0, 0.5);
    EXPECT_NEAR(out[0]->faces.first.end.x, 3700, 0.5);
}

} // namespace
} // namespace kestrane
