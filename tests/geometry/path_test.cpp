/*
 * Checks flat polyline geometry against results worked out by hand: where lines cross paths,
 * tidying of vertices, offsetting, and cutting by distance along the path. Arcs are given as
 * bulges, either in a list beside the points or in a point's z, and a positive bulge turns
 * counter-clockwise. The tests share a quarter-circle bulge and a square of side 1000, and don't
 * depend on the order in which they run.
 */
#include "near_points.h"

#include "geometry/cleanup.h"
#include "geometry/crossings.h"
#include "geometry/offset.h"
#include "geometry/outlines.h"
#include "geometry/path.h"
#include "geometry/polyline.h"

namespace kestrane {
namespace {

// A bulge is the tangent of a quarter of the arc's sweep, so 90 degrees gives tan(22.5 degrees)
// and a half circle gives 1.
const double kQuarter = std::tan(kPi / 8);
const PointList kSquare = MakeRectPolygon({}, {1000, 1000});

TEST(Crossings, AVertexCountsOnceAndArcsTwice)
{
    // The diagonal meets two edges at either corner, yet the corner is reported once.
    EXPECT_TRUE(AreNear(GetPolylineIntersections({-10, -10}, {2000, 2000}, kSquare), {{0, 0}, {1000, 1000}}));
    // After a straight piece, bulge -1 runs clockwise over the top of a circle of radius 50 about
    // the origin. At height 30 it is met at x = 40 and -40, listed in the direction of the
    // crossing line.
    const PointList arch{{-90, 0}, {-50, 0}, {50, 0}};
    const BulgeList bulges{0, -1};
    EXPECT_TRUE(
        AreNear(GetBulgePolylineIntersections({90, 30}, {-90, 30}, arch, bulges), {{40, 30}, {-40, 30}}));
    EXPECT_EQ(GetFirstArcPolylineCrossing({90, 30}, {-90, 30}, arch, bulges).value().index, 1);
    // The target counts as an endless line, since (50, 0) lies outside its given stretch from y =
    // 5 to 9. A target behind the start gives no result.
    EXPECT_TRUE(IsAt(ExtendSegmentEndToLine({}, {10, 0}, {50, 5}, {50, 9}), {50, 0}));
    EXPECT_FALSE(ExtendSegmentEndToLine({}, {10, 0}, {-50, 5}, {-50, 9}));
}

TEST(Crossings, SharedEdgesChainAndStraysStay)
{
    // The unrelated pair stands first, so chaining must pass over it. Chained pairs are taken out
    // of the list, which leaves this one's two points.
    PointList pairs{{7000, 0}, {8000, 0}};
    pairs.Append(GetCommonSegments(kSquare, MakeRectPolygon({}, {500, 400})));
    EXPECT_TRUE(AreNear(ChainSegmentPairs(pairs), {{500, 0}, {0, 0}, {0, 400}}));
    EXPECT_EQ(pairs.GetCount(), 2);
}

TEST(Crossings, ClippingKeepsWhatIsInsideOrTouches)
{
    const auto pieces = ClipPolylineByPolygon(
        kSquare, PointList{{-50, 100}, {500, 100}, {500, 200}, {1500, 200}, {1500, 300}, {-50, 300}});
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_TRUE(AreNear(pieces[0], {{0, 100}, {500, 100}, {500, 200}, {1000, 200}}));
    EXPECT_TRUE(AreNear(pieces[1], {{1000, 300}, {0, 300}}));
    // This line meets the square at one corner, which yields a piece of a single point.
    EXPECT_TRUE(AreNear(ClipPolylineByPolygon(kSquare, PointList{{-50, 50}, {50, -50}}).at(0), {{0, 0}}));
}

TEST(Cleanup, StartInsideAnEdgeMovesBackToACorner)
{
    // The closed outline starts in the middle of its bottom edge and has a doubled corner and a
    // spare point at (10, 4).
    const PointList given{{5, 0}, {10, 0}, {10, 0}, {10, 4}, {10, 10}, {0, 10}, {0, 0}, {5, 0}};
    PointList byAngle = given;
    PointList byDistance = given;
    RemoveCollinearPoints(byAngle);
    RemoveCollinearVertices(byDistance);
    EXPECT_TRUE(AreNear(byAngle, MakeRectPolygon({}, {10, 10})));
    EXPECT_EQ(byDistance, byAngle);
}

TEST(Cleanup, MergingKeepsTheShape)
{
    // Three clockwise quarters follow two straight pieces. The last two quarters become one half
    // circle with bulge -1, and the first stays separate. The length remains 300 plus three
    // quarters of 200 pi.
    PointList points{{100, 300}, {100, 200}, {100, 0}, {0, -100}, {-100, 0}, {0, 100}};
    BulgeList bulges{0, 0, -kQuarter, -kQuarter, -kQuarter, 0};
    MergeBulgeSegments(points, bulges);
    EXPECT_TRUE(AreNear(points, {{100, 300}, {100, 0}, {0, -100}, {0, 100}}));
    ASSERT_EQ(bulges.GetCount(), 4);
    EXPECT_NEAR(bulges[2], -1, 1e-9);
    EXPECT_NEAR(GetPolylineLength(points, bulges), 300 + 150 * kPi, 1e-6);
    bulges = {0};
    // One bulge for four points must throw. The global callback is replaced by one that does
    // nothing for this call and then restored, so that later tests find the former one.
    const auto previous = std::exchange(ArrayErrorCallback, [](int) {});
    EXPECT_THROW(MergeBulgeSegments(points, bulges), UcException);
    ArrayErrorCallback = previous;
}

TEST(Offset, LeftShrinksACounterClockwiseOutline)
{
    EXPECT_TRUE(AreNear(OffsetPolyline(kSquare, 100), MakeRectPolygon({100, 100}, {900, 900})));
    // The bottom and top edges move by 100 and the sides by 0. Side -1 is the right, which is
    // outward here.
    EXPECT_TRUE(AreNear(OffsetPolylineByEdges(kSquare, std::array{100., 0., 100., 0.}, -1),
                        MakeRectPolygon({0, -100}, {1000, 1100})));
    // The path doubles back on itself, so its offset lines are parallel and have no corner. The
    // turning vertex takes the offset of the second piece.
    EXPECT_TRUE(
        AreNear(OffsetPolyline(PointList{{0, 0}, {50, 0}, {20, 0}}, 10), {{0, 10}, {50, -10}, {20, -10}}));
}

TEST(Offset, ArcsKeepTheirCentreAndTheirWayRound)
{
    // The arc's radius shrinks from 500 to 400 while the chord rises to y = 100. Half the chord is
    // then sqrt(400² - 100²) = sqrt(150000), and the height above it is 300, which gives the new
    // bulge. The repeated last point is dropped.
    EXPECT_TRUE(AreNear(OffsetZBulgePolyline(PointList{{-500, 0}, {500, 0, 1}, {-500, 0}, {-500, 0}}, 100),
                        {{-std::sqrt(150000), 100},
                         {std::sqrt(150000), 100, 300 / std::sqrt(150000)},
                         {-std::sqrt(150000), 100}}));
    EXPECT_TRUE(
        AreNear(OffsetZBulgePolyline(PointList{{-500, 0, -1}, {500, 0}}, 100), {{-600, 0, -1}, {600, 0}}));
    const double threeQuarters = std::tan(3 * kPi / 8);
    EXPECT_TRUE(AreNear(OffsetZBulgePolyline(PointList{{500, 0, threeQuarters}, {0, -500}}, 100),
                        {{400, 0, threeQuarters}, {0, -400}}));
}

TEST(Path, SpacingCarriesOverVertices)
{
    // Distances run on through the corner: 600 falls 100 up the second piece. The corner itself
    // isn't a division point, but the path's end is added.
    const PointList corner{{0, 0}, {500, 0}, {500, 500}};
    EXPECT_TRUE(
        AreNear(DividePolyline(corner, {}, 300), {{0, 0}, {300, 0}, {500, 100}, {500, 400}, {500, 500}}));
    EXPECT_EQ(DividePolyline(corner, {}, 250).GetCount(), 5);
    EXPECT_EQ(DividePolyline(corner, {}, -300), corner);
    // The spacing of 500 exceeds the arc's length of about 314, yet the middle point is kept.
    // Without it the half circle would collapse onto its chord.
    EXPECT_TRUE(AreNear(DivideBulgeSegment({100, 0}, {-100, 0}, 1, 500), {{100, 0}, {0, 100}, {-100, 0}}));
    // A negative spacing goes clockwise, and 1000 along a radius of 1000 is one radian.
    EXPECT_TRUE(AreNear(DivideArc({}, {0, 1000}, {1000, 0}, -1000),
                        {{0, 1000}, GetPolarPoint({}, kHalfPi - 1, 1000), {1000, 0}}));
    // Equal ends mean a full circle: 6283 / 500 gives the start, 12 whole steps and the end, 14
    // points.
    EXPECT_EQ(DivideArc({}, {1000, 0}, {1000, 0}, 500).GetCount(), 14);
    EXPECT_TRUE(IsAt(GetPointAtDistance(600, corner), {500, 100}));
    EXPECT_TRUE(IsAt(GetPointAtDistance(6000, corner), {500, 500}));
}

TEST(Path, PartsRunAlongTheSameArcs)
{
    // The path is 100 long up to the arc and 100 pi along it. Bulges are moved into z so that one
    // comparison covers both.
    const auto part = [](double from, double to) {
        PointList points{{-100, -100}, {-100, 0}, {100, 0}};
        BulgeList bulges{0, -1};
        ExtractPolylinePart(points, bulges, from, to);
        SetBulgesAsZ(points, bulges);
        return points;
    };
    EXPECT_TRUE(AreNear(part(50, 100 + 100 * kPi), {{-100, -50}, {-100, 0, -1}, {100, 0}}));
    // A start beyond the end gives the part backwards, so the clockwise arc's bulge turns
    // positive.
    PointList backwards = part(100 + 50 * kPi, 50);
    EXPECT_TRUE(AreNear(backwards, {{0, 100, kQuarter}, {-100, 0}, {-100, -50}}));
    ReverseBulgePolyline(backwards);
    EXPECT_TRUE(AreNear(backwards, part(50, 100 + 50 * kPi)));
    EXPECT_TRUE(AreNear(GetClosedPolylinePart(kSquare, kSquare[3], kSquare[1]).value(),
                        {kSquare[3], kSquare[0], kSquare[1]}));
    PointList joined;
    // Triples share their end points. The first has its middle on its end and becomes a straight
    // piece; the second becomes the arc.
    ArcTriplesToBulgePolyline(PointList{{-100, -50}, {-100, 0}, {-100, 0}, {0, 100}, {100, 0}}, joined);
    EXPECT_TRUE(AreNear(joined, part(50, 100 + 100 * kPi)));
}

} // namespace
} // namespace kestrane
