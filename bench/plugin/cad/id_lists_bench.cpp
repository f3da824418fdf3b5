#include "plugin/cad/entity_edits.h"
#include "plugin/cad/entity_maker.h"
#include "plugin/cad/groups.h"
#include "plugin/cad/id_filters.h"

#include <benchmark/benchmark.h>

// 2,000 entities may cost six times as much as 500.
namespace kestrane {
namespace {

ObjectIds DrawBars(Database& db, std::int64_t count)
{
    CadEntityMaker maker(db);
    for (int i = 0; i < count; ++i)
        maker.AddLine({0, 200.0 * i}, {8000, 200.0 * i});
    return db.Entities();
}

void FilterIdLists(benchmark::State& state)
{
    Database db;
    const ObjectIds all = DrawBars(db, state.range(0));
    for (auto _ : state) {
        ObjectIds ids = FilterIdsByKind(db, all, EntKind::Line);
        RemoveIds(ids, IdSpan(all).first(all.size() / 2));
        AddIdsUnique(ids, all);
        RemoveIdsOfKind(db, ids, EntKind::Line);
    }
}
BENCHMARK(FilterIdLists)->Arg(500)->Arg(2'000)->Unit(benchmark::kMicrosecond);

void EraseGroupedEntities(benchmark::State& state)
{
    Database db;
    const ObjectIds all = DrawBars(db, state.range(0));
    CreateAnonymousGroup(db, all);
    for (std::size_t i = 0; i < all.size(); i += 2)
        CreateAnonymousGroup(db, IdSpan(all).subspan(i, 2));
    for (auto _ : state) {
        db.BeginUndoStep();
        EraseEntities(db, all);
        db.EndUndoStep();
        state.PauseTiming();
        db.Undo();
        state.ResumeTiming();
    }
}
BENCHMARK(EraseGroupedEntities)->Arg(500)->Arg(2'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kestrane
