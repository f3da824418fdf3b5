// Four times the cell borders of a table picture should cost about four times as much to clean: each line
// end looks for the borders it touches among its neighbours in a box index.
#include "drafting/emf_import.h"
#include "support/bench/page_fault_count.h"
#include "support/bench/statistics.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace kestrane {
namespace {

constexpr double kCell = 20;

/// `lines` borders of a square grid, half across and half down, each ending one unit short of the outer
/// borders, as thin blits of a spreadsheet's picture come.
UcEmfImport MakeTablePicture(int lines)
{
    UcEmfImport import;
    const int each = lines / 2;
    const double size = kCell * (each - 1);
    for (int i = 0; i < each; ++i) {
        const double at = kCell * i;
        const bool outer = i == 0 || i == each - 1;
        const double inset = outer ? 0 : 1;
        import.AddPolyline({{inset, at}, {size - inset, at}});
        import.AddPolyline({{at, inset}, {at, size - inset}});
    }
    return import;
}

void CleanTablePicture(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    const test::PageFaultCount faults(state);
    for (auto _ : state) {
        // The heap hands back what it kept from the call before, so that every size starts as a picture
        // cleaned once does: the memory that 2,000 lines free at their end is handed back past the heap's
        // threshold and that of 500 is kept, so that only the larger was given its pages anew.
        state.PauseTiming();
        UcEmfImport import = MakeTablePicture(lines);
        malloc_trim(0);
        state.ResumeTiming();
        import.Finish();
        benchmark::DoNotOptimize(import.IsTable());
    }
}
BENCHMARK(CleanTablePicture)->Arg(500)->Arg(2'000)->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", test::MinOfRepetitions);

} // namespace
} // namespace kestrane
