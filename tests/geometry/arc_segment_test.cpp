/*
 * Checks the angles of arcs given by two ends and a bulge, and which values count as inside a pair
 * of ranges. The bulge is the tangent of a quarter of the sweep.
 */
#include "geometry/arc_segment.h"
#include "geometry/range_pair.h"

#include <gtest/gtest.h>

#include <numbers>

namespace kestrane {
namespace {

constexpr double kPi = std::numbers::pi;
/// The bulge of a quarter circle, tan(π/8).
const double kQuarterBulge = std::tan(kPi / 8);

TEST(ArcSegment, HalfCircleSweepsPiEitherWay)
{
    // A bulge of 1 is tan(π/4), a sweep of π. Its sign tells the direction, while the sweep is
    // reported as positive.
    EXPECT_NEAR(UcArcSegment({0, 0}, {200, 0}, 1).GetSweepAngle(), kPi, 1e-9);
    EXPECT_NEAR(UcArcSegment({0, 0}, {200, 0}, -1).GetSweepAngle(), kPi, 1e-9);
}

TEST(ArcSegment, EndDirectionsFromTheCentre)
{
    const UcArcSegment quarter({100, 0}, {0, 100}, kQuarterBulge);
    EXPECT_NEAR(quarter.GetStartAngle(), 0, 1e-9);
    EXPECT_NEAR(quarter.GetEndAngle(), kPi / 2, 1e-9);
    EXPECT_NEAR(quarter.GetSweepAngle(), kPi / 2, 1e-9);
}

TEST(RangePair, EndsCountForTheRangesButNotForTheMiddleBand)
{
    // The first range runs from 100 to 300 and the second from 120 to 340, both with their ends.
    const std::array range = {100, 300, 120, 340};
    using enum RangePairPart;
    const std::tuple<double, RangePairPart, bool> cases[] = {
        {100, First, true},
        {300, First, true},
        {301, First, false},
        {99, First, false},
        {120, Second, true},
        {340, Second, true},
        {110, Second, false},
        // The middles are 110 and 320, widened by 10 and open at both ends.
        {100, Middle, false},
        {100.5, Middle, true},
        {329.5, Middle, true},
        {330, Middle, false},
    };
    for (const auto& [x, part, inside] : cases)
        EXPECT_EQ(IsInRangePair(range, x, part), inside) << x << " " << static_cast<int>(part);
}

} // namespace
} // namespace kestrane
