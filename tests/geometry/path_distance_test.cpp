// Distances along a point list to where a line crosses it and to the foot of a point.
#include "geometry/path_distance.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

const PointList kPath{{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}};

TEST(PathDistance, ALineAcrossTheSecondSegmentIsMeasuredFromTheStartAlongTheFirst)
{
    EXPECT_DOUBLE_EQ(GetPathDistanceToCrossing({400, -100, 0}, {400, 100, 0}, kPath), 400);
    EXPECT_DOUBLE_EQ(GetPathDistanceToCrossing({900, 300, 0}, {1100, 300, 0}, kPath), 1300);
    EXPECT_DOUBLE_EQ(GetPathDistanceToCrossing({5000, 0, 0}, {5000, 10, 0}, kPath), 2000) << "none crossed";
}

TEST(PathDistance, APointBesideASegmentIsMeasuredToItsFoot)
{
    EXPECT_DOUBLE_EQ(GetPathDistanceToFoot({250, 80, 0}, kPath), 250);
    EXPECT_DOUBLE_EQ(GetPathDistanceToFoot({1200, 700, 0}, kPath), 1700);
    EXPECT_DOUBLE_EQ(GetPathDistanceToFoot({-500, -500, 0}, kPath), 2000) << "in no band";
}

} // namespace
} // namespace kestrane
