#include "shop/area/area_join.h"
#include "shop/area/shop_rect.h"
#include "support/building/test_building.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

/// Rows of rectangles 5160 long and 2160 wide, two to a row end to start, so that every drawing joins one
/// other: four times the groups is four times the pairs.
UcEntList MakeRows(int groups)
{
    UcEntList list;
    VyShopRect area;
    area.coverStart = area.coverEnd = area.coverSideLast = area.coverSideFirst = 80;
    area.UpdateEndLengths(true);
    for (int i = 0; i < groups; ++i) {
        const double x = 5160.0 * (i % 2);
        const double y = 3000.0 * (i / 2);
        area.bars.maker.Clear();
        area.SetRegionFromAxis({x, y + 1080}, {x + 5160, y + 1080}, {x + 2580, y}, {x + 2580, y + 2160});
        list.Append(area.bars.maker);
    }
    return list;
}

void JoinRows(benchmark::State& state)
{
    TestBuilding building;
    const int groups = static_cast<int>(state.range(0));
    const UcEntList rows = MakeRows(groups);
    int joined = 0;
    for (auto _ : state) {
        state.PauseTiming();
        UcEntList list = rows;
        state.ResumeTiming();
        joined = JoinAreaGroups(list, 0, 1, true);
        benchmark::DoNotOptimize(list.GetCount());
    }
    state.counters["pairs"] = joined;
}
BENCHMARK(JoinRows)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
