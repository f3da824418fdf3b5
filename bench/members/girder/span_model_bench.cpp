// Four times the girders should cost about four times as much, and a chain four times as long about four
// times as much to walk: span starts are summed once, and a station is found from its share of the girder's
// length.
#include "members/girder/row_layout.h"
#include "members/girder/stirrup_zones.h"
#include "support/girder/test_girders.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

void ReinforceGirders(benchmark::State& state)
{
    TestGirders site;
    const int count = static_cast<int>(state.range(0));
    std::vector<QoGirderPtrArray> chains;
    for (int i = 0; i < count; ++i)
        chains.push_back(site.AddMembers({.spans = {6000, 8000, 7000}}));
    for (auto _ : state) {
        for (const QoGirderPtrArray& chain : chains) {
            RbGirder girder;
            benchmark::DoNotOptimize(BuildSpans(girder, chain, {600, 600}));
            for (int span = 0; span < girder.spans.GetCount(); ++span) {
                benchmark::DoNotOptimize(GetCutoffPoint(girder, span, kTopRow1, GirderSide::Right));
                benchmark::DoNotOptimize(LayOutStirrups(girder, span).GetCount());
            }
            benchmark::DoNotOptimize(GirderRowLayout(girder, kBottomRow1).BuildLayers());
        }
    }
}
BENCHMARK(ReinforceGirders)->Arg(1'000)->Arg(4'000)->Unit(benchmark::kMillisecond);

void WalkALongChain(benchmark::State& state)
{
    TestGirders site;
    const RbGirder& girder =
        site.AddGirder({.spans = std::vector<int>(static_cast<std::size_t>(state.range(0)), 6000)});
    const RbGirderSpanList& spans = girder.spans;
    for (auto _ : state) {
        for (int i = 0; i < spans.GetCount(); ++i) {
            benchmark::DoNotOptimize(spans.Locate(spans.GetSpanStart(i) + 100));
            benchmark::DoNotOptimize(spans.FindSpanAt(spans.GetSpanEnd(i, true) - 10));
            benchmark::DoNotOptimize(GetCutoffPoint(girder, i, kTopRow1, GirderSide::Left));
        }
    }
}
BENCHMARK(WalkALongChain)->Arg(250)->Arg(1'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
