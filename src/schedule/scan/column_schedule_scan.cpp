/*
 * Runs one scan of a column schedule: it finds the headings first where the format has them, has
 * the scan table fill the list, then normalizes the floors of the types in it.
 */
#include "schedule/scan/column_scan_table.h"
#include "schedule/scan/schedule_scan.h"

namespace kestrane {

ScanReport ScanColumnSchedule(const UcGridTable& table, ColumnScanFormat format, const ScanContext& context,
                              MbColumnList& into)
{
    MbColumnScanTable scan(table, context);
    const bool byHeadings = format == ColumnScanFormat::HeadingBlocks || format == ColumnScanFormat::HeadingsAcross;
    const HeadingMode mode =
        format == ColumnScanFormat::HeadingsAcross ? HeadingMode::ThroughEmptyRows : HeadingMode::Standard;
    if (byHeadings && !scan.FindHeadings(0, mode))
        return {false, FailedToDetect(u"2-1")};
    ScanReport report;
    scan.ScanColumnTypes(into, static_cast<int>(format), report.warning);
    for (MbColumnType& type : into)
        type.floors.Normalize();
    // Types that were in the list before the scan count as well.
    report.found = into.GetCount() > 0;
    return report;
}

} // namespace kestrane
