// The tag dialog's read-back of four times the walls' tags should cost about four times as much: each drawn
// tag part finds its wall by the id of a member and its entry within that wall's own entries.
#include "members/wall/wall_chains.h"
#include "members/wall/wall_fixture.h"
#include "members/wall/wall_sheet.h"
#include "members/wall/wall_tag_placement_layout.h"
#include "shop/member/shop_draw_page.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

constexpr int kWallsInARow = 10;
constexpr double kWallLength = 4000;
constexpr double kRowSpacing = 3000;
constexpr double kWallGap = 1000;

void ReadTagsBack(benchmark::State& state)
{
    WallSite fixture;
    MemberList columns;
    std::vector<std::unique_ptr<RbWall>> walls;
    RbWall tpl;
    tpl.ResetToFloor(WallSite::kFloor);
    ShopDrawPage page;
    page.drawingKinds = drawing_kind::kHorizontalBars;
    for (int i = 0; i < state.range(0); ++i) {
        const double x = (kWallLength + kWallGap) * (i % kWallsInARow);
        const double y = kRowSpacing * (i / kWallsInARow);
        QoWall& wall =
            fixture.AddWall(QStringLiteral("W1"), WallSite::Strip({x, y, 0}, {x + kWallLength, y, 0}, 200));
        auto made = MakeWallRebarObjects(GroupWallChains({&wall}, columns), tpl, columns);
        if (made.size() != 1) {
            state.SkipWithError("a wall got no rebar object");
            return;
        }
        walls.push_back(std::move(made.front()));
        page.rebarObjects.Add(walls.back().get());
    }
    // The preview as the dialog draws it, keyed; the host would answer these records.
    WallTagPostEntryList drawnEntries;
    for (auto& wall : walls) {
        const int first = page.maker.GetCount();
        wall->DrawRebar(page, wall_sheet_kind::kHorizontal);
        PlaceTags(*wall, page.maker, first, wall_sheet_kind::kHorizontal, drawnEntries);
    }
    const WallTagWallIndex index(
        std::span<RbObject* const>(page.rebarObjects.begin(), page.rebarObjects.end()));
    for (auto _ : state) {
        WallTagPostEntryList entries = drawnEntries;
        benchmark::DoNotOptimize(ReadTagPlacesBack(page.maker, index, entries, {}, nullptr));
    }
    state.counters["parts"] = page.maker.GetCount();
}
BENCHMARK(ReadTagsBack)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
