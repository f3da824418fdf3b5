// Recognising four times the walls should cost about four times as much: segments, candidates, columns and
// existing walls are found through box indexes, not by scanning every one for every other.
#include "members/column/column_kind.h"
#include "members/column/qo_column.h"
#include "members/wall/wall_fixture.h"
#include "members/wall/wall_scanner.h"
#include "records/ent_list.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

constexpr int kWallsInARow = 10;
constexpr double kWallLength = 3000;
constexpr double kColumnSize = 600;
constexpr double kRowSpacing = 5000;
constexpr int kMarkColor = 2;

void AddMark(UcEntList& list, const UcPoint& at)
{
    UcEnt& mark = list.Add(UcEnt{});
    mark.kind = EntKind::Text;
    mark.text = QStringLiteral("W1");
    mark.points = {at, {at.x + 200, at.y, 0}, {at.x + 200, at.y + 100, 0}, {at.x, at.y + 100, 0}};
}

/// Rows of drawn wall faces with their marks, and a column drawn at every joint.
void MakeDrawing(int count, UcEntList& drawing, std::vector<std::unique_ptr<QoColumn>>& columns)
{
    const double step = kWallLength + kColumnSize;
    for (int i = 0; i < count; ++i) {
        const double x = step * (i % kWallsInARow);
        const double y = kRowSpacing * (i / kWallsInARow);
        drawing.AddLine({x, y, 0}, {x + kWallLength, y, 0}, kMarkColor);
        drawing.AddLine({x, y + 200, 0}, {x + kWallLength, y + 200, 0}, kMarkColor);
        AddMark(drawing, {x + kWallLength / 2, y + 50, 0});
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
        columns.push_back(std::move(column));
    }
}

void RecogniseWalls(benchmark::State& state)
{
    WallSite fixture;
    RegisterColumnKind();
    UcEntList drawing;
    std::vector<std::unique_ptr<QoColumn>> owned;
    MakeDrawing(static_cast<int>(state.range(0)), drawing, owned);
    MemberList columns;
    for (const auto& column : owned)
        columns.Add(column.get());
    QoWall tpl;
    tpl.SetFloor(WallSite::kFloor);
    for (auto _ : state) {
        // The scan frees the records it reads, as it does those of a selection; the copy is not timed.
        state.PauseTiming();
        UcEntList selected = drawing;
        state.ResumeTiming();
        WallScanner scanner;
        scanner.SetColumns(columns);
        NewWalls found;
        if (scanner.ScanEntities(std::move(selected), tpl, found, {}) != state.range(0))
            state.SkipWithError("not every wall was recognised");
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(RecogniseWalls)->Arg(1'000)->Arg(4'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
