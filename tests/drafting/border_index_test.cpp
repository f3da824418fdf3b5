#include "drafting/border_index.h"

#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

/// Every item whose box meets either search box grown by the tolerance, by reading them all.
std::vector<int> FindByReadingAll(const std::vector<Extents>& boxes, const Extents& first, const Extents& second,
                                  double tolerance)
{
    const auto meets = [&](const Extents& box, const Extents& sought) {
        return !box.IsEmpty() && !sought.IsEmpty() && box.min.x <= sought.max.x + tolerance &&
               sought.min.x - tolerance <= box.max.x && box.min.y <= sought.max.y + tolerance &&
               sought.min.y - tolerance <= box.max.y;
    };
    std::vector<int> found;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (meets(boxes[i], first) || meets(boxes[i], second))
            found.push_back(static_cast<int>(i));
    return found;
}

Extents Box(double x1, double y1, double x2, double y2)
{
    return {{x1, y1, 0}, {x2, y2, 0}};
}

TEST(BorderIndex, FindsWhatReadingEveryBoxFinds)
{
    // Long level and upright borders across many cells, short ones, dots, boxes on cell borders, far off,
    // of every size up to the largest numbers, and searches from a point to most of the plane.
    constexpr double kLargest = std::numeric_limits<double>::max();
    std::mt19937 random(7);
    const auto at = [&](double span) { return std::uniform_real_distribution<double>(-span, span)(random); };
    for (const double span : {50.0, 5000.0, 1e9, 1e300}) {
        std::vector<Extents> boxes{Box(-kLargest, 0, kLargest, 1), Box(16, 16, 16, 16), Box(-16, -32, 0, -16),
                                   Extents()};
        for (int i = 0; i < 400; ++i) {
            const double x = std::round(at(span));
            const double y = std::round(at(span));
            const double length = std::abs(at(span));
            boxes.push_back(i % 3 == 0 ? Box(x, y, x + length, y) : i % 3 == 1 ? Box(x, y, x, y + length)
                                                                                 : Box(x, y, x + 2, y + 3));
        }
        const BorderIndex index(boxes);
        for (int i = 0; i < 300; ++i) {
            const double reach = i % 10 == 0 ? std::abs(at(span)) : 2.1;
            const Extents first = GetPointBox({std::round(at(span)), std::round(at(span)), 0}, reach);
            const Extents second = GetPointBox({std::round(at(span)), std::round(at(span)), 0}, 2.1);
            const double tolerance = i % 4 == 0 ? 3 : 0;
            EXPECT_EQ(index.FindNear(first, second, tolerance), FindByReadingAll(boxes, first, second, tolerance))
                << "span " << span << ", search " << i;
        }
    }
}

} // namespace
} // namespace kestrane
