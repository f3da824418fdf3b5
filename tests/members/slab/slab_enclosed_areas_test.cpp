/*
 * Runs TraceEnclosedAreas on a table of line sets and compares the areas it returns with the
 * bounding boxes expected. Each area must also be a closed ring with a positive signed area. The
 * lines are given as plain points, so no slab, floor or host is set up.
 */
#include "members/slab/slab_enclosed_areas.h"

#include "geometry/extents.h"
#include "geometry/polygon.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

struct Case {
    const char* name;
    // One entry per polyline, of two points or more; the sides of one area may come from several
    // entries.
    std::vector<PointList> lines;
    /// The boxes of the areas expected, as min x, min y, max x, max y.
    std::vector<std::array<double, 4>> boxes;
};

TEST(SlabEnclosedAreas, OnlyWhatTheLinesCloseAroundIsAnArea)
{
    const Case cases[] = {
        {"a hash: the square in the middle, the free ends outside enclose nothing",
         {{{-100, 0}, {700, 0}}, {{-100, 400}, {700, 400}}, {{0, -100}, {0, 500}}, {{600, -100}, {600, 500}}},
         {{0, 0, 600, 400}}},
        {"two squares beside each other share a line",
         {{{0, 0}, {1200, 0}},
          {{0, 400}, {1200, 400}},
          {{0, 0}, {0, 400}},
          {{600, 0}, {600, 400}},
          {{1200, 0}, {1200, 400}}},
         {{0, 0, 600, 400}, {600, 0, 1200, 400}}},
        {"a line that ends on another without crossing it still closes the area",
         {{{0, 0}, {600, 0}, {600, 400}, {0, 400}}, {{0, 400}, {0, 0}}},
         {{0, 0, 600, 400}}},
        {"three lines close nothing",
         {{{0, 0}, {600, 0}}, {{600, 0}, {600, 400}}, {{600, 400}, {0, 400}}},
         {}},
    };
    for (const Case& c : cases) {
        const std::vector<PointList> areas = TraceEnclosedAreas(c.lines, 1);
        // A wrong count ends the test here, because the loop below indexes the boxes by the number
        // of areas.
        ASSERT_EQ(areas.size(), c.boxes.size()) << c.name;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            const Extents box = GetExtents(areas[i]);
            // Matched by position, so boxes are listed in the order the areas come back: the left
            // square, x 0 to 600, before the right one, 600 to 1200.
            const auto& [x0, y0, x1, y1] = c.boxes[i];
            EXPECT_NEAR(box.min.x, x0, 1e-6) << c.name;
            EXPECT_NEAR(box.min.y, y0, 1e-6) << c.name;
            EXPECT_NEAR(box.max.x, x1, 1e-6) << c.name;
            EXPECT_NEAR(box.max.y, y1, 1e-6) << c.name;
            EXPECT_GT(GetPolygonArea(areas[i]), 0) << "counter-clockwise: " << c.name;
            // The box would be the same without the repeated first point, so closure needs its own
            // check.
            EXPECT_EQ(areas[i].GetFirst(), areas[i].GetLast()) << "closed: " << c.name;
        }
    }
}

} // namespace
} // namespace kestrane
