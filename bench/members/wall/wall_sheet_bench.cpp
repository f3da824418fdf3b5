// The vertical-bar frame of four times the walls should cost about four times as much: the walls find the
// crossings drawn before them by a grid of their middles, and the crossing tags of the frame are compared
// through a box index, not each with every other.
#include "members/wall/wall_chains.h"
#include "members/wall/wall_fixture.h"
#include "members/wall/wall_sheet.h"
#include "shop/member/shop_draw_page.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

constexpr int kWallsInARow = 10;
constexpr double kWallLength = 4000;
constexpr double kRowSpacing = 3000;
constexpr double kWallGap = 1000;

void DrawVerticalFrame(benchmark::State& state)
{
    WallSite fixture;
    MemberList columns;
    std::vector<std::unique_ptr<RbWall>> walls;
    RbWall tpl;
    tpl.ResetToFloor(WallSite::kFloor);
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
        made.front()->group = 0;
        walls.push_back(std::move(made.front()));
    }
    for (auto _ : state) {
        ShopDrawPage page;
        page.drawingKinds = drawing_kind::kColumnOrVerticalBars;
        page.drawingSubKind = wall_sheet_kind::kVertical;
        for (auto& wall : walls)
            page.rebarObjects.Add(wall.get());
        WallSheetIndex index(page);
        for (auto& wall : walls) {
            const int first = page.maker.GetCount();
            LoadWallTagOptions(page, *wall);
            wall->DrawRebar(page, wall_sheet_kind::kVertical, &index);
            wall->ApplySavedTagPlaces(page.maker, first, wall_sheet_kind::kVertical, GetWallTagKey(page));
        }
        DedupCrossingTags(page, {});
        benchmark::DoNotOptimize(page.maker.GetCount());
    }
}
BENCHMARK(DrawVerticalFrame)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
