/*
 * Times a round trip of a grid through a workbook: six columns of alternating text and numbers are
 * filled in, built into a sheet, saved to a temporary folder and imported again.
 */
#include "widgets/grid/grid.h"
#include "widgets/report/grid_workbook.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

/// Four times the rows should cost at most six times as much.
void FillExportAndReadGrid(benchmark::State& state)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("grid.xlsx"));
    // Each pass builds its own grid and sheet but saves to the same path.
    for (auto _ : state) {
        KtGridCtrl grid;
        for (int row = 0; row <= state.range(0); ++row) {
            for (int col = 0; col < 6; ++col)
                grid.PutText(row, col, col % 2 ? QString::number(row * col) : QStringLiteral("B%1").arg(row));
        }
        CMyExcelGridCtrl written;
        written.BuildSheet(grid, QStringLiteral("Bars"), 1, true);
        if (!written.Save(path) || !KtExcelLib2().Import(path))
            state.SkipWithError("The workbook did not come back.");
    }
}
BENCHMARK(FillExportAndReadGrid)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
