/*
 * Checks that ExtendPolylineEnds moves just the first and last points of a polyline, each along
 * its own end segment, and throws on an empty one.
 */
#include "base/exception.h"
#include "members/stair/bar_line_ends.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

void ExpectPoints(const PointList& points, std::initializer_list<UcPoint> expected)
{
    // A wrong count ends the helper here, before the loop could index past the last point.
    ASSERT_EQ(points.GetCount(), static_cast<int>(expected.size()));
    int i = 0;
    for (const UcPoint& p : expected) {
        EXPECT_NEAR(points[i].x, p.x, 1e-6) << i;
        EXPECT_NEAR(points[i].y, p.y, 1e-6) << i;
        ++i;
    }
}

TEST(BarLineEnds, EachEndIsLengthenedAlongItsOwnSegmentAndZeroLeavesIt)
{
    PointList straight = {{0, 0}, {5000, 0}};
    ExtendPolylineEnds(straight, 662, 662);
    ExpectPoints(straight, {{-662, 0}, {5662, 0}});

    PointList bent = {{0, 0}, {1000, 0}, {1000, 500}};
    ExtendPolylineEnds(bent, 0, 160);
    ExpectPoints(bent, {{0, 0}, {1000, 0}, {1000, 660}});
    // A negative length shortens: the start moves in from x = 0 to 100, while the end keeps the
    // 660 of the call before.
    ExtendPolylineEnds(bent, -100, 0);
    ExpectPoints(bent, {{100, 0}, {1000, 0}, {1000, 660}});
}

TEST(BarLineEnds, ALineWithoutPointsIsAFault)
{
    PointList none;
    EXPECT_THROW(ExtendPolylineEnds(none, 10, 10), UcException);
}

} // namespace
} // namespace kestrane
