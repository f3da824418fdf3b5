// Four times the grouped elements should cost about four times as much to collect for a group move: the
// groups of the shapes are read from the host in one request, and the handled groups and the handles taken
// are hash sets, so a member listed twice is found at once. Each size is called once before it is timed, on a
// heap that keeps what the calls free, so that no timed call is given new pages.
#include "cadlink/read_requests.h"
#include "shop/area/drawn_area_groups.h"
#include "support/bench/kept_heap.h"
#include "support/bench/page_fault_count.h"
#include "support/bench/statistics.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"
#include "tags/tag_xdata.h"
#include "utilities/ui/group_move_commands.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

/// Rows of box regions drawn into the host, about `elements` entities read back, each listed twice as a
/// member of two groups is.
UcEntList DrawGroupedElements(test::TestCad& cad, int elements)
{
    constexpr int kEntitiesPerRegion = 9;
    if (!test::DrawRectangleRows(cad, elements / kEntitiesPerRegion))
        return {};
    UcEntList drawn = cad.FromCommand([&] {
        return GetEntDataOfKinds(cad.link, {EntKind::Any}, {.application = kTagApplication}).value_or(UcEntList());
    });
    UcEntList twice = drawn;
    twice.Append(drawn);
    return twice;
}

void CollectGroupedElements(benchmark::State& state)
{
    if (!test::KeepHeapMemory(state))
        return;
    TestBuilding building;
    test::TestCad cad;
    const UcEntList selection = DrawGroupedElements(cad, static_cast<int>(state.range(0)));
    if (selection.IsEmpty()) {
        state.SkipWithError("Nothing was drawn.");
        return;
    }
    state.counters["elements"] = selection.GetCount() / 2;
    const auto collect = [&] {
        const EntIdList ids = cad.FromCommand(
            [&] { return MoveRotateGroupElements(cad.link, selection, GroupMoveMode::AsPicked); });
        if (2 * ids.GetCount() != selection.GetCount())
            state.SkipWithError("An element was taken twice or not at all.");
    };
    collect();
    const test::PageFaultCount faults(state);
    for (auto _ : state)
        collect();
}
BENCHMARK(CollectGroupedElements)->Arg(1'000)->Arg(4'000)->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", test::MinOfRepetitions);

} // namespace
} // namespace kestrane
