#include "schedule/column_drawn_hoops.h"

#include "schedule/column_type.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

PointList Box(double left, double bottom, double right, double top)
{
    return {{left, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {left, top, 0}, {left, bottom, 0}};
}

/// A 600 x 600 column drawn with its lower left corner at (1000, 1000).
struct DrawnHoops : testing::Test {
    PointList outline = Box(1000, 1000, 1600, 1600);
    MbColumnType type;

    DrawnHoops()
    {
        type.shape = SectionKind::General;
        type.outline = ColumnOutline(Box(-300, -300, 300, 300));
    }
};

TEST_F(DrawnHoops, AHoopDrawnInsideIsMovedOntoTheOutlineCorners)
{
    const std::optional<ItemPositions> corners = HoopFromDrawnShape(type, outline, Box(1040, 1040, 1560, 1560));
    ASSERT_TRUE(corners);
    ASSERT_EQ(corners->values.GetCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(corners->seconds[i], 0);
}

TEST_F(DrawnHoops, AHoopAlongPartOfTheOutlineIsPlacedAlongItsEdges)
{
    // The left half, drawn 40 inside: moved out by those 40, its right side meets the lower and upper edges.
    const std::optional<ItemPositions> corners = HoopFromDrawnShape(type, outline, Box(1040, 1040, 1300, 1560));
    ASSERT_TRUE(corners);
    // The upper edge runs from right to left.
    EXPECT_EQ(corners->values, (UcArrayTemplate<int>{0, 0, 2, 3}));
    EXPECT_EQ(corners->seconds, (UcArrayTemplate<int>{0, 340, 260, 0}));
}

TEST_F(DrawnHoops, AHoopFarFromEveryEdgeFindsNoCorners)
{
    // No edge comes within 60 of the outline: it is taken as 1 inside, and its corners then lie on none.
    EXPECT_FALSE(HoopFromDrawnShape(type, outline, Box(1100, 1100, 1500, 1500)));
}

TEST_F(DrawnHoops, ACapHoopTakesItsLargestDistanceRoundedDownToTen)
{
    const std::optional<ItemPositions> even = CapHoopFromShape(type, outline, Box(1052, 1057, 1548, 1543));
    ASSERT_TRUE(even);
    ASSERT_EQ(even->seconds.GetCount(), 4);
    for (const int second : even->seconds)
        EXPECT_EQ(second, 50);
    // Clockwise too.
    PointList reversed = Box(1052, 1057, 1548, 1543);
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_TRUE(CapHoopFromShape(type, outline, reversed));

    EXPECT_FALSE(CapHoopFromShape(type, outline, Box(1045, 1060, 1555, 1540)));
}

} // namespace
} // namespace kestrane
