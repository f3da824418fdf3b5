// Four times the panels should cost about four times as much to add and to group in both directions:
// regions find their types through a hash of marks, and groups find their neighbours through a box index.
#include "members/slab/slab_fixture.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

constexpr double kPanelX = 6000;
constexpr double kPanelY = 4000;
constexpr double kGirder = 400;

void AddAndGroupPanels(benchmark::State& state)
{
    SlabSite fixture;
    const int side = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Rb4Slab& object = fixture.AddSlab();
        object.slabOptions.continuityLimit = 1000;
        Qo4Slab& slab = SlabOf(object);
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                const double x = column * (kPanelX + kGirder);
                const double y = row * (kPanelY + kGirder);
                slab.AddRegion(SlabSite::Box(x, y, x + kPanelX, y + kPanelY), QStringLiteral("S2"));
            }
        }
        SlabRegionGroupList along;
        SlabRegionGroupList across;
        object.CollectFaceZones(1, true, along);
        object.CollectFaceZones(0, true, across);
        if (static_cast<int>(along.size()) != side || static_cast<int>(across.size()) != side)
            state.SkipWithError("the rows did not group");
        benchmark::DoNotOptimize(along.data());
        state.PauseTiming();
        fixture.GetFloor().RemoveMember(&slab);
        state.ResumeTiming();
    }
}
BENCHMARK(AddAndGroupPanels)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
