// A floor as a detailer meets it: 300 columns on a grid of 20 by 15 at 6600 by 8000, and 500 girders between
// them, all 285 along the rows and the first 215 along the grid lines across; and the same floor twice as
// long and twice as wide. It is walked from the plan to the cutting plan: recognised, reinforced, saved and
// loaded, drawn as girder and column sheets into the real host, scheduled from the drawn tags, saved and
// opened again, totalled and cut. Each step is timed on its own, with the peak memory of the process when it
// ends. Not a ratio to hold: what a user waits for.
#include "framing_plan.h"
#include "framing_types.h"
#include "road_cut.h"
#include "road_steps.h"

#include "barlist/bar_list.h"
#include "barlist/schedule_drawing.h"
#include "barlist/sheet_file.h"
#include "barlist/total_bom.h"
#include "cadlink/draw_requests.h"
#include "host/editor/editor.h"
#include "members/column/column_commands.h"
#include "members/column/column_kind.h"
#include "members/column/column_scanner.h"
#include "members/column/column_sheet_batch.h"
#include "members/girder/chain_builder.h"
#include "members/girder/end_support.h"
#include "members/girder/girder_chain.h"
#include "members/girder/girder_scan.h"
#include "members/girder/girder_sheets.h"
#include "members/girder/rb_girder.h"
#include "schedule/column_type.h"
#include "schedule/member_schedules.h"
#include "shop/member/shop_draw_page.h"
#include "support/girder/test_girders.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

using bench::Host;
using bench::Steps;

/// The floor of one: columns along and across, and girders.
constexpr int kColumnsAlong = 20;
constexpr int kColumnsAcross = 15;
constexpr int kGirders = 500;
constexpr int kSheetScale = 50;

/// The floor's grid: `side` times as long and as wide as the floor of one.
bench::FramingGrid FloorSize(int side)
{
    return {.along = kColumnsAlong * side, .across = kColumnsAcross * side, .girders = kGirders * side * side};
}

UcEntList MakePlan(const bench::FramingGrid& size)
{
    UcEntList drawing;
    bench::AddFramingPlan(drawing, size);
    return drawing;
}

/// The members found in the plan and their rebar objects, as the member manager hands them to the floor.
struct FloorMembers {
    QoColumnList columns;
    NewGirders girders;
    MemberList supports;
    MemberList girderMembers;
    MemberGroupList chains;
    std::vector<std::unique_ptr<RbColumn>> columnBars;
    std::vector<std::unique_ptr<RbGirder>> girderBars;
};

/// Counts of what the road made, and the first step that failed, to tell a walk that lost something.
struct RoadCounts {
    int entities = 0;
    int tags = 0;
    int items = 0;
    double kilograms = 0;
    std::string failed;

    void Check(bool ok, const char* step)
    {
        if (!ok && failed.empty())
            failed = step;
    }
};

void RecogniseAndReinforce(Steps& steps, Host& host, FloorMembers& floor, RoadCounts& counts)
{
    steps.Run("02_columns", [&] {
        ColumnScanner scanner;
        QoColumn pattern;
        pattern.Init({}, TestGirders::kFloor);
        host.SelectAll();
        counts.Check(host.Command([&] { return scanner.ScanSelection(host.cad.link, pattern, floor.columns, {}); }) > 0,
                     "columns");
    });
    std::vector<QoObject*> columnMembers;
    for (const auto& column : floor.columns) {
        floor.supports.push_back(column.get());
        columnMembers.push_back(column.get());
    }
    steps.Run("03_column_bars", [&] {
        RbColumn tpl;
        tpl.TakeSettings(TestGirders::kFloor);
        floor.columnBars = MakeColumnRebarObjects(tpl, columnMembers);
    });
    steps.Run("04_girders", [&] {
        GirderScanContext context;
        context.SetColumns(floor.supports);
        QoGirder pattern;
        pattern.SetFloor(TestGirders::kFloor);
        host.SelectAll();
        counts.Check(host.Command([&] { return context.Scan(host.cad.link, pattern, floor.girders, {}); }) > 0,
                     "girders");
    });
    steps.Run("05_chains", [&] {
        QoGirderChainBuilder builder(5, 0);
        builder.SetSupports(floor.supports);
        for (const auto& girder : floor.girders) {
            builder.remaining.push_back(girder.get());
            floor.girderMembers.push_back(girder.get());
        }
        MemberGroupLists directions;
        builder.BuildChains(directions);
        floor.chains = std::move(directions).Merge();
    });
    steps.Run("06_girder_bars", [&] {
        const EndSupportSearch search(floor.girderMembers, floor.supports);
        for (int i = 0; i < floor.chains.GetCount(); ++i)
            if (std::unique_ptr<RbGirder> girder = CreateGirderRebar(GetGroupGirders(floor.chains[i]), search))
                floor.girderBars.push_back(std::move(girder));
    });
}

/// Commits members and rebar objects to the floor, saves it and reads it back; answers the rebar objects
/// that the floor now owns.
std::vector<RbObject*> SaveAndLoad(Steps& steps, TestGirders& site, FloorMembers& members, RoadCounts& counts)
{
    std::vector<RbObject*> objects;
    steps.Run("07_save_floor", [&] {
        FloorObject& floor = site.GetFloor();
        for (auto& column : members.columns)
            floor.AddMember(std::move(column));
        for (auto& girder : members.girders)
            floor.AddMember(std::move(girder));
        for (auto& column : members.columnBars)
            objects.push_back(floor.AddRbObject(std::move(column)));
        for (auto& girder : members.girderBars)
            objects.push_back(floor.AddRbObject(std::move(girder)));
        counts.Check(floor.Save().IsOk(), "saved floor");
    });
    steps.Run("08_load_floor", [&] {
        FloorObject read(&site.GetBuilding(), TestGirders::kFloor);
        counts.Check(read.Load().IsOk(), "loaded floor");
    });
    return objects;
}

/// The sheets into the host, the schedule from their tags and drawn beside them, its files, the totals and
/// the cutting plan.
void DrawScheduleAndCut(Steps& steps, Host& host, std::span<RbObject* const> objects, RoadCounts& counts)
{
    test::TestCad& cad = host.cad;
    steps.Run("09_girder_sheets", [&] {
        ShopDrawPage page = bench::MakeSheetPage(objects, MemberKind::Girder, kSheetScale);
        cad.user.Click({0, 2e6});
        counts.Check(host.Command([&] { return DrawGirderSheets(cad.link, page); }), "girder sheets");
    });
    steps.Run("10_column_sheets", [&] {
        ShopDrawPage page = bench::MakeSheetPage(objects, MemberKind::Column, kSheetScale);
        cad.user.Click({0, -2e6});
        counts.Check(host.Command([&] { return DrawColumnSheets(cad.link, page); }), "column sheets");
    });
    UcBarList list;
    steps.Run("11_schedule", [&] {
        host.SelectAll();
        counts.Check(host.Command([&] {
            return list.SelectEntities(nullptr, kSelectTags) == 1 && list.CollectSelection(MergeMode::Like, kFromTags) &&
                   list.Distribute(true) == 0;
        }),
                     "schedule");
    });
    counts.tags = list.selection.GetCount();
    counts.items = list.GetCount();
    counts.kilograms = list.GetTotalWeight();
    steps.Run("12_schedule_drawn", [&] {
        // The base point, and the scale as offered.
        cad.user.Click({-1e6, 0}).Enter();
        counts.Check(host.Command([&] { return DrawSchedule(list, nullptr, {}); }) == ScheduleDrawResult::Drawn,
                     "drawn schedule");
    });
    const QTemporaryDir folder;
    const QString drawingPath = folder.filePath(QStringLiteral("floor.dxf"));
    steps.Run("13_save_drawing", [&] {
        // The host's SAVEAS, with what the plug-in does when a drawing is saved.
        const drafter::CommandOutcome saved = cad.editor.Execute(QStringLiteral("SAVEAS"), {drawingPath});
        counts.Check(saved == drafter::CommandOutcome::Ended && QFileInfo::exists(drawingPath), "saved drawing");
    });
    counts.entities = static_cast<int>(cad.Db().Entities().size());
    steps.Run("14_open_drawing", [&] {
        // The saved drawing under another name, as the user opens it on another day.
        const QString copy = folder.filePath(QStringLiteral("floor copy.dxf"));
        const drafter::CommandOutcome opened = QFile::copy(drawingPath, copy)
                                                   ? cad.editor.Execute(QStringLiteral("OPEN"), {copy})
                                                   : drafter::CommandOutcome::Failed;
        counts.Check(opened == drafter::CommandOutcome::Ended &&
                         static_cast<int>(cad.Db().Entities().size()) == counts.entities,
                     "opened drawing");
    });
    const UcBarList* lists[] = {&list};
    steps.Run("15_sheet_file",
              [&] { counts.Check(WriteSheetFile(lists, SheetFilePathOf(drawingPath)), "sheet file"); });
    steps.Run("16_totals", [&] {
        TotalBom totals;
        totals.Collect({drawingPath}, true);
        counts.Check(!totals.MakeRows().empty(), "totals");
    });
    steps.Run("17_cutting_plan", [&] {
        const std::string failed = bench::CutBars(lists, folder.filePath(kNestingFileName));
        counts.Check(failed.empty(), failed.c_str());
    });
}

void FloorRoad(benchmark::State& state)
{
    const bench::FramingGrid size = FloorSize(static_cast<int>(state.range(0)));
    TestGirders site;
    bench::AddColumnType(site);
    for (auto _ : state) {
        Steps steps(state);
        RoadCounts counts;
        Host host;
        host.cad.LogIn();
        steps.Run("01_plan", [&] {
            const UcEntList plan = MakePlan(size);
            counts.Check(host.Command([&] { return DrawEntList(host.cad.link, plan).has_value(); }), "plan");
        });
        FloorMembers members;
        RecogniseAndReinforce(steps, host, members, counts);
        const int columnCount = static_cast<int>(members.columns.size());
        const int girderCount = static_cast<int>(members.girders.size());
        const int chainCount = members.chains.GetCount();
        counts.Check(columnCount == size.Columns() && girderCount == size.girders, "every member found");
        counts.Check(static_cast<int>(members.columnBars.size()) == columnCount &&
                         static_cast<int>(members.girderBars.size()) == chainCount,
                     "every member reinforced");
        const std::vector<RbObject*> objects = SaveAndLoad(steps, site, members, counts);
        DrawScheduleAndCut(steps, host, objects, counts);

        state.counters["columns"] = columnCount;
        state.counters["girders"] = girderCount;
        state.counters["chains"] = chainCount;
        state.counters["entities"] = counts.entities;
        state.counters["tags"] = counts.tags;
        state.counters["items"] = counts.items;
        state.counters["kg"] = counts.kilograms;
        if (!counts.failed.empty())
            state.SkipWithError(("the road broke at: " + counts.failed).c_str());
    }
}
BENCHMARK(FloorRoad)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
