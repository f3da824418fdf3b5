// Four times the dots, the exploded dimensions or the box regions should cost about four times as much: dots
// find their duplicates among their neighbours in a grid, texts their lines in a box index, and virtual lines
// the region sides they lie on in a box index of the sides. Each size is called once before it is timed, on a
// heap that keeps what the calls free, so that no timed call is given new pages.
#include "records/ent_list.h"
#include "support/bench/kept_heap.h"
#include "support/bench/page_fault_count.h"
#include "support/bench/statistics.h"
#include "utilities/dimension_restore.h"
#include "utilities/point_bar_count.h"
#include "utilities/region_segments.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

/// Dots in rows, every second one drawn again a little off its first.
std::vector<PointBar> MakeDots(int count)
{
    std::vector<PointBar> dots;
    for (int i = 0; i < count / 2; ++i) {
        const UcPoint centre(300.0 * (i % 100), 300.0 * (i / 100));
        dots.push_back({centre, 50, 30 + i % 3});
        dots.push_back({centre + UcPoint(10, 10), 20, 30});
    }
    return dots;
}

void CountDots(benchmark::State& state)
{
    if (!test::KeepHeapMemory(state))
        return;
    const std::vector<PointBar> dots = MakeDots(static_cast<int>(state.range(0)));
    const auto count = [&] { benchmark::DoNotOptimize(CountPointBars(dots)); };
    count();
    const test::PageFaultCount faults(state);
    for (auto _ : state)
        count();
}
BENCHMARK(CountDots)->Arg(5'000)->Arg(20'000)->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", test::MinOfRepetitions);

/// Exploded dimensions side by side: a text, its line and two extension lines each, as the drawing gives
/// them.
UcEntList MakeExplodedDimensions(int count)
{
    UcEntList list;
    for (int i = 0; i < count; ++i) {
        const double x = 2000.0 * (i % 50);
        const double y = 2000.0 * (i / 50);
        UcEnt* text = list.NewEnt(EntKind::Text);
        text->text = QStringLiteral("1500");
        text->points = {{x + 650, y + 50}, {x + 850, y + 50}, {x + 850, y + 300}, {x + 650, y + 300}};
        list.AddLine({x, y}, {x + 1500, y});
        list.AddLine({x, y - 500}, {x, y - 20});
        list.AddLine({x + 1500, y - 500}, {x + 1500, y - 20});
    }
    return list;
}

void RestoreDimensions(benchmark::State& state)
{
    if (!test::KeepHeapMemory(state))
        return;
    const UcEntList list = MakeExplodedDimensions(static_cast<int>(state.range(0)));
    const auto restore = [&] {
        DimensionPieces pieces(list);
        int restored = 0;
        pieces.RestoreEach([&](const RestoredDimension&) { ++restored; });
        benchmark::DoNotOptimize(restored);
    };
    restore();
    const test::PageFaultCount faults(state);
    for (auto _ : state)
        restore();
}
BENCHMARK(RestoreDimensions)->Arg(1'000)->Arg(4'000)->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", test::MinOfRepetitions);

/// Box regions side by side, each side given twice as a second tag of the group gives it, and for each region
/// a virtual line on either side and two beside them.
void FindRegionVirtualLines(benchmark::State& state)
{
    if (!test::KeepHeapMemory(state))
        return;
    const int regions = static_cast<int>(state.range(0));
    const auto find = [regions] {
        RegionSegments segments;
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < regions; ++i) {
                const double x = 6000.0 * (i % 40);
                const double y = 3000.0 * (i / 40);
                segments.Add({x, y}, {x + 5000, y});
                segments.Add({x + 5000, y + 2000}, {x, y + 2000});
            }
        }
        int held = 0;
        for (int i = 0; i < regions; ++i) {
            const double x = 6000.0 * (i % 40);
            const double y = 3000.0 * (i / 40);
            for (const double offset : {4.0, -4.0, 6.0, 500.0})
                held += segments.HoldsLine({x + 1000, y + offset}, {x + 3000, y + offset});
        }
        benchmark::DoNotOptimize(held);
    };
    find();
    const test::PageFaultCount faults(state);
    for (auto _ : state)
        find();
}
BENCHMARK(FindRegionVirtualLines)->Arg(1'000)->Arg(4'000)->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", test::MinOfRepetitions);

} // namespace
} // namespace kestrane
