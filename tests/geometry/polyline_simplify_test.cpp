/*
 * Runs SimplifyPolyline over a table of short paths and compares how many vertices remain.
 */
#include "geometry/polyline_simplify.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(SimplifyPolyline, DropsShortAndStraightVerticesAndKeepsArcsAndCorners)
{
    struct Case {
        const char* what;
        BulgePolyline path;
        int points;
    };
    // Turns come from the rise over a run of 500: 26.2 / 500 is 3 degrees and 88.2 / 500 is 10.
    // The arc case repeats the straight run's points, so its bulge alone saves the middle vertex.
    const std::vector<Case> cases{
        {"two points stay", {{{0, 0}, {1000, 0}}, {0, 0}}, 2},
        {"a vertex on a straight run goes", {{{0, 0}, {500, 0}, {1000, 0}}, {0, 0, 0}}, 2},
        {"a turn of 3 degrees goes", {{{0, 0}, {500, 0}, {1000, 26.2}}, {0, 0, 0}}, 2},
        {"a turn of 10 degrees stays", {{{0, 0}, {500, 0}, {1000, 88.2}}, {0, 0, 0}}, 3},
        {"a vertex 5 from the one before goes",
         {{{0, 0}, {1000, 0}, {1005, 0}, {1005, 1000}}, {0, 0, 0, 0}},
         3},
        {"a right corner stays", {{{0, 0}, {3000, 0}, {3000, 2000}}, {0, 0, 0}}, 3},
        {"an arc keeps its vertices", {{{0, 0}, {500, 0}, {1000, 0}}, {0.4, 0, 0}}, 3},
    };
    for (const Case& c : cases) {
        const BulgePolyline out = SimplifyPolyline(c.path, 10, 5);
        EXPECT_EQ(out.points.GetCount(), c.points) << c.what;
        // Bulges must be dropped along with their vertices, or later ones would belong to the
        // wrong segment.
        EXPECT_EQ(out.bulges.GetCount(), out.points.GetCount()) << c.what;
        // Both ends must survive, so that the path still joins its neighbours.
        EXPECT_EQ(out.points.GetFirst(), c.path.points.GetFirst()) << c.what;
        EXPECT_EQ(out.points.GetLast(), c.path.points.GetLast()) << c.what;
    }
}

} // namespace
} // namespace kestrane
