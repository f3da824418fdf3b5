#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "platform/strings.h"
#include "schedule/member_schedules.h"
#include "schedule/wall_type.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "shop/wall/vy_shop_wcross.h"
#include "shop/wall/wall_vert_edits.h"
#include "support/cad/test_cad.h"
#include "support/members/test_site.h"
#include "tags/tag_xdata.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

constexpr double kWallLength = 3000;
constexpr double kWallPitch = 1000;
constexpr int kOwnFloor2 = 2;
constexpr int kFloorAbove = 3;

/// W1 with vertical D16@200 on 2F and D13@250 on 3F.
void AddW1(TestSite& site)
{
    MbWallType type;
    type.Reset(u"W1"_s);
    for (auto [floor, dia, spacing] : {std::tuple{2, 16, 200}, std::tuple{3, 13, 250}}) {
        MbWallRebar entry;
        entry.InitDefault();
        entry.floorFrom = entry.floorTo = floor;
        entry.vertInnerDia = entry.vertOuterDia = dia;
        entry.vertInnerSpacing = entry.vertOuterSpacing = spacing;
        type.rebars.Add(entry);
    }
    GetSchedules(site.GetBuilding().settings).walls.AddCopy(type);
}

void DrawBox(test::TestCad& cad, double x, double y)
{
    VyShopWCross box;
    box.floor = kOwnFloor2;
    box.face1 = UcCurve({x, y}, {x + 200, y});
    box.face2 = UcCurve({x, y + 200}, {x + 200, y + 200});
    box.ResetItems();
    box.MakeDrawing(true);
    DrawEntList(cad.link, box.maker);
}

/// `count` linked walls on 2F in a column, each with a box of added bars at both ends.
void DrawLinkedWalls(test::TestCad& cad, int count)
{
    cad.InCommand([&] {
        for (int i = 0; i < count; ++i) {
            DrawBox(cad, 0, i * kWallPitch);
            DrawBox(cad, kWallLength - 200, i * kWallPitch);
        }
        for (int i = 0; i < count; ++i) {
            const double y = i * kWallPitch;
            VyShopWallVert wall;
            UcDblLine faces;
            faces.SetFaces(UcCurve({0, y}, {kWallLength, y}), UcCurve({0, y + 200}, {kWallLength, y + 200}));
            wall.SetFaces(faces);
            wall.mark = u"W1"_s;
            wall.floor = kOwnFloor2;
            wall.scheduleBuildingId = 1;
            wall.LoadFromSchedule(true);
            wall.FindCrossingGroups(cad.link);
            wall.SetGroupGaps();
            wall.Rebuild(cad.link, 1, false);
            DrawEntList(cad.link, wall.maker);
        }
    });
}

UcEntList ReadTags(test::TestCad& cad)
{
    return GetEntDataOfKinds(cad.link, {EntKind::Insert},
                             {.application = kTagApplication, .onlyWithXData = true})
        .value_or(UcEntList());
}

/// Every wall of a plan moved to the floor above with its added bars: four times the walls should cost about
/// four times as much.
void ChangeFloorOfWalls(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    TestSite site;
    AddW1(site);
    test::TestCad cad;
    DrawLinkedWalls(cad, count);
    int changed = 0;
    for (auto _ : state) {
        cad.InCommand([&] {
            UcEntList picked = ReadTags(cad);
            VyShopWallVert wall;
            FloorChangeSelection lists;
            if (ReadFloorChangeSelection(wall, cad.link, picked, lists))
                changed = ChangeFloor(wall, cad.link, lists, kFloorAbove, false);
        });
    }
    if (changed != count)
        state.SkipWithError("Not every wall changed its floor.");
    state.counters["walls"] = changed;
}
BENCHMARK(ChangeFloorOfWalls)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The preview of one wall drawn again on a drawing of `walls` other walls: it reads back only what follows
/// its marker, so four times the drawing should cost well under four times as much.
void RefreshWallPreview(benchmark::State& state)
{
    const int walls = static_cast<int>(state.range(0));
    TestSite site;
    AddW1(site);
    test::TestCad cad;
    DrawLinkedWalls(cad, walls);
    VyShopWallVert preview;
    UcDblLine faces;
    const double y = -2 * kWallPitch;
    faces.SetFaces(UcCurve({0, y}, {kWallLength, y}), UcCurve({0, y + 200}, {kWallLength, y + 200}));
    preview.SetFaces(faces);
    preview.mark = u"W1"_s;
    constexpr int kRefreshes = 20;
    for (auto _ : state) {
        cad.InCommand([&] {
            for (int i = 0; i < kRefreshes; ++i) {
                preview.spacing = i % 2 == 0 ? 200 : 250;
                preview.Rebuild(cad.link, 0, false);
                preview.maker.SetLayerAll(kTemporaryLayer);
                if (const auto marker =
                        ReplaceEntList(cad.link, preview.maker, preview.markerHandle, kTemporaryLayer))
                    preview.markerHandle = *marker;
            }
        });
    }
    state.counters["walls"] = walls;
}
BENCHMARK(RefreshWallPreview)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace kestrane
