// A checkerboard mat of k x k squares whose neighbours all step: four times the regions should cost about
// four times as much to build, to step, to make its solid, to prune its footings and areas and to lay its
// chairs. The outline unites in one cascade, and step lines and boundaries are found through boxes.
//
// Each benchmark reports the fastest repetition beside the median: the machine's other work only ever adds
// time, and more to the larger mat, whose memory outgrows a core's own cache, so the medians' ratio follows
// the load. `pageFaults` counts the pages a call is given: with every size run before, the heap holds what a
// call needs, so no size meets memory new to the process.
#include "barlist/bar_list.h"
#include "geometry/poly_face.h"
#include "members/footing/footing_fixture.h"
#include "members/mat/mat_bar_sets.h"
#include "members/mat/rb_fslab.h"
#include "shop/member/rb_shop_info.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>

namespace kestrane {
namespace {

constexpr double kSquare = 3000;
constexpr int kThin = 800;
constexpr int kThick = 1200;

/// The statistic "min": the repetition that the machine's other work slowed least.
double Fastest(const std::vector<double>& repetitions)
{
    return *std::ranges::min_element(repetitions);
}

/// The pages the calls between `Start` and `Stop` were given, on average, as the counter `pageFaults`.
class PageFaultCount {
public:
    explicit PageFaultCount(benchmark::State& state) : state_(state) {}
    ~PageFaultCount()
    {
        state_.counters["pageFaults"] = benchmark::Counter(pages_, benchmark::Counter::kAvgIterations);
    }

    void Start() { startedAt_ = Current(); }
    void Stop() { pages_ += Current() - startedAt_; }

private:
    static double Current()
    {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return static_cast<double>(usage.ru_minflt);
    }

    benchmark::State& state_;
    double pages_ = 0;
    double startedAt_ = 0;
};

PointList Square(int row, int column)
{
    const double x = column * kSquare;
    const double y = row * kSquare;
    return FootingSite::Box(x, y, x + kSquare, y + kSquare);
}

void BuildSteppedMat(QoFSlab& mat, int side)
{
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column)
            mat.CreateRegion(Square(row, column), 0, (row + column) % 2 == 0 ? kThin : kThick);
    }
    mat.AlignRegionVertices();
    // One step line on every boundary segment, as adding the regions one by one would leave them.
    for (const UcCurve& segment : mat.CollectAllBoundaries(10)) {
        const PointList line{{segment.start.x, segment.start.y, 0}, {segment.end.x, segment.end.y, 0}};
        mat.AddStepLine(line, StepForm::Vertical, kThick);
    }
    mat.RebuildStepChains();
}

void AttachPerRegion(QoFSlab& mat, RbFSlab& rebar, int side)
{
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            auto footing = std::make_unique<QoISO>();
            const double x = column * kSquare + 1000;
            const double y = row * kSquare + 1000;
            footing->SetFromPolygon(FootingSite::Box(x, y, x + 1000, y + 1000));
            mat.isoFootings.push_back(std::move(footing));
            rebar.AppendRebarArea(Square(row, column));
        }
    }
    rebar.chairAreas.push_back(std::make_unique<RbRChPoly>(rebar.MakeChairArea(mat.outline.points)));
}

void SteppedMat(benchmark::State& state)
{
    FootingSite fixture;
    const int side = static_cast<int>(state.range(0));
    PageFaultCount pages(state);
    for (auto _ : state) {
        pages.Start();
        QoFSlab mat;
        RbFSlab rebar;
        rebar.AddMember(&mat);
        BuildSteppedMat(mat, side);
        const int expectedChains = 2 * side * (side - 1);
        if (mat.stepChains.GetCount() > expectedChains || mat.stepChains.IsEmpty())
            state.SkipWithError("the steps did not chain");
        AttachPerRegion(mat, rebar, side);
        UcPolyFace solid;
        mat.Build3D(solid, QoObject::kWholeSolid);
        if (solid.GetFaceCount() == 0)
            state.SkipWithError("the mat has no solid");
        mat.PruneAttachedMembers();
        rebar.PruneAreas();
        const std::optional<ChairGrid> grid = rebar.GetChairGrid(*rebar.chairAreas[0]);
        if (static_cast<int>(mat.isoFootings.size()) != side * side || !grid)
            state.SkipWithError("the mat lost what lies in it");
        benchmark::DoNotOptimize(grid);
        pages.Stop();
    }
    state.SetComplexityN(side * side);
}
BENCHMARK(SteppedMat)->Arg(8)->Arg(16)->ComputeStatistics("min", Fastest)->Unit(benchmark::kMillisecond);

/// The solid alone, with a footing in every region.
void SteppedMatSolid(benchmark::State& state)
{
    FootingSite fixture;
    const int side = static_cast<int>(state.range(0));
    QoFSlab mat;
    RbFSlab rebar;
    rebar.AddMember(&mat);
    BuildSteppedMat(mat, side);
    AttachPerRegion(mat, rebar, side);
    PageFaultCount pages(state);
    for (auto _ : state) {
        pages.Start();
        UcPolyFace solid;
        mat.Build3D(solid, QoObject::kWholeSolid);
        benchmark::DoNotOptimize(solid.GetFaceCount());
        pages.Stop();
    }
    state.SetComplexityN(side * side);
}
BENCHMARK(SteppedMatSolid)->Arg(8)->Arg(16)->ComputeStatistics("min", Fastest)->Unit(benchmark::kMillisecond);

/// The sheet's chairs and the region bars of every area in both directions, drawn without the host.
void SteppedMatSheet(benchmark::State& state)
{
    FootingSite fixture;
    MbFootType type = FootingSite::MakeFooting(FootingKind::Mat, QStringLiteral("MF1"), 0, 0, 0);
    type.layers = FootingLayers::TopAndBottom;
    type.topBarLx = type.topBarLy = type.bottomBarLx = type.bottomBarLy = {kGradeSD400, 22};
    type.topSpacingLx = type.topSpacingLy = type.bottomSpacingLx = type.bottomSpacingLy = 200;
    GetSchedules(fixture.GetSettings()).mats.AddCopy(type);
    const int side = static_cast<int>(state.range(0));
    QoFSlab mat;
    RbFSlab rebar;
    rebar.AddMember(&mat);
    BuildSteppedMat(mat, side);
    AttachPerRegion(mat, rebar, side);
    for (const auto& area : rebar.rebarAreas)
        area->typeMark = QStringLiteral("MF1");
    const UcPolySet zones = mat.GetOutlinesByLevel(false);
    PageFaultCount pages(state);
    for (auto _ : state) {
        pages.Start();
        rebar.maker.Clear();
        RbShopInfo page;
        page.pourArea = -1;
        UcBarList schedule;
        QStringList notes;
        rebar.AddChairBars(rebar.chairAreas[0].get(), page, schedule, notes);
        MatBarSets sets(rebar, mat, nullptr);
        for (const auto& area : rebar.rebarAreas) {
            for (const AreaBarDirection direction : {AreaBarDirection::Lx, AreaBarDirection::Ly}) {
                RbShopInfo record;
                if (area->FillShopLayout(record, -1, BarFace::Bottom, direction, MemberKind::Mat) == 0)
                    continue;
                record.parityDirections = 1;
                sets.DrawAreaInZones(zones, record, [](int, RbShopInfo&) {});
            }
        }
        if (schedule.IsEmpty() || rebar.maker.IsEmpty())
            state.SkipWithError("the sheet drew nothing");
        benchmark::DoNotOptimize(rebar.maker.GetCount());
        pages.Stop();
    }
    state.SetComplexityN(side * side);
}
BENCHMARK(SteppedMatSheet)->Arg(8)->Arg(16)->ComputeStatistics("min", Fastest)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
