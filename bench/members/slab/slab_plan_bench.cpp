// Four times the panels, with their girders, should cost at most 4.5 times as much to collect as supports,
// to group in both directions and to lay the top plan's main bars into the maker.
#include "members/slab/slab_fixture.h"
#include "members/slab/slab_plan.h"
#include "shop/member/rb_shop_info.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

constexpr double kPanelX = 6000;
constexpr double kPanelY = 4000;
constexpr double kGirder = 400;

/// `side` by `side` panels with a girder on every side of each.
void BuildFloor(SlabSite& fixture, Rb4Slab& object, int side)
{
    const double stepX = kPanelX + kGirder;
    const double stepY = kPanelY + kGirder;
    const double half = kGirder / 2;
    // Each direction has side + 1 girder lines of side pieces, so 2 * side * (side + 1) girders:
    // 220 for a side of 10 and 840 for 20, slightly under four times as many.
    for (int i = 0; i <= side; ++i) {
        for (int j = 0; j < side; ++j) {
            // The half girder taken off puts the line midway in the gap between panels: for i = 1,
            // y is 4400 - 200 = 4200, between one panel's edge at 4000 and the next one's at 4400.
            fixture.AddGirder({j * stepX - half, i * stepY - half}, {(j + 1) * stepX - half, i * stepY - half});
            fixture.AddGirder({i * stepX - half, j * stepY - half}, {i * stepX - half, (j + 1) * stepY - half});
        }
    }
    Qo4Slab& slab = SlabOf(object);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const double x = column * stepX;
            const double y = row * stepY;
            slab.AddRegion(SlabSite::Box(x, y, x + kPanelX, y + kPanelY), QStringLiteral("S2"));
        }
    }
}

void GroupAndLayTopPlan(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh site for every pass keeps girders and panels from piling up; making it is
        // untimed, while BuildFloor below is timed.
        SlabSite fixture;
        Rb4Slab& object = fixture.AddSlab();
        object.slabOptions.continuityLimit = 1000;
        state.ResumeTiming();
        BuildFloor(fixture, object, side);
        object.CollectSupports(nullptr);
        int entities = 0;
        for (int direction = 0; direction < 2; ++direction) {
            SlabRegionGroupList groups;
            object.CollectFaceZones(direction, true, groups);
            UcArrayTemplate<CSlabRegionGroup*> list;
            // The list only borrows the groups, and the context points to the list, so both must
            // outlive LayRoleBars.
            for (auto& group : groups)
                list.Add(group.get());
            RbShopInfo context;
            context.drawingKind = static_cast<int>(SlabDrawingKind::Top);
            context.face = static_cast<int>(ShopFace::Top);
            context.parityDirections = 1;
            context.pourArea = -1;
            context.drawKind = direction;
            context.roleGroups = &list;
            object.LayRoleBars(context);
            // Counted before the drawing is emptied, so the second direction does not count the
            // first one's entities again.
            entities += object.drawing.GetCount();
            object.drawing.RemoveAll();
        }
        if (entities == 0)
            state.SkipWithError("no bars were laid");
        benchmark::DoNotOptimize(entities);
        state.counters["entities"] = entities;
        state.PauseTiming();
        object.ClearSupports();
        state.ResumeTiming();
    }
}
// The sides 10 and 20 give 100 and 400 panels, each size run for exactly three passes.
BENCHMARK(GroupAndLayTopPlan)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace kestrane
