/*
 * Checks that ExtendPathToBoundary moves one end of a path to where its end segment meets a
 * boundary. The end nearer to the given point is the one that moves, and the path is changed in
 * place. The return value tells whether a boundary was met.
 */
#include "shop/wall/spot_path_extension.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

// One row of the table: the boundary and the given point go in; the result and both end positions
// are expected back, including the end that has to stay put.
struct ExtensionCase {
    const char* name;
    PointList boundary;
    UcPoint given;
    bool moved;
    double startX;
    double endX;
};

TEST(SpotPathExtension, AnEndNearTheGivenPointMovesToTheBoundaryItsEndSegmentMeets)
{
    const ExtensionCase cases[] = {
        {"a boundary beyond the end lengthens it", {{3000, -100}, {3000, 100}}, {3000, 0}, true, 0, 3000},
        {"a boundary across the path shortens the near end",
         {{1500, -100}, {1500, 100}},
         {1900, 0},
         true,
         0,
         1500},
        {"a boundary before the start lengthens the start",
         {{-500, -100}, {-500, 100}},
         {-100, 0},
         true,
         -500,
         2000},
        {"a boundary on the path itself moves nothing", {{-1000, 0}, {5000, 0}}, {1900, 0}, false, 0, 2000},
        {"a slanted boundary is met where the path's line crosses it",
         {{2400, -100}, {2600, 100}},
         {2500, 0},
         true,
         0,
         2500},
    };
    for (const ExtensionCase& c : cases) {
        // The path is built anew for each row, because the call changes it.
        UcCurve path(UcPoint(0, 0), UcPoint(2000, 0));
        const UcPolySet boundaries(std::vector<PointList>{c.boundary});
        // For the boundary at 1500 the given point at 1900 lies nearer to the end at 2000, so the
        // path is shortened there. For the one at -500 the point at -100 picks the start.
        EXPECT_EQ(ExtendPathToBoundary(path, 10000, boundaries, c.given), c.moved) << c.name;
        EXPECT_NEAR(path.start.x, c.startX, 0.5) << c.name;
        EXPECT_NEAR(path.end.x, c.endX, 0.5) << c.name;
        EXPECT_NEAR(path.end.y, 0, 0.5) << c.name;
    }
}

TEST(SpotPathExtension, OfSeveralBoundariesTheFirstThatTheEndSegmentCrossesCounts)
{
    UcCurve path(UcPoint(0, 0), UcPoint(2000, 0));
    // The first misses the lengthened end segment; the second crosses it.
    const UcPolySet boundaries(
        std::vector<PointList>{{{2500, 500}, {2500, 900}}, {{2800, -100}, {2800, 100}}});
    EXPECT_TRUE(ExtendPathToBoundary(path, 10000, boundaries, {2800, 0}));
    EXPECT_NEAR(path.end.x, 2800, 0.5);
}

} // namespace
} // namespace kestrane
