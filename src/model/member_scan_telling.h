/// How a member scan's report reaches the user wherever the scan was started: one line of counts for the
/// window that started it, and the full list on the host's command line with the unused marks standing out
/// in the drawing.
#pragma once

#include "cadlink/read_options.h"

#include <QString>

namespace kestrane {

class UcCadLink;
struct MemberScanReport;

/// The line of counts, and how many marks made nothing, for the window that started the scan.
QString SummarizeMemberScanReport(const MemberScanReport& report);

/// Prints the report on the host's command line and highlights the marks that made nothing; answers the
/// marks highlighted, for the caller to turn off. Nothing without a host.
EntIdList TellMemberScanReportInHost(UcCadLink& link, const MemberScanReport& report);

} // namespace kestrane
