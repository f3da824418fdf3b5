/*
 * Draws a column of walls with boxes at their ends into a test drawing, then times one pass that
 * finds the tags, reads them as a selection and draws the walls again. The setup runs before the
 * timed loop, and the number of handles returned is checked against the number of walls.
 */
#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "platform/strings.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "shop/wall/vy_shop_wcross.h"
#include "support/cad/test_cad.h"
#include "support/members/test_site.h"
#include "tags/tag_xdata.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

constexpr double kWallLength = 3000;
constexpr double kWallPitch = 1000;

void DrawBox(test::TestCad& cad, double x, double y)
{
    VyShopWCross box;
    box.face1 = UcCurve({x, y}, {x + 200, y});
    box.face2 = UcCurve({x, y + 200}, {x + 200, y + 200});
    box.ResetItems();
    box.MakeDrawing(true);
    DrawEntList(cad.link, box.maker);
}

/// `count` walls in a column, each with a box of added bars at both ends.
void DrawWalls(test::TestCad& cad, int count)
{
    cad.InCommand([&] {
        // All boxes go into the drawing before the first wall, because each wall looks for its
        // crossing groups there through the link.
        for (int i = 0; i < count; ++i) {
            const double y = i * kWallPitch;
            DrawBox(cad, 0, y);
            // The box is 200 wide, so it spans 2800 to 3000 and ends flush with the wall.
            DrawBox(cad, kWallLength - 200, y);
        }
        for (int i = 0; i < count; ++i) {
            const double y = i * kWallPitch;
            VyShopWallVert wall;
            UcDblLine faces;
            faces.SetFaces(UcCurve({0, y}, {kWallLength, y}), UcCurve({0, y + 200}, {kWallLength, y + 200}));
            wall.SetFaces(faces);
            wall.mark = u"W1"_s;
            wall.FindCrossingGroups(cad.link);
            wall.SetGroupGaps();
            wall.Rebuild(cad.link, 1, false);
            DrawEntList(cad.link, wall.maker);
        }
    });
}

/// Reading every wall of a plan back and drawing it again with the added bars it shares: four times the
/// walls should cost about four times as much.
void RegenerateWalls(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    TestSite site;
    test::TestCad cad;
    DrawWalls(cad, count);
    int drawn = 0;
    for (auto _ : state) {
        cad.InCommand([&] {
            UcEntList picked = GetEntDataOfKinds(cad.link, {EntKind::Insert},
                                                 {.application = kTagApplication, .onlyWithXData = true})
                                   .value_or(UcEntList());
            VyShopWallVert edit;
            // This leaves only the lambda: `drawn` stays 0, and the check after the loop reports
            // the failure.
            if (!edit.ReadSelection(cad.link, picked, false))
                return;
            UcArrayTemplate<UcEntId> handles;
            edit.RegenerateSelection(cad.link, 2, &handles);
            drawn = handles.GetCount();
        });
    }
    if (drawn != count)
        state.SkipWithError("Not every wall was drawn again.");
    state.counters["walls"] = drawn;
}
// One iteration, since the drawing is set up once and a second pass would start from what the
// first one drew.
BENCHMARK(RegenerateWalls)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace kestrane
