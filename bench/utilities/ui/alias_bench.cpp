// Four times the commands and lines of an alias list should cost about four times as much to read: each
// line finds its command by number in a hash, not by a walk through the list. The reading is timed into a
// list built once, as the alias window reads the file into the palette's list; the second benchmark times
// building that list of names too. Every line is as long as every other, so that four times the commands
// are four times the text. Each size is called once before it is timed, on a heap that keeps what the calls
// free, so that no timed call is given new pages.
#include "base/text_file.h"
#include "dialogs/system/command_aliases.h"
#include "platform/strings.h"
#include "support/bench/kept_heap.h"
#include "support/bench/page_fault_count.h"
#include "support/bench/statistics.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

/// Numbers of one width for every list of up to 90,000 commands.
constexpr int kFirstCommand = 10'000;
constexpr int kFirstGroup = 1'000;
constexpr int kCommandsPerGroup = 20;

int CommandNumber(int i)
{
    return kFirstCommand + i;
}

int GroupNumber(int i)
{
    return kFirstGroup + i / kCommandsPerGroup;
}

CommandAliasList MakePalette(int count)
{
    std::vector<CommandAliasEntry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        entries.push_back({GroupNumber(i), CommandNumber(i), CommandNumber(i), u"명령 %1"_s.arg(CommandNumber(i)), {}});
    return CommandAliasList(std::move(entries));
}

/// One line for each command, from the last to the first.
void WriteList(const QString& path, int count)
{
    UcTextFile file;
    file.OpenWrite(path);
    for (int i = count - 1; i >= 0; --i)
        file.WriteFormat(u"%d:%d:%d:%s\n", GroupNumber(i), CommandNumber(i), CommandNumber(i),
                         u"c%1 d%1"_s.arg(CommandNumber(i)));
    file.Close();
}

void ReadAliasList(benchmark::State& state)
{
    if (!test::KeepHeapMemory(state))
        return;
    const int count = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    const QString path = folder.filePath(u"QtvAlias.cfg"_s);
    WriteList(path, count);
    CommandAliasList list = MakePalette(count);
    benchmark::DoNotOptimize(list.ReadFile(path));
    const test::PageFaultCount faults(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(list.ReadFile(path));
}
BENCHMARK(ReadAliasList)->Arg(500)->Arg(2'000)->Arg(8'000)->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", test::MinOfRepetitions);

void BuildAndReadAliasList(benchmark::State& state)
{
    if (!test::KeepHeapMemory(state))
        return;
    const int count = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    const QString path = folder.filePath(u"QtvAlias.cfg"_s);
    WriteList(path, count);
    const auto buildAndRead = [&] {
        CommandAliasList list = MakePalette(count);
        benchmark::DoNotOptimize(list.ReadFile(path));
    };
    buildAndRead();
    const test::PageFaultCount faults(state);
    for (auto _ : state)
        buildAndRead();
}
BENCHMARK(BuildAndReadAliasList)->Arg(2'000)->Arg(8'000)->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", test::MinOfRepetitions);

} // namespace
} // namespace kestrane
