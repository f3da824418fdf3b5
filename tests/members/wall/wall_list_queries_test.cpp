/*
 * Checks the functions that work on a list of walls: joining corners, finding the wall under a
 * point, choosing the outer face and marking the ends of a chain. The fixture's Add builds a strip
 * 200 wide in the site and also puts it in the shared list, so a test can use the returned wall's
 * faces directly or pass on the whole list. A separate test without the fixture measures the solid
 * of a single wall.
 */
#include "geometry/extents.h"
#include "geometry/poly_face.h"
#include "members/wall/wall_list_queries.h"
#include "records/ent_list.h"
#include "wall_fixture.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

struct WallListTest : ::testing::Test {
    WallSite site;
    QoWallPtrArray walls;

    QoWall& Add(const UcPoint& from, const UcPoint& to)
    {
        // The second face lies 200 to the left of the direction from one point to the other: going
        // along x at y 0, it comes to y 200.
        QoWall& wall = site.AddWall(QStringLiteral("W1"), WallSite::Strip(from, to, 200));
        walls.Add(&wall);
        return wall;
    }
};

TEST_F(WallListTest, WallsEndingShortOfACornerByLessThanTheOthersWidthRunOnToItsFarFace)
{
    // The horizontal wall (y 0..200) ends at the vertical one's face x 3850; the vertical one (x 3850..4050)
    // ends under it at y 0. Their centre lines cross at (3950, 100), 100 and 150 from their ends.
    QoWall& horizontal = Add({0, 0, 0}, {3850, 0, 0});
    QoWall& vertical = Add({4050, -2000, 0}, {4050, 0, 0});
    ASSERT_TRUE(JoinWallCorner(horizontal.faces, vertical.faces));
    EXPECT_NEAR(horizontal.faces.first.end.x, 4050, 0.5);
    EXPECT_NEAR(horizontal.faces.second.end.x, 4050, 0.5);
    EXPECT_NEAR(std::max(vertical.faces.first.end.y, vertical.faces.first.start.y), 200, 0.5);
}

TEST_F(WallListTest, CollinearAndCrossingWallsDoNotJoin)
{
    QoWall& a = Add({0, 5000, 0}, {2000, 5000, 0});
    QoWall& b = Add({2000, 5000, 0}, {4000, 5000, 0});
    EXPECT_FALSE(JoinWallCorner(a.faces, b.faces));
    // The centre lines cross at (900, 5100), 900 from the nearer end of each wall, far more than
    // the width of 200.
    QoWall& c = Add({1000, 4000, 0}, {1000, 6000, 0});
    EXPECT_FALSE(JoinWallCorner(a.faces, c.faces));
    EXPECT_FALSE(JoinWallCorners(walls));
}

TEST_F(WallListTest, WallsAreFoundByAnyPointOfTheirOutlineOrOnlyByTheirMiddle)
{
    Add({0, 0, 0}, {4000, 0, 0});
    EXPECT_EQ(FindWallContaining(walls, {300, 50, 0}), walls[0]);
    // The same point now fails because it is far from the middle (2000, 100); the next one is 0.3
    // away, inside the 0.5 given.
    EXPECT_EQ(FindWallAtPoint(walls, {300, 50, 0}, 0.5), nullptr);
    EXPECT_EQ(FindWallAtPoint(walls, {2000, 100.3, 0}, 0.5), walls[0]);
}

TEST_F(WallListTest, APickedFaceOneBecomesTheOuterFace)
{
    QoWall& wall = Add({0, 0, 0}, {4000, 0, 0});
    EXPECT_TRUE(MakePickedFaceOuter(walls, {1000, 200, 0}, 1));
    EXPECT_NEAR(wall.faces.second.start.y, 200, 1e-6);
    // The second face was at y 200 until now, so picking y 0 has to exchange the two faces.
    EXPECT_TRUE(MakePickedFaceOuter(walls, {1000, 0, 0}, 1));
    EXPECT_NEAR(wall.faces.second.start.y, 0, 1e-6);
    EXPECT_FALSE(MakePickedFaceOuter(walls, {9000, 0, 0}, 1));
}

TEST_F(WallListTest, AChainIsMarkedLeftAndRightBeyondItsEnds)
{
    QoWall& wall = Add({0, 0, 0}, {5000, 0, 0});
    // Puts the faces at y -100 and 100, so the centre line and the marks lie on y 0.
    wall.faces.Move({0, -100, 0});
    UcEntList list;
    DrawChainEndMarks(walls, list);
    std::vector<std::pair<QString, UcPoint>> texts;
    for (const UcEnt& ent : list)
        if (ent.kind == EntKind::Text)
            texts.emplace_back(ent.text, ent.points[0]);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0].first.startsWith(u'L'));
    EXPECT_TRUE(texts[1].first.startsWith(u'R'));
    EXPECT_NEAR(texts[0].second.x, -303.75, 1e-6);
    EXPECT_NEAR(texts[1].second.x, 5303.75, 1e-6);
    EXPECT_NEAR(texts[1].second.y, 0, 1e-6);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST(WallSolid, AWallWithoutRebarRisesFromItsBaseByTheStoreyHeight)
{
    WallSite site;
    QoWall& wall = site.AddWall(QStringLiteral("W1"), WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
    wall.SetTopLevel(100);
    UcPolyFace mesh;
    ASSERT_TRUE(wall.Build3D(mesh));
    const Extents box = GetExtents(mesh.GetVertexList());
    EXPECT_NEAR(box.max.x - box.min.x, 4000, 1e-6);
    EXPECT_NEAR(box.max.z - box.min.z, wall.GetMemberStoreyHeight(), 1e-6);
}

} // namespace
} // namespace kestrane
