/*
 * Checks how a given number of bars is spread along a line or a bent path. The flags for the first
 * and last bar decide whether the given step of 300 or the length of the path sets the distances.
 */
#include "geometry/bar_placing.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(BarPlacing, RunsStandByTheirEnds)
{
    const PointList line{{0, 0, 0}, {1000, 0, 0}};
    struct Case {
        bool first;
        bool last;
        BarStagger stagger;
        std::vector<double> xs;
    };
    // With both ends occupied the step gives way to 1000 / 2 = 500, and with neither to 1000 / 4 =
    // 250. Pairs stand 50 to either side of 0, 300 and 600, but the bar that would fall at -50 is
    // held at the start of the line.
    const Case cases[] = {
        {true, true, BarStagger::None, {0, 500, 1000}},
        {true, false, BarStagger::None, {0, 300, 600}},
        {false, true, BarStagger::None, {400, 700, 1000}},
        {false, false, BarStagger::None, {250, 500, 750}},
        {true, false, BarStagger::HalfStep, {150, 450, 750}},
        {true, false, BarStagger::Pairs, {0, 50, 250, 350, 550, 650}},
    };
    for (const Case& c : cases) {
        PointList out;
        // The count is asserted first because the loop reads that many points from the output.
        ASSERT_EQ(PlaceBarsAlongPolyline(line, 300, 3, c.first, c.last, c.stagger, out),
                  static_cast<int>(c.xs.size()));
        for (std::size_t i = 0; i < c.xs.size(); ++i)
            EXPECT_NEAR(out[static_cast<int>(i)].x, c.xs[i], 1e-9) << c.first << c.last << i;
    }
    PointList none;
    EXPECT_EQ(PlaceBarsAlongPolyline(line, 300, 0, true, true, BarStagger::None, none), 0);
}

TEST(BarPlacing, ACornerIsFollowedAlongItsLength)
{
    const PointList corner{{0, 0, 0}, {500, 0, 0}, {500, 500, 0}};
    PointList out;
    // The path is 1000 long, so five bars stand 250 apart along it and the third falls exactly on
    // the corner.
    ASSERT_EQ(PlaceBarsAlongPolyline(corner, 250, 5, true, true, BarStagger::None, out), 5);
    EXPECT_TRUE(IsSamePoint(out[2], {500, 0, 0}));
    EXPECT_TRUE(IsSamePoint(out[4], {500, 500, 0}));
}

} // namespace
} // namespace kestrane
