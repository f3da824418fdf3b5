// Merging and weighing should grow with the number of bars, and no look-up with the catalogue.
#include "rebar/bar_context.h"
#include "rebar/rebar_array.h"
#include "rebar/shape_catalogue.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace kestrane {
namespace {

/// Fitted bars of which about half are different, at every count: the kinds are drawn from half the count.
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

/// More than the processor's caches hold, so that passing over it leaves none of the bars in them.
constexpr std::size_t kCacheFlushBytes = std::size_t{128} << 20;
constexpr std::size_t kCacheLineBytes = 64;

/// Bars are merged long after they were made. A copy just made is still in the caches when it is small and
/// not when it is large, which would compare the caches rather than the merge.
void FlushCaches(std::vector<char>& buffer)
{
    for (std::size_t i = 0; i < buffer.size(); i += kCacheLineBytes)
        ++buffer[i];
    benchmark::ClobberMemory();
}

/// The work that is timed, on its own so that a profiler can single it out.
[[gnu::noinline]] double MergeAndWeighOnce(UcRebarArray& bars)
{
    bars.MergeDuplicates();
    double weight = 0;
    for (const UcRebar& bar : bars)
        weight += bar.GetTotalWeight();
    return weight;
}

void MergeAndWeigh(benchmark::State& state)
{
    const UcRebarArray bars = MakeBars(static_cast<int>(state.range(0)));
    UcRebarArray merged;
    std::vector<char> flush(kCacheFlushBytes);
    for (auto _ : state) {
        // Copying the bars, freeing the last merge's, and flushing the caches are the fixture, not the work.
        state.PauseTiming();
        merged = bars;
        FlushCaches(flush);
        state.ResumeTiming();
        benchmark::DoNotOptimize(MergeAndWeighOnce(merged));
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
