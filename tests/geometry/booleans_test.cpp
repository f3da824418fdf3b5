/*
 * Checks union, overlap and difference of polygons, and the box index that finds boxes at a point.
 * Many cases are repeated after a turn and a shift far from the origin, where coordinates are
 * rounded more coarsely, and must give the same result there. Areas serve as the main measure,
 * since they do not depend on the vertex at which an outline starts.
 */
#include "near_points.h"

#include "geometry/bool_engine.h"
#include "geometry/box_index.h"
#include "geometry/outlines.h"
#include "geometry/polygon.h"
#include "geometry/polygon_booleans.h"

#include <random>

namespace kestrane {
namespace {

PointList Rect(double left, double bottom, double right, double top)
{
    return MakeRectPolygon({left, bottom}, {right, top});
}

// Turns about the origin before shifting, so inputs and expected results land in the same place.
// The outline is taken by value and the caller's copy stays as it was.
PointList Placed(PointList outline, double angle)
{
    RotatePointList(outline, {}, angle);
    TranslatePointList(outline, {200000, 450000});
    return outline;
}

TEST(Booleans, AreasAddUpAndResultsMoveWithTheInput)
{
    std::mt19937 random(3);
    std::uniform_real_distribution unit(0.0, 1.0);
    // Centres are at most 900 times the root of 2 apart, about 1273, and each polygon contains a
    // circle of radius 800 or more. Two of them therefore overlap in every round, and reading the
    // results with value() is justified.
    const auto convex = [&] {
        const UcPoint center{900 * unit(random), 900 * unit(random)};
        const int corners = 3 + static_cast<int>(8 * unit(random));
        const double size = 800 + 900 * unit(random);
        return MakeRegularPolygon(center, corners, size, kTwoPi * unit(random), PolygonSize::InnerRadius);
    };
    // Edges may move by 0.1 mm onto a vertex of the other polygon.
    constexpr double kSnappedArea = 500;
    for (int round = 0; round < 200; ++round) {
        const PointList a = convex();
        const PointList b = convex();
        const double angle = kTwoPi * unit(random);
        const PointList united = UnitePolygons(a, b).value();
        const PointList common = GetPolygonOverlap(a, b).value();
        // Both areas together count the common part twice, just as union plus overlap do. An edge
        // 5000 long that is pulled 0.1 aside at one end changes an area by 250, hence the wide
        // tolerance.
        EXPECT_NEAR(GetPolygonArea(a) + GetPolygonArea(b), GetPolygonArea(united) + GetPolygonArea(common),
                    kSnappedArea);
        const PointList movedUnion = UnitePolygons(Placed(a, angle), Placed(b, angle)).value();
        const PointList movedCommon = GetPolygonOverlap(Placed(a, angle), Placed(b, angle)).value();
        EXPECT_TRUE(IsSamePointList(movedUnion, Placed(united, angle))) << round;
        EXPECT_TRUE(IsSamePointList(movedCommon, Placed(common, angle))) << round;
    }
}

TEST(Booleans, CommonEdgesLeaveNoGapOrSliverAtAnyAngle)
{
    for (int degrees = 0; degrees < 360; degrees += 7) {
        const auto at = [&](const PointList& outline) { return Placed(outline, degrees * kDegree); };
        const PointList slab = at(Rect(0, 0, 1000, 1000));
        EXPECT_TRUE(IsSamePointList(UnitePolygons(slab, at(Rect(1000, 0, 2000, 1000))).value(),
                                    at(Rect(0, 0, 2000, 1000))));
        // The gap of 0.05 is closed. The union has the four corners of the slab, two at the joint,
        // two at the far end and the repeated first point, which makes 9.
        EXPECT_EQ(UnitePolygons(slab, at(Rect(1000.05, 300, 2000, 500))).value().GetCount(), 9);
        // Polygons that share only an edge have no common area, and no sliver may appear through
        // rounding.
        EXPECT_TRUE(IntersectPolygons(slab, at(Rect(1000, 300, 2000, 500))).empty());
        const PolygonRemainder notched = SubtractPolygons(slab, at(Rect(800, 300, 1000, 500))).value();
        EXPECT_EQ(notched.outlineCount, 1);
        // The notch takes 200 by 200 from the million of the slab.
        EXPECT_NEAR(GetPolygonArea(notched.outline), 960000, 0.01);
    }
}

TEST(Booleans, LargestPieceComesFirstAndHolesApart)
{
    const PointList slab = Rect(0, 0, 1000, 1000);
    const PolygonRemainder cut = SubtractPolygons(slab, Rect(100, -50, 200, 1050)).value();
    // The strip leaves pieces 100 and 800 wide, and the wider one must be returned although the
    // other lies further left.
    EXPECT_EQ(cut.outlineCount, 2);
    EXPECT_EQ(GetPolygonArea(cut.outline), 800000);
    // A hole counts as an outline here. BoolSubtract lists it apart, and its negative area shows
    // that it runs clockwise.
    EXPECT_EQ(SubtractPolygons(slab, Rect(100, 100, 200, 200)).value().outlineCount, 2);
    EXPECT_EQ(GetPolygonArea(BoolSubtract(slab, Rect(100, 100, 200, 200)).value().holes.at(0)), -10000);
    EXPECT_FALSE(SubtractPolygons(slab, slab));
    // The common part is only 2 by 4, too small to count as an overlap.
    EXPECT_FALSE(GetPolygonOverlap(slab, Rect(998, 996, 2000, 2000)));
}

TEST(Booleans, AnEdgeAcrossANotchIsNotContained)
{
    const PointList notched =
        SubtractPolygons(Rect(0, 0, 1000, 1000), Rect(200, 500, 300, 1000)).value().outline;
    // The upper edge at y = 900 has both ends in the slab but crosses the notch between them. The
    // square of 640000 therefore loses 100 by 400.
    EXPECT_EQ(GetPolygonArea(GetPolygonOverlap(notched, Rect(100, 100, 900, 900)).value()), 600000);
}

TEST(Booleans, MergingLosesNoPolygon)
{
    std::vector set{Rect(0, 0, 100, 100), Rect(100, 100, 200, 200), Rect(500, 0, 600, 100)};
    const std::vector reversed(set.rbegin(), set.rend());
    MergeOverlappingPolygons(set);
    // The first two squares touch at a corner only, so nothing is merged, but the order comes out
    // reversed.
    EXPECT_EQ(set, reversed);
    // This rectangle overlaps all three squares and joins them into one.
    MergePolygonIntoSet(set, Rect(50, 50, 550, 150));
    EXPECT_EQ(set.size(), 1);
}

TEST(BoxIndex, FindsWhatAScanFindsInItsOrder)
{
    std::mt19937 random(5);
    std::uniform_int_distribution place(0, 100);
    // The first box is a default one that no search may return, which is why the scan below starts
    // at 1.
    std::vector<Extents> boxes(1);
    for (int i = 0; i < 300; ++i)
        boxes.push_back(GetPointBox({1.0 * place(random), 1.0 * place(random)}, i % 5));
    const BoxIndex index(boxes);
    for (int round = 0; round < 100; ++round) {
        // Whole coordinates and tolerances put many points exactly on the edge of a box, where the
        // index and the scan could disagree.
        const UcPoint p{1.0 * place(random), 1.0 * place(random)};
        std::vector<int> expected;
        for (std::size_t i = 1; i < boxes.size(); ++i) {
            if (IsPointInRect(p, boxes[i].min, boxes[i].max, round % 3))
                expected.push_back(static_cast<int>(i));
        }
        EXPECT_EQ(index.FindAt(p, round % 3), expected);
    }
    EXPECT_TRUE(BoxIndex().FindAt({}).empty());
}

} // namespace
} // namespace kestrane
