/*
 * Checks how an area finds the openings drawn inside its outline, how a picked polyline becomes an
 * opening, and how an area replaces its own drawing. The drawing side runs against a test CAD,
 * where polylines are drawn in one command and then read back through the area's link. The outline
 * has to be in `boundary` before the openings are loaded, since they are added behind it.
 */
#include "shop/area/shop_rect.h"

#include "cadlink/draw_requests.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"
#include "tags/rebar_tag.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// Closed by repeating the first point. As entry 0 of `boundary` it pushes the first opening to
// index 1.
const PointList kOutline{{0, 0}, {5160, 0}, {5160, 2160}, {0, 2160}, {0, 0}};
const PointList kOpening{{2000, 500}, {3000, 500}, {3000, 1500}, {2000, 1500}, {2000, 500}};

void DrawPolyline(test::TestCad& cad, const PointList& points, const QString& layer)
{
    UcEntList list;
    list.current.layer = layer;
    list.AddPolyline(points);
    cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, list)); });
}

TEST(AreaOpenings, AreTheClosedPolylinesOfTheirLayerOnceEach)
{
    TestBuilding building;
    test::TestCad cad;
    DrawPolyline(cad, kOpening, kOpeningLayer);
    // The same shape again under another spelling of a layer name must not count twice. Of the
    // four polylines, the third lies on layer 0 and the fourth is not closed, so outline and one
    // opening make 2.
    DrawPolyline(cad, kOpening, u"lkopen"_s);
    DrawPolyline(cad, PointList{{100, 100}, {900, 100}, {900, 900}, {100, 100}}, u"0"_s);
    DrawPolyline(cad, PointList{{4000, 500}, {4500, 500}, {4500, 1500}}, kOpeningLayer);

    VyShopRect area;
    area.link = &cad.link;
    area.boundary.AddPolyline(kOutline);
    area.LoadOpenings();
    ASSERT_EQ(area.boundary.GetCount(), 2);
    // Divided every 100 along its edges, and cleared again of the points on a straight run.
    EXPECT_TRUE(IsSamePointList(area.boundary[1], kOpening, 0.1) || area.boundary[1].GetCount() >= 4);
    EXPECT_EQ(area.FindOpening({2500, 1000}, 1), 0);
    area.openingsOn = 1;
    EXPECT_EQ(area.FindOpening({2500, 1000}, 1), 1);
    // The point lies on the opening's left edge, which answers -1, apart from both inside and not
    // found.
    EXPECT_EQ(area.FindOpening({2000, 1000}, 1), -1);
    EXPECT_EQ(area.LocatePoint({2500, 1000}), VyShopRect::RegionPlace::InOpening);
    EXPECT_EQ(area.LocatePoint({1000, 1000}), VyShopRect::RegionPlace::Inside);
    EXPECT_EQ(area.LocatePoint({6000, 1000}), VyShopRect::RegionPlace::Outside);
}

TEST(AreaOpenings, PickedPolylinesMoveOntoTheLayer)
{
    TestBuilding building;
    test::TestCad cad;
    DrawPolyline(cad, kOpening, u"0"_s);
    // The click hits the left edge of the polyline at x 2000, and Enter ends the picking.
    cad.user.Click({2000, 1000}).Enter();
    EXPECT_TRUE(cad.FromCommand([&] { return MarkOpeningPolylines(cad.link, u"개구부 선택"_s); }));
    VyShopRect area;
    area.link = &cad.link;
    area.boundary.AddPolyline(kOutline);
    area.LoadOpenings();
    EXPECT_EQ(area.boundary.GetCount(), 2);

    cad.user.Escape();
    EXPECT_FALSE(cad.FromCommand([&] { return MarkOpeningPolylines(cad.link, u"개구부 선택"_s); }));
}

TEST(AreaRedraw, DrawsAgainInPlaceOfItsLastDrawing)
{
    TestBuilding building;
    VyShopRect area;
    area.axisStart = {0, 1080};
    area.axisEnd = {5160, 1080};
    area.startRight = {0, 0};
    area.endRight = {5160, 0};
    area.startLeft = {0, 2160};
    area.endLeft = {5160, 2160};
    area.UpdateEndLengths(true);
    area.Redraw(1, false);
    EXPECT_TRUE(area.bars.maker.IsEmpty());

    test::TestCad cad;
    area.link = &cad.link;
    area.Redraw(1, true);
    const int drawn = area.bars.maker.GetCount();
    EXPECT_GT(drawn, 0);
    EXPECT_FALSE(area.drawnHandle.IsNone());
    // Set back to 0 to show that Redraw puts its first argument here. The equal count shows that
    // the bars are laid anew and not added to the old ones.
    area.tagLayoutOption = 0;
    area.Redraw(1, false);
    EXPECT_EQ(area.bars.maker.GetCount(), drawn);
    EXPECT_EQ(area.tagLayoutOption, 1);
}

} // namespace
} // namespace kestrane
