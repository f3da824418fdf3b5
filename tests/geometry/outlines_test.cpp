/*
 * Checks outlines made for symbols and regular shapes, measures and fits taken from point lists,
 * and the triangles that cover an outline. Expected points are mostly worked by hand and compared
 * one by one in order, so the starting point and direction of an outline are part of what is
 * tested. The seeded test compares areas instead, which leaves the choice of triangles free.
 */
#include "near_points.h"

#include "geometry/outlines.h"
#include "geometry/point_sets.h"
#include "geometry/polygon.h"
#include "geometry/polygon_measures.h"
#include "geometry/triface.h"

#include <random>

namespace kestrane {
namespace {

TEST(Outlines, SymbolsSitOnTheirAxis)
{
    const UcPoint tip(1000, 0);
    EXPECT_TRUE(AreNear(
        MakeSymbolOutline({}, tip, SymbolType::BlockArrow, 0),
        {{0, 0}, {0, 200}, {400, 200}, {400, 600}, tip, {400, -600}, {400, -200}, {0, -200}, {0, 0}}));
    // The barbs stand 100 behind the tip and 100 * tan(30 degrees) = 57.735 to each side.
    EXPECT_TRUE(AreNear(MakeSymbolOutline({}, tip, SymbolType::WideArrow, 100),
                        {{0, 0}, tip, {900, 57.735}, {900, 0}, {900, -57.735}, tip, {0, 0}}));
    // Here there is one barb, on the right of the axis, at 100 * tan(10 degrees) = 17.633.
    EXPECT_TRUE(AreNear(MakeSymbolOutline({}, tip, SymbolType::RightHalfArrow, 100),
                        {{0, 0}, tip, {900, 0}, {900, -17.633}, tip, {0, 0}}));
    EXPECT_EQ(MakeSymbolOutline({}, tip, SymbolType::Dot, 100).GetCount(), 13);
    EXPECT_TRUE(MakeSymbolOutline({}, tip, static_cast<SymbolType>(8), 100).IsEmpty());
    EXPECT_TRUE(AreNear(MakeArcSymbolOutline({}, tip, 1, SymbolType::Triangle, 100),
                        {{0, 0, 1}, tip, tip, {1050, 100}, {950, 100}}));
}

TEST(Outlines, RegularAndRoundedShapes)
{
    // As an inner radius, 100 is the distance to the sides, which puts the corners at (100, 100)
    // and not on a circle of 100.
    EXPECT_TRUE(AreNear(MakeRegularPolygon({}, 4, 100, 0, PolygonSize::InnerRadius),
                        {{100, 100}, {-100, 100}, {-100, -100}, {100, -100}, {100, 100}}));
    // Each end is a half circle of radius 10 in two steps, reaching x = 30 + 10 = 40.
    EXPECT_TRUE(AreNear(MakeRoundedRectOutline({}, 30, 10, 10, 10, 2),
                        {{-30, -10}, {30, -10}, {40, 0}, {30, 10}, {-30, 10}, {-40, 0}, {-30, -10}}));
    EXPECT_TRUE(IsCircularPolygon(MakeRoundedRectOutline({}, 0, 500, 500, 500, 8)));
}

TEST(PolygonMeasures, LabelMovesInsideWhenTheCentroidIsNot)
{
    const PointList shape{{0, 0}, {1000, 0}, {1000, 100}, {100, 100}, {100, 1000}, {0, 1000}, {0, 0}};
    // The L is a 1000 by 100 strip centred at 500 and a 100 by 900 strip centred at 50. Both
    // coordinates come to about 286.8, which lies in the open corner outside the L.
    const double centroid = (100000 * 500 + 90000 * 50) / 190000.0;
    EXPECT_TRUE(IsAt(GetPolygonCentroid(shape), {centroid, centroid}));
    EXPECT_EQ(TestPointInPolygon(GetPolygonInnerPoint(shape).value(), shape), PointLocation::Inside);
    EXPECT_FALSE(GetPolygonCentroid(PointList{{0, 0}, {5, 0}, {9, 0}}));
}

TEST(PointSets, FeetSegmentsAndRectanglesCoverThePoints)
{
    // Both points have their foot at (5, 0), which is given once.
    EXPECT_TRUE(AreNear(ProjectPointsOnLine(PointList{{5, 1}, {5, 9}}, {}, {1, 0}), {{5, 0}}));
    // Right of the x direction is towards negative y, so the segment runs through the lowest
    // point, at -8, and spans x from -20 to 70.
    const LineSegment fitted =
        FitSegmentToPoints(PointList{{-20, 5}, {70, -8}}, {}, {50, 0}, LineSide::Right);
    EXPECT_TRUE(AreNear({fitted.start, fitted.end}, {{-20, -8}, {70, -8}}));
    PointList shape{{0, 0}, {900, 0}, {500, 300}, {-100, 200}, {0, 0}};
    PointList rectangle{{-100, 0}, {900, 0}, {900, 300}, {-100, 300}};
    // Turning shape and expected rectangle alike shows that the rectangle follows the side of
    // length 900 and not the axes.
    RotatePointList(shape, {}, 0.5);
    RotatePointList(rectangle, {}, 0.5);
    EXPECT_TRUE(AreNear(GetAlignedBoundingRect(shape), rectangle));
}

TEST(Triface, TrianglesCoverStarShapedOutlines)
{
    std::mt19937 random(7);
    std::uniform_real_distribution radius(300.0, 3000.0);
    for (int round = 0; round < 200; ++round) {
        const int corners = 4 + round % 12;
        PointList outline;
        // Odd rounds run counter-clockwise and even ones clockwise, so both directions are
        // covered.
        for (int i = 0; i < corners; ++i)
            outline.Add(GetPolarPoint({}, (round % 2 ? i : -i) * kTwoPi / corners, radius(random)));
        const UcTriface triangles(outline);
        double area = 0;
        for (const auto& [a, b, c] : triangles.GetTriangles())
            area += std::abs(GetTriangleArea(a, b, c));
        EXPECT_NEAR(area, GetOutlineArea(outline), 1e-3) << round;
        EXPECT_TRUE(triangles.HasTriangleAt({1, 2}));
    }
}

TEST(Triface, NotchesStayFreeAndCrossedOutlinesGiveNothing)
{
    // The point (500, 800) lies in the notch above (500, 500), where no triangle may reach.
    EXPECT_FALSE(
        UcTriface(PointList{{0, 1000}, {500, -1000}, {1000, 1000}, {500, 500}}).FindTriangleAt({500, 800}));
    EXPECT_FALSE(UcTriface(PointList{{0, 0}, {900, 900}, {900, 0}, {0, 900}}).FindLargestTriangle());
}

} // namespace
} // namespace kestrane
