#include "geometry/cleanup.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

/// A staircase with a needless vertex in every tread, so that merges and corners alternate.
void MergeStaircase(benchmark::State& state)
{
    BulgePolyline stairs;
    for (double at = 0; stairs.points.GetCount() < state.range(0); at += 100)
        stairs.points.Append({{at, at}, {at + 50, at}, {at + 100, at}});
    stairs.bulges = GetBulgesFromZ(stairs.points);
    for (auto _ : state) {
        BulgePolyline merged = stairs;
        MergeBulgeSegments(merged.points, merged.bulges);
        benchmark::DoNotOptimize(merged);
    }
}
BENCHMARK(MergeStaircase)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
