// The log viewer and the accounts page's work history of a worker with four times the drawing work should
// cost about four times as much: the log rows come in one answer and their drawings' names in one more for
// the range of their IDs, rather than one read of a drawing for each row.
#include "admin/log_rows.h"
#include "server/table_record.h"
#include "support/server_program/server_program.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane {
namespace {

/// Each drawing has this many rows of work, as it goes through its states.
constexpr int kRowsPerDrawing = 4;
constexpr int kDrawingsPerSite = 100;
constexpr UnixTime kFirstWork = 1'700'000'000;

/// The real server program with its firm, and mem01's drawing work on it.
class LoggedFirm : public test::ServerProgram {
public:
    explicit LoggedFirm(int rows)
    {
        SetUp();
        const PhpAgent& agent = admin_->Agent();
        qint64 site = 0;
        qint64 drawing = 0;
        for (int row = 0; row < rows; ++row) {
            const int drawingIndex = row / kRowsPerDrawing;
            if (row % (kRowsPerDrawing * kDrawingsPerSite) == 0)
                site = InsertSite(u"S%1"_s.arg(drawingIndex / kDrawingsPerSite + 1));
            if (row % kRowsPerDrawing == 0)
                drawing = Insert(agent, Table::Dwg,
                                 {{u"SITE_ID"_s, site}, {u"FILE_NAME"_s, u"D%1.dxf"_s.arg(drawingIndex + 1)}});
            Insert(agent, Table::DwgLog,
                   {{u"DWG_ID"_s, drawing},
                    {u"WORKER_ID"_s, mem01_},
                    {u"STIME"_s, double(kFirstWork + row * 60)},
                    {u"STATE"_s, 3 + row % kRowsPerDrawing}});
        }
        [[maybe_unused]] const bool read = admin_->LoadSites(test::kServerWorkMode);
    }
    ~LoggedFirm() override { TearDown(); }

    void TestBody() override {}

    const SiteServerData& Admin() const { return *admin_; }
    int Member() const { return static_cast<int>(mem01_); }
};

void DrawingWorkOfAWorker(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const LoggedFirm firm(rows);
    for (auto _ : state) {
        const std::optional<std::vector<LogRow>> log = ReadDrawingWorkLog(firm.Admin(), firm.Member(), 0, 0);
        if (!log || log->size() != static_cast<std::size_t>(rows) || log->back().cells[3].isEmpty())
            state.SkipWithError("the log was not read whole with its drawings' names");
        benchmark::DoNotOptimize(log);
    }
    state.counters["rows"] = rows;
}

BENCHMARK(DrawingWorkOfAWorker)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
