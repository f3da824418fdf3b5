// Four times the girders should cost about four times as much to reinforce, and a chain four times as long
// not much more than four times as much: each bar is placed against the runs of its own layer.
#include "members/girder/girder_bars.h"
#include "support/girder/test_girders.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

int GenerateAllGroups(RbGirder& girder)
{
    GirderBarGenerator generator(girder);
    int drawn = 0;
    for (int group = kTopRow1; group <= kSideBarRow; ++group) {
        UcPolySet out;
        drawn += generator.GenerateBarGroup({}, kElevationBarsMode + group, out);
    }
    return drawn;
}

void GenerateBarsOfGirders(benchmark::State& state)
{
    TestGirders site;
    std::vector<RbGirder*> girders;
    for (int i = 0; i < state.range(0); ++i)
        girders.push_back(&site.AddGirder({.spans = {6000, 8000, 7000}}));
    for (auto _ : state) {
        for (RbGirder* girder : girders)
            benchmark::DoNotOptimize(GenerateAllGroups(*girder));
    }
}
BENCHMARK(GenerateBarsOfGirders)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

void GenerateBarsOfALongChain(benchmark::State& state)
{
    TestGirders site;
    RbGirder& girder =
        site.AddGirder({.spans = std::vector<int>(static_cast<std::size_t>(state.range(0)), 6000)});
    for (auto _ : state)
        benchmark::DoNotOptimize(GenerateAllGroups(girder));
}
BENCHMARK(GenerateBarsOfALongChain)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
