/*
 * Times the export of a generated wall list together with its import, through a .tab and an .xlsx
 * path. List and temporary folder are made before the timed loop; each pass writes the same path
 * and reads into a new list.
 */
#include "platform/strings.h"
#include "schedule/wall_list_file.h"
#include "support/building/test_building.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

constexpr int kEntriesPerWall = 2;

MbWallList MakeWallList(int rows)
{
    MbWallList list;
    // An odd last row is dropped.
    for (int wall = 0; wall < rows / kEntriesPerWall; ++wall) {
        MbWallType type;
        type.Reset(u"W%1"_s.arg(wall + 1));
        for (int entry = 0; entry < kEntriesPerWall; ++entry) {
            MbWallRebar& rebar = type.rebars[type.rebars.Add({})];
            // Floors 1 to 2, then 3 to 4: a wall's ranges do not overlap.
            rebar.SetFloorRange(2 * entry + 1, 2 * entry + 2);
            rebar.thickness = 200;
            rebar.ParseVertText(u"D13@200,D16@300"_s);
            rebar.ParseHorzText(u"D10@250"_s);
        }
        list.AddCopy(type);
    }
    return list;
}

/// Writes a wall list of that many rows to a file and reads it back. Four times the rows should cost about
/// four times as much.
void WallListThroughAFile(benchmark::State& state, const QString& name)
{
    TestBuilding building;
    const MbWallList list = MakeWallList(static_cast<int>(state.range(0)));
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    for (auto _ : state) {
        MbWallList read;
        // The import runs only after a successful export. Walls are counted, 250 for 500 rows, and
        // their contents are not compared.
        if (!ExportWallList(list, building.settings, path) || !ImportWallList(read, path) ||
            read.GetCount() != list.GetCount())
            state.SkipWithError("The list did not come back.");
    }
}
BENCHMARK_CAPTURE(WallListThroughAFile, tab, u"walls.tab"_s)->Arg(500)->Arg(2'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WallListThroughAFile, xlsx, u"walls.xlsx"_s)->Arg(500)->Arg(2'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
