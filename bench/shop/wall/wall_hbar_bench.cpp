#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "geometry/dbl_line.h"
#include "schedule/member_schedules.h"
#include "schedule/wall_type.h"
#include "shop/wall/vy_shop_wall_horz.h"
#include "shop/wall/wall_horz_edits.h"
#include "shop/wall/wall_legend.h"
#include "support/cad/test_cad.h"
#include "support/members/test_site.h"
#include "tags/tag_xdata.h"

#include <benchmark/benchmark.h>

#include <tuple>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

constexpr double kWallLength = 3000;
constexpr double kWallPitch = 1000;
constexpr int kFloorAbove = 2;

/// W1 with horizontal D16@200 on 1F and D13@250 on 2F.
void AddW1(TestSite& site)
{
    MbWallType type;
    type.Reset(u"W1"_s);
    for (auto [floor, dia, spacing] : {std::tuple{1, 16, 200}, std::tuple{2, 13, 250}}) {
        MbWallRebar entry;
        entry.InitDefault();
        entry.floorFrom = entry.floorTo = floor;
        entry.horzInnerDia = entry.horzOuterDia = dia;
        entry.horzInnerSpacing = entry.horzOuterSpacing = spacing;
        type.rebars.Add(entry);
    }
    GetSchedules(site.GetBuilding().settings).walls.AddCopy(type);
}

/// `count` drawings of W1 on 1F in a column; every third of storey 3300 when `heights` is set.
void DrawWalls(test::TestCad& cad, int count, bool linked, bool heights)
{
    UcEntList all;
    for (int i = 0; i < count; ++i) {
        const double y = i * kWallPitch;
        VyShopWallHorz wall;
        UcDblLine faces;
        faces.SetFromFaces(UcCurve({0, y}, {kWallLength, y}), UcCurve({0, y + 200}, {kWallLength, y + 200}));
        wall.Reset(u"W1"_s, 1);
        wall.SetFacesAndNormalize(faces, false);
        if (linked) {
            wall.dbBuildingId = 1;
            wall.LoadFromMemberDb(true, 0);
        }
        if (heights && i % 3 == 0)
            wall.storeyHeight = 3300;
        wall.UpdateEndDims(wall_end::kBoth);
        wall.UpdateCounts();
        wall.BuildDrawing(VyShopWallHorz::kWithRecord);
        all.Append(wall.maker);
    }
    cad.InCommand([&] { DrawEntList(cad.link, all); });
}

UcEntList ReadTags(test::TestCad& cad)
{
    UcEntList tags = GetEntDataOfKinds(cad.link, {EntKind::Insert},
                                       {.application = kTagApplication, .onlyWithXData = true})
                         .value_or(UcEntList());
    tags.DeleteIf([](const UcEnt& ent) { return !IsWallHBarTag(&ent); });
    return tags;
}

/// The legend of a drawing's horizontal-bar tags: duplicates are found by a hash of the row, so four times
/// the tags should cost about four times as much.
void CollectLegend(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    TestSite site;
    test::TestCad cad;
    DrawWalls(cad, count, false, true);
    int groups = 0;
    for (auto _ : state) {
        cad.InCommand([&] {
            const UcEntList tags = ReadTags(cad);
            WallLegendTable table;
            groups = table.CollectHorizontal(cad.link, tags);
            QoEntMake maker;
            maker.SetScale(100);
            table.DrawHorizontalAt(maker, {0, -5000});
        });
    }
    if (groups != 2)
        state.SkipWithError("The legend did not find both storey heights.");
    state.counters["tags"] = count;
}
BENCHMARK(CollectLegend)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1);

/// Every linked drawing of a plan moved to the floor above: four times the drawings should cost about four
/// times as much.
void ChangeFloorOfHBars(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    TestSite site;
    AddW1(site);
    test::TestCad cad;
    DrawWalls(cad, count, true, false);
    int changed = 0;
    for (auto _ : state) {
        cad.InCommand([&] {
            UcEntList picked = ReadTags(cad);
            VyShopWallHorz wall;
            if (wall.SelectFromEnts(cad.link, picked))
                changed = ChangeFloorOfSelection(wall, cad.link, kFloorAbove, false).changed;
        });
    }
    if (changed != count)
        state.SkipWithError("Not every drawing changed its floor.");
    state.counters["drawings"] = changed;
}
BENCHMARK(ChangeFloorOfHBars)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace kestrane
