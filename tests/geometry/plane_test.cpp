/*
 * Checks plane geometry on points, segments and polygons: angles, mirrored and offset points,
 * sides, crossings, overlaps and containment. Many cases sit just within or just beyond a
 * tolerance, or far from the origin where rounding grows. They fix which functions measure a plain
 * distance and which don't, so a changed tolerance shows up here first.
 */
#include "near_points.h"

#include "geometry/collinear.h"
#include "geometry/outlines.h"
#include "geometry/polygon.h"
#include "geometry/segments.h"

namespace kestrane {
namespace {

TEST(Angles, AxesAreExactAndDirectionsWrapAround)
{
    // Two equal points have no direction, and the answer agreed for them is three quarters of a
    // turn.
    EXPECT_EQ(GetAngle({}, {}), 3 * kHalfPi);
    EXPECT_EQ(GetAngle({}, {0, 5}), kHalfPi);
    EXPECT_EQ(GetAngle({}, {-5, 0}), kPi);
    EXPECT_DOUBLE_EQ(GetAngle({}, {5, -5}), 1.75 * kPi);
    EXPECT_DOUBLE_EQ(GetAngleDiff(kHalfPi, -kHalfPi), kPi);
    EXPECT_DOUBLE_EQ(MirrorAngle(1.25 * kPi), 1.75 * kPi);
    // The angles differ by 6.28 as numbers but by about 0.0007 across the zero direction.
    EXPECT_EQ(CompareDirections(0.0005, 6.2830), DirectionMatch::Same);
    EXPECT_EQ(CompareDirections(0, kPi), DirectionMatch::Opposite);
    // Straight up is still read normally and straight down is not, which fixes both borders of the
    // range.
    EXPECT_FALSE(IsAngleReadReversed(kHalfPi));
    EXPECT_TRUE(IsAngleReadReversed(3 * kHalfPi));
}

TEST(Plane, ConstructionsKeepOrClearZ)
{
    // A real offset clears z, while an offset of 0 hands the segment back with its z of 5.
    EXPECT_TRUE(IsAt(OffsetSegment({0, 0, 5}, {10, 0, 5}, 2).end, {10, 2, 0}));
    EXPECT_TRUE(IsAt(OffsetSegment({0, 0, 5}, {10, 0, 5}, 0).end, {10, 0, 5}));
    EXPECT_TRUE(IsAt(MirrorPoint({3, 1, 5}, {}, {1, 1}), {1, 3, 0}));
    // A negative divisor measures from the end: a third of 9 back from 9 is 6.
    EXPECT_TRUE(IsAt(GetDivisionPoint({}, {9, 0}, -3), {6, 0}));
    EXPECT_TRUE(IsAt(GetCornerOffsetPoint({}, {9, 0}, {0, 9}, 2), {2, 2}));
    EXPECT_TRUE(IsAt(GetPlaneNormal({}, {9, 0}, {0, 9}), {0, 0, 1}));
    PointList points{{1, 0, 5}, {2, 0, 7}};
    // The list's own first point is the pivot of both calls. Mirroring in x = 1 takes (2, 0) to
    // (0, 0), and the quarter turn about (1, 0) then takes it to (1, -1).
    MirrorPointList(points, points[0], {1, 1});
    RotatePointList(points, points[0], kHalfPi);
    EXPECT_TRUE(AreNear(points, {{1, 0}, {1, -1}}));
}

TEST(Segments, SideBandAndOnSegmentTolerances)
{
    // The point is 0.05 aside both times, but is Left of the long segment and On the short one, so
    // this tolerance is not a plain distance.
    EXPECT_EQ(GetPointSide({}, {10000, 0}, {1, 0.05}), LineSide::Left);
    EXPECT_EQ(GetPointSide({}, {1, 0}, {1, 0.05}), LineSide::On);
    EXPECT_TRUE(IsProjectionOnSegment({5, 1e6}, {}, {10, 0}));
    EXPECT_FALSE(IsProjectionOnSegment({10.2, 1}, {}, {10, 0}));
    // The point is about 1.41 from the diagonal and still passes with 0.2, so callers can't read
    // that value as a distance.
    EXPECT_TRUE(IsPointOnSegment({50, 52}, {}, {100, 100}, 0.2));
    EXPECT_FALSE(IsPointOnSegment({50, 3}, {}, {100, 0}, 0.2));
    EXPECT_TRUE(DoSegmentsIntersect({}, {10, 0}, {0, 0.05}, {10, 0.05}));
    const PointList line{{0, 0}, {100, 0}};
    // The result is an optional index, so 0 is a hit on the first segment and not a miss.
    EXPECT_EQ(FindSegmentAtPoint({50, 3}, line, 10), 0);
    EXPECT_FALSE(FindSegmentAtPoint({50, 3}, line, 1));
}

TEST(Segments, LinesCrossUnlessParallel)
{
    EXPECT_TRUE(IsAt(GetLineIntersection({}, {10, 0}, {15, -5}, {15, 5}), {15, 0}));
    EXPECT_FALSE(GetLineIntersection({}, {10, 0}, {15, -5}, {15, 5}, LineExtent::Segments));
    EXPECT_TRUE(IsAt(GetLineIntersection({}, {10, 10}, {0, 12}, {2, 8}), {4, 4}));
    // Taken exactly, the lines meet at about x = 105.3. The first one's end lies 0.05 from the
    // second, so the answer is that end set onto the line.
    EXPECT_TRUE(IsAt(GetLineIntersection({0, 1}, {100, 0.05}, {-5, 0}, {5, 0}), {100, 0}));
    // Far from the origin, rounding could make parallel lines seem to cross a long way off. All
    // whole degrees are tried, since the error depends on direction.
    for (int degrees = 0; degrees < 360; ++degrees) {
        const UcPoint start(200000, 450000);
        const UcPoint end = GetPolarPoint(start, degrees * kDegree, 3000);
        const LineSegment beside = OffsetSegment(start, end, 200);
        EXPECT_FALSE(GetLineIntersection(start, end, beside.start, beside.end)) << degrees;
    }
}

TEST(Collinear, OverlapAndUnionInEveryDirection)
{
    // Both segments are taken in both directions, as the results mustn't depend on that. Sides in
    // the ratio 3:4:5 keep lengths whole: (20, 15) to (40, 30) is 25.
    for (const LineSegment& a : {LineSegment{{0, 0}, {40, 30}}, LineSegment{{40, 30}, {0, 0}}}) {
        for (const LineSegment& b : {LineSegment{{20, 15}, {80, 60}}, LineSegment{{80, 60}, {20, 15}}}) {
            const LineSegment span = GetSegmentUnion(a.start, a.end, b.start, b.end).value();
            const LineSegment shared = GetSharedSegment(a.start, a.end, b.start, b.end).value();
            EXPECT_TRUE(IsSameSegment(span.start, span.end, {0, 0}, {80, 60}));
            EXPECT_TRUE(IsSameSegment(shared.start, shared.end, {20, 15}, {40, 30}));
            EXPECT_EQ(GetOverlapLength(a.start, a.end, b.start, b.end), 25);
            EXPECT_TRUE(AreSegmentsCollinear(a.start, a.end, b.start, b.end));
        }
    }
    // Touching at one end point counts as overlap but leaves no segment to share.
    EXPECT_TRUE(GetSegmentOverlap({}, {10, 0}, {10, 0}, {20, 0}));
    EXPECT_FALSE(GetSharedSegment({}, {10, 0}, {10, 0}, {20, 0}));
    // This is the point that IsPointOnSegment accepts with the same 0.2; the collinear test is
    // stricter. With the last argument true, a rise of 0.001 is enough to fail.
    EXPECT_FALSE(IsCollinear3P({}, {50, 52}, {100, 100}, 0.2));
    EXPECT_FALSE(IsCollinear3P({}, {5, 0}, {10, 0, 0.001}, 0.1, true));
}

TEST(Polygon, LocatesPoints)
{
    PointList square = MakeRectPolygon({10, 10}, {});
    EXPECT_EQ(TestPointInPolygon({5, 5}, square), PointLocation::Inside);
    EXPECT_EQ(TestPointInPolygon({-0.05, 5}, square), PointLocation::OnOutline);
    // The point is level with the top edge, where a count of crossings along that height could go
    // wrong.
    EXPECT_EQ(TestPointInPolygon({-5, 10}, square), PointLocation::Outside);
    // Without its closing point the polygon still contains points, but (0, 5) on the missing edge
    // is Inside and no longer OnOutline.
    square.PopLast();
    EXPECT_EQ(TestPointInPolygon({0, 5}, square), PointLocation::Inside);
}

TEST(Polygon, OrientationHoldsFarFromTheOrigin)
{
    // Products of such coordinates reach 9e16, beyond what a double holds to the unit, yet the
    // area must come out as exactly 400 * 400, negative when clockwise.
    for (int step = 0; step < 50; ++step) {
        PointList column = MakeRectAroundPoint({2e8 + 1237 * step, 4.5e8 + 733 * step}, 200, 200);
        EXPECT_TRUE(IsPolygonCCW(column));
        ReversePointList(column);
        EXPECT_FALSE(IsPolygonCCW(column));
        EXPECT_EQ(GetPolygonArea(column), -160000);
    }
}

} // namespace
} // namespace kestrane
