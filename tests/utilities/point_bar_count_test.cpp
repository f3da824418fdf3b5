#include "utilities/point_bar_count.h"

#include "records/ent_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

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

/// Every dot held against every kept one before it, as the count's rule reads.
PointBarCount CountByComparingAll(std::span<const PointBar> dots)
{
    PointBarCount count;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const bool duplicate = std::ranges::any_of(count.kept, [&](int kept) {
            const PointBar& other = dots[static_cast<std::size_t>(kept)];
            const double tolerance = std::max(other.size, dots[i].size);
            return std::abs(other.centre.x - dots[i].centre.x) <= tolerance &&
                   std::abs(other.centre.y - dots[i].centre.y) <= tolerance;
        });
        if (duplicate) {
            ++count.duplicates;
        } else if (dots[i].colour >= 0 && dots[i].colour < kColourCount) {
            ++count.counts[static_cast<std::size_t>(dots[i].colour)];
            count.kept.push_back(static_cast<int>(i));
        }
    }
    return count;
}

TEST(PointBarCount, FindsTheSameDuplicatesAsComparingEveryKeptDot)
{
    // Crowded dots on either side of the axes, on a lattice that puts many exactly one tolerance apart,
    // across cell borders too, and dots anywhere; with a dot far off, the cells of the dots' box outnumber
    // the slots, and they are found through the table instead of row by row.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> lattice(-60, 60);
    std::uniform_real_distribution<double> anywhere(-1000, 1000);
    std::uniform_int_distribution<int> size(0, 2);
    for (const bool onLattice : {true, false}) {
        for (const bool farOff : {false, true}) {
            std::vector<PointBar> dots;
            for (int i = 0; i < 3000; ++i) {
                const UcPoint centre = onLattice ? UcPoint(10.0 * lattice(random), 10.0 * lattice(random))
                                                 : UcPoint(anywhere(random), anywhere(random));
                dots.push_back(
                    {centre, std::array{10.0, 20.0, 50.0}[static_cast<std::size_t>(size(random))], i % 7});
                if (farOff && i == 1500)
                    dots.push_back({{1e9, -1e9}, 10, 1});
            }
            const PointBarCount count = CountPointBars(dots);
            const PointBarCount expected = CountByComparingAll(dots);
            EXPECT_EQ(count.kept, expected.kept) << (onLattice ? "on the lattice" : "anywhere") << farOff;
            EXPECT_EQ(count.duplicates, expected.duplicates);
            EXPECT_EQ(count.counts, expected.counts);
        }
    }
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
