// A schedule from four times the tags should cost about four times as much: like bars, duplicate tags
// and tag groups are found by index, sheets drawn again by the alike tags of their bar rows, and the bars
// of each tag whose marks are written back by an index of the rows' tags.
#include "barlist/bar_list.h"
#include "barlist/schedule_tag_update.h"
#include "rebar/bar_context.h"
#include "support/building/test_building.h"
#include "tags/rebar_tag.h"
#include "tags/tag_change_list.h"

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

UcEnt& AddTag(UcEntList& tags, const UcRebar& bar, bool multi, double x, double y)
{
    UcEnt tag;
    tag.kind = EntKind::Insert;
    tag.handle = UcEntId(tags.GetCount() + 1);
    tag.points = {{x, y, 0}, {x, y, 0}, {x + 1200, y + 150, 0}, {0, 0, 0}};
    if (multi) {
        UcMRebarTag group;
        group.bars.bars.Add(bar);
        group.WriteXData(tag);
    } else {
        UcSRebarTag(bar).WriteXData(tag);
    }
    return tags.Add(std::move(tag));
}

/// Girder sheets side by side, each with two bar rows and its spans' stirrups and cap bars; the first rows of
/// all sheets come in ten kinds, so that many are alike. The last sheet is drawn again.
UcEntList MakeSheets(int sheets)
{
    constexpr int kSpans = 3;
    constexpr int kRowKinds = 10;
    const auto bar = [](int diameter, int count, int length) {
        UcRebar made({}, {kGradeSD400, diameter}, kShapeStraight, count);
        made.segments = {length};
        return made;
    };
    UcEntList tags;
    const auto drawSheet = [&](int sheet, double x) {
        AddTag(tags, bar(22, 3, 6000 + 100 * (sheet % kRowKinds)), true, x, 0);
        AddTag(tags, bar(22, 2, 1000 + sheet), true, x, -500);
        for (int span = 0; span < kSpans; ++span) {
            AddTag(tags, bar(13, 34, 1800 + sheet), false, x + 7200.0 * span, -1000);
            AddTag(tags, bar(13, 34, 560 + sheet), false, x + 7200.0 * span, -1400);
        }
    };
    for (int sheet = 0; sheet < sheets; ++sheet)
        drawSheet(sheet, 30000.0 * sheet);
    drawSheet(sheets - 1, 30000.0 * sheets);
    return tags;
}

void RedrawnSheets(benchmark::State& state)
{
    TestBuilding building;
    const UcEntList tags = MakeSheets(static_cast<int>(state.range(0)));
    int found = 0;
    for (auto _ : state) {
        std::vector<UcEntId> redrawn;
        found = FindRedrawnTags(tags, redrawn);
        benchmark::DoNotOptimize(found);
    }
    state.counters["tags"] = static_cast<double>(tags.GetCount());
    state.counters["redrawn"] = found;
}
BENCHMARK(RedrawnSheets)->Arg(1'000)->Arg(4'000)->Unit(benchmark::kMillisecond);

/// The marks of a schedule written back into the tags of the sheets that it was made from, where like bars
/// make few rows, each behind thousands of tags.
void TagMarksOfSheets(benchmark::State& state)
{
    TestBuilding building;
    UcBarList list;
    list.selection = MakeSheets(static_cast<int>(state.range(0)));
    list.CollectSelection(MergeMode::Like, 1);
    list.Distribute(true);
    ScheduleTableMaker maker(&list);
    int changed = 0;
    for (auto _ : state) {
        ScheduleTagUpdate update(maker, list, nullptr);
        UcEntList rebuilt;
        TagChangeList changes;
        update.RewriteTags(rebuilt, changes);
        changed = changes.GetCount();
    }
    state.counters["rows"] = list.GetCount();
    state.counters["changed"] = changed;
}
BENCHMARK(TagMarksOfSheets)->Arg(250)->Arg(1'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
