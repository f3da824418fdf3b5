/*
 * Runs the nesting program's import on a workbook and turns the outcome into either bars or a
 * reason for having none.
 */
#include "roads/nesting_reading.h"

#include "nesting/workbook_import.h"

namespace kestrane::test {

using namespace Qt::StringLiterals;

NestingReading ReadAsNesting(const QString& workbook)
{
    std::optional<WovImportSource> source =
        ReadExcel(workbook, [](const QStringList&) { return std::vector<int>{0}; });
    if (!source)
        return {.lacking = u"unreadable: "_s + workbook};
    if (!source->map.IsMapComplete())
        return {.lacking = DescribeMissingHeadings(source->map)};
    // If parsing yields no rows, bars and lacking are both empty, so only lacking tells a failed
    // read.
    source->ParseRows(source->map);
    NestingReading read;
    for (const WovImportRow& row : source->rows)
        read.bars.push_back({.diameter = row.key.size, .length = row.length, .count = row.quantity});
    return read;
}

} // namespace kestrane::test
