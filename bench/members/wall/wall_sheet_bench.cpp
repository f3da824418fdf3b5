// The vertical-bar frame of four times the walls should cost about four times as much: the walls find the
// crossings drawn before them by a grid of their middles, and the crossing tags of the frame are compared
// through a box index, not each with every other.
#include "members/wall/wall_sheet.h"
#include "shop/member/shop_draw_page.h"
#include "wall_rows.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

void DrawVerticalFrame(benchmark::State& state)
{
    WallSite fixture;
    const std::vector<std::unique_ptr<RbWall>> walls =
        bench::MakeWallRows(fixture, static_cast<int>(state.range(0)));
    if (walls.empty()) {
        state.SkipWithError("a wall got no rebar object");
        return;
    }
    for (const auto& wall : walls)
        wall->group = 0;
    for (auto _ : state) {
        ShopDrawPage page;
        page.drawingKinds = drawing_kind::kColumnOrVerticalBars;
        page.drawingSubKind = wall_sheet_kind::kVertical;
        for (const auto& wall : walls)
            page.rebarObjects.Add(wall.get());
        WallSheetIndex index(page);
        for (const auto& wall : walls) {
            const int first = page.maker.GetCount();
            LoadWallTagOptions(page, *wall);
            wall->DrawRebar(page, wall_sheet_kind::kVertical, &index);
            wall->ApplySavedTagPlaces(page.maker, first, wall_sheet_kind::kVertical, GetWallTagKey(page));
        }
        DedupCrossingTags(page, {});
        benchmark::DoNotOptimize(page.maker.GetCount());
    }
}
BENCHMARK(DrawVerticalFrame)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
