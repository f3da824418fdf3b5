// Four times the panels should cost about four times as much to recognise: girder ends find their columns,
// areas their girders and marks their areas through box indexes.
#include "geometry/poly_set.h"
#include "members/slab/slab_fixture.h"
#include "model/member_link.h"
#include "records/ent_list.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

constexpr double kPanelX = 6000;
constexpr double kPanelY = 4000;
constexpr double kSupport = 400;
constexpr double kPitchX = kPanelX + kSupport;
constexpr double kPitchY = kPanelY + kSupport;

void AddMember(UcEntList& records, PointList outline, MemberKind kind, const QString& mark)
{
    UcEnt* hatch = records.AddHatchBulge({std::move(outline), {}, u"SOLID"_s});
    WriteMemberXData(*hatch, {.kind = kind, .id = MemberId::New(), .name = mark});
}

/// What the user selects over a floor of side x side panels: columns at the grid's crossings, girders
/// between their centres, a mark in every panel.
UcEntList MakeFloor(int side)
{
    UcEntList records;
    const double half = kSupport / 2;
    for (int i = 0; i <= side; ++i) {
        for (int j = 0; j <= side; ++j) {
            const double x = i * kPitchX;
            const double y = j * kPitchY;
            AddMember(records, SlabSite::Box(x - half, y - half, x + half, y + half), MemberKind::Column,
                      u"C1"_s);
            if (i < side)
                AddMember(records, SlabSite::Box(x, y - half, x + kPitchX, y + half), MemberKind::Girder,
                          u"G1"_s);
            // An outline begins with a face, as the member manager draws girders.
            if (j < side)
                AddMember(records,
                          {{x + half, y, 0},
                           {x + half, y + kPitchY, 0},
                           {x - half, y + kPitchY, 0},
                           {x - half, y, 0},
                           {x + half, y, 0}},
                          MemberKind::Girder, u"G1"_s);
            if (i < side && j < side)
                records.AddText(u"S2"_s, {x + kPitchX / 2, y + kPitchY / 2}, 300, 5, 0, u"Standard"_s);
        }
    }
    return records;
}

void ScanPanels(benchmark::State& state)
{
    SlabSite fixture;
    const int side = static_cast<int>(state.range(0));
    const UcEntList records = MakeFloor(side);
    for (auto _ : state) {
        Qo4Slab slab;
        UcPolySet areas;
        slab.ScanRecords(records, areas, 50.1);
        if (slab.GetCount() != side * side)
            state.SkipWithError("a panel was not recognised");
        benchmark::DoNotOptimize(slab.GetCount());
    }
}
BENCHMARK(ScanPanels)
    ->Arg(10)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly();

} // namespace
} // namespace kestrane
