/*
 * Feeds random and broken outlines to the boolean, offset, cleanup and measuring functions, and
 * checks that what comes back has finite coordinates. The shapes themselves are not compared. Two
 * fixed cases then check that separate loops are kept and that a coordinate that is not a number
 * is refused.
 */
#include "geometry/bool_engine.h"
#include "geometry/cleanup.h"
#include "geometry/crossings.h"
#include "geometry/offset.h"
#include "geometry/path.h"
#include "geometry/point_sets.h"
#include "geometry/polygon_booleans.h"
#include "geometry/polygon_measures.h"

#include <gtest/gtest.h>

#include <random>

namespace kestrane {
namespace {

/// Up to eight points on a coarse grid: full of repeats, spikes and crossings.
BulgePolyline MakeTangle(std::mt19937& random)
{
    // Gives a whole number from 0 to count - 1, as a double.
    const auto pick = [&](int count) {
        return static_cast<double>(std::uniform_int_distribution(0, count - 1)(random));
    };
    BulgePolyline tangle;
    for (double left = pick(9); left > 0; --left) {
        tangle.points.Add({500 * pick(3), 500 * pick(3)});
        // Bulges are whole numbers from -2 to 2, and the first factor makes about half of them
        // zero outright.
        tangle.bulges.Add(pick(2) * (pick(5) - 2));
    }
    return tangle;
}

TEST(DegenerateOutlines, GiveFiniteResults)
{
    const auto finite = [](const PointList& points) { return std::ranges::all_of(points, IsValidPoint); };
    std::mt19937 random(11);
    for (int round = 0; round < 1000; ++round) {
        SCOPED_TRACE(round);
        auto [points, bulges] = MakeTangle(random);
        const PointList other = MakeTangle(random).points;
        // A refusal counts as a pass: value_or puts an empty result in its place, and only points
        // that are returned must be finite.
        for (const auto operation : {BoolUnion, BoolIntersect, BoolSubtract})
            EXPECT_TRUE(
                std::ranges::all_of(operation(points, other).value_or(BoolResults()).outlines, finite));
        EXPECT_TRUE(finite(UnitePolygons(points, other).value_or(PointList())));
        EXPECT_TRUE(std::ranges::all_of(ClipPolylineByPolygon(points, other), finite));
        EXPECT_TRUE(finite(OffsetPolyline(points, 250)));
        EXPECT_TRUE(finite(OffsetBulgePolyline(points, bulges, 250).points));
        // The step is -300, 0 or 300 by turns, so zero and negative steps are tried too.
        EXPECT_TRUE(finite(DividePolyline(points, bulges, 300 * (round % 3 - 1))));
        EXPECT_TRUE(finite(GetAlignedBoundingRect(points)));
        EXPECT_TRUE(IsValidPoint(GetPolygonInnerPoint(points).value_or(UcPoint())));
        // These two change the points and bulges in place, so they come after the calls that need
        // the tangle as it was made. The lists must still match in count.
        MergeBulgeSegments(points, bulges);
        ExtractPolylinePart(points, bulges, 900, 500 * (round % 5 - 1));
        EXPECT_TRUE(finite(points));
        EXPECT_EQ(points.GetCount(), bulges.GetCount());
    }
}

TEST(DegenerateOutlines, BooleansKeepEveryLoopAndRefuseNonNumbers)
{
    const PointList triangle{{0, 0}, {900, 0}, {0, 900}};
    const PointList bowTie{{0, 0}, {100, 100}, {100, 0}, {0, 100}};
    // The bow tie lies wholly in the triangle and crosses itself at (50, 50), so its two halves
    // come back as two loops.
    EXPECT_EQ(BoolIntersect(triangle, bowTie).value().outlines.size(), 2);
    EXPECT_FALSE(BoolUnion(triangle, PointList{{0, 0}, {NAN, 0}, {0, 50}}));
}

} // namespace
} // namespace kestrane
