// The label boxes of a sheet are found along a bar line through their boxes, with the same answer as
// comparing the line with every box.
#include "shop/member/label_box_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace kestrane {
namespace {

constexpr double kTolerance = 50;
constexpr double kOverlap = 250;

LineSegment Along(const UcPoint& start, double angle, double from, double to, double aside)
{
    const UcPoint along(std::cos(angle), std::sin(angle), 0);
    const UcPoint across(-along.y, along.x, 0);
    return {start + along * from + across * aside, start + along * to + across * aside};
}

TEST(LabelBoxCache, AnEdgeAlongTheLineIsFoundAndOneBesideOrShortIsNot)
{
    struct Case {
        LineSegment edge;
        bool found;
    };
    const LineSegment line{{0, 0, 0}, {3000, 0, 0}};
    for (const Case& test : {
             Case{{{100, 0, 0}, {1100, 0, 0}}, true},
             Case{{{2900, 30, 0}, {3900, 30, 0}}, false},   // overlaps over less than asked
             Case{{{2500, 30, 0}, {3500, 30, 0}}, true},    // within the tolerance beside it
             Case{{{100, 400, 0}, {1100, 400, 0}}, false},  // parallel, too far beside
             Case{{{100, 0, 0}, {100 + kOverlap / 2, 0, 0}}, false},
             Case{{{1000, -500, 0}, {1000, 500, 0}}, false}, // across
         }) {
        LabelBoxCache cache;
        cache.Add({{50000, 50000, 0}, {51000, 50000, 0}});
        cache.Add(test.edge);
        EXPECT_EQ(cache.HasEdgeAlong(line, kTolerance, kOverlap), test.found)
            << test.edge.start.x << "," << test.edge.start.y;
        EXPECT_EQ(IsEdgeAlongLine(line, test.edge, kTolerance, kOverlap), test.found);
    }
    EXPECT_FALSE(LabelBoxCache().HasEdgeAlong(line, kTolerance, kOverlap));

    // A line shorter than the tolerance is collinear with nearly anything, however far: the boxes cannot
    // narrow that down.
    const LineSegment stub{{0, 0, 0}, {kTolerance / 2, 0, 0}};
    const LineSegment far{{0, 5000, 0}, {0, 6000, 0}};
    LabelBoxCache cache;
    cache.Add(far);
    EXPECT_EQ(cache.HasEdgeAlong(stub, kTolerance, kOverlap), IsEdgeAlongLine(stub, far, kTolerance, kOverlap));
    LabelBoxCache reversed;
    reversed.Add(stub);
    EXPECT_EQ(reversed.HasEdgeAlong(far, kTolerance, kOverlap), IsEdgeAlongLine(far, stub, kTolerance, kOverlap));
}

/// Lines and edges of every length round the tolerance, at any angle and on the axes, beside the line and
/// beyond its ends, where the collinearity test is at its most generous.
TEST(LabelBoxCache, TheBoxesGiveWhatComparingEveryEdgeGives)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> unit(0, 1);
    const auto pick = [&](double low, double high) { return low + (high - low) * unit(random); };
    int found = 0;
    for (int trial = 0; trial < 4000; ++trial) {
        const bool onAxis = trial % 3 == 0;
        const double angle = onAxis ? std::floor(pick(0, 4)) * std::numbers::pi / 2 : pick(0, 2 * std::numbers::pi);
        const double length = trial % 5 == 0 ? pick(0, 3 * kTolerance) : pick(kTolerance, 80 * kTolerance);
        const UcPoint start(pick(-1e4, 1e4), pick(-1e4, 1e4), 0);
        const LineSegment line = Along(start, angle, 0, length, 0);
        LabelBoxCache cache;
        std::vector<LineSegment> edges;
        for (int k = 0; k < 12; ++k) {
            const double edgeAngle = k % 2 == 0 ? angle + pick(-0.02, 0.02) : pick(0, 2 * std::numbers::pi);
            const UcPoint from = Along(start, angle, pick(-2 * length - 500, 3 * length + 500), 0,
                                       pick(-5 * kTolerance, 5 * kTolerance))
                                     .start;
            // Half the trials hold no short edge, so that the boxes are searched.
            const bool shortEdge = trial % 2 == 1 && k % 4 == 0;
            const double edgeLength = shortEdge ? pick(0, 3 * kTolerance) : pick(3 * kTolerance, 40 * kTolerance);
            const LineSegment edge = Along(from, edgeAngle, 0, edgeLength, 0);
            edges.push_back(edge);
            cache.Add(edge);
            const bool expected = std::ranges::any_of(
                edges, [&](const LineSegment& e) { return IsEdgeAlongLine(line, e, kTolerance, kOverlap); });
            ASSERT_EQ(cache.HasEdgeAlong(line, kTolerance, kOverlap), expected) << "trial " << trial << " edge " << k;
            found += expected ? 1 : 0;
        }
    }
    // The cases must reach both answers often for the comparison to mean something.
    EXPECT_GT(found, 1000);
    EXPECT_LT(found, 40000);
}

} // namespace
} // namespace kestrane
