/*
 * Checks the outlines that a wall's rebar hands out for its preview, chosen by a numeric code.
 * GetPreviewShapes returns the number of shapes and leaves just those in the set, so one set can
 * serve several calls in a row. Depending on the code, y is the depth in plan or the height in
 * elevation, and the base point is added to both coordinates.
 */
#include "geometry/extents.h"
#include "geometry/poly_set.h"
#include "members/wall/wall_chains.h"
#include "members/wall/wall_fixture.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

struct WallPreviewShapes : testing::Test {
    WallSite fixture;
    std::unique_ptr<RbWall> rebar;

    WallPreviewShapes()
    {
        QoWall& wall = fixture.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
        rebar = WallSite::MakeRebarOf(wall);
    }
};

TEST_F(WallPreviewShapes, ZoneRectanglesStandOnTheBasePoint)
{
    ASSERT_TRUE(rebar);
    const UcPoint base{1000, 500, 0};
    UcPolySet shapes;
    ASSERT_EQ(rebar->GetPreviewShapes(base, 17, shapes), 1) << "one horizontal zone on face 1";
    const Extents horz = GetExtents(shapes[0]);
    // The base x of 1000 plus the cover of 40 gives 1040, and 1000 + 3960 gives the far side.
    EXPECT_DOUBLE_EQ(horz.min.x, 1040);
    EXPECT_DOUBLE_EQ(horz.max.x, 4960);
    EXPECT_DOUBLE_EQ(horz.min.y, 540);
    EXPECT_DOUBLE_EQ(horz.max.y, 540 + 2120);

    // A vertical zone of height 0 reaches the storey height.
    for (WallBarZone& zone : rebar->vertZones)
        zone.height = 0;
    ASSERT_GE(rebar->GetPreviewShapes(base, 13, shapes), 1);
    const Extents vert = GetExtents(shapes[0]);
    EXPECT_DOUBLE_EQ(vert.min.y, 500);
    EXPECT_DOUBLE_EQ(vert.max.y, 500 + 3000);
    EXPECT_EQ(shapes[0].GetCount(), 4);
}

TEST_F(WallPreviewShapes, PlanShapesAndCodesOutsideTheTable)
{
    ASSERT_TRUE(rebar);
    UcPolySet shapes;
    EXPECT_EQ(rebar->GetPreviewShapes({}, 0, shapes), 1);
    const Extents plan = GetExtents(shapes[0]);
    EXPECT_DOUBLE_EQ(plan.max.x, 4000);
    EXPECT_DOUBLE_EQ(plan.max.y, 200);
    EXPECT_EQ(rebar->GetPreviewShapes({}, 10, shapes), 2) << "the storey top and the wall bottom";
    for (int code : {5, 18, 40, 54, 64, 99}) {
        EXPECT_EQ(rebar->GetPreviewShapes({}, code, shapes), 0) << code;
        // The set still held the two shapes of code 10 before the first of these calls, so an
        // unknown code has to empty it.
        EXPECT_TRUE(shapes.IsEmpty());
    }
    EXPECT_EQ(rebar->GetPreviewShapes({}, -11, shapes), 0) << "no crossings on this wall";
}

TEST_F(WallPreviewShapes, AnOpeningGetsItsRectangleAndDimensionPoints)
{
    ASSERT_TRUE(rebar);
    // The opening spans 1500 to 2500 along the wall and 800 to 1600 in height, which puts its
    // middle at x 2000.
    rebar->AddJunction(1500, 2500, 800, 1600, false);
    UcPolySet shapes;
    ASSERT_EQ(rebar->GetPreviewShapes({}, 12, shapes), 1);
    const Extents box = GetExtents(shapes[0]);
    EXPECT_NEAR(box.min.y, 800, 1e-6);
    EXPECT_NEAR(box.max.y, 1600, 1e-6);
    ASSERT_EQ(rebar->GetPreviewShapes({}, 53, shapes), 1);
    ASSERT_EQ(shapes[0].GetCount(), 6);
    EXPECT_NEAR(shapes[0][3].x, 2000, 1) << "the opening's middle";
    EXPECT_NEAR(shapes[0][4].y, 800, 1e-6);
    EXPECT_NEAR(shapes[0][5].y, 1600, 1e-6);
}

} // namespace
} // namespace kestrane
