/*
 * Times the building of bar runs in slab regions, and the simplifying of a closed boundary. Three
 * of the benchmarks set up a region untimed and hand it to one shared timing loop; the last times
 * a point list directly. Each runs at two sizes with four times the input between them, so that
 * the pair of times shows how the cost grows.
 */
#include "geometry/bar_region.h"
#include "geometry/boundary_tracer.h"
#include "geometry/outlines.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

void BuildRuns(benchmark::State& state, UcBarRegion& region)
{
    // The same region is built again in each pass, without its setup; the bars are generated only
    // after the loop, outside the measured time.
    for (auto _ : state)
        benchmark::DoNotOptimize(region.BuildRuns(true));
    state.counters["bars"] = region.GenerateBars().main.GetCount();
    state.counters["runs"] = static_cast<double>(region.GetRuns().size());
}

/// A turned slab with a square grid of openings: twice the side has four times the bars, runs and openings.
void SweepPerforatedSlab(benchmark::State& state)
{
    // Turns by the same 0.5 that the region is given below, so the two must change together.
    const auto turned = [](PointList points) {
        RotatePointList(points, {}, 0.5);
        return points;
    };
    const double side = 2000.0 * static_cast<double>(state.range(0));
    UcBarRegion region(200, 0.5, 0, 0);
    region.SetOutline(turned(MakeRectPolygon({0, 0}, {side, side})), false);
    // For 12, the centres run from 1000 to 23000, which makes 144 openings; for 24 there are 576.
    for (double x = 1000; x < side; x += 2000) {
        for (double y = 1000; y < side; y += 2000)
            region.AddOpening(turned(MakeRectAroundPoint({x, y}, 450, 450)), true);
    }
    BuildRuns(state, region);
}
BENCHMARK(SweepPerforatedSlab)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond);

/// A long shaft, beside which the first run leaves half the bars behind.
void SweepBesideShaft(benchmark::State& state)
{
    const double height = 200.0 * static_cast<double>(state.range(0));
    UcBarRegion region(200, 0, 0, 0);
    region.SetOutline(MakeRectPolygon({0, 0}, {9000, height}), false);
    // The shaft stops 500 short of both ends, so the strips beside it stay joined there.
    region.AddOpening(MakeRectPolygon({3000, 500}, {6000, height - 500}), true);
    BuildRuns(state, region);
}
BENCHMARK(SweepBesideShaft)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

void SweepRoundSlab(benchmark::State& state)
{
    UcBarRegion region(200, 0, 0, 0);
    region.SetOutline(
        MakeRegularPolygon({}, static_cast<int>(state.range(0)), 20000, 0, PolygonSize::CornerRadius), false);
    BuildRuns(state, region);
}
BENCHMARK(SweepRoundSlab)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);

/// A staircase whose treads come in two pieces.
void TraceStaircase(benchmark::State& state)
{
    PointList stairs;
    double at = 0;
    // Three points a tread: 3000 gives 1000 treads and leaves at at 100000, from where the next
    // three points lead back to the start.
    for (; stairs.GetCount() < state.range(0); at += 100)
        stairs.Append({{at, at}, {at + 50, at}, {at + 100, at}});
    stairs.Append({{at, at}, {0, at}, {0, 0}});
    for (auto _ : state) {
        // Each pass needs the whole staircase again, so the copy is part of the measured time.
        PointList boundary = stairs;
        if (!SimplifyBoundary(boundary, 1))
            state.SkipWithError("The boundary did not close.");
    }
}
BENCHMARK(TraceStaircase)->Arg(3000)->Arg(12000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
