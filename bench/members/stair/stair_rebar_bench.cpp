// Four times the stairs on a floor should cost about four times as much to reinforce, save and load, and a
// flight four times as wide with a level step, cut bar by bar, about four times as much to generate.
#include "members/stair/stair_fixture.h"
#include "records/typed_reader.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

/// Stairwells this far apart in x.
constexpr double kStairwellPitch = 6000;

/// The sample stairwell moved along x, or widened across its flights by `widen`.
QoStair MakeStair(double shiftX, double widen = 1)
{
    QoStair stair = StairSite::SampleStair();
    const auto place = [&](const UcPoint& p) { return UcPoint(p.x + shiftX, p.y * widen); };
    stair.SetFlightFaces(0, place({1200, 0}), place({1200, 1300}), place({3600, 0}), place({3600, 1300}));
    stair.SetFlightFaces(1, place({3600, 1500}), place({3600, 2800}), place({1200, 1500}),
                         place({1200, 2800}));
    for (PointList& landing : stair.landings) {
        for (UcPoint& p : landing)
            p = place(p);
    }
    return stair;
}

void ReinforceSaveAndLoadStairs(benchmark::State& state)
{
    StairSite fixture;
    const int count = static_cast<int>(state.range(0));
    std::vector<QoStair*> stairs;
    for (int i = 0; i < count; ++i)
        stairs.push_back(&fixture.AddStair(MakeStair(i * kStairwellPitch)));
    for (auto _ : state) {
        fixture.Floor().ClearRebarObjects();
        for (QoStair* stair : stairs)
            fixture.AddStairRebar(*stair).GenerateBars();
        UcTypedBuffer stored;
        fixture.Floor().Write(stored);
        FloorObject read(&fixture.site.GetBuilding(), StairSite::kFloor);
        if (!read.Read(stored).IsOk() || read.GetRbObjectCount() != count)
            state.SkipWithError("the floor did not read back");
        benchmark::DoNotOptimize(read.GetRbObjectCount());
    }
}
BENCHMARK(ReinforceSaveAndLoadStairs)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond);

void GenerateAcrossALevelStep(benchmark::State& state)
{
    StairSite fixture;
    const double widen = static_cast<double>(state.range(0));
    QoStair sample = MakeStair(0, widen);
    // A step across the intermediate landing: every bar of the first flight gets its own cut.
    const double top = 2800 * widen;
    sample.landings[1] = {{3600, 0}, {4300, 0}, {5000, 0}, {5000, top}, {4300, top}, {3600, top}, {3600, 0}};
    sample.landingSteps[1].Add({1, 4, 166, 0, 0});
    QoStair& stair = fixture.AddStair(sample);
    RbStair& rebar = fixture.AddStairRebar(stair);
    for (auto _ : state) {
        rebar.GenerateBars();
        benchmark::DoNotOptimize(rebar.barGroups[0][0].GetCount());
    }
    state.counters["cuts"] = rebar.barGroups[0][0].IsEmpty() ? 0 : rebar.barGroups[0][0][1].barCount;
}
BENCHMARK(GenerateAcrossALevelStep)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
