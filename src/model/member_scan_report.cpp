/*
 * Collects the outcome of member scans and words it for the user. Publishing hands a report to the
 * innermost open listener, found through one shared pointer, and Take gives out what has gathered
 * there. Describing a report is separate and changes nothing.
 */
#include "model/member_scan_report.h"

#include "base/names.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

MemberScanListener* listening = nullptr;

struct RefusalText {
    ScanRefusal why;
    const char16_t* text;
};

constexpr RefusalText kRefusalTexts[] = {
    {ScanRefusal::NothingNear, u"가까이에 외곽선이나 면이 없음"},
    {ScanRefusal::ShapeOrSize, u"외곽선의 모양이나 크기가 스캔옵션에 맞지 않음"},
    {ScanRefusal::OnExistingMember, u"이 층에 이미 있는 부재와 겹침"},
    {ScanRefusal::TakenByAnother, u"가까운 외곽선이나 면을 다른 부호가 씀"},
    {ScanRefusal::MemberCheck, u"부재 검토(DB, 형상)를 통과하지 못함"},
    {ScanRefusal::Repeated, u"이미 인식한 부재와 같거나 폭이 좁음"},
    {ScanRefusal::OutsideMat, u"기초판의 영역 밖에 있음"},
};

/// What a kind's shapes are read from: closed outlines, or lines of the recognition colour.
QString ShapeWord(MemberKind kind)
{
    return kind == MemberKind::Column || kind == MemberKind::IsolatedFooting ? u"외곽선"_s : u"선"_s;
}

QString FormatPlace(const UcPoint& at)
{
    return u"(%1, %2)"_s.arg(QString::number(std::lround(at.x)), QString::number(std::lround(at.y)));
}

} // namespace

QString DescribeScanRefusal(ScanRefusal why)
{
    // A reason missing from the table gives an empty text, so a new ScanRefusal needs its entry
    // there too.
    for (const RefusalText& entry : kRefusalTexts) {
        if (entry.why == why)
            return QString::fromUtf16(entry.text);
    }
    return {};
}

QString DescribeMemberScanReport(const MemberScanReport& report, int listed)
{
    const QString kind = GetMemberKindName(report.kind);
    QStringList lines;
    // The values go into one `arg` call, which fills the placeholders in a single pass, so a "%1"
    // inside a value is not itself replaced.
    lines << u"자동인식 - %1: 부호 %2개, %3 %4개에서 %1 %5개를 만들었습니다."_s.arg(
        kind, QString::number(report.marks), ShapeWord(report.kind),
        QString::number(report.outlines), QString::number(report.made));
    if (report.unusedOutlines > 0)
        lines << u"쓰이지 않은 %1: %2개"_s.arg(ShapeWord(report.kind), QString::number(report.unusedOutlines));
    if (!report.unusedMarks.empty()) {
        lines << u"부재를 만들지 못한 부호 %1개:"_s.arg(report.unusedMarks.size());
        // A negative `listed` counts as 0 rather than turning into a huge unsigned number. With 15
        // unused marks and 12 listed, the last line tells of the other 3.
        const auto shown = std::min(report.unusedMarks.size(), static_cast<std::size_t>(std::max(listed, 0)));
        for (std::size_t i = 0; i < shown; ++i) {
            const MemberScanReport::UnusedMark& mark = report.unusedMarks[i];
            lines << u"  %1 %2: %3"_s.arg(mark.text, FormatPlace(mark.at), DescribeScanRefusal(mark.why));
        }
        if (shown < report.unusedMarks.size())
            lines << u"  외 %1개"_s.arg(report.unusedMarks.size() - shown);
    }
    return lines.join(u'\n');
}

void PublishMemberScanReport(MemberScanReport report)
{
    if (!listening)
        return;
    std::optional<MemberScanReport>& kept = listening->report_;
    // A report of another kind replaces the kept one; the same kind adds up, so 5 marks and then 3
    // give 8.
    if (!kept || kept->kind != report.kind) {
        kept = std::move(report);
        return;
    }
    // A sheet that scans again before it closes adds to what it told.
    kept->marks += report.marks;
    kept->outlines += report.outlines;
    kept->unusedOutlines += report.unusedOutlines;
    kept->made += report.made;
    std::ranges::move(report.unusedMarks, std::back_inserter(kept->unusedMarks));
}

// Listeners nest: the new one hides the earlier, which the destructor puts back, so they must end
// in the reverse order of their making.
MemberScanListener::MemberScanListener() : before_(listening)
{
    listening = this;
}

MemberScanListener::~MemberScanListener()
{
    listening = before_;
}

std::optional<MemberScanReport> MemberScanListener::Take()
{
    // Leaves the listener empty, so the next report starts afresh.
    return std::exchange(report_, std::nullopt);
}

} // namespace kestrane
