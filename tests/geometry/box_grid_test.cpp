// The box grid finds, in ascending order, what the box index of the same boxes finds: on a floor's grid of
// girders, among scattered boxes with large frames and invalid ones, and where all boxes lie at one point, in
// one row, or too far apart for a cell's size.
#include "geometry/box_grid.h"
#include "geometry/box_index.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace kestrane {
namespace {

// Negative or undefined sizes are passed on unchanged, which is how the tests make invalid boxes.
Extents Box(double x, double y, double w, double h)
{
    return {{x, y, 0}, {x + w, y + h, 0}};
}

/// Girders between columns 6,600 by 8,000 apart, each 400 wide and stopping at the columns' faces.
std::vector<Extents> FloorOfGirders(int along, int across)
{
    constexpr double kBay = 6600;
    constexpr double kSpan = 8000;
    std::vector<Extents> boxes;
    // Girders along x are 6000 long and start 300 from the column axis, while those along y reach
    // only 200 to either side of it. No two boxes touch, so neighbours are found only by a search
    // that spans the gap. Ten by nine columns give 81 + 80 girders.
    for (int j = 0; j < across; ++j)
        for (int i = 0; i + 1 < along; ++i)
            boxes.push_back(Box(i * kBay + 300, j * kSpan - 200, kBay - 600, 400));
    for (int i = 0; i < along; ++i)
        for (int j = 0; j + 1 < across; ++j)
            boxes.push_back(Box(i * kBay - 200, j * kSpan + 300, 400, kSpan - 600));
    return boxes;
}

// Takes the generator by reference, so two calls continue one sequence and give different boxes.
std::vector<Extents> Scattered(std::mt19937& random, int count)
{
    const auto number = [&](double low, double high) {
        return std::uniform_real_distribution(low, high)(random);
    };
    std::vector<Extents> boxes;
    for (int i = 0; i < count; ++i) {
        // The kinds alternate by index: small boxes, single points on whole coordinates, large
        // frames or default boxes, boxes with an undefined left edge, boxes whose top is below
        // their bottom, and flat ones up to 4000 long on y = 0. Of the third kind every other one
        // is a frame, which surrounds the places where the small boxes start.
        switch (i % 6) {
        case 0:
            boxes.push_back(Box(number(-5000, 5000), number(-5000, 5000), number(0, 50), number(0, 50)));
            break;
        case 1:
            boxes.push_back(Box(std::round(number(-5000, 5000)), std::round(number(-5000, 5000)), 0, 0));
            break;
        case 2:
            boxes.push_back(i % 12 == 2 ? Box(-6000, -6000, 12000, 12000) : Extents{});
            break;
        case 3:
            boxes.push_back(Box(std::numeric_limits<double>::quiet_NaN(), 0, 1, 1));
            break;
        case 4:
            boxes.push_back(Box(number(-5000, 5000), number(-5000, 5000), number(0, 50), -number(1, 50)));
            break;
        default:
            boxes.push_back(Box(number(-5000, 5000), 0, number(0, 4000), 0));
        }
    }
    return boxes;
}

TEST(BoxGrid, FindsWhatTheBoxIndexFinds)
{
    std::mt19937 random(11);
    const auto number = [&](double low, double high) {
        return std::uniform_real_distribution(low, high)(random);
    };
    // The distance between two such boxes, 2e307, is still a finite double, but width times height
    // overflows. A cell size taken from the area would be infinite.
    constexpr double kFar = 1e307;
    const std::vector<std::vector<Extents>> sets{
        {},
        {Box(5, 5, 0, 0)},
        std::vector<Extents>(40, Box(5, 5, 0, 0)),
        {Box(0, 0, 10, 0), Box(20, 0, 10, 0), Box(1e6, 0, 10, 0)},
        {Box(-kFar, -kFar, 1, 1), Box(kFar, kFar, 1, 1), Box(0, 0, 1, 1)},
        FloorOfGirders(10, 9),
        FloorOfGirders(20, 18),
        Scattered(random, 17),
        Scattered(random, 3000),
    };
    for (std::size_t set = 0; set < sets.size(); ++set) {
        const std::vector<Extents>& boxes = sets[set];
        const BoxGrid grid(boxes);
        const BoxIndex index(boxes);
        std::vector<int> found;
        for (int step = 0; step < 300; ++step) {
            // Every third search is a single point on whole coordinates, which can hit an edge
            // exactly. The others may have a slightly negative width or height and are then
            // invalid, and the range reaches beyond even the larger floor.
            const Extents sought = step % 3 == 0 ? Box(std::round(number(-9000, 140000)),
                                                       std::round(number(-9000, 140000)), 0, 0)
                                                 : Box(number(-9000, 140000), number(-9000, 140000),
                                                       number(-100, 9000), number(-100, 9000));
            // Takes turns between zero, a whole negative value that shrinks the search, and up to
            // 2000. As 3 and 4 share no factor, each kind of search meets each kind of tolerance
            // within 12 steps.
            const double tolerance = step % 4 == 0   ? 0
                                     : step % 4 == 1 ? -std::round(number(0, 30))
                                                     : number(0, 2000);
            grid.FindOverlapping(sought, tolerance, found);
            // Compares the order as well as the contents. The vector is reused throughout, so
            // results left from the search before would show up here.
            ASSERT_EQ(found, index.FindOverlapping(sought, tolerance))
                << "set " << set << ", search " << step;
        }
        // Searching with the boxes themselves makes edges coincide exactly, and it also passes the
        // invalid boxes as searches.
        for (const Extents& box : boxes) {
            grid.FindOverlapping(box, 0, found);
            ASSERT_EQ(found, index.FindOverlapping(box, 0)) << "set " << set;
        }
    }
}

TEST(BoxGrid, TouchingCountsAndAnEmptyOrInvalidSearchFindsNothing)
{
    const std::vector<Extents> boxes{Box(0, 0, 100, 100), Box(200, 0, 0, 0), Box(100, 100, 0, 50)};
    const BoxGrid grid(boxes);
    // Starts with a stale entry that the first search has to remove.
    std::vector<int> found{7};
    // The search touches the first box at its corner and the third at its lower end, and both
    // count although no area is shared.
    grid.FindOverlapping(Box(100, 100, 10, 10), 0, found);
    EXPECT_EQ(found, (std::vector<int>{0, 2}));
    // The box at x = 200 is exactly 5 away and is found. At 205.001 the same tolerance no longer
    // reaches it.
    grid.FindOverlapping(Box(205, 0, 0, 0), 5, found);
    EXPECT_EQ(found, std::vector<int>{1});
    grid.FindOverlapping(Box(205.001, 0, 0, 0), 5, found);
    EXPECT_TRUE(found.empty());
    // Even a tolerance far larger than the whole grid must not turn a default box into a search
    // that finds something.
    grid.FindOverlapping(Extents{}, 1e9, found);
    EXPECT_TRUE(found.empty());
    grid.FindOverlapping(Box(std::numeric_limits<double>::infinity(), 0, 0, 0), 1, found);
    EXPECT_TRUE(found.empty());
    // A grid without boxes can be searched and must still clear the result.
    BoxGrid().FindOverlapping(Box(0, 0, 0, 0), 1e9, found);
    EXPECT_TRUE(found.empty());
}

} // namespace
} // namespace kestrane
