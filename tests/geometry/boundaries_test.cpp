/*
 * Checks the way from loose lines to closed outlines: segments are merged into chains, sides are
 * traced into a boundary, and cut lines divide an outline into areas. It then covers work on
 * finished outlines, namely inserting vertices, turning chords back into arcs and keeping sets of
 * polylines. Closed outlines repeat their first point, so a rectangle counts five points.
 */
#include "geometry/bound_poly.h"
#include "geometry/boundary_tracer.h"
#include "geometry/outlines.h"
#include "geometry/poly_area_builder.h"
#include "geometry/polygon.h"
#include "geometry/polyline.h"
#include "near_points.h"

namespace kestrane {
namespace {

// Gives areas in units of 10,000, rounded and sorted, so that small shifts of corners and the
// order of the areas do not matter. A square of 3000 is 900.
std::vector<int> GetSortedAreas(const UcPolyAreaBuilder& builder)
{
    std::vector<int> areas;
    for (const PointList& area : builder.GetAreas())
        areas.push_back(static_cast<int>(std::lround(GetPolygonArea(area) / 1e4)));
    std::ranges::sort(areas);
    return areas;
}

TEST(SegmentChains, PiecesOfOneLineMergeInAnyOrderAndDirection)
{
    const LineSegment pieces[] = {{{0, 0}, {100, 0}},
                                  {{100, 0}, {200, 0}},
                                  {{200, 0}, {300, 0}},
                                  {{250, 0}, {400, 0}},
                                  {{20, 0}, {60, 0}}};
    std::array order{0, 1, 2, 3};
    do {
        for (int flips = 0; flips < 16; ++flips) {
            SegmentChains chains;
            for (const int i : order) {
                const auto& [a, b] = pieces[i];
                // Bit i of flips reverses piece i, so each order is tried with all 16 combinations
                // of directions.
                flips >> i & 1 ? chains.Add(b, a, 1) : chains.Add(a, b, 1);
            }
            // This piece lies wholly within the others and may neither lengthen the chain nor
            // start a second one.
            chains.Add(pieces[4].start, pieces[4].end, 1);
            ASSERT_EQ(chains.GetChains().size(), 1u);
            ASSERT_TRUE(
                IsSameSegment(chains.GetChains()[0].start, chains.GetChains()[0].end, {0, 0}, {400, 0}));
        }
    } while (std::ranges::next_permutation(order).found);
}

TEST(BoundaryTracer, BridgesSmallGapsOnly)
{
    for (const double gap : {0, 2, 4}) {
        // Each corner is left open by the gap on one of its two sides, and the sides do not all
        // run the same way round.
        const PointList sides[] = {{{gap, 0}, {1000, 0}},
                                   {{1000, 1000}, {1000, gap}},
                                   {{1000 - gap, 1000}, {0, 1000}},
                                   {{0, 0}, {0, 1000 - gap}}};
        const auto boundary = UcBoundaryTracer(10).TraceSet(sides);
        // Gaps of 0 and 2 are closed and 4 is not, although the tracer is given 10.
        ASSERT_EQ(boundary.has_value(), gap < 3);
        if (boundary) {
            EXPECT_EQ(boundary->GetCount(), 5);
            EXPECT_NEAR(GetPolygonArea(*boundary), 1e6, 1);
        }
    }
}

TEST(BoundaryTracer, SimplifiesADoubledEdgeAndNeedlessVertices)
{
    // The upper edge goes to 900, back to 300 and on to 2000, and the outline starts in the middle
    // of its left side. Only the four corners and the closing point may remain.
    PointList points{{0, 400},     {0, 1000}, {900, 1000}, {300, 1000},
                     {2000, 1000}, {2000, 0}, {0, 0},      {0, 400}};
    ASSERT_TRUE(SimplifyBoundary(points, 1));
    EXPECT_EQ(points.GetCount(), 5);
    EXPECT_EQ(GetPolygonArea(points), 2e6);
    PointList open{{0, 0}, {100, 0}, {100, 100}};
    // A list whose last point differs from its first is refused.
    EXPECT_FALSE(SimplifyBoundary(open, 1));
}

TEST(PolyAreaBuilder, DividesTheOutline)
{
    const PointList outline = MakeRectPolygon({0, 0}, {3000, 3000});
    const struct {
        std::vector<PointList> cuts;
        std::vector<int> areas;
    } cases[] = {
        {{{{1000, -500}, {1000, 3500}}}, {300, 600}},
        {{{{4, 3}, {2995, 3002}}}, {450, 450}},
        {{{{0, 0}, {3000, 1000}}, {{0, 3000}, {3000, 2000}}}, {150, 150, 600}},
        {{{{1000, 0}, {1000, 3000}},
          {{2000, 0}, {2000, 3000}},
          {{0, 1000}, {3000, 1000}},
          {{0, 2000}, {3000, 2000}}},
         std::vector(9, 100)},
        {{MakeRectPolygon({1000, 1000}, {2000, 2000})}, {100, 900}},
        {{outline}, {}},
    };
    // The cases cover a line overshooting the outline, a diagonal that misses the corners by about
    // 5, and lines that form a grid. A square inside becomes an area of its own while the area
    // around it keeps the full 900. Cuts that only repeat the outline leave nothing to build.
    for (const auto& [cuts, areas] : cases) {
        UcPolyAreaBuilder builder;
        builder.SetOutline(outline);
        builder.AddCutLines(cuts, 10);
        EXPECT_EQ(builder.Build(10), !areas.empty());
        EXPECT_EQ(GetSortedAreas(builder), areas);
    }
}

TEST(BoundPoly, FindsAndInsertsVertices)
{
    XBoundPoly outline(MakeRectPolygon({0, 0}, {10, 200}));
    EXPECT_EQ(outline.ToDblLine().value().GetLength(), 200);
    // The point is within 0.9 of vertex 1, so that index comes back and nothing is inserted. The
    // next one lies on the upper edge and becomes vertex 3, which makes six points in all.
    EXPECT_EQ(outline.InsertPointOnOutline({10.9, 0}), 1);
    EXPECT_EQ(outline.InsertPointOnOutline({5, 200}), 3);
    EXPECT_FALSE(outline.InsertPointOnOutline({5, 100}));
    EXPECT_EQ(outline.points.GetCount(), 6);
    // Two sides are 200 long, and the first of them is reported.
    EXPECT_EQ(outline.FindLongestSegment(), 1);
}

TEST(BoundPoly, RebuildsArcsFromTheirChords)
{
    const XBoundPoly circle(MakeRegularPolygon({50, 50}, 24, 1000, 0, PolygonSize::CornerRadius));
    ASSERT_EQ(circle.FindArcs(1).size(), 1u);
    const BulgePolyline round = circle.RebuildWithArcs(1);
    // The length must be that of the circle, about 6283, while the 24 chords add up to only 6265.
    EXPECT_NEAR(GetPolylineLength(round.points, round.bulges), 2000 * kPi, 1e-6);

    XBoundPoly sector(PointList{{0, 0}});
    for (int degrees = 0; degrees <= 270; degrees += 10)
        sector.points.Add(GetPolarPoint({}, degrees * kDegree, 2000));
    sector.points.Add({0, 0});
    const BulgePolyline rebuilt = sector.RebuildWithArcs(1);
    // Left are the centre, both ends of the arc and the closing point. The length is two radii of
    // 2000 plus three quarters of the full circle.
    EXPECT_EQ(rebuilt.points.GetCount(), 4);
    EXPECT_NEAR(GetPolylineLength(rebuilt.points, rebuilt.bulges), 4000 + 3000 * kPi, 1e-6);

    // Bounded by the chord length, the sides of 349 stay straight, while a finer division is one arc.
    const BulgePolyline facets = sector.RebuildWithArcs(1, 200);
    EXPECT_EQ(facets.points.GetCount(), sector.points.GetCount());
    EXPECT_TRUE(std::ranges::all_of(facets.bulges, [](double bulge) { return bulge == 0; }));
    // Steps of 5 degrees give chords of about 174, which is under the limit of 200.
    XBoundPoly fine(PointList{{0, 0}});
    for (int degrees = 0; degrees <= 270; degrees += 5)
        fine.points.Add(GetPolarPoint({}, degrees * kDegree, 2000));
    fine.points.Add({0, 0});
    EXPECT_EQ(fine.RebuildWithArcs(1, 200).points.GetCount(), 4);
}

TEST(PolySet, KeepsBulgesAndExtents)
{
    UcPolySet set;
    EXPECT_FALSE(set.AddPolyline({}));
    set.AddPolyline(PointList{{0, 0}, {10, 10}}, BulgeList{0.5, 0.0});
    set.AddPolyline(MakeRectPolygon({100, 100}, {200, 200}), {}, true);
    // The second polyline was added with the flag set and does not widen the extents until
    // UpdateExtents is called.
    EXPECT_EQ(set.GetExtents().Width(), 10);
    set.UpdateExtents();
    EXPECT_EQ(set.GetExtents().Width(), 200);
    EXPECT_EQ(set.GetPolyline(0).value().bulges[0], 0.5);
    EXPECT_EQ(set.GetSegmentAngles(1)[1], kHalfPi);
    EXPECT_EQ(set.FindContaining({150, 150}, 1), 1);
    EXPECT_EQ(std::span<const PointList>(set).size(), 2u);
}

} // namespace
} // namespace kestrane
