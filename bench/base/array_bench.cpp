/// Appending takes linear time: ten times the elements should take about ten times as long.
#include "base/array.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

void AppendToArray(benchmark::State& state)
{
    for (auto _ : state) {
        UcArrayTemplate<int> array;
        for (int i = 0; i < state.range(0); ++i)
            array.Add(i);
        benchmark::DoNotOptimize(array.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(AppendToArray)->RangeMultiplier(10)->Range(10'000, 1'000'000)->Complexity();

} // namespace
} // namespace kestrane
