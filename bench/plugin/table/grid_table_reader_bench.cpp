#include "plugin/cad/entity_maker.h"
#include "plugin/table/grid_table_reader.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

/// A schedule that is ruled row by row, with a sketch in each. 2,000 rows may cost six times 500.
void ReadDrawnTable(benchmark::State& state)
{
    constexpr int kColumns = 6;
    constexpr double kWidth = 1000;
    constexpr double kHeight = 300;
    const int rows = static_cast<int>(state.range(0));
    Database db;
    CadEntityMaker maker(db);
    maker.AddLine({0, 0}, {kColumns * kWidth, 0});
    for (int row = 0; row < rows; ++row) {
        const double y = row * kHeight;
        maker.AddLine({0, y + kHeight}, {kColumns * kWidth, y + kHeight});
        maker.AddPolyline(PointList{{200, y + 200}, {200, y + 100}, {800, y + 100}});
        for (int column = 0; column <= kColumns; ++column)
            maker.AddLine({column * kWidth, y}, {column * kWidth, y + kHeight});
        for (int column = 1; column < kColumns; ++column)
            maker.AddText({u"D22"_s, {(column + 0.5) * kWidth, y + kHeight / 2}, 100, kMiddleCenter, 0, {}});
    }
    const ObjectIds ids = db.Entities();
    for (auto _ : state) {
        UcGridTable table;
        if (!GridTableReader(db, table).ReadFromDrawing(ids) || table.GetRowCount() != rows ||
            table.GetColumnCount() != kColumns)
            state.SkipWithError("The table was misread.");
    }
}
BENCHMARK(ReadDrawnTable)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
