// Chaining and reinforcing four times the walls should cost about four times as much: walls meet their
// neighbours through the boxes of the columns they touch, the walls met at corners through one index of the
// floor's walls, and schedule types are looked up once a mark.
#include "members/column/column_kind.h"
#include "members/column/qo_column.h"
#include "members/wall/wall_chains.h"
#include "members/wall/wall_fixture.h"

#include <benchmark/benchmark.h>

#include <cmath>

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

constexpr double kBayX = 6600;
constexpr double kBayY = 8000;
constexpr double kBayWallInset = 1200;
constexpr double kBayWallRows[] = {1500, 2800, 6000};

/// Bays of a square grid with a column at every corner and three walls clear of them in each bay, as a
/// floor of a building lays them: every wall is a chain of its own.
void MakeBayFloor(WallSite& fixture, int bays, QoWallPtrArray& walls, MemberList& columns)
{
    FloorObject& floor = fixture.site.GetFloor(WallSite::kFloor);
    const int side = static_cast<int>(std::lround(std::sqrt(bays)));
    for (int i = 0; i <= side; ++i) {
        for (int j = 0; j <= side; ++j) {
            auto column = std::make_unique<QoColumn>();
            column->Init(QStringLiteral("C1"), WallSite::kFloor);
            const double cx = i * kBayX - kColumnSize / 2;
            const double cy = j * kBayY - kColumnSize / 2;
            column->SetOutlineAuto(PointList{{cx, cy, 0},
                                             {cx + kColumnSize, cy, 0},
                                             {cx + kColumnSize, cy + kColumnSize, 0},
                                             {cx, cy + kColumnSize, 0},
                                             {cx, cy, 0}});
            columns.Add(floor.AddMember(std::move(column)));
            if (i == side || j == side)
                continue;
            for (const double rise : kBayWallRows) {
                const double x = i * kBayX;
                const double y = j * kBayY + rise;
                walls.Add(&fixture.AddWall(
                    QStringLiteral("W1"),
                    WallSite::Strip({x + kBayWallInset, y, 0}, {x + kBayX - kBayWallInset, y, 0}, 200)));
            }
        }
    }
}

void ReinforceBayWalls(benchmark::State& state)
{
    WallSite fixture;
    RegisterColumnKind();
    QoWallPtrArray walls;
    MemberList columns;
    MakeBayFloor(fixture, static_cast<int>(state.range(0)), walls, columns);
    RbWall tpl;
    tpl.ResetToFloor(WallSite::kFloor);
    for (auto _ : state) {
        const auto objects = MakeWallRebarObjects(GroupWallChains(walls, columns), tpl, columns);
        if (static_cast<int>(objects.size()) != walls.GetCount())
            state.SkipWithError("a wall joined another");
        benchmark::DoNotOptimize(objects.data());
    }
}
BENCHMARK(ReinforceBayWalls)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);

constexpr double kCornerWallLength = 4000;
constexpr double kCornerReach = 1000;
constexpr double kCornerStepX = 6000;
constexpr double kCornerStepY = 4000;
constexpr int kCornersInARow = 20;

/// Corners: each wall's end lies in a wall that ends on it, whose horizontal bars turn into the wall met.
void MakeCornerFloor(WallSite& fixture, int corners, QoWallPtrArray& walls)
{
    for (int i = 0; i < corners; ++i) {
        const double x = kCornerStepX * (i % kCornersInARow);
        const double y = kCornerStepY * (i / kCornersInARow);
        walls.Add(&fixture.AddWall(QStringLiteral("W1"),
                                   WallSite::Strip({x, y, 0}, {x + kCornerWallLength, y, 0}, 200)));
        const double across = x + kCornerWallLength - 200;
        walls.Add(&fixture.AddWall(QStringLiteral("W1"),
                                   WallSite::Strip({across, y + kCornerReach, 0}, {across, y, 0}, 200)));
    }
}

/// The ends and hooks of every horizontal zone, to tell that a change left the bars as they were.
double HorizontalEnds(const std::vector<std::unique_ptr<RbWall>>& objects)
{
    double sum = 0;
    for (const auto& object : objects) {
        for (const WallBarZone& zone : object->horzZones)
            sum += zone.extStart + 3.0 * zone.extEnd + 7.0 * zone.param1 + 11.0 * zone.count +
                   13.0 * (zone.end - zone.start);
    }
    return sum;
}

void ReinforceCornerWalls(benchmark::State& state)
{
    WallSite fixture;
    QoWallPtrArray walls;
    MakeCornerFloor(fixture, static_cast<int>(state.range(0)), walls);
    RbWall tpl;
    tpl.ResetToFloor(WallSite::kFloor);
    double ends = 0;
    for (auto _ : state) {
        const auto objects = MakeWallRebarObjects(GroupWallChains(walls, {}), tpl, {});
        ends = HorizontalEnds(objects);
        benchmark::DoNotOptimize(objects.data());
    }
    state.counters["ends"] = ends;
}
BENCHMARK(ReinforceCornerWalls)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
