/// Asking a floor set directly should beat expanding it and searching the list.
#include "settings/floor_set.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

constexpr QStringView kFloors = u"B3,1~12,14~30";

void FloorSetContains(benchmark::State& state)
{
    const FloorSet set = FloorSet::FromText(kFloors);
    for (auto _ : state)
        benchmark::DoNotOptimize(set.Contains(20));
}
BENCHMARK(FloorSetContains);

void FloorSetExpandAndSearch(benchmark::State& state)
{
    const FloorSet set = FloorSet::FromText(kFloors);
    for (auto _ : state)
        benchmark::DoNotOptimize(set.Expand().Contains(20));
}
BENCHMARK(FloorSetExpandAndSearch);

} // namespace

} // namespace kestrane
