// The mat's automatic footing scan over the real host: four times the footings should cost about four times
// as much, the footings already attached being found by the cell of their middle.
#include "members/footing/drawn_footings.h"
#include "members/mat/rb_fslab.h"
#include "support/cad/test_cad.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

constexpr int kFootingsInARow = 100;
constexpr double kGrid = 5000;

/// The footings on a grid.
void DrawFootings(test::TestCad& cad, int count)
{
    for (int i = 0; i < count; ++i)
        test::DrawIsoFooting(cad.Db(), kGrid * (i % kFootingsInARow), kGrid * (i / kFootingsInARow));
}

void MatAutoScan(benchmark::State& state)
{
    FootingSite fixture;
    test::TestCad cad;
    const int count = static_cast<int>(state.range(0));
    DrawFootings(cad, count);
    const double width = kGrid * kFootingsInARow;
    const double height = kGrid * ((count + kFootingsInARow - 1) / kFootingsInARow);
    QoFSlab mat;
    mat.SetFloor(FootingSite::kFloor);
    mat.CreateRegion(FootingSite::Box(-1000, -1000, width, height), 0, 800);
    QoISO templateFooting;
    templateFooting.SetFloor(FootingSite::kFloor);
    for (auto _ : state) {
        state.PauseTiming();
        mat.isoFootings.clear();
        mat.memberRebars.clear();
        std::vector<QoISO*> attached;
        cad.user.Click({-500, -500}).Click({width - 500, height - 500}).Enter();
        state.ResumeTiming();
        cad.InCommand([&] { mat.AutoScanIsoFootings(cad.link, templateFooting, attached); });
        if (static_cast<int>(attached.size()) != count)
            state.SkipWithError("not every footing was attached");
    }
}
BENCHMARK(MatAutoScan)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
