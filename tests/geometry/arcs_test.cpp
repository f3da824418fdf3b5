/*
 * Checks arc and polyline measurements against figures that can be worked out by hand. A bulge is
 * tan(sweep / 4), positive when the arc runs counterclockwise, and several tests rest on that
 * sign. In a polyline each bulge belongs to the segment that starts at the point of the same
 * index.
 */
#include "near_points.h"

#include "geometry/arcs.h"
#include "geometry/polyline.h"

namespace kestrane {
namespace {

TEST(Arcs, BulgeCentreAndLengthAgree)
{
    // A half circle of radius 1, run counterclockwise from (0, 0) to (2, 0), passes below the
    // chord.
    EXPECT_TRUE(IsAt(GetBulgeMidPoint({}, {2, 0}, 1), {1, -1}));
    EXPECT_TRUE(IsAt(GetBulgeCenter({}, {2, 0}, -1), {1, 0}));
    EXPECT_FALSE(GetCircleCenter3P({}, {1, 1}, {2, 2}));
    const UcPoint center(300, -700);
    // The smallest sweeps are flatter than the side test can tell.
    for (const double sweep : {0.002, -0.002, 1.0, -1.0, 3.0, -3.0}) {
        const UcPoint start = GetPolarPoint(center, 0.4, 5000);
        const UcPoint end = RotatePoint(start, center, sweep);
        const UcPoint middle = RotatePoint(start, center, sweep / 2);
        const double bulge = std::tan(sweep / 4);
        EXPECT_NEAR(GetBulgeFromCenter(start, end, center), bulge, 1e-9);
        EXPECT_NEAR(GetBulge3P(start, middle, end), bulge, 1e-9);
        EXPECT_NEAR(GetSegmentLength(start, end, bulge), 5000 * std::abs(sweep), 1e-6);
        EXPECT_TRUE(IsAt(GetPointAlongSegment(2500 * std::abs(sweep), start, end, bulge), middle));
    }
    EXPECT_NEAR(GetBulgeFromCenter({10, 0}, {0, -10}, {}), -std::tan(kPi / 8), 1e-9);
}

TEST(Arcs, OnlyTheStrictTestLooksAtTheRadius)
{
    // The point lies 50 outside the circle of radius 100, so a tolerance of 49 turns it down in
    // the strict test.
    EXPECT_TRUE(IsPointOnBulgeArc({0, 150}, {100, 0}, {-100, 0}, 1));
    EXPECT_FALSE(IsPointOnBulgeArc({0, 150}, {100, 0}, {-100, 0}, -1));
    EXPECT_FALSE(IsPointOnBulgeArcStrict({0, 150}, {100, 0}, {-100, 0}, 1, 49));
}

TEST(Arcs, SegmentsCutTouchAndExtendArcs)
{
    EXPECT_TRUE(AreNear(IntersectSegmentCircle({9, 3}, {-9, 3}, {}, 5), {{4, 3}, {-4, 3}}));
    // The line at 5.05 just misses the radius of 5 and still counts as touching. The point found
    // is outside the given segment, which is thus treated as an endless line.
    EXPECT_TRUE(AreNear(IntersectSegmentCircle({20, 5.05}, {30, 5.05}, {}, 5), {{0, 5.05}}));
    EXPECT_TRUE(AreNear(IntersectSegmentArc({-9, 3}, {9, 3}, {}, {5, 0}, {0, 5}), {{4, 3}}));
    const BulgeSegment grown =
        ExtendArcToLine({{50, 0}, {40, 30}, GetBulgeFromCenter({50, 0}, {40, 30}, {})}, {}, {0, 90}).value();
    EXPECT_TRUE(IsAt(grown.end, {0, 50}));
    EXPECT_NEAR(grown.bulge, std::tan(kPi / 8), 1e-9);
    // The arc leaves the corner along +x, in line with the segment arriving from (-100, 0), hence
    // a straight angle. Angles are taken from the tangent, not the chord.
    EXPECT_NEAR(GetCornerAngle({-100, 0}, {}, {0, 200}, 0, 1), kPi, 1e-9);
    EXPECT_NEAR(GetCornerAngle({0, 200}, {}, {-100, 0}, -1, 0), kPi, 1e-9);
    EXPECT_NEAR(GetCornerAngle({0, 200}, {}, {0, -100}, -1, 0), kHalfPi, 1e-9);
}

TEST(Polyline, MeasuresAndSidesFollowArcs)
{
    PointList points{{0, 0}, {1000, 0}, {1000, 1000}};
    BulgeList bulges{0, 1, 0};
    EXPECT_DOUBLE_EQ(GetPolylineLength(points, bulges), 1000 + 500 * kPi);
    // The point is level with the arc's centre (1000, 500), so it falls on the middle of the arc:
    // 1000 plus half of 500π.
    const PathPosition position = GetDistanceAlongPolyline({1600, 500}, points, bulges);
    EXPECT_DOUBLE_EQ(position.distance, 1000 + 250 * kPi);
    EXPECT_TRUE(IsAt(position.point, {1500, 500}));
    EXPECT_EQ(GetDistanceAlongPolyline({-0.5, 0}, PointList{{0, 0}, {0, 1000}}, BulgeList{1}).distance, 0);
    EXPECT_EQ(GetPolylineExtents(points, bulges).max.x, 1500);
    EXPECT_EQ(GetArcStepLength(points, bulges, 100, 25), 62);
    EXPECT_EQ(FindNearestArcSegment(points, bulges, {1400, 500}), 1);
    EXPECT_FALSE(FindNearestSegment(points, {500, 6}, 5));
    EXPECT_EQ(GetPolylineSide(points, bulges, {1400, 500}), LineSide::Left);
    ReversePolylineWithBulges(points, bulges);
    // Reversing changes the bulge's sign and moves it to the segment that is now first, so the
    // same point changes sides.
    EXPECT_EQ(bulges, (BulgeList{-1, 0, 0}));
    EXPECT_EQ(GetPolylineSide(points, bulges, {1400, 500}), LineSide::Right);
}

} // namespace
} // namespace kestrane
