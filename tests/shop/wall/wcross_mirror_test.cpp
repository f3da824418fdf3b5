/*
 * Draws crossing groups into a test drawing, mirrors them by their tags and checks the copies.
 * `Draw` puts a group into the drawing, `DrawnTags` finds the tags there, and `MirrorGroups`
 * leaves the new entities in the `maker` of the crossing it is given, where `Dots` picks out the
 * bars.
 */
#include "shop/wall/vy_shop_wcross.h"

#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"
#include "support/wall/test_walls.h"
#include "tags/tag_xdata.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrane {
namespace {

class WallCrossMirror : public testing::Test {
protected:
    TestBuilding building;
    test::TestCad cad;

    void Draw(VyShopWCross& cross)
    {
        cross.ResetItems();
        cross.MakeDrawing(true);
        ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, cross.maker); }).has_value());
    }

    /// The centres of the dots in `ents`, by x and then y.
    static PointList Dots(const UcEntList& ents)
    {
        PointList dots;
        for (const UcEnt& ent : ents) {
            // A dot is a polyline of three vertices that ends where it began, so its centre is
            // halfway between the first two.
            if (ent.kind == EntKind::LwPolyline && ent.points.GetCount() == 3 &&
                IsSamePoint(ent.points[0], ent.points[2]))
                dots.Add(GetMidPoint(ent.points[0], ent.points[1]));
        }
        // Sorting makes the comparison independent of the order in which groups and bars are
        // drawn.
        std::ranges::sort(
            dots, [](const UcPoint& p, const UcPoint& q) { return p.x != q.x ? p.x < q.x : p.y < q.y; });
        return dots;
    }
};

TEST_F(WallCrossMirror, ABoxAndCountBarsAreDrawnMirroredWithTheirPositions)
{
    VyShopWCross box;
    box.face1 = UcCurve({0, 0}, {200, 0});
    box.face2 = UcCurve({0, 200}, {200, 200});
    box.cover = box.coverTop = box.endGapStart = box.endGapEnd = 35;
    Draw(box);
    VyShopWCross counted;
    ASSERT_TRUE(counted.SetCountBarsFromPoints(PointList{{600, 35}, {800, 35}, {600, 165}, {800, 165}}, 0));
    counted.kind = static_cast<int>(WallCrossKind::CountBars);
    Draw(counted);

    UcEntList tags = DrawnTags(cad);
    ASSERT_EQ(tags.GetCount(), 2);
    VyShopWCross mirror;
    // The mirror line is x = 3000, so x becomes 6000 - x and y stays: the box's 35 and 165 go to
    // 5965 and 5835, the count bars' 600 and 800 to 5400 and 5200.
    ASSERT_TRUE(cad.FromCommand([&] { return MirrorGroups(mirror, cad.link, tags, {3000, 0}, {3000, 1}); }));
    const PointList dots = Dots(mirror.maker);
    const PointList expected{{5200, 35}, {5200, 165}, {5400, 35}, {5400, 165},
                             {5835, 35}, {5835, 165}, {5965, 35}, {5965, 165}};
    ASSERT_EQ(dots.GetCount(), expected.GetCount());
    for (int i = 0; i < dots.GetCount(); ++i)
        EXPECT_TRUE(IsSamePoint(dots[i], expected[i], 0.5)) << i << ": " << dots[i].x << ", " << dots[i].y;
    // Each mirrored group keeps its record and its code.
    const auto records = std::ranges::count_if(
        mirror.maker, [](const UcEnt& ent) { return ent.HasXData(kTagApplication, kWallCrossKey); });
    EXPECT_EQ(records, 2);
}

TEST_F(WallCrossMirror, NothingIsMirroredWhenNoGroupReads)
{
    UcEntList none;
    VyShopWCross mirror;
    // With no tags the call returns false and adds no entities.
    EXPECT_FALSE(cad.FromCommand([&] { return MirrorGroups(mirror, cad.link, none, {3000, 0}, {3000, 1}); }));
    EXPECT_TRUE(mirror.maker.IsEmpty());
}

} // namespace
} // namespace kestrane
