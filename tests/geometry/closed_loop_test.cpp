/*
 * Checks that CloseLoopFromSegments turns an open run of points into a closed loop in place, with
 * the first point repeated at the end. The lists have ends that cross, stop short or enclose two
 * loops, and a refusal must leave the list as it was.
 */
#include "geometry/closed_loop.h"

#include "near_points.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(CloseLoopFromSegments, ClosesEndsThatOvershootAndCrossEachOther)
{
    // The first and last segments cross at (0, 0), which replaces both ends and drops the
    // overshoots of 100.
    PointList drawn{{-100, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, -100}};
    ASSERT_TRUE(CloseLoopFromSegments(drawn, 1.0));
    EXPECT_TRUE(AreNear(drawn, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}}));
}

TEST(CloseLoopFromSegments, ClosesAnEndThatStopsOnAnotherSegmentOrShortOfIt)
{
    // The end is 0.5 short of the first segment, within the tolerance of 1. It moves to (500, 0),
    // and the first 500 of that segment goes.
    PointList onSegment{{0, 0}, {1000, 0}, {1000, 1000}, {500, 1000}, {500, 0.5}};
    ASSERT_TRUE(CloseLoopFromSegments(onSegment, 1.0));
    EXPECT_TRUE(AreNear(onSegment, {{500, 0}, {1000, 0}, {1000, 1000}, {500, 1000}, {500, 0}}));

    PointList nearlyClosed{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0.5, 0.5}};
    ASSERT_TRUE(CloseLoopFromSegments(nearlyClosed, 1.0));
    EXPECT_TRUE(AreNear(nearlyClosed, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}}));
}

TEST(CloseLoopFromSegments, TakesTheLargerLoopOfAFigureEightAndKeepsItsArcs)
{
    // A small loop at the start, and a large one with an arc segment beyond it.
    PointList eight{{0, 0},       {200, 200},    {200, 0},    {0, 200, 0.4},
                    {-2000, 200}, {-2000, -100}, {100, -100}, {100, 300}};
    ASSERT_TRUE(CloseLoopFromSegments(eight, 1.0));
    // The large loop has five corners counting the crossing at (100, 100), and the closing point
    // makes six.
    ASSERT_GE(eight.GetCount(), 6);
    EXPECT_TRUE(eight.GetFirst().IsWithin(eight.GetLast(), 1e-6));
    EXPECT_TRUE(std::ranges::any_of(eight, [](const UcPoint& p) { return p.z == 0.4; }));
}

TEST(CloseLoopFromSegments, RefusesAListThatClosesNoLoop)
{
    for (PointList open :
         {PointList{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, PointList{{0, 0}, {1000, 0}}, PointList{}}) {
        // Copied first, because the call works on the list itself.
        const PointList before = open;
        EXPECT_FALSE(CloseLoopFromSegments(open, 1.0));
        EXPECT_TRUE(AreNear(open, before));
    }
}

} // namespace
} // namespace kestrane
