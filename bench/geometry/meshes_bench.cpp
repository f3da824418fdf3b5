#include "geometry/outlines.h"
#include "geometry/poly_face_ext.h"
#include "geometry/triangulator.h"
#include "geometry/tube.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

/// A star-shaped slab with as many corners as asked, and a square hole at its middle.
PointList MakeStar(int corners)
{
    PointList star;
    for (int i = 0; i < corners; ++i)
        star.Add(GetPolarPoint({}, kTwoPi * i / corners, i % 2 == 0 ? 20000 : 19000));
    star.Add(star.GetFirst());
    return star;
}

void ExtrudeStarSlab(benchmark::State& state)
{
    const PointList star = MakeStar(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        UcPolyFaceExt slab;
        slab.ExtrudeProfile(star, 300, MeshCaps::SidesAndCaps, 1);
        benchmark::DoNotOptimize(slab);
        state.counters["faces"] = slab.GetFaceCount();
    }
}
BENCHMARK(ExtrudeStarSlab)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

/// The top face of a slab with a square grid of openings: twice the side has four times the vertices.
void TriangulatePerforatedSlab(benchmark::State& state)
{
    const double side = 2000.0 * static_cast<double>(state.range(0));
    for (auto _ : state) {
        Triangulator triangulator;
        triangulator.AddOuterContour(MakeRectPolygon({0, 0}, {side, side}));
        for (double x = 1000; x < side; x += 2000)
            for (double y = 1000; y < side; y += 2000) {
                PointList opening = MakeRectAroundPoint({x, y}, 450, 450);
                triangulator.AddHoleContour(opening);
            }
        UcPolyFace slab;
        triangulator.TriangulateToMesh(slab, 0, 1);
        benchmark::DoNotOptimize(slab);
        state.counters["faces"] = slab.GetFaceCount();
    }
}
BENCHMARK(TriangulatePerforatedSlab)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond);

/// A wall of many corners split at half its height.
void SplitStarWall(benchmark::State& state)
{
    const PointList star = MakeStar(static_cast<int>(state.range(0)));
    const std::array<UcPoint, 3> plane{UcPoint(0, 0, 1500), UcPoint(1, 0, 1500), UcPoint(0, 1, 1500)};
    for (auto _ : state) {
        UcPolyFace wall;
        wall.ExtrudeSplitAtPlane(star, plane, 3000, MeshCaps::SidesOnly, 1);
        benchmark::DoNotOptimize(wall);
        state.counters["faces"] = wall.GetFaceCount();
    }
}
BENCHMARK(SplitStarWall)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

/// A zigzag bar with a bend at every corner.
void BuildZigzagTube(benchmark::State& state)
{
    PointList corners;
    for (int i = 0; i < state.range(0); ++i)
        corners.Add({500.0 * i, i % 2 == 0 ? 0.0 : 500.0, 100.0 * (i % 3)});
    for (auto _ : state) {
        UcTube tube(corners, 8, -3, 12);
        tube.Build();
        benchmark::DoNotOptimize(tube.GetMesh());
        state.counters["faces"] = tube.GetMesh().GetFaceCount();
    }
}
BENCHMARK(BuildZigzagTube)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
