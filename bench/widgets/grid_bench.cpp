/*
 * Times filling a visible grid with eight columns of numbers, merging cells in one row of fifty,
 * selecting all rows and handling the Qt events this has left pending.
 */
#include "widgets/grid/grid.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

/// Four times the rows should cost about four times as much.
void FillShownGrid(benchmark::State& state)
{
    for (auto _ : state) {
        KtGridCtrl grid;
        grid.SetFixedRowCount(1);
        grid.show();
        for (int row = 1; row <= state.range(0); ++row) {
            for (int col = 0; col < 8; ++col)
                grid.PutText(row, col, QString::number(row * col));
            grid.SetRowHeight(row, 18);
            if (row % 50 == 0)
                grid.MergeCellRange(row, 0, row, 3);
        }
        grid.SelectRow(kAllRows);
        // Updates that were only posted run here, so that their cost falls inside the timed pass.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(grid.GetSelectedRows());
    }
}
BENCHMARK(FillShownGrid)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
