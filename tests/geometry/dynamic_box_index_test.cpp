// The dynamic box index finds, in ascending order, exactly the boxes that a search of every box finds, as
// boxes come, move and go.
#include "geometry/dynamic_box_index.h"

#include "geometry/box_index.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace kestrane {
namespace {

bool Meet(const Extents& a, const Extents& b, double tolerance)
{
    return a.min.x <= b.max.x + tolerance && b.min.x - tolerance <= a.max.x && a.min.y <= b.max.y + tolerance &&
           b.min.y - tolerance <= a.max.y;
}

std::vector<int> FindByHand(const std::map<int, Extents>& boxes, const Extents& sought, double tolerance)
{
    std::vector<int> found;
    for (const auto& [id, box] : boxes)
        if (Meet(box, sought, tolerance))
            found.push_back(id);
    return found;
}

/// To the bit, in plan.
bool IsSameBox(const Extents& a, const Extents& b)
{
    return a.min.x == b.min.x && a.min.y == b.min.y && a.max.x == b.max.x && a.max.y == b.max.y;
}

Extents Box(double x, double y, double w, double h)
{
    return {{x, y, 0}, {x + w, y + h, 0}};
}

TEST(DynamicBoxIndex, FindsWhatASearchOfEveryBoxFindsAsBoxesComeMoveAndGo)
{
    std::mt19937 random(11);
    const auto number = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    // Small, long and thin, and very large boxes, some far out and some at negative coordinates, and small
    // boxes so far out that their cells lie past the reach of the cells' rows and columns.
    const auto anyBox = [&] {
        switch (std::uniform_int_distribution(0, 4)(random)) {
        case 0:
            return Box(number(-5000, 5000), number(-5000, 5000), number(0, 30), number(0, 30));
        case 1:
            return Box(number(-5000, 5000), number(-5000, 5000), number(1000, 9000), number(0, 5));
        case 2:
            return Box(number(-5000, 5000), number(-5000, 5000), number(0, 5), number(1000, 9000));
        case 3:
            return Box(number(-1e6, 1e6), number(-1e6, 1e6), number(0, 2e5), number(0, 2e5));
        default: {
            const double side = number(0, 1) < 0.5 ? -8e14 : 8e14;
            return Box(side + number(-5000, 5000), side + number(-5000, 5000), number(0, 3000), number(0, 30));
        }
        }
    };
    DynamicBoxIndex index;
    std::map<int, Extents> boxes;
    for (int step = 0; step < 6000; ++step) {
        const int id = std::uniform_int_distribution(0, 1500)(random);
        if (step % 7 == 0) {
            index.Remove(id);
            boxes.erase(id);
        } else {
            const Extents box = anyBox();
            index.Set(id, box);
            boxes[id] = box;
        }
        if (step % 5 == 0) {
            const Extents sought = anyBox();
            const double tolerance = step % 2 == 0 ? 0 : 10;
            ASSERT_EQ(index.FindOverlapping(sought, tolerance), FindByHand(boxes, sought, tolerance)) << step;
            const auto filed = boxes.find(id);
            const Extents box = index.GetBox(id);
            ASSERT_EQ(box.IsEmpty(), filed == boxes.end()) << step;
            if (filed != boxes.end()) {
                ASSERT_TRUE(IsSameBox(box, filed->second)) << step;
            }
        }
    }
}

TEST(DynamicBoxIndex, FindsAlongRowsAndColumnsLongerThanItsMapOfMadeCellsFolds)
{
    // Small boxes strewn thinly over a wide square, so that the map of made cells folds many rows and columns
    // onto each bit, searched by long thin boxes that cross more columns or rows than the map holds.
    std::mt19937 random(31);
    const auto number = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    DynamicBoxIndex index;
    std::map<int, Extents> boxes;
    for (int id = 0; id < 3000; ++id) {
        const Extents box = Box(number(-32000, 32000), number(-32000, 32000), number(0, 8), number(0, 8));
        index.Set(id, box);
        boxes[id] = box;
    }
    for (int search = 0; search < 400; ++search) {
        const bool along = search % 2 == 0;
        const double length = number(2000, 20000);
        const double across = number(0, 60);
        const Extents sought = Box(number(-32000, 32000), number(-32000, 32000), along ? length : across,
                                   along ? across : length);
        ASSERT_EQ(index.FindOverlapping(sought), FindByHand(boxes, sought, 0)) << search;
    }
}

TEST(DynamicBoxIndex, TouchingCountsAndEmptyOrUnusableBoxesAreNeverFound)
{
    DynamicBoxIndex index;
    index.Set(1, Box(0, 0, 100, 100));
    index.Set(2, Extents{});
    index.Set(3, Box(1e16, 0, 1, 1));
    EXPECT_EQ(index.FindOverlapping(Box(100, 100, 50, 50)), std::vector<int>{1});
    EXPECT_EQ(index.FindOverlapping(Box(105, 0, 10, 10), 5), std::vector<int>{1});
    EXPECT_TRUE(index.FindOverlapping(Box(106, 0, 10, 10), 5).empty());
    EXPECT_TRUE(index.FindOverlapping(Box(-1e7, -1e7, 2e7, 2e7)).size() == 1);
    // A moved box is found only where it went.
    index.Set(1, Box(5000, 5000, 10, 10));
    EXPECT_TRUE(index.FindOverlapping(Box(0, 0, 100, 100)).empty());
    EXPECT_EQ(index.FindOverlapping(Box(5005, 5005, 1, 1)), std::vector<int>{1});
    EXPECT_TRUE(IsSameBox(index.GetBox(1), Box(5000, 5000, 10, 10)));
    EXPECT_TRUE(index.GetBox(2).IsEmpty() && index.GetBox(3).IsEmpty() && index.GetBox(-1).IsEmpty());
    index.Remove(1);
    index.Remove(1);
    EXPECT_TRUE(index.FindOverlapping(Box(-1e7, -1e7, 2e7, 2e7)).empty());
    EXPECT_TRUE(index.GetBox(1).IsEmpty());
}

TEST(DynamicBoxIndex, FindsWhatTheFixedIndexFindsAmongLinesAndPointsAsTheDrawingsGiveThem)
{
    // Boxes of lines across and down, of points, and of lines at an angle, searched around points and
    // boxes with and without a tolerance: either index may serve a search of a list that does not change.
    std::mt19937 random(23);
    const auto number = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    std::vector<Extents> boxes;
    for (int i = 0; i < 2000; ++i) {
        const double x = std::round(number(-20000, 20000));
        const double y = std::round(number(-20000, 20000));
        switch (i % 4) {
        case 0:
            boxes.push_back(Box(x, y, std::round(number(0, 3000)), 0));
            break;
        case 1:
            boxes.push_back(Box(x, y, 0, std::round(number(0, 3000))));
            break;
        case 2:
            boxes.push_back(Box(x, y, 0, 0));
            break;
        default:
            boxes.push_back(Box(x, y, number(0, 500), number(0, 500)));
        }
    }
    boxes.push_back(Extents{});
    const BoxIndex fixed(boxes);
    DynamicBoxIndex dynamic;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        dynamic.Set(static_cast<int>(i), boxes[i]);
    for (int step = 0; step < 1000; ++step) {
        const Extents sought = step % 2 == 0 ? Box(std::round(number(-20000, 20000)),
                                                   std::round(number(-20000, 20000)), 0, 0)
                                             : Box(number(-20000, 20000), number(-20000, 20000),
                                                   number(0, 2000), number(0, 2000));
        const double tolerance = step % 3 == 0 ? 0 : std::round(number(0, 300));
        ASSERT_EQ(dynamic.FindOverlapping(sought, tolerance), fixed.FindOverlapping(sought, tolerance)) << step;
    }
}

} // namespace
} // namespace kestrane
