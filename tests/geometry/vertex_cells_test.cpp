// The cells find the first of many points near a point as a search of the whole list does, wherever the
// points lie against the cells' borders.
#include "geometry/vertex_cells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace kestrane {
namespace {

constexpr double kDistance = 0.1;

std::optional<int> FindFirstNearByScan(PointSpan points, const UcPoint& p)
{
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i].IsWithin(p, kDistance))
            return static_cast<int>(i);
    return std::nullopt;
}

/// Whole millimetres, halves, tenths and any value, each nudged by about the distance or not at all.
double PickCoordinate(std::mt19937& random)
{
    std::uniform_int_distribution<int> whole(-3, 3);
    std::uniform_int_distribution<int> kind(0, 4);
    std::uniform_real_distribution<double> nudge(-2 * kDistance, 2 * kDistance);
    std::uniform_real_distribution<double> any(-3, 3);
    switch (kind(random)) {
    case 0:
        return whole(random);
    case 1:
        return whole(random) + 0.5;
    case 2:
        return whole(random) * kDistance;
    case 3:
        return whole(random) + 0.5 + nudge(random);
    default:
        return any(random);
    }
}

TEST(VertexCells, TheFirstPointNearIsTheOneAScanOfTheListFinds)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<double> step(-1.5 * kDistance, 1.5 * kDistance);
    PointList points;
    VertexCells cells(kDistance);
    int found = 0;
    for (int i = 0; i < 3000; ++i) {
        const UcPoint p(PickCoordinate(random), PickCoordinate(random), PickCoordinate(random) / 10);
        points.push_back(p);
        cells.Add(points, i);
        for (const UcPoint& probe : {p, p + UcPoint(step(random), step(random), step(random)),
                                     UcPoint(PickCoordinate(random), PickCoordinate(random), p.z)}) {
            const std::optional<int> expected = FindFirstNearByScan(points, probe);
            ASSERT_EQ(cells.FindFirstNear(points, probe), expected) << probe.x << " " << probe.y << " " << probe.z;
            found += expected && *expected != i ? 1 : 0;
        }
    }
    // Many probes must meet an earlier point for the comparison to mean something.
    EXPECT_GT(found, 1000);
}

TEST(VertexCells, PointsOutOfTheCellsRangeAreFoundToo)
{
    PointList points{{1e20, 0, 0}, {0, 0, 0}, {std::nan(""), 0, 0}};
    VertexCells cells(kDistance);
    for (int i = 0; i < static_cast<int>(points.size()); ++i)
        cells.Add(points, i);
    EXPECT_EQ(cells.FindFirstNear(points, {1e20, 0, 0}), 0);
    EXPECT_EQ(cells.FindFirstNear(points, {0.05, 0, 0}), 1);
    EXPECT_EQ(cells.FindFirstNear(points, {5, 0, 0}), std::nullopt);
}

} // namespace
} // namespace kestrane
