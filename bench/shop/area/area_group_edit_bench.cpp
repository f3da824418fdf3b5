// The edits of many drawn area groups through the real host and plug-in: staggering the axes of groups that
// continue one another along their rows, and extending every group to a boundary at its own point. Four
// times the groups should cost about four times as much: the chains are found by direction and by where
// their lines lie, and each group's point by a box index.
#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "shop/area/area_group_commands.h"
#include "shop/area/area_records.h"
#include "shop/area/shop_rect.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

constexpr int kGroupsInARow = 10;
constexpr double kLength = 5160;
constexpr double kRowStep = 3000;

/// Rows of ten rectangles end to end, each 5160 long and 2160 wide.
void DrawRows(test::TestCad& cad, int groups)
{
    VyShopRect area;
    area.coverStart = area.coverEnd = area.coverSideLast = area.coverSideFirst = 80;
    area.UpdateEndLengths(true);
    UcEntList all;
    for (int i = 0; i < groups; ++i) {
        const double x = kLength * (i % kGroupsInARow);
        const double y = kRowStep * (i / kGroupsInARow);
        area.bars.maker.Clear();
        area.SetRegionFromAxis({x, y + 1080}, {x + kLength, y + 1080}, {x + 2580, y}, {x + 2580, y + 2160});
        all.Append(area.bars.maker);
    }
    cad.InCommand([&] { DrawEntList(cad.link, all); });
}

UcEntList ReadAreaTags(test::TestCad& cad)
{
    UcEntList tags = cad.FromCommand([&] {
        return GetEntDataOfKinds(cad.link, {EntKind::Insert}, {.application = kTagApplication, .onlyWithXData = true})
            .value_or(UcEntList());
    });
    tags.DeleteIf([](const UcEnt& tag) { return !IsAreaTagGroup(&tag); });
    return tags;
}

void ZigzagRows(benchmark::State& state)
{
    const int groups = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        TestBuilding building;
        test::TestCad cad;
        DrawRows(cad, groups);
        UcEntList tags = ReadAreaTags(cad);
        VyShopRect area;
        area.link = &cad.link;
        state.ResumeTiming();
        cad.InCommand([&] { benchmark::DoNotOptimize(ZigzagTagLines(area, tags, 1)); });
    }
}
BENCHMARK(ZigzagRows)->Arg(1000)->Arg(4000)->Iterations(1)->Unit(benchmark::kMillisecond);

void ExtendToBoundary(benchmark::State& state)
{
    const int groups = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        TestBuilding building;
        test::TestCad cad;
        DrawRows(cad, groups);
        UcEntList tags = ReadAreaTags(cad);
        // Each group's point near its own start, on its axis; the boundary lies left of every row.
        PointList points;
        VyShopRect reader;
        reader.link = &cad.link;
        for (const UcEnt& tag : tags) {
            UcEntPtrArray one;
            one.Add(tag);
            cad.InCommand([&] {
                if (reader.TakeSelection(one, false)) {
                    points.Add(GetPointTowards(reader.axisEnd, reader.axisStart, 100));
                    reader.ApplyToGroups(0, nullptr);
                }
            });
        }
        const std::vector<PointList> boundary{PointList{{-1000, -1000}, {-1000, kRowStep * groups}}};
        VyShopRect area;
        area.link = &cad.link;
        state.ResumeTiming();
        cad.InCommand([&] {
            benchmark::DoNotOptimize(ExtendGroupsToBoundary(area, tags, boundary, points, {}, 1e7));
        });
    }
}
BENCHMARK(ExtendToBoundary)->Arg(1000)->Arg(4000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
