#include "utilities/point_bar_count.h"

#include "records/ent_list.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(PointBarCount, ADotIsADuplicateWithinTheLargerSizeOfAKeptOne)
{
    const std::vector<PointBar> dots{
        {{0, 0}, 200, 30},     // kept
        {{150, -150}, 20, 11}, // inside the large one: its size is the tolerance
        {{500, 0}, 20, 11},    // kept
        {{525, 0}, 20, 11},    // 25 off a dot of 20: not a duplicate
        {{900, 0}, 20, 300},   // no colour index: neither counted nor kept
        {{905, 0}, 20, 5},     // so this one counts
    };
    const PointBarCount count = CountPointBars(dots);
    EXPECT_EQ(count.duplicates, 1);
    EXPECT_EQ(count.kept, (std::vector<int>{0, 2, 3, 5}));
    EXPECT_EQ(count.counts[30], 1);
    EXPECT_EQ(count.counts[11], 2);
    EXPECT_EQ(count.counts[5], 1);
}

TEST(PointBarCount, TheLegendPutsTheSizesColoursFirstThenTheOthersByIndex)
{
    std::array<int, kColourCount> counts{};
    counts[2] = 4;
    counts[11] = 2;
    counts[30] = 3;
    counts[200] = 1;
    const std::vector<int> sizeColours{30, 11, 30, 7};
    const std::vector<LegendLine> lines = OrderLegend(counts, sizeColours);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].colour, 30);
    EXPECT_EQ(lines[1].colour, 11);
    EXPECT_EQ(lines[2].colour, 2) << "a colour of two sizes appears once";
    EXPECT_EQ(lines[2].count, 4);
    EXPECT_EQ(lines[3].colour, 200);
}

TEST(PointBarCount, OnlyAThreePointPolylineOfTwoHalfCirclesIsAPointBar)
{
    // As the drawing gives them, with the bulges in z.
    UcEntList list;
    UcEnt* dot = list.AddPolyline(std::array{UcPoint{80, 50, 1}, UcPoint{120, 50, -1}, UcPoint{80, 50}});
    dot->color = 30;
    const PointBar bar = ReadPointBar(*dot).value();
    EXPECT_EQ(bar.centre, UcPoint(100, 50));
    EXPECT_DOUBLE_EQ(bar.size, 40);
    EXPECT_EQ(bar.colour, 30);
    EXPECT_FALSE(
        ReadPointBar(*list.AddPolyline(std::array{UcPoint{0, 0, 1}, UcPoint{1, 0, 0.5}, UcPoint{0, 0}})));
    EXPECT_FALSE(ReadPointBar(
        *list.AddPolyline(std::array{UcPoint{0, 0, 1}, UcPoint{1, 0, 1}, UcPoint{0, 0}, UcPoint{0, 0}})));
    EXPECT_FALSE(ReadPointBar(*list.AddCircle({0, 0}, 10)));
}

} // namespace
} // namespace kestrane
