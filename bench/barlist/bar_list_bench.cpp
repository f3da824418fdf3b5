// A schedule from four times the tags should cost about four times as much: like bars, duplicate tags
// and tag groups are found by index.
#include "barlist/bar_list.h"
#include "rebar/bar_context.h"
#include "support/building/test_building.h"
#include "tags/rebar_tag.h"

#include <benchmark/benchmark.h>

#include <random>

namespace kestrane {
namespace {

/// Tags of a drawing: a few thousand different bars, each tag at a place of its own.
UcEntList MakeTags(int count)
{
    constexpr int kDiameters[] = {10, 13, 16, 19, 22, 25};
    std::mt19937 random(7);
    UcEntList tags;
    for (int i = 0; i < count; ++i) {
        UcRebar bar({}, {kGradeSD400, kDiameters[random() % std::size(kDiameters)]}, kShapeStraight,
                    static_cast<int>(random() % 8) + 1);
        bar.segments = {static_cast<int>(1000 + 100 * (random() % 120))};
        UcEnt tag;
        tag.kind = EntKind::Insert;
        tag.handle = UcEntId(i + 1);
        const double x = 3000.0 * (i % 200);
        const double y = 1000.0 * (i / 200);
        tag.points = {{x, y, 0}, {x, y, 0}, {x + 1200, y + 150, 0}, {0, 0, 0}};
        // Each tag in the drawing group that the host makes of its pieces.
        tag.firstRelated = UcEntId(count + i + 1);
        UcSRebarTag(bar).WriteXData(tag);
        tags.Add(std::move(tag));
    }
    return tags;
}

void ScheduleFromTags(benchmark::State& state)
{
    TestBuilding building;
    const UcEntList tags = MakeTags(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        UcBarList list;
        list.selection = tags;
        list.CollectSelection(MergeMode::Like, 1);
        list.Distribute(true);
        std::vector<UcEntId> duplicates;
        FindDuplicateTags(list.selection, duplicates, 0);
        benchmark::DoNotOptimize(list.FindGroupedTags());
        benchmark::DoNotOptimize(list.GetTotalWeight());
    }
}
BENCHMARK(ScheduleFromTags)->Arg(5'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
