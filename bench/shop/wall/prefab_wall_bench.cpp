#include "shop/wall/vy_prefab_wall.h"

#include "support/building/test_building.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

constexpr double kLongWall = 6000;
constexpr double kShortWall = 1500;
constexpr double kThickness = 200;
constexpr double kRowPitch = 4000;
constexpr int kBarSpacing = 200;

std::unique_ptr<VyWallPiece> MakePiece(WallPieceKind kind, const UcPoint& a, const UcPoint& b)
{
    auto piece = std::make_unique<VyWallPiece>();
    piece->kind = kind;
    UcPoint across = b - a;
    across.Normalize();
    across = UcPoint(-across.y, across.x) * kThickness;
    piece->outline.SetFaces(UcCurve(a, b), UcCurve(a + across, b + across));
    piece->outline.Normalize();
    const double length = piece->outline.first.GetLength();
    for (int x = 100; x <= length - 100; x += kBarSpacing) {
        piece->barPositions[0].Add(x);
        piece->barPositions[1].Add(x);
    }
    return piece;
}

/// `count` long walls in rows, each met at its middle by a short wall from below with a crossing group at
/// the junction.
void AddWalls(VyPrefabWall& wall, int count)
{
    for (int i = 0; i < count; ++i) {
        const double y = i * kRowPitch;
        wall.pieces.push_back(MakePiece(WallPieceKind::Vertical, {0, y}, {kLongWall, y}));
        const double x = kLongWall / 2;
        wall.pieces.push_back(
            MakePiece(WallPieceKind::Vertical, {x + kThickness, y - kShortWall}, {x + kThickness, y}));
    }
    for (int i = 0; i < count; ++i) {
        const double y = i * kRowPitch;
        const double x = kLongWall / 2;
        wall.pieces.push_back(MakePiece(WallPieceKind::Crossing, {x, y}, {x + kThickness, y}));
    }
}

/// The division of a plan's walls into modules with their labels, and the crossings found on every module
/// as its sheet does: four times the walls should cost about four times as much. The pieces are built and
/// freed outside the timing, and every size runs as often as it needs to settle.
void DividePrefabWalls(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    TestBuilding building;
    std::size_t modules = 0;
    std::size_t crossings = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto wall = std::make_unique<VyPrefabWall>();
        AddWalls(*wall, count);
        state.ResumeTiming();
        wall->BuildModules();
        std::vector<VyWallPiece*> found;
        for (const auto& module : wall->modules)
            wall->CollectCrossingPieces(module->faces.GetDividedOutline(-1000), found);
        modules = wall->modules.size();
        crossings = found.size();
        state.PauseTiming();
        wall.reset();
        state.ResumeTiming();
    }
    state.counters["walls"] = count;
    state.counters["modules"] = static_cast<double>(modules);
    state.counters["crossings"] = static_cast<double>(crossings);
}
BENCHMARK(DividePrefabWalls)->Arg(100)->Arg(200)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
