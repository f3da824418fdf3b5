/*
 * Runs one girder scan from request to report: headings are located first for the heading-block
 * format alone, then girders are read into the caller's list, their floors are normalized, and a
 * non-empty list counts as found.
 */
#include "schedule/scan/girder_scan_table.h"
#include "schedule/scan/schedule_scan.h"

namespace kestrane {

ScanReport ScanGirderSchedule(const UcGridTable& table, const GirderScanRequest& request,
                              const ScanContext& context, MbGirderList& into)
{
    MbGirderScanTable scan(table, context);
    scan.cellsOnly = request.cellsOnly;
    if (request.format == GirderScanFormat::HeadingBlocks && !scan.FindHeadings(0, HeadingMode::Standard))
        return {false, FailedToDetect(u"2-1")};
    ScanReport report;
    scan.ScanGirderTypes(into, static_cast<int>(request.format), report.warning);
    for (MbGirderType& type : into)
        type.floors.Normalize();
    report.found = into.GetCount() > 0;
    return report;
}

} // namespace kestrane
