// Taking the tags of shop drawings out of a selection should cost four times as much for four times the
// tags: their groups are found by index, not by searching the selection for each.
#include "support/building/test_building.h"
#include "tags/rebar_tag.h"
#include "tags/tag_group_filter.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

/// Plain tags, and every fifth tag the first of a shop group of four entities.
UcEntPtrArray MakeSelection(int count)
{
    UcEntPtrArray ents;
    const UcRebar bar({}, {kGradeSD400, 13}, kShapeStraight, 4);
    for (int i = 0; i < count; ++i) {
        UcEnt tag;
        tag.kind = EntKind::Insert;
        tag.handle = UcEntId(i + 1);
        tag.points = {{1000.0 * i, 0}};
        tag.firstRelated = UcEntId(100'000 + i / 5);
        UcSRebarTag(bar).WriteXData(tag);
        if (i % 5 == 0)
            tag.SetXDataString(kTagApplication, tag_key::kTagGroup, u"100"_qs);
        ents.Add(std::move(tag));
    }
    return ents;
}

void ExcludeShopTags(benchmark::State& state)
{
    TestBuilding building;
    const UcEntPtrArray selection = MakeSelection(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        UcEntPtrArray ents = selection;
        state.ResumeTiming();
        benchmark::DoNotOptimize(ExcludeTagGroupMembers(ents, false).left);
    }
}
BENCHMARK(ExcludeShopTags)->Arg(5'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
