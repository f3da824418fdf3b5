/// Saving and loading a floor should cost in proportion to its members: 8,000 at most six times 2,000.
#include "support/members/test_site.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

constexpr int kFloor = 2;
constexpr double kGrid = 1000;

/// A floor of `count` test members, every second one with its rebar object.
void FillFloor(TestSite& site, int count)
{
    const int perRow = 100;
    for (int i = 0; i < count; ++i)
        site.AddMember(kFloor, QStringLiteral("C%1").arg(i), {(i % perRow) * kGrid, (i / perRow) * kGrid, 0},
                       i % 2 == 0);
}

void SaveFloor(benchmark::State& state)
{
    TestSite site;
    FillFloor(site, static_cast<int>(state.range(0)));
    FloorObject& floor = site.GetFloor(kFloor);
    for (auto _ : state)
        benchmark::DoNotOptimize(floor.Save().IsOk());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(SaveFloor)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

void LoadFloor(benchmark::State& state)
{
    TestSite site;
    FillFloor(site, static_cast<int>(state.range(0)));
    FloorObject& floor = site.GetFloor(kFloor);
    if (!floor.Save().IsOk())
        state.SkipWithError("the floor could not be saved");
    for (auto _ : state) {
        FloorObject read(&site.GetBuilding(), kFloor);
        benchmark::DoNotOptimize(read.Load().IsOk());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(LoadFloor)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
