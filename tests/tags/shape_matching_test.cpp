/*
 * Checks how bar polylines are matched to sample shapes by segment directions and bends, in either
 * drawing order, and how the shape catalogue is searched with the same kind of point list. The
 * first tests pass small hand-made point lists straight to the matching functions. The later ones
 * walk the catalogue itself, holding a TestBuilding while they do, and build a dimensioned sketch
 * from one of its shapes.
 */
#include "tags/shape_matching.h"

#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"
#include "support/building/test_building.h"

#include <gmock/gmock.h>

namespace kestrane {
namespace {

TEST(ShapeMatching, APolylineDrawnTheOtherWayMatchesOnTheSecondPass)
{
    const PointList sample{{0, 0}, {1000, 0}, {1000, 500}};
    // Runs at 270 and then 180 degrees. Read from its last point it runs at 0 and then 90, as the
    // sample does.
    const PointList drawn{{2000, 800}, {2000, 300}, {1000, 300}};
    bool reversed = false;
    EXPECT_TRUE(MatchShapePolylines(sample, drawn, reversed));
    EXPECT_TRUE(reversed);
    // The flag is still true from the call before, so this also shows that a match in the given
    // order clears it.
    EXPECT_TRUE(MatchShapePolylines(sample, sample, reversed));
    EXPECT_FALSE(reversed);
}

TEST(ShapeMatching, DirectionsDoNotWrapAroundZero)
{
    const PointList atOne{{0, 0}, {1000, 17.45}};
    const PointList at359{{0, 0}, {1000, -17.45}};
    bool reversed = false;
    EXPECT_EQ(GetSegmentDirection(atOne, 1), 1);
    // The segment falls a little under 1 degree below the axis and yields 0, not 359, while its
    // mirror image above yields 1.
    EXPECT_EQ(GetSegmentDirection(at359, 1), 0);
    const PointList at354{{0, 0}, {1000, -105}};
    EXPECT_EQ(GetSegmentDirection(at354, 1), 354);
    // About 11 degrees against 354: some 17 apart across zero, but 343 apart as plain numbers.
    EXPECT_FALSE(MatchShapePolylines(PointList{{0, 0}, {1000, 200}}, at354, reversed));
}

TEST(ShapeMatching, ClosedShapesCompareTheirBendsOnly)
{
    const PointList triangle{{0, 0}, {1000, 0}, {0, 1000}, {0, 0}};
    // The triangle moved and turned by a quarter: each segment direction differs by 90 degrees,
    // yet the bends agree. The square has as many points, but its first bend is 90 degrees where
    // the triangle has 45.
    const PointList turned{{500, 500}, {500, 1500}, {-500, 500}, {500, 500}};
    const PointList square{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    bool reversed = false;
    EXPECT_TRUE(MatchShapePolylines(triangle, turned, reversed));
    EXPECT_FALSE(MatchShapePolylines(triangle, square, reversed));
}

TEST(ShapeMatching, ACrossingPolylineNeverMatchesAPlainOne)
{
    // The first and last segments meet at (500, 500). The plain polyline differs only in its last
    // point, which keeps those two apart.
    const PointList crossing{{0, 0}, {1000, 1000}, {1000, 0}, {0, 1000}};
    const PointList plain{{0, 0}, {1000, 1000}, {1000, 0}, {2000, 1000}};
    bool reversed = false;
    EXPECT_TRUE(IsSelfCrossing(crossing));
    EXPECT_FALSE(IsSelfCrossing(plain));
    EXPECT_FALSE(MatchShapePolylines(plain, crossing, reversed));
}

TEST(ShapeMatching, ReversedBulgesBelongToTheirSegmentsAgain)
{
    // A bulge is stored at the start point of its segment. After the points are reversed, the arc
    // between x = 0 and x = 1 starts at points[1], so 0.5 must move there, negated because the arc
    // now runs the other way.
    PointList points{{0, 0, 0.5}, {1, 0, 0}, {2, 0, 0}};
    ReversePointList(points);
    ReverseBulges(points);
    EXPECT_THAT(std::vector<double>({points[0].z, points[1].z, points[2].z}), testing::ElementsAre(0, -0.5, 0.5));
}

TEST(ShapeMatching, BendsFallIntoTheirClasses)
{
    // The class is the angle between the two legs at the corner, so a straight run gives 180. The
    // last two cases are not exact: about 63 degrees falls to 45, and about 10 degrees falls to 0.
    const std::pair<PointList, int> cases[] = {
        {{{0, 0}, {1000, 0}, {1000, 1000}}, 90},
        {{{0, 0}, {1000, 0}, {0, 1000}}, 45},
        {{{0, 0}, {1000, 0}, {2000, 1000}}, 135},
        {{{0, 0}, {1000, 0}, {2000, 0}}, 180},
        {{{0, 0}, {1000, 0}, {1000 - 500, 1000}}, 45},
        {{{0, 0}, {1000, 0}, {1000 - 985, 174}}, 0},
    };
    for (const auto& [points, bend] : cases)
        EXPECT_EQ(GetBendClass(points, 1, 2), bend);
}

TEST(ShapeMatching, OnlyStraightShapesOfFamilyGAreFound)
{
    TestBuilding building;
    const XShapeCodeDB& catalogue = GetShapeCatalogue();
    int tried = 0;
    for (const XShapeCode& shape : catalogue.GetShapes()) {
        const BulgePolyline sample = GetSampleGeometry(shape);
        // The count is tested before it is raised, so up to 41 shapes are tried.
        if (sample.points.GetCount() < 2 || tried > 40)
            continue;
        ++tried;
        const XShapeCode* found = FindCatalogueShapeForPolyline(catalogue, sample.points);
        const bool straight = std::ranges::all_of(sample.bulges, [](double b) { return b == 0; });
        // The search must find some shape here, though not necessarily this same one, since
        // catalogue shapes may share an outline.
        if (shape.GetFamily() == ShapeFamily::General && straight) {
            EXPECT_NE(found, nullptr) << shape.GetCodeText().toStdString();
        }
        // Holds for samples of every family: whatever is found must itself be a general shape
        // without arcs.
        if (found) {
            EXPECT_EQ(found->GetFamily(), ShapeFamily::General);
            EXPECT_TRUE(std::ranges::all_of(found->picture.outline.bulges, [](double b) { return b == 0; }));
        }
    }
    // Without this, a catalogue with no usable shapes would pass with nothing checked.
    EXPECT_GT(tried, 0);
}

} // namespace
} // namespace kestrane

#include "cadlink/ent_make.h"
#include "tags/shape_sketch.h"

namespace kestrane {
namespace {

TEST(ShapeSketch, AGeneralShapeIsDimensionedAndBundlesHaveNoSketch)
{
    TestBuilding building;
    const XShapeCodeDB& catalogue = GetShapeCatalogue();
    const XShapeCode* general = nullptr;
    const XShapeCode* bundle = nullptr;
    for (const XShapeCode& shape : catalogue.GetShapes()) {
        if (!general && shape.GetFamily() == ShapeFamily::General && shape.picture.outline.points.GetCount() >= 3)
            general = &shape;
        if (!bundle && shape.GetFamily() == ShapeFamily::Bundle)
            bundle = &shape;
    }
    ASSERT_NE(general, nullptr);
    QoEntMake maker;
    ASSERT_TRUE(BuildShapeSketch(*general, maker));
    // The outline may come as either polyline kind, so the two counts are added and must give one
    // outline in all.
    EXPECT_EQ(maker.CollectByType(EntKind::LwPolyline).GetCount() + maker.CollectByType(EntKind::Polyline).GetCount(),
              1);
    EXPECT_GE(maker.CollectByType(EntKind::Dimension).GetCount(), 2);
    // A bundle shape is optional in the catalogue, unlike the general shape asserted above. A
    // refused sketch must also leave the maker empty.
    if (bundle) {
        QoEntMake none;
        EXPECT_FALSE(BuildShapeSketch(*bundle, none));
        EXPECT_TRUE(none.IsEmpty());
    }
}

} // namespace
} // namespace kestrane
