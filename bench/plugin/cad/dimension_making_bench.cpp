#include "plugin/cad/entity_maker.h"

#include <benchmark/benchmark.h>

// Every sheet draws its dimensions through the maker: 2,000 may cost six times as much as 500.
namespace kestrane {
namespace {

constexpr double kSpacing = 450;

void MakeDimensions(benchmark::State& state)
{
    for (auto _ : state) {
        Database db;
        CadEntityMaker maker(db);
        for (int i = 0; i < state.range(0); ++i) {
            const double x = kSpacing * i;
            maker.AddAlignedDim({.first = {x, 0}, .second = {x + kSpacing, 0}, .linePoint = {x, -600}, .scale = 30},
                                0);
        }
        benchmark::DoNotOptimize(db.Entities().size());
    }
}
BENCHMARK(MakeDimensions)->Arg(500)->Arg(2'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
