// Four times the ramps and girders on a floor should cost about four times as much to reinforce and to
// save, and a curved ramp four times as long about four times as much to lay and to lay out its drawing.
#include "geometry/offset.h"
#include "members/girder/qo_girder.h"
#include "members/ramp/ramp_commands.h"
#include "members/ramp/ramp_fixture.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace kestrane {
namespace {

/// Ramps this far apart in x.
constexpr double kRampPitch = 6000;
constexpr double kWidth = 5000;
constexpr double kRampLength = 4000;

QoRamp& AddRampAt(RampSite& site, double x)
{
    QoRamp& ramp = site.AddRamp();
    ramp.faces = {UcCurve({x, kWidth / 2}, {x + kRampLength, kWidth / 2}),
                  UcCurve({x, -kWidth / 2}, {x + kRampLength, -kWidth / 2})};
    return ramp;
}

/// A level girder across the ramp's middle and a sloping one along its first side.
void AddGirders(RampSite& site, double x)
{
    const auto add = [&](const UcCurve& a, const UcCurve& b, int start, int end) {
        auto girder = std::make_unique<QoGirder>();
        girder->SetFloor(RampSite::kFloor);
        girder->SetFaces(a, b);
        girder->SetTopLevel(start);
        girder->SetBottomLevel(end);
        site.Floor().AddMember(std::move(girder));
    };
    add(UcCurve({x + 1800, -3000}, {x + 1800, 3000}), UcCurve({x + 2200, -3000}, {x + 2200, 3000}), 0, 0);
    add(UcCurve({x, 2350}, {x + kRampLength, 2350}), UcCurve({x, 2650}, {x + kRampLength, 2650}), 0, 3000);
}

void ReinforceAndSaveRamps(benchmark::State& state)
{
    RampSite site;
    const int count = static_cast<int>(state.range(0));
    MemberList ramps;
    for (int i = 0; i < count; ++i) {
        ramps.Add(&AddRampAt(site, i * kRampPitch));
        AddGirders(site, i * kRampPitch);
    }
    for (auto _ : state) {
        site.Floor().ClearRebarObjects();
        for (std::unique_ptr<RbRamp>& object : MakeRampRebar(ramps))
            site.Floor().AddRbObject(std::move(object));
        UcTypedBuffer stored;
        site.Floor().Write(stored);
        benchmark::DoNotOptimize(site.Floor().GetRbObjectCount());
    }
}
BENCHMARK(ReinforceAndSaveRamps)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond);

/// Arcs of 30 degrees turning one way and the other, `arcs` of them along the ramp.
QoRamp& AddCurvedRamp(RampSite& site, int arcs)
{
    constexpr double kRadius = 12000;
    constexpr double kSweep = std::numbers::pi / 6;
    PointList points{{0, 0}};
    BulgeList bulges;
    double heading = 0;
    for (int i = 0; i < arcs; ++i) {
        const double turn = i % 2 == 0 ? kSweep : -kSweep;
        const double chord = 2 * kRadius * std::sin(kSweep / 2);
        const UcPoint& from = points.GetLast();
        points.Add({from.x + chord * std::cos(heading + turn / 2), from.y + chord * std::sin(heading + turn / 2)});
        bulges.Add(std::tan(turn / 4));
        heading += turn;
    }
    bulges.Add(0);
    const BulgePolyline other = OffsetBulgePolyline(points, bulges, -kWidth);
    QoRamp& ramp = site.AddRamp();
    ramp.faces = {UcCurve::Polyline(points, bulges), UcCurve::Polyline(other.points, other.bulges)};
    ramp.BuildStations();
    return ramp;
}

void LayAndDrawACurvedRamp(benchmark::State& state)
{
    RampSite site;
    QoRamp& ramp = AddCurvedRamp(site, static_cast<int>(state.range(0)));
    RbRamp& rebar = site.AddRampRebar(ramp);
    for (auto _ : state) {
        rebar.Regenerate();
        rebar.drawing.Clear();
        rebar.DrawRebarDrawing(nullptr, {});
        benchmark::DoNotOptimize(rebar.drawing.GetCount());
    }
    state.counters["groups"] = rebar.barGroups[0][0].GetCount();
}
BENCHMARK(LayAndDrawACurvedRamp)->Arg(3)->Arg(12)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
