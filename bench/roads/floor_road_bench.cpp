// A floor as a detailer meets it: 300 columns on a grid of 20 by 15 at 6600 by 8000, and 500 girders between
// them, all 285 along the rows and the first 215 along the grid lines across. Each step is timed on its own,
// with the peak memory of the process when it ends. Not a ratio to hold: what a user waits for.
#include "members/column/column_commands.h"
#include "members/column/column_kind.h"
#include "members/column/column_scanner.h"
#include "members/girder/chain_builder.h"
#include "members/girder/end_support.h"
#include "members/girder/girder_chain.h"
#include "members/girder/girder_scan.h"
#include "members/girder/rb_girder.h"
#include "schedule/column_type.h"
#include "schedule/member_schedules.h"
#include "support/girder/test_girders.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace kestrane {
namespace {

constexpr int kColumnsAlong = 20;
constexpr int kColumnsAcross = 15;
constexpr int kGirders = 500;
constexpr double kBayX = 6600;
constexpr double kBayY = 8000;
constexpr double kColumn = 600;
constexpr double kHalfWidth = 200;
constexpr int kColumnColor = 2;
constexpr int kGirderColor = 4;

/// The peak resident memory of the process so far, in megabytes.
double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

/// A text of 200 centred at (x, y), its box as its points from its lower left corner; turned a quarter to
/// read along a girder across.
void AddMark(UcEntList& drawing, const QString& text, double x, double y, int color, bool turned = false)
{
    UcEnt* mark = drawing.NewEnt(EntKind::Text, color, 0, text);
    const double along = 150;
    const double up = 100;
    for (const auto& [a, u] : {std::pair{-along, -up}, {along, -up}, {along, up}, {-along, up}})
        mark->points.push_back(turned ? UcPoint{x - u, y + a} : UcPoint{x + a, y + u});
}

void AddColumn(UcEntList& drawing, double x, double y)
{
    const double h = kColumn / 2;
    const UcPoint corners[] = {{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}, {x - h, y - h}};
    for (int i = 1; i < 5; ++i)
        drawing.AddLine(corners[i - 1], corners[i], kColumnColor);
    AddMark(drawing, QStringLiteral("C1"), x, y, kColumnColor);
}

/// Two lines and the mark G1 between the faces of two columns, from `from` to `to` along x or along y.
void AddGirder(UcEntList& drawing, UcPoint from, UcPoint to)
{
    const bool alongX = from.y == to.y;
    const double inset = kColumn / 2;
    if (alongX) {
        from.x += inset;
        to.x -= inset;
        for (const double side : {kHalfWidth, -kHalfWidth})
            drawing.AddLine({from.x, from.y + side}, {to.x, to.y + side}, kGirderColor);
    } else {
        from.y += inset;
        to.y -= inset;
        for (const double side : {kHalfWidth, -kHalfWidth})
            drawing.AddLine({from.x + side, from.y}, {to.x + side, to.y}, kGirderColor);
    }
    AddMark(drawing, QStringLiteral("G1"), (from.x + to.x) / 2, (from.y + to.y) / 2, 7, !alongX);
}

UcEntList MakePlan()
{
    UcEntList drawing;
    for (int row = 0; row < kColumnsAcross; ++row) {
        for (int i = 0; i < kColumnsAlong; ++i)
            AddColumn(drawing, i * kBayX, row * kBayY);
    }
    int girders = 0;
    for (int row = 0; row < kColumnsAcross; ++row) {
        for (int i = 0; i + 1 < kColumnsAlong; ++i, ++girders)
            AddGirder(drawing, {i * kBayX, row * kBayY}, {(i + 1) * kBayX, row * kBayY});
    }
    for (int i = 0; i < kColumnsAlong && girders < kGirders; ++i) {
        for (int row = 0; row + 1 < kColumnsAcross && girders < kGirders; ++row, ++girders)
            AddGirder(drawing, {i * kBayX, row * kBayY}, {i * kBayX, (row + 1) * kBayY});
    }
    for (UcEnt& ent : drawing)
        ent.UpdateExtents();
    return drawing;
}

void AddColumnType(TestGirders& site)
{
    RegisterColumnKind();
    MbColumnType type;
    type.Reset(QStringLiteral("C1"), 1);
    type.floors = FloorSet::All();
    type.shape = SectionKind::Rectangle;
    type.sizeX = static_cast<int>(kColumn);
    type.sizeY = static_cast<int>(kColumn);
    GetSchedules(site.GetSettings()).columns.AddCopy(std::move(type));
}

/// Times the steps of one walk and sets a counter of milliseconds and one of peak megabytes for each.
class Steps {
public:
    explicit Steps(benchmark::State& state) : state_(state) {}

    template <typename Step> void Run(const char* name, Step&& step)
    {
        QElapsedTimer timer;
        timer.start();
        step();
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        state_.counters[std::string(name) + "_ms"] = ms;
        state_.counters[std::string(name) + "_MB"] = PeakMegabytes();
    }

private:
    benchmark::State& state_;
};

void FloorRoad(benchmark::State& state)
{
    TestGirders site;
    AddColumnType(site);
    for (auto _ : state) {
        Steps steps(state);
        UcEntList drawing;
        steps.Run("1_plan", [&] { drawing = MakePlan(); });

        QoColumnList columns;
        steps.Run("2_columns", [&] {
            ColumnScanner scanner;
            QoColumn pattern;
            pattern.Init({}, TestGirders::kFloor);
            scanner.ScanEntities(drawing, pattern, columns, {});
        });
        MemberList supports;
        std::vector<QoObject*> columnMembers;
        for (const auto& column : columns) {
            supports.push_back(column.get());
            columnMembers.push_back(column.get());
        }

        std::size_t columnObjects = 0;
        steps.Run("3_column_bars", [&] {
            RbColumn tpl;
            tpl.TakeSettings(TestGirders::kFloor);
            columnObjects = MakeColumnRebarObjects(tpl, columnMembers).size();
        });

        NewGirders found;
        steps.Run("4_girders", [&] {
            GirderScanContext context;
            context.SetColumns(supports);
            QoGirder pattern;
            pattern.SetFloor(TestGirders::kFloor);
            context.ScanEntities(drawing, pattern, found, {});
        });

        MemberList girders;
        MemberGroupList chains;
        steps.Run("5_chains", [&] {
            QoGirderChainBuilder builder(5, 0);
            builder.SetSupports(supports);
            for (const auto& girder : found) {
                builder.remaining.push_back(girder.get());
                girders.push_back(girder.get());
            }
            MemberGroupLists directions;
            builder.BuildChains(directions);
            chains = std::move(directions).Merge();
        });

        int girderObjects = 0;
        steps.Run("6_girder_bars", [&] {
            const EndSupportSearch search(girders, supports);
            for (int i = 0; i < chains.GetCount(); ++i)
                girderObjects += CreateGirderRebar(GetGroupGirders(chains[i]), search) ? 1 : 0;
        });

        const std::size_t columnCount = columns.size();
        const std::size_t girderCount = found.size();
        bool stored = false;
        steps.Run("7_save_floor", [&] {
            FloorObject& floor = site.GetFloor();
            for (auto& column : columns)
                floor.AddMember(std::move(column));
            for (auto& girder : found)
                floor.AddMember(std::move(girder));
            stored = floor.Save().IsOk();
        });
        steps.Run("8_load_floor", [&] {
            FloorObject read(&site.GetBuilding(), TestGirders::kFloor);
            stored = stored && read.Load().IsOk();
        });

        state.counters["columns"] = static_cast<double>(columnCount);
        state.counters["girders"] = static_cast<double>(girderCount);
        state.counters["chains"] = chains.GetCount();
        if (columnCount != kColumnsAlong * kColumnsAcross || girderCount != kGirders || columnObjects != columnCount
            || girderObjects != chains.GetCount() || !stored)
            state.SkipWithError("not every member was found, reinforced and stored");
    }
}
BENCHMARK(FloorRoad)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
