#include "platform/strings.h"
#include "records/grid_table.h"
#include "schedule/scan/schedule_scan.h"
#include "schedule/wall_list.h"
#include "support/building/test_building.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

constexpr double kRowHeight = 400;
constexpr double kColumnWidth = 1000;
constexpr double kTextInset = 100;
constexpr double kTextWidth = 600;
constexpr double kTextHeight = 150;

/// A text in the cell, as the plug-in hands it over: its box as its first four points.
void WriteCell(UcGridTable& table, int row, int column, const QString& text)
{
    UcGridCell* cell = table.AddCell(row, column, text);
    const double left = column * kColumnWidth + kTextInset;
    const double bottom = -(row + 1) * kRowHeight + kTextInset;
    UcEnt ent;
    ent.kind = EntKind::Text;
    ent.text = text;
    ent.points = {{left, bottom, 0}, {left + kTextWidth, bottom, 0}, {left + kTextWidth, bottom + kTextHeight, 0},
                  {left, bottom + kTextHeight, 0}};
    cell->ents.Add(std::move(ent));
}

/// A wall schedule of one row to a wall under the headings, as the plug-in recognises it.
UcGridTable MakeWallSchedule(int rows)
{
    const QStringList headings{u"부호"_s, u"층"_s, u"두께"_s, u"수직근"_s, u"수평근"_s};
    UcGridTable table;
    for (int column = 0; column < headings.size(); ++column)
        table.AppendColumn(kColumnWidth);
    for (int row = 0; row <= rows; ++row)
        table.AppendRow(kRowHeight);
    for (int column = 0; column < headings.size(); ++column)
        WriteCell(table, 0, column, headings[column]);
    for (int row = 1; row <= rows; ++row) {
        const QStringList texts{u"W%1"_s.arg(row), u"1~5"_s, u"200"_s, u"HD13@200"_s, u"HD10@300"_s};
        for (int column = 0; column < texts.size(); ++column)
            WriteCell(table, row, column, texts[column]);
    }
    return table;
}

/// Reads a wall schedule of that many rows. Four times the rows should cost about four times as much.
void WallScheduleScan(benchmark::State& state)
{
    TestBuilding building;
    const int rows = static_cast<int>(state.range(0));
    const UcGridTable table = MakeWallSchedule(rows);
    for (auto _ : state) {
        MbWallList walls;
        const ScanReport report = ScanWallSchedule(table, WallScanFormat::RowTable, {building.settings}, walls);
        if (!report.found || walls.GetCount() != rows)
            state.SkipWithError("The schedule was not read whole.");
    }
}
BENCHMARK(WallScheduleScan)->Arg(500)->Arg(2'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
