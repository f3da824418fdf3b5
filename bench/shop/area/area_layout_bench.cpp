#include "geometry/outlines.h"
#include "shop/area/shop_rect.h"
#include "support/building/test_building.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

/// A slab with a square grid of openings, laid and drawn with tags: twice the side has four times the spans
/// and the openings.
void LayPerforatedSlab(benchmark::State& state)
{
    TestBuilding building;
    const double side = 2000.0 * static_cast<double>(state.range(0));
    VyShopRect area;
    area.SetMemberKindCode(3);
    area.coverStart = area.coverEnd = area.coverSideLast = area.coverSideFirst = 80;
    area.UpdateEndLengths(true);
    PointList outline = MakeRectPolygon({0, 0}, {side, side});
    outline.Add(outline[0]);
    area.boundary.AddPolyline(outline);
    for (double x = 1000; x < side; x += 2000) {
        for (double y = 1000; y < side; y += 2000) {
            PointList opening = MakeRectAroundPoint({x, y}, 450, 450);
            opening.Add(opening[0]);
            area.boundary.AddPolyline(opening);
        }
    }
    area.openingsOn = 1;
    area.axisEnd = {1000, 0};
    for (auto _ : state) {
        area.bars.maker.Clear();
        area.Draw(1);
        benchmark::DoNotOptimize(area.bars.maker.GetCount());
    }
    state.counters["entities"] = area.bars.maker.GetCount();
    state.counters["openings"] = area.boundary.GetCount() - 1;
}
BENCHMARK(LayPerforatedSlab)->Arg(6)->Arg(12)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
