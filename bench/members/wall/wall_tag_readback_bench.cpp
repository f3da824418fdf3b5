// The tag dialog's read-back of four times the walls' tags should cost about four times as much: each drawn
// tag part finds its wall by the id of a member and its entry within that wall's own entries.
#include "members/wall/wall_sheet.h"
#include "members/wall/wall_tag_placement_layout.h"
#include "shop/member/shop_draw_page.h"
#include "wall_rows.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

void ReadTagsBack(benchmark::State& state)
{
    WallSite fixture;
    const std::vector<std::unique_ptr<RbWall>> walls =
        bench::MakeWallRows(fixture, static_cast<int>(state.range(0)));
    if (walls.empty()) {
        state.SkipWithError("a wall got no rebar object");
        return;
    }
    ShopDrawPage page;
    page.drawingKinds = drawing_kind::kHorizontalBars;
    for (const auto& wall : walls)
        page.rebarObjects.Add(wall.get());
    // The preview as the dialog draws it, keyed; the host would answer these records.
    WallTagPostEntryList entries;
    for (const auto& wall : walls) {
        const int first = page.maker.GetCount();
        wall->DrawRebar(page, wall_sheet_kind::kHorizontal);
        PlaceTags(*wall, page.maker, first, wall_sheet_kind::kHorizontal, entries);
    }
    const WallTagWallIndex index(
        std::span<RbObject* const>(page.rebarObjects.begin(), page.rebarObjects.end()));
    // Read back once into the dialog's own entries, which each later read-back of the same drawing leaves
    // as they are.
    ReadTagPlacesBack(page.maker, index, entries, {}, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadTagPlacesBack(page.maker, index, entries, {}, nullptr));
    state.counters["parts"] = page.maker.GetCount();
}
BENCHMARK(ReadTagsBack)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
