/*
 * Checks the scan of slab schedules in three formats: columns found by their headings, fixed
 * columns, and bars beside the thickness. Each test draws its table, recognizes it and scans it
 * into a new slab list, then compares marks, thicknesses, letters and bar layers. The short span's
 * bars are expected in `top` and the long span's in `bottom`. A last test covers a table without a
 * thickness heading.
 */
#include "drawn_schedule.h"

#include "schedule/scan/schedule_scan.h"
#include "schedule/slab_list.h"
#include "support/building/test_building.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

constexpr double kRow = 400;
constexpr double kColumn = 1000;

/// Marks, thickness and type, and under two group headings the bars of the short and the long span.
void DrawHeadedSlabs(DrawnSchedule& drawn)
{
    // Mark, thickness and type span both heading rows, while each group heading spans two bar
    // columns. The merges come first so that WriteRows centres the headings in the joined cells.
    for (int column = 0; column < 3; ++column)
        drawn.Merge({0, column, 1, column});
    drawn.Merge({0, 3, 0, 4});
    drawn.Merge({0, 5, 0, 6});
    // Empty texts stand where a merge covers the position, and the last one of the first row is
    // simply left off. "S2, S3" puts two marks in one row, and "s1" repeats the first mark in
    // small letters.
    drawn.WriteRows({{u"부호"_s, u"두께"_s, u"유 형"_s, u"단변방향"_s, {}, u"장변방향"_s},
                     {{}, {}, {}, u"X1"_s, u"X2"_s, u"Y1"_s, u"Y2"_s},
                     {u"S1"_s, u"150"_s, u"A"_s, u"HD10@200"_s, u"HD13@400"_s, u"HD10@250"_s, u"HD13@500"_s},
                     {u"S2, S3"_s, u"180"_s, u"B"_s, u"HD13@200"_s, u"HD13@400"_s, u"HD13@250"_s, u"HD13@500"_s},
                     {u"s1"_s, u"160"_s, u"A"_s, u"HD10@200"_s, u"HD13@400"_s, u"HD10@250"_s, u"HD13@500"_s}});
}

TEST(SlabScan, HeadedColumnsGiveThicknessLetterAndBarsOfBothSpans)
{
    TestBuilding building;
    DrawnSchedule drawn(std::vector<double>(5, kRow), std::vector<double>(7, kColumn));
    DrawHeadedSlabs(drawn);
    const std::optional<UcGridTable> table = drawn.Recognize();
    ASSERT_TRUE(table);
    MbSlabList slabs;
    const ScanReport report = ScanSlabSchedule(*table, SlabScanFormat::ByHeadings, {building.settings}, slabs);

    EXPECT_TRUE(report.found);
    EXPECT_EQ(report.warning, QString());
    // Three rows of slabs give three types: S1 from the first, S2 and S3 from the second, and none
    // from the third, which goes back to S1 and turns its thickness from 150 to 160.
    ASSERT_EQ(slabs.GetCount(), 3);
    // The third row names the first slab again, and fills it anew.
    const MbSlabType& s1 = slabs[0];
    EXPECT_EQ(s1.mark, u"S1"_s);
    EXPECT_EQ(s1.thickness, 160);
    EXPECT_EQ(s1.letter, u'A');
    // Column X1, "HD10@200", fills the first layer of `top`, and column Y1, "HD10@250", the first
    // layer of `bottom`.
    EXPECT_EQ(std::tuple(s1.top[0].bar.diameter, s1.top[0].spacing), std::tuple(10, 200));
    EXPECT_EQ(std::tuple(s1.bottom[0].bar.diameter, s1.bottom[0].spacing), std::tuple(10, 250));
    // The HD in the text does not fix a grade; the bar is left at kGradeAuto.
    EXPECT_EQ(s1.top[0].bar.grade, kGradeAuto);
    // Both marks of the shared row become slabs of their own, in the order written.
    EXPECT_EQ(std::tuple(slabs[1].mark, slabs[2].mark), std::tuple(u"S2"_s, u"S3"_s));
    EXPECT_EQ(slabs[2].thickness, 180);
}

struct TwoRowCase {
    const char* name;
    SlabScanFormat format;
    // Given apart from the rows, since a row of texts may leave off its empty end.
    int columns;
    std::vector<QStringList> rows;
    /// The bars of the first layer of the short span and of its fourth, and of the long span's first.
    std::tuple<int, int, int, int, int, int> bars;
};

TEST(SlabScan, TwoRowFormatsReadBothRowsOfASlab)
{
    const TwoRowCase cases[] = {
        {"fixed columns", SlabScanFormat::FixedColumns, 9,
         {{u"부호"_s, u"두께"_s, u"타입"_s, u"X1"_s, u"X2"_s, u"X3"_s, u"Y1"_s, u"Y2"_s, u"Y3"_s},
          {u"S1"_s, u"150"_s, u"A"_s, u"HD10@200"_s, u"HD10@400"_s, u"HD10@400"_s, u"HD13@250"_s, u"HD13@500"_s,
           u"HD13@500"_s},
          {{}, {}, {}, u"HD10@300"_s, u"HD10@300"_s, {}, u"HD13@300"_s, u"HD13@300"_s}}},
        {"beside the thickness", SlabScanFormat::BesideThickness, 7,
         {{u"부호"_s, u"두께"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s},
          {u"S1"_s, u"A"_s, u"HD10@200"_s, u"HD10@400"_s, u"HD10@400"_s, u"HD10@300"_s, u"HD10@300"_s},
          {{}, u"150"_s, u"HD13@250"_s, u"HD13@500"_s, u"HD13@500"_s, u"HD13@300"_s, u"HD13@300"_s}}},
    };
    for (const TwoRowCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestBuilding building;
        DrawnSchedule drawn(std::vector<double>(3, kRow), std::vector<double>(c.columns, kColumn));
        // In both formats a slab takes two rows, and its mark spans them.
        drawn.Merge({1, 0, 2, 0});
        // With fixed columns the thickness and the type span both rows too. In the other format
        // column 1 holds the letter above and the thickness below, so those cells have to stay
        // apart.
        if (c.format == SlabScanFormat::FixedColumns) {
            drawn.Merge({1, 1, 2, 1});
            drawn.Merge({1, 2, 2, 2});
        }
        drawn.WriteRows(c.rows);
        const std::optional<UcGridTable> table = drawn.Recognize();
        ASSERT_TRUE(table);
        MbSlabList slabs;
        const ScanReport report = ScanSlabSchedule(*table, c.format, {building.settings}, slabs);
        EXPECT_EQ(report.warning, QString());
        ASSERT_EQ(slabs.GetCount(), 1);
        const MbSlabType& s1 = slabs[0];
        EXPECT_EQ(std::tuple(s1.mark, s1.thickness, s1.letter), std::tuple(u"S1"_s, 150, u'A'));
        // Fixed columns take the short span's first three layers from the upper row, X1 to X3, and
        // go on in the lower row, so the fourth layer is "HD10@300" under X1. Beside the
        // thickness, the upper row is the short span and its fourth bar text is the fourth layer;
        // the long span starts in the lower row with "HD13@250".
        EXPECT_EQ(std::tuple(s1.top[0].bar.diameter, s1.top[0].spacing, s1.top[3].bar.diameter, s1.top[3].spacing,
                             s1.bottom[0].bar.diameter, s1.bottom[0].spacing),
                  std::tuple(10, 200, 10, 300, 13, 250));
    }
}

// The headings name mark, type, floor and remark but no thickness. The scan reports that item as
// unreadable and finds nothing, although the row below has a mark.
TEST(SlabScan, WithoutAThicknessColumnItSaysSo)
{
    TestBuilding building;
    DrawnSchedule drawn(std::vector<double>(2, kRow), std::vector<double>(4, kColumn));
    drawn.WriteRows({{u"부호"_s, u"타입"_s, u"층"_s, u"비고"_s}, {u"S1"_s, u"A"_s, u"1"_s, u"-"_s}});
    const std::optional<UcGridTable> table = drawn.Recognize();
    ASSERT_TRUE(table);
    MbSlabList slabs;
    const ScanReport report = ScanSlabSchedule(*table, SlabScanFormat::ByHeadings, {building.settings}, slabs);
    EXPECT_FALSE(report.found);
    EXPECT_EQ(report.warning, u"[두께] 항목을 읽을 수 없습니다.  일람표 형식을 체크하십시오."_s);
}

} // namespace
} // namespace kestrane
