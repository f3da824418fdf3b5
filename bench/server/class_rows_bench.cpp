/// A site tree's branch of a site of 400 or 1,600 rows asks for the children of its code and, of each child, whether it has any: with the
/// rows sorted by code that is a search each, so four times the rows cost at most 4.5 times as much.
#include "server/site_row.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

constexpr int kBlocks = 40;

/// A site of depth 1 with `count` rows: forty blocks, each with its share of zones below it.
std::vector<FloorProgressRow> MakeRows(int count)
{
    std::vector<FloorProgressRow> rows;
    const int zones = count / kBlocks - 1;
    for (int block = 1; block <= kBlocks; ++block) {
        const QString code = QStringLiteral("1") + QChar(u'0' + block);
        rows.push_back({.classText = code});
        for (int zone = 1; zone <= zones; ++zone)
            rows.push_back({.classText = code + QChar(u'0' + zone), .order = zone});
    }
    return rows;
}

void FillBranch(benchmark::State& state)
{
    const std::vector<FloorProgressRow> rows = MakeRows(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const ClassRowList list(rows);
        std::vector<const FloorProgressRow*> children;
        list.CollectChildren(QStringLiteral("1"), children, 0);
        int withChildren = 0;
        for (const FloorProgressRow* row : children)
            withChildren += list.HasChildren(row->classText) ? 1 : 0;
        benchmark::DoNotOptimize(withChildren);
    }
}
BENCHMARK(FillBranch)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kestrane
