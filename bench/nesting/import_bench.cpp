#include "nesting/cut_run.h"
#include "nesting/import_source.h"
#include "nesting/result_tables.h"
#include "platform/safe_file.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace kestrane {
namespace {

/// Reads, cuts and tabulates a list whose marks repeat, as they do when sheets are put together.
void ImportAndCutRows(benchmark::State& state)
{
    QByteArray list = "#Kestrane;1;0\r\n";
    for (int row = 0; row < state.range(0); ++row)
        list += "1;" + QByteArray::number(row % 50) + ";SD400;D16;" +
                QByteArray::number(500 + row * 37 % 7000) + ";G1001;4;0\r\n";
    const QTemporaryDir folder;
    const QString path = folder.filePath("list.asc");
    if (!WriteFileSafely(path, list))
        state.SkipWithError("The list could not be written.");

    for (auto _ : state) {
        WovProjectData project;
        WovImportSource source = ReadBarList(path).value();
        source.ParseRows(source.map);
        AddSheets(project, {&source, 1});
        benchmark::DoNotOptimize(WovCutRun(project).RunStep());
        benchmark::DoNotOptimize(MakeBarListTable(project, {}, 0, false));
        benchmark::DoNotOptimize(MakeLayoutTable(project));
    }
}
BENCHMARK(ImportAndCutRows)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
