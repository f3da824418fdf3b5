// Each case runs on 2,000 and on 200,000 entities with results of equal size: compare the two. The crossing
// selection is also held against the same window tried outline by outline, which finds the same.
#include "host/display/picking.h"
#include "host/display/snapping.h"
#include "host/view/renderer.h"

#include <benchmark/benchmark.h>

namespace drafter {
namespace {

constexpr int kColumns = 40;
constexpr double kPitch = 1000;
/// The selection windows' corners: 100 cells of the plan, whose edges cut those of the first rows.
constexpr UcPoint kCorner{500, 500};
constexpr UcPoint kOpposite{10'500, 10'500};

/// Rows of lines, circles and texts, seen from near the first ones.
struct Plan {
    explicit Plan(int count, bool whole = false)
    {
        for (int i = 0; i < count; ++i) {
            const UcPoint at(i % kColumns * kPitch, i / kColumns * kPitch);
            const std::array<Shape, 3> shapes{Line{at, at + UcPoint(800, 300)}, Circle{at, 200},
                                              Text{.text = u"HD13@200"_s, .position = at, .height = 100}};
            database.Append({shapes[i % shapes.size()]});
        }
        if (whole)
            scene.ZoomExtents();
        else
            scene.ZoomWindow({0, 0}, {20 * kPitch, 10 * kPitch});
        benchmark::DoNotOptimize(scene.EntitiesIn({}));
    }

    Database database;
    Scene scene{database};
};

template <class Work>
void Measure(benchmark::State& state, Work work, bool whole = false)
{
    static std::map<std::pair<int, bool>, Plan> plans;
    const int count = static_cast<int>(state.range(0));
    const Scene& scene =
        plans.try_emplace({count, whole}, count, whole).first->second.scene;
    for (auto _ : state) {
        state.counters["found"] = static_cast<double>(work(scene));
    }
}

void Pick(benchmark::State& state)
{
    Measure(state, [](const Scene& scene) { return PickAt(scene, {3400, 150}, 60).has_value(); });
}

void SnapToEnd(benchmark::State& state)
{
    Measure(state, [](const Scene& scene) { return FindSnap(scene, {{3790, 290}, 120, 1023}).has_value(); });
}

void WindowSelection(benchmark::State& state)
{
    Measure(state, [](const Scene& scene) {
        return FindInWindow(scene, kCorner, kOpposite).size();
    });
}

void CrossingSelection(benchmark::State& state)
{
    Measure(state, [](const Scene& scene) { return FindCrossing(scene, kCorner, kOpposite).size(); });
}

/// The same window as a polygon, each candidate tried by its outline: the crossing selection's yardstick.
void CrossingByOutlines(benchmark::State& state)
{
    Measure(state, [](const Scene& scene) {
        const std::array<UcPoint, 4> ring{kCorner, UcPoint(kOpposite.x, kCorner.y), kOpposite,
                                          UcPoint(kCorner.x, kOpposite.y)};
        return FindCrossingPolygon(scene, ring).size();
    });
}

void ZoomedInRepaint(benchmark::State& state)
{
    QImage image(Camera().ScreenSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    Measure(state, [&](const Scene& scene) { return Renderer(painter, scene).DrawEntities(); });
}

/// Not a ratio to hold: what a user waits for when the whole plan is in view.
void WholeViewRepaint(benchmark::State& state)
{
    QImage image(Camera().ScreenSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    Measure(state, [&](const Scene& scene) { return Renderer(painter, scene).DrawEntities(); }, true);
}

void BothSizes(benchmark::internal::Benchmark* run)
{
    run->Arg(2'000)->Arg(200'000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(Pick)->Apply(BothSizes);
BENCHMARK(SnapToEnd)->Apply(BothSizes);
BENCHMARK(WindowSelection)->Apply(BothSizes);
BENCHMARK(CrossingSelection)->Apply(BothSizes);
BENCHMARK(CrossingByOutlines)->Apply(BothSizes);
BENCHMARK(ZoomedInRepaint)->Apply(BothSizes);
BENCHMARK(WholeViewRepaint)->Apply(BothSizes);

} // namespace
} // namespace drafter
