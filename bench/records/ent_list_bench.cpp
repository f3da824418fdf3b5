#include "platform/strings.h"
#include "records/ent_file.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

/// Writes, reads, looks up and removes tagged bars in groups of two. Four times the bars should cost
/// about four times as much.
void TaggedBarsThroughAFile(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        UcEntList list;
        for (int i = 0; i < count; ++i) {
            UcEnt* bar = list.AddLine({0, 200.0 * i}, {8000, 200.0 * i});
            bar->handle = UcEntId(i + 1);
            bar->SetXDataInt(u"Kestrane"_s, u"#TAG"_s, i);
            if (i % 2 == 1)
                list.AddGroup(i - 1);
        }
        const ScopedExchangeFile file(list.WriteExchangeFile());
        if (!LoadEntListFile(list, file.Path()))
            state.SkipWithError("The list did not come back.");
        std::vector<int> groups;
        for (int i = 0; i < count; i += 4)
            groups.push_back(list.GetGroupOf(*list.FindByHandle(UcEntId(i + 1))).value());
        list.RemoveGroups(groups);
    }
}
BENCHMARK(TaggedBarsThroughAFile)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
