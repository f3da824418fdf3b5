// The box index finds, in ascending order, exactly the boxes that a look at every box finds: among rows and
// columns of lines that share their centres, as a table's borders do, scattered boxes and large frames.
#include "geometry/box_index.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace kestrane {
namespace {

// Takes a corner and a size; a negative size leaves min above max on that axis. Box(0, 0, 10, -5)
// runs from y = 0 to y = -5.
Extents Box(double x, double y, double w, double h)
{
    return {{x, y, 0}, {x + w, y + h, 0}};
}

// Decides which boxes can be found at all, and is asked of the sought box as well. NaN needs the
// explicit test, since a comparison with NaN is false and would not order the sides.
bool IsFiled(const Extents& box)
{
    return !box.IsEmpty() && std::isfinite(box.min.x) && std::isfinite(box.min.y) && std::isfinite(box.min.z) &&
           std::isfinite(box.max.x) && std::isfinite(box.max.y) && std::isfinite(box.max.z);
}

/// A box's sides the right way round, as a margin may leave them.
struct Sides {
    // SidesOf keeps minX <= maxX and minY <= maxY, which the overlap test relies on.
    double minX, minY, maxX, maxY;
};

// A negative margin larger than half the box carries the sides past each other, and min and max
// put them back in order. A box from 0 to 10 with margin -8 gives 8 and 2, so its sides are 2 and
// 8.
Sides SidesOf(const Extents& box, double margin)
{
    const double x1 = box.min.x - margin;
    const double x2 = box.max.x + margin;
    const double y1 = box.min.y - margin;
    const double y2 = box.max.y + margin;
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// Walks the list in index order, so the result is ascending without a sort. The tolerance widens
// the sought box alone, not the filed ones as well.
std::vector<int> FindByHand(const std::vector<Extents>& boxes, const Extents& sought, double tolerance)
{
    std::vector<int> found;
    if (!IsFiled(sought))
        return found;
    const Sides s = SidesOf(sought, tolerance);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!IsFiled(boxes[i]))
            continue;
        const Sides b = SidesOf(boxes[i], 0);
        // The comparisons include equality, so boxes that only share an edge or a corner overlap.
        if (b.minX <= s.maxX && s.minX <= b.maxX && b.minY <= s.maxY && s.minY <= b.maxY)
            found.push_back(static_cast<int>(i));
    }
    return found;
}

TEST(BoxIndex, FindsWhatALookAtEveryBoxFinds)
{
    // The seed is fixed, so the count and step in a failure message lead to the same boxes again.
    std::mt19937 random(5);
    const auto number = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    for (const int count : {0, 1, 15, 16, 17, 300, 3000}) {
        std::vector<Extents> boxes;
        for (int i = 0; i < count; ++i) {
            // Integer division: rows come at i = 0, 8, 16 and so lie at 0, 40, 80.
            const double at = 20.0 * (i / 4);
            switch (i % 8) {
            case 0:
                boxes.push_back(Box(0, at, 4000, 0)); // a table's rows, all of one centre in x
                break;
            case 1:
                boxes.push_back(Box(at, 1, 0, 3998)); // and its columns
                break;
            case 2:
                boxes.push_back(Box(std::round(number(-5000, 5000)), std::round(number(-5000, 5000)), 0, 0));
                break;
            case 3:
                boxes.push_back(Box(number(-5000, 5000), number(-5000, 5000), number(0, 50), number(0, 50)));
                break;
            case 4:
                boxes.push_back(i % 16 == 4 ? Box(-6000, -6000, 12000, 12000) : Extents{});
                break;
            case 5:
                // Here min.y lies above max.y. IsEmpty decides whether such a box takes part; if
                // it does, SidesOf orders its sides.
                boxes.push_back(Box(number(-5000, 5000), number(-5000, 5000), number(0, 50), -number(1, 50)));
                break;
            case 6:
                boxes.push_back(Box(std::numeric_limits<double>::quiet_NaN(), 0, 1, 1));
                break;
            default:
                boxes.push_back(Box(at, at, 20, 20));
            }
        }
        const BoxIndex index(boxes);
        for (int step = 0; step < 400; ++step) {
            const Extents sought = step % 3 == 0 ? Box(std::round(number(-6000, 6000)),
                                                       std::round(number(-6000, 6000)), 0, 0)
                                                 : Box(number(-6000, 6000), number(-6000, 6000),
                                                       number(-100, 2000), number(-100, 2000));
            // A negative tolerance on a point search turns the sides round: 100 with -20 gives 120
            // and 80, hence 80 to 120.
            const double tolerance = step % 4 == 0 ? 0 : step % 4 == 1 ? -std::round(number(0, 30)) : number(0, 300);
            ASSERT_EQ(index.FindOverlapping(sought, tolerance), FindByHand(boxes, sought, tolerance))
                << count << " boxes, search " << step;
        }
    }
}

TEST(BoxIndex, TouchingCountsAndAnEmptyOrInvalidSearchFindsNothing)
{
    const std::vector<Extents> boxes{Box(0, 0, 100, 100), Box(200, 0, 0, 0), Box(100, 100, 0, 50)};
    const BoxIndex index(boxes);
    EXPECT_EQ(index.FindOverlapping(Box(100, 100, 10, 10)), (std::vector<int>{0, 2}));
    // 205 - 5 is exactly 200, where box 1 lies; the next search reaches only to 200.001 and misses
    // it.
    EXPECT_EQ(index.FindAt({205, 0}, 5), std::vector<int>{1});
    EXPECT_TRUE(index.FindAt({205.001, 0}, 5).empty());
    EXPECT_TRUE(index.FindOverlapping(Extents{}).empty());
    EXPECT_TRUE(index.FindAt({std::numeric_limits<double>::infinity(), 0}, 1).empty());
    EXPECT_TRUE(BoxIndex().FindAt({0, 0}, 1e9).empty());
}

} // namespace
} // namespace kestrane
