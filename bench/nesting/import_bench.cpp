#include "nesting/cut_run.h"
#include "nesting/import_source.h"
#include "nesting/result_tables.h"
#include "platform/safe_file.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace kestrane {
namespace {

constexpr const char* kSizes[] = {"D10", "D13", "D22"};

/// Reads, cuts and tabulates the bar list of `rows` lines that `row` gives.
template <class Row>
void CutList(benchmark::State& state, int rows, Row row)
{
    QByteArray list = "#Kestrane;1;0\r\n";
    for (int number = 0; number < rows; ++number)
        list += row(number);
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

/// A list whose marks repeat, as they do when sheets are put together.
void ImportAndCutRows(benchmark::State& state)
{
    CutList(state, static_cast<int>(state.range(0)), [](int row) {
        return "1;" + QByteArray::number(row % 50) + ";SD400;D16;" +
               QByteArray::number(500 + row * 37 % 7000) + ";G1001;4;0\r\n";
    });
}
BENCHMARK(ImportAndCutRows)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

/// A building's list: some hundreds of marks in three sizes, each of hundreds or thousands of bars, and
/// `state.range(0)` times as many bars of each for a building of as many times the members.
void CutManyBarsAMark(benchmark::State& state)
{
    constexpr int kMarks = 900;
    const std::int64_t scale = state.range(0);
    CutList(state, kMarks, [&](int row) {
        return "1;" + QByteArray::number(row) + ";SD400;" + kSizes[row % std::size(kSizes)] + ";" +
               QByteArray::number(1000 + row * 37 % 7000) + ";G1001;" +
               QByteArray::number((20 + row * 53 % 1000) * scale) + ";0\r\n";
    });
}
BENCHMARK(CutManyBarsAMark)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
