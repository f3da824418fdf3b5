// The upload list of four times as many markers should cost about four times as much: each marker is
// tested against the list through a hash of its case-folded path, and the uploaded items leave the list
// through a hash as well, rather than by a search of the list for each. The markers are read apart from
// the list's work: their reads cost what the disk costs, whatever the list does.
#include "admin/upload_queue.h"

#include "platform/safe_file.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

constexpr int kFloorsPerBuilding = 50;

/// Floor files with their markers, fifty floors a building folder.
std::vector<QString> MakeMarkers(const QTemporaryDir& folder, int count)
{
    std::vector<QString> markers;
    for (int i = 0; i < count; ++i) {
        const QString data = folder.filePath(u"B%1/%2F/Floor.dbf"_qs.arg(i / kFloorsPerBuilding).arg(i % kFloorsPerBuilding));
        QDir().mkpath(QFileInfo(data).absolutePath());
        [[maybe_unused]] const bool floor = WriteFileSafely(data, QByteArray("floor"));
        const UploadItem item{.siteId = 1, .building = u"101동"_qs, .floor = i % kFloorsPerBuilding, .dataPath = data};
        [[maybe_unused]] const bool marker = WriteUploadMarker(item);
        markers.push_back(GetUploadMarkerPath(data));
    }
    return markers;
}

void MarkersJoinAndLeaveTheList(benchmark::State& state)
{
    const QTemporaryDir folder;
    const std::vector<QString> markers = MakeMarkers(folder, static_cast<int>(state.range(0)));
    std::vector<UploadItem> items;
    for (const QString& marker : markers)
        items.push_back(*ReadUploadMarker(marker));
    std::vector<QString> uploaded;
    for (std::size_t i = 0; i < markers.size(); i += 2)
        uploaded.push_back(GetMarkedDataPath(markers[i]));
    for (auto _ : state) {
        UploadQueue queue;
        for (const UploadItem& item : items)
            queue.AddItem(item);
        // Each marker again, as when the floor is saved once more.
        for (const QString& marker : markers)
            queue.AddMarker(marker);
        queue.Remove(uploaded);
        benchmark::DoNotOptimize(queue.Items().size());
    }
    state.counters["markers"] = static_cast<double>(markers.size());
}

BENCHMARK(MarkersJoinAndLeaveTheList)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

void MarkersAreRead(benchmark::State& state)
{
    const QTemporaryDir folder;
    const std::vector<QString> markers = MakeMarkers(folder, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        UploadQueue queue;
        for (const QString& marker : markers)
            queue.AddMarker(marker);
        benchmark::DoNotOptimize(queue.Items().size());
    }
    state.counters["markers"] = static_cast<double>(markers.size());
}

BENCHMARK(MarkersAreRead)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
