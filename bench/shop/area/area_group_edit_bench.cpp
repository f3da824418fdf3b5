// The edits of many drawn area groups through the real host and plug-in: staggering the axes of groups that
// continue one another along their rows, and extending every group to a boundary at its own point. Four
// times the groups should cost about four times as much: the chains are found by direction and by where
// their lines lie, and each group's point by a box index. One pass through the host varies by a tenth or
// more from run to run, so the medians of three are compared.
#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "shop/area/area_group_commands.h"
#include "shop/area/area_records.h"
#include "shop/area/shop_rect.h"
#include "shop/area/drawn_area_groups.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

/// How far apart the rows of `DrawRectangleRows` lie.
constexpr double kRowStep = 3000;

void ZigzagRows(benchmark::State& state)
{
    const int groups = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        TestBuilding building;
        test::TestCad cad;
        test::DrawRectangleRows(cad, groups);
        UcEntList tags = test::ReadAreaTags(cad);
        VyShopRect area;
        area.link = &cad.link;
        state.ResumeTiming();
        cad.InCommand([&] { benchmark::DoNotOptimize(ZigzagTagLines(area, tags, 1)); });
    }
}
BENCHMARK(ZigzagRows)->Arg(1000)->Arg(4000)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

void ExtendToBoundary(benchmark::State& state)
{
    const int groups = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        TestBuilding building;
        test::TestCad cad;
        test::DrawRectangleRows(cad, groups);
        UcEntList tags = test::ReadAreaTags(cad);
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
BENCHMARK(ExtendToBoundary)->Arg(1000)->Arg(4000)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
