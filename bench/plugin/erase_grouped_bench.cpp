#include "host/editor/document.h"
#include "plugin/cad/ids.h"
#include "support/cad/test_cad.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

/// Erasing the groups of tags through the link, as the main program redraws a plan: 2,000 groups may
/// cost six times 500.
void EraseGroupedEntities(benchmark::State& state)
{
    const int groups = static_cast<int>(state.range(0));
    test::TestCad cad;
    for (auto _ : state) {
        state.PauseTiming();
        ObjectIds firsts;
        for (int i = 0; i < groups; ++i) {
            const double y = i * 10.0;
            const ObjectId tag = cad.Add(drafter::Line{{0, y}, {100, y}});
            const ObjectId leader = cad.Add(drafter::Line{{100, y}, {150, y + 5}});
            cad.Db().AddAnonymousGroup(std::array{tag, leader});
            firsts.push_back(tag);
        }
        UcTypedBuffer items;
        items.AddKeyHandleList(LinkKey::Handles4, ToEntIds(firsts));
        items.AddKeyInt(LinkKey::Int5, static_cast<int>(EraseScope::OwningGroups));
        items.AddKeyInt(LinkKey::Int15, 1);
        state.ResumeTiming();
        if (cad.Ask(LinkRequest::Erase, items).result != 1 || !cad.Db().Entities().empty())
            state.SkipWithError("The groups were not erased.");
    }
}
BENCHMARK(EraseGroupedEntities)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
