/*
 * Takes the lists through the exchange file and the cutting run to the tables, stopping at the
 * first part that fails and answering its name.
 */
#include "road_cut.h"

#include "barlist/sheet_file.h"
#include "nesting/cut_run.h"
#include "nesting/import_source.h"
#include "nesting/result_tables.h"

#include <benchmark/benchmark.h>

namespace kestrane::bench {

std::string CutBars(std::span<const UcBarList* const> lists, const QString& exchange)
{
    if (!WriteNestingFile(lists, exchange))
        return "nesting file";
    WovProjectData project;
    AddSheets(project, ReadExchange(exchange));
    if (!WovCutRun(project).RunStep().empty())
        return "cutting plan";
    // Nothing uses the tables, so this keeps the compiler from dropping the work.
    benchmark::DoNotOptimize(MakeBarListTable(project, {}, 0, false));
    benchmark::DoNotOptimize(MakeLayoutTable(project));
    return {};
}

} // namespace kestrane::bench
