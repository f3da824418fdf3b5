// Segment ends moved onto a line, trimming or extending.
#include "geometry/arcs.h"
#include "geometry/line_trims.h"
#include "geometry/plane.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kestrane {
namespace {

TEST(LineTrims, AStraightEndGoesToTheLineEitherWayAndStaysWhenParallel)
{
    struct Case {
        double lineX;
        double endX;
    };
    for (const Case c : {Case{50, 50}, Case{150, 150}}) {
        UcPoint end{100, 0};
        // The line leans from (x, -10) to (x + 10, 10) and crosses y = 0 at x + 5: 50 gives 55,
        // which shortens the segment, and 150 gives 155, which lengthens it.
        ASSERT_TRUE(TrimSegmentToLine({0, 0}, end, {c.lineX, -10}, {c.lineX + 10, 10}));
        EXPECT_TRUE(IsSamePoint(end, {c.endX + 5, 0})) << c.lineX;
    }
    UcPoint end{100, 0};
    EXPECT_FALSE(TrimSegmentToLine({0, 0}, end, {0, 10}, {100, 10}));
    EXPECT_TRUE(IsSamePoint(end, {100, 0}));
}

TEST(LineTrims, AnArcEndFollowsItsCircleToTheNearerCrossingAndKeepsItsTurn)
{
    // A quarter of the circle of radius 100 about the origin, counter-clockwise from (100, 0) to (0, 100).
    const double quarter = std::tan(M_PI / 8);
    struct Case {
        UcPoint line1;
        UcPoint line2;
        UcPoint end;
    };
    // Height of the circle above x. It is the same for x and -x, so y(30) serves the line at -30.
    const auto y = [](double x) { return std::sqrt(100.0 * 100 - x * x); };
    // Short of the quarter, and past it.
    const Case cases[] = {{{50, -200}, {50, 200}, {50, y(50)}}, {{-30, -200}, {-30, 200}, {-30, y(30)}}};
    for (const Case& c : cases) {
        UcPoint end{0, 100};
        double bulge = quarter;
        // Each upright line meets the circle above and below the x axis; the upper crossing is
        // nearer to the old end. Both end and bulge are rewritten.
        ASSERT_TRUE(TrimArcToLine({100, 0}, end, bulge, c.line1, c.line2));
        EXPECT_TRUE(IsSamePoint(end, c.end)) << end.x << "," << end.y;
        EXPECT_GT(bulge, 0) << "still counter-clockwise";
        // A bulge left at its old value would put the new end on another circle, with its centre
        // off the origin.
        const auto center = GetBulgeCenter({100, 0}, end, bulge);
        ASSERT_TRUE(center);
        EXPECT_TRUE(IsSamePoint(*center, {0, 0}));
    }
    UcPoint end{0, 100};
    double bulge = quarter;
    // The line y = 300 misses the radius of 100, so the call fails and the bulge stays.
    EXPECT_FALSE(TrimArcToLine({100, 0}, end, bulge, {-200, 300}, {200, 300}));
    EXPECT_DOUBLE_EQ(bulge, quarter);
}

} // namespace
} // namespace kestrane
