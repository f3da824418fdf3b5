/*
 * Publishes scan reports and reads them through a listener, which sums reports of one kind until
 * they are taken, then compares the text made from the sum.
 */
#include "model/member_scan_report.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

MemberScanReport GirderReport(int marks, const QString& unused)
{
    // With 3 marks the report has 6 outlines and 2 members made; with 4 marks it has 8 and 3,
    // which gives the sums 14 and 5 below.
    MemberScanReport report{.kind = MemberKind::Girder, .marks = marks, .outlines = 2 * marks, .made = marks - 1};
    report.unusedMarks.push_back({.text = unused, .at = {1000.6, -2.4, 0}, .why = ScanRefusal::TakenByAnother});
    return report;
}

TEST(MemberScanReport, ScansOfOneKindAddUpWhileTheListenerLivesAndNoneReachesItAfter)
{
    // No listener lives yet, so these 9 marks must be missing from the sum of 3 + 4 = 7.
    PublishMemberScanReport(GirderReport(9, u"G9"_s));
    std::optional<MemberScanReport> taken;
    {
        MemberScanListener listener;
        PublishMemberScanReport(GirderReport(3, u"G1"_s));
        PublishMemberScanReport(GirderReport(4, u"B2"_s));
        taken = listener.Take();
        EXPECT_FALSE(listener.Take()) << "taken once";
        PublishMemberScanReport(GirderReport(3, u"G1"_s));
        PublishMemberScanReport({.kind = MemberKind::Column, .marks = 1});
        EXPECT_EQ(listener.Take()->kind, MemberKind::Column) << "a scan of another kind starts anew";
    }
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->marks, 7);
    EXPECT_EQ(taken->outlines, 14);
    EXPECT_EQ(taken->made, 5);
    ASSERT_EQ(taken->unusedMarks.size(), 2u);
    EXPECT_EQ(DescribeMemberScanReport(*taken),
              u"자동인식 - 보: 부호 7개, 선 14개에서 보 5개를 만들었습니다.\n부재를 만들지 못한 부호 2개:\n"
              u"  G1 (1001, -2): %1\n  B2 (1001, -2): %1"_s.arg(DescribeScanRefusal(ScanRefusal::TakenByAnother)));
    // A limit of 1 lists G1 and replaces the remaining mark by a count.
    EXPECT_EQ(DescribeMemberScanReport(*taken, 1).split(u'\n').last(), u"  외 1개"_s);
}

} // namespace
} // namespace kestrane
