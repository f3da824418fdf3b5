#include "drawn_schedule.h"

#include "schedule/girder_list.h"
#include "schedule/scan/schedule_scan.h"
#include "support/building/test_building.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

constexpr double kHeadingWidth = 1000;
constexpr double kGirderWidth = 1600;
constexpr double kRow = 400;
constexpr double kShapeRow = 1600;

/// Headings in the first column and one girder beside them, as engineers draw the usual schedule.
struct HeadingSchedule {
    explicit HeadingSchedule(bool withDots, std::vector<double> widths = {kHeadingWidth, kGirderWidth})
        : drawn({kRow, kRow, kShapeRow, kRow, kRow, kRow}, std::move(widths))
    {
        const QString headings[] = {u"부호"_s, u"크기"_s, u"형상"_s, u"상부근"_s, u"하부근"_s, u"스터럽"_s};
        for (int row = 0; row < 6; ++row)
            drawn.Write(row, 0, headings[row]);
        if (withDots)
            drawn.DrawSection(2, 1, {3, 3}, 100, 500);
    }
    void WriteGirder(int column, const QString& mark, const QString& size, const QString& top,
                     const QString& bottom, const QString& stirrups)
    {
        drawn.Write(0, column, mark);
        drawn.Write(1, column, size);
        drawn.Write(3, column, top);
        drawn.Write(4, column, bottom);
        drawn.Write(5, column, stirrups);
    }

    DrawnSchedule drawn;
};

struct GirderScan : testing::Test {
    ScanReport Scan(DrawnSchedule& drawn, GirderScanRequest request = {})
    {
        const std::optional<UcGridTable> table = drawn.Recognize();
        EXPECT_TRUE(table);
        return table ? ScanGirderSchedule(*table, request, {building.settings}, girders) : ScanReport{};
    }

    TestBuilding building;
    MbGirderList girders;
};

TEST_F(GirderScan, AHeadingScheduleWithItsSectionGivesTheGirder)
{
    HeadingSchedule schedule(true);
    schedule.WriteGirder(1, u"G1"_s, u"400X700"_s, u"3-HD22"_s, u"3-HD22"_s, u"HD10@200"_s);
    const ScanReport report = Scan(schedule.drawn);

    EXPECT_TRUE(report.found);
    EXPECT_EQ(report.warning, QString());
    ASSERT_EQ(girders.GetCount(), 1);
    const MbGirderType& g1 = girders[0];
    EXPECT_EQ(g1.mark, u"G1"_s);
    EXPECT_EQ(std::tuple(g1.width, g1.depth), std::tuple(400, 700));
    EXPECT_EQ(g1.GetBarArrangement(), GirderArrangement::Full);
    EXPECT_EQ(g1.GetBarCount(0, kTopRow1), 3);
    EXPECT_EQ(g1.GetBarCount(0, kBottomRow1), 3);
    EXPECT_EQ(g1.mainBar.diameter, 22);
    EXPECT_EQ(g1.stirrupBar.diameter, 10);
    EXPECT_EQ(g1.GetStirrupSpacing(0), 200);
    EXPECT_FALSE(g1.sourceCells.IsEmpty());
}

TEST_F(GirderScan, ASectionWithoutDotsIsReportedAndReadsNothing)
{
    HeadingSchedule schedule(false);
    schedule.WriteGirder(1, u"G1"_s, u"400X700"_s, u"3-HD22"_s, u"3-HD22"_s, u"HD10@200"_s);
    const ScanReport report = Scan(schedule.drawn);

    EXPECT_FALSE(report.found);
    EXPECT_EQ(report.warning, u"Failed to detect. (3) - 점철근을 인식할 수 없습니다."_s);
    EXPECT_EQ(girders.GetCount(), 0);
}

TEST_F(GirderScan, ATableWithoutHeadingsChangesNothingAndSaysSo)
{
    DrawnSchedule drawn({kRow, kRow}, {kHeadingWidth, kHeadingWidth});
    drawn.Write(0, 0, u"NOTE"_s);
    drawn.Write(1, 1, u"1234"_s);
    girders.AddCopy(MbGirderType());
    const ScanReport report = Scan(drawn);

    EXPECT_FALSE(report.found);
    EXPECT_EQ(report.warning, u"Failed to detect. (2-1)"_s);
    EXPECT_EQ(girders.GetCount(), 1);
}

TEST_F(GirderScan, TextsWithoutRulingsAreNoTable)
{
    DrawnSchedule drawn({}, {});
    drawn.maker.AddText({u"G1"_s, {0, 0}, 100, kMiddleCenter, 0, {}});
    EXPECT_FALSE(drawn.Recognize());
}

} // namespace
} // namespace kestrane
