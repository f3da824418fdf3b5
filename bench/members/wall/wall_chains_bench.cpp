// Chaining and reinforcing four times the walls should cost about four times as much: walls meet their
// neighbours through the boxes of the columns they touch, and schedule types are looked up once a mark.
#include "members/column/column_kind.h"
#include "members/column/qo_column.h"
#include "members/wall/wall_chains.h"
#include "members/wall/wall_fixture.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

constexpr int kWallsInARow = 10;
constexpr double kWallLength = 3000;
constexpr double kColumnSize = 600;
constexpr double kRowSpacing = 5000;

/// Rows of walls in line, with a column at every joint.
void MakeFloor(WallSite& fixture, int count, QoWallPtrArray& walls, MemberList& columns)
{
    FloorObject& floor = fixture.site.GetFloor(WallSite::kFloor);
    const double step = kWallLength + kColumnSize;
    for (int i = 0; i < count; ++i) {
        const double x = step * (i % kWallsInARow);
        const double y = kRowSpacing * (i / kWallsInARow);
        walls.Add(
            &fixture.AddWall(QStringLiteral("W1"), WallSite::Strip({x, y, 0}, {x + kWallLength, y, 0}, 200)));
        if (i % kWallsInARow == kWallsInARow - 1)
            continue;
        auto column = std::make_unique<QoColumn>();
        column->Init(QStringLiteral("C1"), WallSite::kFloor);
        const double cx = x + kWallLength;
        const double cy = y - 200;
        column->SetOutlineAuto(PointList{{cx, cy, 0},
                                         {cx + kColumnSize, cy, 0},
                                         {cx + kColumnSize, cy + kColumnSize, 0},
                                         {cx, cy + kColumnSize, 0},
                                         {cx, cy, 0}});
        columns.Add(floor.AddMember(std::move(column)));
    }
}

void ChainAndReinforce(benchmark::State& state)
{
    WallSite fixture;
    RegisterColumnKind();
    QoWallPtrArray walls;
    MemberList columns;
    MakeFloor(fixture, static_cast<int>(state.range(0)), walls, columns);
    RbWall tpl;
    tpl.ResetToFloor(WallSite::kFloor);
    for (auto _ : state) {
        const MemberGroupLists chains = GroupWallChains(walls, columns);
        const auto objects = MakeWallRebarObjects(chains, tpl, columns);
        if (static_cast<int>(objects.size()) * kWallsInARow != state.range(0))
            state.SkipWithError("the rows did not chain");
        benchmark::DoNotOptimize(objects.data());
    }
}
BENCHMARK(ChainAndReinforce)->Arg(1'000)->Arg(4'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
