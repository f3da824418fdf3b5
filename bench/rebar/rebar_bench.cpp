// Merging and weighing should grow with the number of bars, and no look-up with the catalogue.
#include "rebar/bar_context.h"
#include "rebar/rebar_array.h"
#include "rebar/shape_catalogue.h"

#include <benchmark/benchmark.h>

#include <random>

namespace kestrane {
namespace {

/// Fitted bars of which about half are different.
UcRebarArray MakeBars(int count)
{
    constexpr int kShapes[] = {kShapeStraight, kShapeL, kShapeTwoLegs, kShapeHoop135};
    std::mt19937 random(1);
    UcRebarArray bars;
    for (int i = 0; i < count; ++i) {
        const int kind = static_cast<int>(random() % (count / 2));
        UcRebar bar({}, {kGradeSD400, 13}, kShapes[kind % std::size(kShapes)], 1);
        bar.segments = {300 + kind, 200, 250};
        GetShapeCatalogue().FitShapeToBar(bar);
        bars.Add(std::move(bar));
    }
    return bars;
}

void MergeAndWeigh(benchmark::State& state)
{
    const UcRebarArray bars = MakeBars(static_cast<int>(state.range(0)));
    UcRebarArray merged;
    for (auto _ : state) {
        // Copying the bars, and freeing the last merge's, is the fixture, not the work.
        state.PauseTiming();
        merged = bars;
        state.ResumeTiming();
        merged.MergeDuplicates();
        double weight = 0;
        for (const UcRebar& bar : merged)
            weight += bar.GetTotalWeight();
        benchmark::DoNotOptimize(weight);
    }
}
BENCHMARK(MergeAndWeigh)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void FindFirstOrLastShape(benchmark::State& state)
{
    const XShapeCodeDB& catalogue = GetShapeCatalogue();
    const int code =
        (state.range(0) == 0 ? catalogue.GetShapes().front() : catalogue.GetShapes().back()).GetCodeNumber();
    for (auto _ : state)
        benchmark::DoNotOptimize(catalogue.FindByCode(code));
}
BENCHMARK(FindFirstOrLastShape)->Arg(0)->Arg(1);

} // namespace
} // namespace kestrane
