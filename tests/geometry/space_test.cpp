/*
 * Checks geometry in three dimensions: distances to segments and planes, signed angles, frames,
 * lines against triangles, self-crossing, and turning of point lists. Some functions work in space
 * and others in plan, and several cases use a large or differing z to tell them apart. Degenerate
 * input such as a zero vector or a flat triangle has an agreed answer, which is checked too.
 */
#include "near_points.h"

#include "geometry/space.h"

namespace kestrane {
namespace {

TEST(Space, DistancesToSegmentsAndPlanes)
{
    const UcPoint a(0, 0, 0), b(100, 0, 0);
    // Judged by the length of the way through the point, a sideways offset weighs little: 0.2
    // aside adds 0.0008 to the 100, and 1 aside adds 0.02.
    EXPECT_TRUE(IsOnSegmentByLength({50, 0, 0}, a, b));
    EXPECT_TRUE(IsOnSegmentByLength({50, 0.2, 0}, a, b));
    EXPECT_FALSE(IsOnSegmentByLength({50, 1, 0}, a, b));

    // The normal has length 2 and the distance is still 7, so callers needn't normalise it.
    const NearestPoint foot = DistanceToPlane({0, 0, 7}, {0, 0, 2}, {});
    EXPECT_DOUBLE_EQ(foot.distance, 7);
    EXPECT_TRUE(IsAt(foot.point, {0, 0, 0}));
    // A point below the plane has a positive distance as well.
    EXPECT_DOUBLE_EQ(DistanceToPlane3P({5, 5, -3}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}).distance, 3);

    // The foot is found in space, its distance measured in plan.
    const NearestPoint nearest = NearestPointOnSegment3D({150, 0, 40}, a, b);
    EXPECT_TRUE(IsAt(nearest.point, b));
    EXPECT_DOUBLE_EQ(nearest.distance, 50);
    // A height of 900 doesn't matter, because nearness is judged in plan.
    EXPECT_TRUE(IsNearSegment({50, 0.05, 900}, a, b, 0.1));
}

TEST(Space, AnglesAreClampedAndSignedByTheAxis)
{
    EXPECT_EQ(GetAngleBetween({1, 0, 0}, {1.00001, 0, 0}), 0);
    EXPECT_DOUBLE_EQ(GetAngleBetween({1, 0, 0}, {0, 1, 0}), kHalfPi);
    // Parallel directions whose cosine rounds past 1 have an angle, not NaN.
    EXPECT_NEAR(GetAngleBetween({0.1, 0.1, 0.1}, {0.3, 0.3, 0.3}), 0, 1e-7);
    EXPECT_NEAR(GetAngleBetween({0.1, 0.1, 0.1}, {-0.3, -0.3, -0.3}), kPi, 1e-7);
    // Seen against the axis, a counter-clockwise turn is positive and a clockwise one negative. A
    // direction of no length gives 0.
    EXPECT_DOUBLE_EQ(GetSignedAngle({}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}), kHalfPi);
    EXPECT_DOUBLE_EQ(GetSignedAngle({}, {1, 0, 0}, {0, -1, 0}, {0, 0, 1}), -kHalfPi);
    EXPECT_EQ(GetSignedAngle({}, {}, {0, -1, 0}, {0, 0, 1}), 0);
}

TEST(Space, FrameAnglesPlaceALocalPartInTheFrame)
{
    // The two directions aren't at right angles, as their dot product is 5, so a frame can't match
    // both exactly. The x direction is the one that is kept.
    const UcPoint origin(100, 200, 300);
    const UcPoint towardX = origin + UcPoint(3, 4, 5);
    const UcPoint towardZ = origin + UcPoint(-4, 3, 1);
    const UcPoint angles = GetFrameAngles(origin, towardX, towardZ);
    // The local x axis lands on the direction toward `towardX`.
    const UcPoint placed = RotateXYZ(origin, origin + UcPoint(10, 0, 0), angles);
    // Unit vectors are compared because the placed point is 10 away and `towardX` about 7.07.
    EXPECT_TRUE(IsAt(GetUnitVector(origin, placed), GetUnitVector(origin, towardX)));
    EXPECT_TRUE(IsAt(RotateXYZ(origin, towardZ, {}), towardZ));
}

TEST(Space, LinesMeetTrianglesAndPlanes)
{
    const UcPoint a(-1, -1, 0), b(1, -1, 0), c(0, 1, 0);
    // The two points stop at z = 5, above the triangle, so the line is carried on beyond them to
    // reach it.
    LineTriangleMeeting meeting = IntersectLineTriangle({0, 0, 10}, {0, 0, 5}, a, b, c);
    EXPECT_EQ(meeting.kind, LinePlaneMeeting::InTriangle);
    EXPECT_TRUE(IsAt(meeting.point, {0, 0, 0}));
    const UcPoint shift(10, 0, 0);
    EXPECT_EQ(IntersectLineTriangle({0, 0, 10}, {0, 0, 5}, a + shift, b + shift, c + shift).kind,
              LinePlaneMeeting::OutsideTriangle);
    // Running within the plane, running beside it and having no plane at all are three separate
    // answers. The last arises from a triangle with two equal corners.
    EXPECT_EQ(IntersectLineTriangle({-5, 0, 0}, {5, 0, 0}, a, b, c).kind, LinePlaneMeeting::InPlane);
    EXPECT_EQ(IntersectLineTriangle({0, 0, 1}, {1, 0, 1}, a, b, c).kind, LinePlaneMeeting::None);
    EXPECT_EQ(IntersectLineTriangle({0, 0, 1}, {1, 0, 1}, a, a, c).kind, LinePlaneMeeting::NoPlane);

    // A vertical triangle across the plane z = 0 is cut along its two slanted edges.
    const auto cut =
        IntersectTrianglePlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -10}, {100, 0, 10}, {-100, 0, 10});
    ASSERT_TRUE(cut);
    EXPECT_TRUE(AreNear({cut->start, cut->end}, {{50, 0, 0}, {-50, 0, 0}}));
    // All three corners lie above the plane, so there is no cut.
    EXPECT_FALSE(IntersectTrianglePlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 5}, {1, 0, 5}, {0, 1, 6}));

    EXPECT_TRUE(IsAt(IntersectLines3D({0, 0, 0}, {100, 0, 0}, {50, -50, 0}, {50, 50, 0}), {50, 0, 0}));
    // A segment along (1, 1, 1) still has a plane through it.
    EXPECT_TRUE(IsAt(IntersectLines3D({0, 0, 0}, {100, 100, 100}, {50, 50, 80}, {50, 50, 20}), {50, 50, 50}));
}

TEST(Space, SelfIntersectionSkipsNeighboursOnly)
{
    EXPECT_FALSE(HasSelfIntersection(PointList{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 0.1));
    // The last segment ends where the first begins. They aren't neighbours in the list, so a path
    // closed by repeating its first point counts as crossing itself.
    EXPECT_TRUE(HasSelfIntersection(PointList{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}, 0.1));
    EXPECT_TRUE(HasSelfIntersection(PointList{{0, 0}, {100, 100}, {100, 0}, {0, 100}}, 0.1));
    EXPECT_TRUE(DoSegmentsCross3D({0, 0, 0}, {100, 0, 0}, {50, -50, 0}, {50, 50, 0}, 0.1));
}

TEST(Space, PointListsTurnAboutAnAxis)
{
    // Turning about z leaves the points' own heights alone.
    PointList points{{1, 0, 0}, {0, 1, 5}};
    RotatePointListAboutZ(points, {}, kHalfPi);
    EXPECT_TRUE(AreNear(points, {{0, 1, 0}, {-1, 0, 5}}));

    // The axis runs through (0, 0, 1), so the first point lies on it and stays put at any x.
    PointList aboutX{{7, 0, 1}, {0, 1, 1}};
    RotatePointListAboutX(aboutX, {0, 0, 1}, kPi);
    EXPECT_TRUE(AreNear(aboutX, {{7, 0, 1}, {0, -1, 1}}));

    PointList anyOther{{1, 0, 0}};
    // An axis number that names no axis turns about z.
    RotatePointListAboutAxis(anyOther, {}, 7, kHalfPi);
    EXPECT_TRUE(AreNear(anyOther, {{0, 1, 0}}));
    // A zero angle must leave the points unchanged.
    RotatePointList3D(anyOther, {}, {0, 0, 10}, 0);
    EXPECT_TRUE(AreNear(anyOther, {{0, 1, 0}}));
}

} // namespace
} // namespace kestrane
