// Four times the cell borders of a table picture should cost about four times as much to clean: each line
// end looks for the borders it touches among its neighbours in a box index. The picture is made with the
// timer stopped, on a heap that keeps what the calls free, so that no timed call is given new pages.
#include "drafting/emf_import.h"
#include "support/bench/kept_heap.h"
#include "support/bench/page_fault_count.h"
#include "support/bench/statistics.h"

#include <benchmark/benchmark.h>

#include <optional>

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
    if (!test::KeepHeapMemory(state))
        return;
    const int lines = static_cast<int>(state.range(0));
    MakeTablePicture(lines).Finish();
    // Each picture is freed as the next is made, with the timer stopped.
    std::optional<UcEmfImport> import;
    const test::PageFaultCount faults(state);
    for (auto _ : state) {
        state.PauseTiming();
        import.emplace(MakeTablePicture(lines));
        state.ResumeTiming();
        import->Finish();
        benchmark::DoNotOptimize(import->IsTable());
    }
}
BENCHMARK(CleanTablePicture)->Arg(500)->Arg(2'000)->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", test::MinOfRepetitions);

} // namespace
} // namespace kestrane
