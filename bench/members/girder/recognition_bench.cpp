// Recognising, chaining and reinforcing four times the girders should cost about four times as much: lines,
// marks, girders and supports are found by their boxes, and each chain end looks only at its neighbours.
#include "members/column/qo_column.h"
#include "members/girder/chain_builder.h"
#include "members/girder/end_support.h"
#include "members/girder/girder_chain.h"
#include "members/girder/girder_scan.h"
#include "members/girder/rb_girder.h"
#include "support/girder/test_girders.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

// Lays out the plan once, then in each timed pass scans the drawing for girders, joins them into
// chains and asks for the bars of each chain. The scan's result owns the girders while the later
// steps hold plain pointers to them, so it has to outlive the chains and the support search.
// Passes share the fixture and the plan, which is const.
constexpr int kGirdersInARow = 100;
constexpr double kBay = 6600;
constexpr double kRowSpacing = 8000;
constexpr double kColumn = 600;
constexpr double kHalfWidth = 200;

/// Rows of girders between 600 columns at 6600: two lines and the mark G1 for each.
struct GirderPlan {
    UcEntList drawing;
    std::vector<std::unique_ptr<QoColumn>> columns;
    MemberList supports;

    explicit GirderPlan(int count)
    {
        // Whole rows only, so the count has to be a multiple of 100: 1,000 gives 10 rows, but 150
        // would give one row of 100 girders and fail the check at the end of the pass.
        const int rows = count / kGirdersInARow;
        for (int row = 0; row < rows; ++row) {
            const double y = row * kRowSpacing;
            // One column more than there are girders, 101 to 100, so that the last girder also
            // ends at a column.
            for (int i = 0; i <= kGirdersInARow; ++i)
                AddColumn(i * kBay, y);
            for (int i = 0; i < kGirdersInARow; ++i) {
                // Girder 0 runs from 300 to 6300, between the facing sides of the columns at 0 and
                // 6600. Girder 1 starts at 6900, so a chain has to carry on across the 600 of a
                // column.
                const double x = i * kBay + kColumn / 2;
                drawing.AddLine({x, y + kHalfWidth}, {x + kBay - kColumn, y + kHalfWidth}, 4);
                drawing.AddLine({x, y - kHalfWidth}, {x + kBay - kColumn, y - kHalfWidth}, 4);
                UcEnt* mark = drawing.NewEnt(EntKind::Text, 7, 0, QStringLiteral("G1"));
                const double mx = x + (kBay - kColumn) / 2;
                for (const UcPoint& corner : {UcPoint{mx - 150, y - 100},
                                              {mx + 150, y - 100},
                                              {mx + 150, y + 100},
                                              {mx - 150, y + 100}})
                    mark->points.push_back(corner);
            }
        }
        // Done last, because a mark gets its corners only after NewEnt has returned it, and its
        // extents have to cover them.
        for (UcEnt& ent : drawing)
            ent.UpdateExtents();
    }

    void AddColumn(double x, double y)
    {
        auto column = std::make_unique<QoColumn>();
        column->Init(QStringLiteral("C1"), TestGirders::kFloor);
        const double h = kColumn / 2;
        column->SetOutline(PointList{{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}}, {x, y});
        supports.push_back(column.get());
        columns.push_back(std::move(column));
    }
};

void RecogniseChainAndReinforce(benchmark::State& state)
{
    TestGirders site;
    const int count = static_cast<int>(state.range(0));
    const GirderPlan plan(count);
    for (auto _ : state) {
        GirderScanContext context;
        context.SetColumns(plan.supports);
        QoGirder pattern;
        pattern.SetFloor(TestGirders::kFloor);
        NewGirders found;
        context.ScanEntities(plan.drawing, pattern, found, {});
        MemberList girders;
        QoGirderChainBuilder builder(5, 0);
        builder.SetSupports(plan.supports);
        for (const auto& girder : found) {
            builder.remaining.push_back(girder.get());
            girders.push_back(girder.get());
        }
        MemberGroupLists chains;
        builder.BuildChains(chains);
        const MemberGroupList all = std::move(chains).Merge();
        // Built once for all chains, when the list of girders is complete.
        const EndSupportSearch search(girders, plan.supports);
        int made = 0;
        for (int i = 0; i < all.GetCount(); ++i)
            made += CreateGirderRebar(GetGroupGirders(all[i]), search) ? 1 : 0;
        // Each row should end up as one chain: 1,000 girders make 10. A row split in two would
        // give 11, so a fast pass that missed a joint doesn't count as a result.
        if (static_cast<int>(found.size()) != count || made != count / kGirdersInARow)
            state.SkipWithError("not every girder was found and chained");
    }
}
BENCHMARK(RecogniseChainAndReinforce)->Arg(1'000)->Arg(4'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
