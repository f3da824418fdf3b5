/// A building's folder on the server holds a copy of the building file for each worker who sent one,
/// beside the floor files. Listing four times the copies, against a worker list four times as long, costs at
/// most 4.5 times as much: each copy's worker is found by its ID in a hash, not by a walk of the list.
#include "server/building_copies.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

/// The floor files of the building, which the listing passes over.
constexpr int kFloorFiles = 40;
/// The first worker ID, as a firm's server hands them out after its operators.
constexpr int kFirstWorker = 100;

WorkerList MakeWorkers(int count)
{
    WorkerList workers;
    workers.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        workers.push_back({.id = kFirstWorker + i, .loginId = QStringLiteral("w%1").arg(i)});
    return workers;
}

/// The folder as the server lists it: the floors, then every worker's copy, the last worker's first.
std::vector<ServerFile> MakeFolder(int copies)
{
    std::vector<ServerFile> files;
    for (int floor = 1; floor <= kFloorFiles; ++floor)
        files.push_back({.name = QStringLiteral("Floor_%1.dbf").arg(floor), .size = 4096, .time = floor});
    for (int i = copies - 1; i >= 0; --i)
        files.push_back({.name = GetWorkerCopyName(kFirstWorker + i), .size = 65536, .time = i});
    return files;
}

void ListCopies(benchmark::State& state)
{
    const int copies = static_cast<int>(state.range(0));
    const WorkerList workers = MakeWorkers(copies);
    const std::vector<ServerFile> folder = MakeFolder(copies);
    for (auto _ : state) {
        const std::vector<WorkerCopy> listed = MatchWorkerCopies(folder, workers);
        if (listed.size() != static_cast<std::size_t>(copies))
            state.SkipWithError("a copy was not matched with its worker");
        benchmark::DoNotOptimize(listed.data());
    }
}
BENCHMARK(ListCopies)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kestrane
