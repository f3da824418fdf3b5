// Recognising and reinforcing four times the columns should cost about four times as much: the outlines
// are traced once, and lines, marks and made columns are found by their boxes.
#include "members/column/column_commands.h"
#include "members/column/column_fixture.h"
#include "members/column/column_scanner.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

constexpr int kColumnsInARow = 100;
constexpr double kGrid = 6000;

/// A square of four lines with its mark inside for each column, on a grid.
UcEntList MakeDrawing(int count)
{
    UcEntList drawing;
    for (int i = 0; i < count; ++i) {
        const double x = kGrid * (i % kColumnsInARow);
        const double y = kGrid * (i / kColumnsInARow);
        ColumnSite::AddLines(drawing, ColumnSite::Box(x, y, 600, 600));
        ColumnSite::AddMark(drawing, QStringLiteral("C1"), {x + 100, y + 200, 0});
    }
    return drawing;
}

void RecogniseAndReinforce(benchmark::State& state)
{
    ColumnSite fixture;
    const UcEntList drawing = MakeDrawing(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ColumnScanner scanner;
        QoColumnList found;
        scanner.ScanEntities(drawing, QoColumn(), found, {});
        std::vector<QoObject*> members;
        for (const auto& column : found)
            members.push_back(column.get());
        RbColumn tpl;
        tpl.TakeSettings(1);
        const auto objects = MakeColumnRebarObjects(tpl, members);
        if (static_cast<int>(objects.size()) != state.range(0))
            state.SkipWithError("not every column was found");
        benchmark::DoNotOptimize(objects.data());
    }
}
BENCHMARK(RecogniseAndReinforce)->Arg(1'000)->Arg(4'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
