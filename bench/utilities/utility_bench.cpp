// Four times the dots or the exploded dimensions should cost about four times as much: dots find their
// duplicates among their neighbours in a grid, and texts their lines in a box index.
#include "records/ent_list.h"
#include "utilities/dimension_restore.h"
#include "utilities/point_bar_count.h"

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
    const std::vector<PointBar> dots = MakeDots(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CountPointBars(dots));
}
BENCHMARK(CountDots)->Arg(5'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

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
    const UcEntList list = MakeExplodedDimensions(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        DimensionPieces pieces(list);
        int restored = 0;
        for (int i = 0; i < list.GetCount(); ++i)
            restored += list[i].kind == EntKind::Text && pieces.Restore(i).has_value();
        benchmark::DoNotOptimize(restored);
    }
}
BENCHMARK(RestoreDimensions)->Arg(1'000)->Arg(4'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
