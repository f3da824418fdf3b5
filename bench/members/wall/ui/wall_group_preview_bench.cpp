// The plan of the wall rebar command's chains should cost about four times as much for four times the walls:
// each wall meets the columns and the other members round it through their boxes, once while the page is
// open, and a change of the selection recolours the plan.
#include "members/column/column_kind.h"
#include "members/column/qo_column.h"
#include "members/wall/ui/wall_group_page.h"
#include "members/wall/wall_chains.h"
#include "members/wall/wall_fixture.h"

#include <QSignalBlocker>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

constexpr int kWallsInARow = 10;
constexpr double kWallLength = 3000;
constexpr double kColumnSize = 600;
constexpr double kRowSpacing = 5000;

/// Rows of walls in line, with a column at every joint.
void MakeFloor(WallSite& fixture, int count, QoWallPtrArray& walls, MemberList& columns, MemberList& listed)
{
    FloorObject& floor = fixture.site.GetFloor(WallSite::kFloor);
    const double step = kWallLength + kColumnSize;
    for (int i = 0; i < count; ++i) {
        const double x = step * (i % kWallsInARow);
        const double y = kRowSpacing * (i / kWallsInARow);
        QoWall& wall =
            fixture.AddWall(QStringLiteral("W1"), WallSite::Strip({x, y, 0}, {x + kWallLength, y, 0}, 200));
        walls.Add(&wall);
        listed.Add(&wall);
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

struct ChainPlan {
    explicit ChainPlan(int count)
    {
        RegisterColumnKind();
        MakeFloor(fixture, count, walls, columns, listed);
        chains.push_back(GroupWallChains(walls, columns).Merge());
    }

    WallSite fixture;
    QoWallPtrArray walls;
    MemberList columns;
    MemberList listed;
    MemberGroupLists chains;
};

/// Each redraw follows a change of the selection, every group in or out of it, as the user's clicks in
/// the tree redraw the plan.
void DrawChainPlan(benchmark::State& state)
{
    ChainPlan plan(static_cast<int>(state.range(0)));
    CRbWallMakeDlg page(plan.chains, plan.columns, plan.listed);
    page.resize(800, 600);
    auto* tree = page.findChild<QTreeWidget*>(QStringLiteral("groupTree"));
    const QSignalBlocker quiet(tree);
    bool all = false;
    for (auto _ : state) {
        all = !all;
        if (all)
            tree->selectAll();
        else
            tree->clearSelection();
        page.DrawPreview();
    }
}
BENCHMARK(DrawChainPlan)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);

/// The page opened on the groups: its tree, and the plan drawn for the first time.
void OpenChainPlan(benchmark::State& state)
{
    ChainPlan plan(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CRbWallMakeDlg page(plan.chains, plan.columns, plan.listed);
        benchmark::DoNotOptimize(&page);
    }
}
BENCHMARK(OpenChainPlan)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
