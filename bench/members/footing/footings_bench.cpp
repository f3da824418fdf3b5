// Recognising four times the isolated footings should cost about four times as much: each outline is traced
// once, the lines near a mark and the footings already made are found by their boxes, and the result is
// sorted once.
#include "members/footing/footing_fixture.h"
#include "members/footing/iso_scan.h"
#include "records/ent_list.h"
#include "support/bench/statistics.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

namespace kestrane {
namespace {

constexpr int kFootingsInARow = 100;
constexpr double kGrid = 5000;
constexpr int kOutlineColor = 7;

/// The pages this thread has had to be given so far: memory it touched that the process did not hold.
double GetPageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return static_cast<double>(usage.ru_minflt);
}

/// A 2000 x 1500 rectangle of four lines with its mark inside for each footing, on a grid.
UcEntList MakeDrawing(int count)
{
    UcEntList drawing;
    for (int i = 0; i < count; ++i) {
        const double x = kGrid * (i % kFootingsInARow);
        const double y = kGrid * (i / kFootingsInARow);
        const PointList box = FootingSite::Box(x, y, x + 2000, y + 1500);
        for (std::size_t j = 1; j < box.size(); ++j)
            drawing.AddLine(box[j - 1], box[j], kOutlineColor);
        UcEnt& mark = drawing.Add(UcEnt{});
        mark.kind = EntKind::Text;
        mark.text = QStringLiteral("F1");
        mark.points = {
            {x + 850, y + 650, 0}, {x + 1150, y + 650, 0}, {x + 1150, y + 850, 0}, {x + 850, y + 850, 0}};
    }
    return drawing;
}

void RecogniseFootings(benchmark::State& state)
{
    FootingSite fixture;
    const UcEntList drawing = MakeDrawing(static_cast<int>(state.range(0)));
    const MemberScanOptions options = MemberScanOptions::ForFootings();
    double pageFaults = 0;
    for (auto _ : state) {
        // The selection comes read from the host; its copy is no part of the recognition. The heap first hands
        // back the memory it kept from the call before, so that every size starts as a scan run once does:
        // what it kept depended on the size and on the order in which the sizes ran, and so did how much of
        // the scan's memory was new to the process.
        state.PauseTiming();
        malloc_trim(0);
        UcEntList selection = drawing;
        state.ResumeTiming();
        QoISOList found;
        const double faultsBefore = GetPageFaults();
        if (ScanIsoEntities(std::move(selection), options, QoISO(), found) != state.range(0))
            state.SkipWithError("not every footing was found");
        benchmark::DoNotOptimize(found.data());
        pageFaults += GetPageFaults() - faultsBefore;
    }
    // Memory new to the process costs far more than memory the heap kept from the call before.
    state.counters["pageFaults"] = benchmark::Counter(pageFaults, benchmark::Counter::kAvgIterations);
}
BENCHMARK(RecogniseFootings)->Arg(500)->Arg(2000)->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", test::MinOfRepetitions);

} // namespace
} // namespace kestrane
