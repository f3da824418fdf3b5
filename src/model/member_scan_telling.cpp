/*
 * Tells one scan report twice: as a single line of counts for a window, and as the whole text on
 * the host's command line with the unused marks highlighted. Both take their text from the same
 * formatter and differ in how many marks they let it list.
 */
#include "model/member_scan_telling.h"

#include "cadlink/cad_link.h"
#include "cadlink/edit_requests.h"
#include "model/member_scan_report.h"

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

/// The command line lists this many of a scan's unused marks, and how many more there are.
constexpr int kMarksListedOnCommandLine = 50;

} // namespace

QString SummarizeMemberScanReport(const MemberScanReport& report)
{
    // Only the first line is kept. A split gives at least one part, so `front()` holds even for an
    // empty text.
    const QString counts = DescribeMemberScanReport(report, 0).split(u'\n').front();
    if (report.unusedMarks.empty())
        return counts;
    return counts + u" 부재를 만들지 못한 부호 %1개는 명령행에 적고 도면에 표시했습니다."_s.arg(
                        report.unusedMarks.size());
}

EntIdList TellMemberScanReportInHost(UcCadLink& link, const MemberScanReport& report)
{
    EntIdList unused;
    if (link.GetCadFrame() == EndpointToken::None)
        return unused;
    for (const QString& line : DescribeMemberScanReport(report, kMarksListedOnCommandLine).split(u'\n'))
        link.Printf(line);
    for (const MemberScanReport::UnusedMark& mark : report.unusedMarks) {
        // A mark without a handle has no entity to highlight.
        if (!mark.handle.IsNone())
            unused.push_back(mark.handle);
    }
    // The answer is empty when highlighting fails, so the caller turns off only what was turned
    // on.
    if (unused.IsEmpty() || !HighlightEnts(link, EntSet(unused), HighlightMode::On))
        return {};
    return unused;
}

} // namespace kestrane
