/*
 * Draws column schedules the way a drawing would hold them, with texts, lines and circles in a
 * grid, and checks the columns scanned from them. Each test sets the row heights and column
 * widths, writes the cells, draws a section into the shape cell, has the drawing recognized as a
 * table and scans that in a given format. Texts supply marks, floors, bars and hoops; the dots and
 * lines of the section supply bar positions and ties. The last tests leave out one item at a time
 * and expect a warning that names it.
 */
#include "drawn_schedule.h"

#include "geometry/angles.h"
#include "geometry/plane.h"
#include "schedule/column_list.h"
#include "schedule/scan/schedule_scan.h"
#include "support/building/test_building.h"

#include <gtest/gtest.h>

#include <functional>

namespace kestrane {
namespace {

constexpr double kRow = 400;
// The row with the section must be taller: four bars 150 apart span 450, more than the 400 of a
// normal row.
constexpr double kShapeRow = 1600;
constexpr double kHeadingWidth = 1000;
constexpr double kColumnWidth = 1600;

// One drawn format and the column expected from it. `rows` and `columns` are the heights and
// widths of the grid that `draw` fills, and the pairs hold the bars on the two sides and the
// normal and end spacing of the hoops.
struct ColumnCase {
    const char* name;
    ColumnScanFormat format;
    std::vector<double> rows;
    std::vector<double> columns;
    std::function<void(DrawnSchedule&)> draw;
    QString mark;
    FloorSet floors;
    int mainBars;
    std::pair<int, int> sideBars;
    std::pair<int, int> hoopSpacings;
};

// Headings stand in the first column and the type in the second. One text gives both hoop
// spacings: 300, and 150 at the ends.
void DrawHeadingBlock(DrawnSchedule& drawn)
{
    drawn.WriteRows({{u"부호"_s, u"C1"_s}, {u"층"_s, u"1~3"_s}, {u"형상"_s}, {u"주근"_s, u"12-HD22"_s},
                     {u"대근"_s, u"HD10@300(150)"_s}});
    drawn.DrawBoxSection(2, 1, 4, 4, 150);
}

// The mark fills a first column merged over all five rows, and the values stand beside it without
// headings. The empty row is the one that takes the section.
void DrawFiveRowGroup(DrawnSchedule& drawn)
{
    drawn.Merge({0, 0, 4, 0});
    drawn.WriteRows({{u"C2"_s, u"1~2"_s}, {}, {{}, u"500X500"_s}, {{}, u"8-HD19"_s}, {{}, u"HD10@200"_s}});
    drawn.DrawBoxSection(1, 1, 3, 3, 150);
}

// A heading row comes first, then the mark merged over four rows. The two hoop spacings have a row
// each, and no floors are given, so the column is expected to hold for all of them.
void DrawFourRowBlock(DrawnSchedule& drawn)
{
    drawn.Merge({1, 0, 4, 0});
    drawn.WriteRows({{u"부호"_s, u"단면"_s}, {u"C3"_s}, {{}, u"8-HD22"_s}, {{}, u"HD10@300"_s}, {{}, u"HD10@150"_s}});
    drawn.DrawBoxSection(1, 1, 3, 3, 150);
}

TEST(ColumnScan, EachDrawnFormatGivesItsColumn)
{
    // The drawn dots agree with the bar texts: 4 and 4 on the sides make 2 * (4 + 4) - 4 = 12, and
    // 3 and 3 make 8. Where the schedule gives a single hoop spacing, the end spacing is 0.
    const ColumnCase cases[] = {
        {"heading blocks", ColumnScanFormat::HeadingBlocks, {kRow, kRow, kShapeRow, kRow, kRow},
         {kHeadingWidth, kColumnWidth}, DrawHeadingBlock, u"C1"_s, FloorSet{{1, 3}, 1}, 12, {4, 4}, {300, 150}},
        {"five-row groups", ColumnScanFormat::FiveRowGroups, {kRow, kShapeRow, kRow, kRow, kRow},
         {kHeadingWidth, kColumnWidth}, DrawFiveRowGroup, u"C2"_s, FloorSet{{1, 2}, 1}, 8, {3, 3}, {200, 0}},
        {"four-row blocks", ColumnScanFormat::FourRowBlocks, {kRow, kShapeRow, kRow, kRow, kRow},
         {kHeadingWidth, kColumnWidth}, DrawFourRowBlock, u"C3"_s, FloorSet::All(), 8, {3, 3}, {300, 150}},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestBuilding building;
        DrawnSchedule drawn(c.rows, c.columns);
        c.draw(drawn);
        // Recognition has to come after all drawing, since the scan sees only the table it
        // returns.
        const std::optional<UcGridTable> table = drawn.Recognize();
        ASSERT_TRUE(table);
        MbColumnList columns;
        const ScanReport report = ScanColumnSchedule(*table, c.format, {building.settings}, columns);
        EXPECT_EQ(report.warning, QString());
        ASSERT_EQ(columns.GetCount(), 1);
        const MbColumnType& column = columns[0];
        EXPECT_EQ(column.mark, c.mark);
        EXPECT_EQ(column.floors, c.floors);
        EXPECT_EQ(column.scheduleBarCount, c.mainBars);
        EXPECT_EQ(std::pair(column.GetBarCount(0), column.GetBarCount(1)), c.sideBars);
        EXPECT_EQ(std::pair(column.hoopSpacing, column.hoopEndSpacing), c.hoopSpacings);
        EXPECT_EQ(column.hoopBar.diameter, 10);
        // The schedule's grade letters give way to the building's steel table.
        EXPECT_EQ(std::pair(column.mainBar.grade, column.hoopBar.grade), std::pair(kGradeAuto, kGradeAuto));
    }
}

TEST(ColumnScan, LinesAcrossTheBarsAreTiesAndLinesFarFromThemArePartOfTheDrawing)
{
    TestBuilding building;
    DrawnSchedule drawn({kRow, kShapeRow, kRow, kRow}, {kHeadingWidth, kColumnWidth});
    drawn.WriteRows({{u"부호"_s, u"C1"_s}, {u"형상"_s}, {u"주근"_s, u"12-HD22"_s}, {u"대근"_s, u"HD10@300"_s}});
    drawn.DrawBoxSection(1, 1, 4, 4, 150);
    // The bars lie at -225, -75, 75 and 225 from the centre. The first two lines therefore run
    // from bar to bar, while the third, at 295, passes 70 outside the outermost bars.
    const UcPoint centre = drawn.CellCenter(1, 1);
    // Level, through the second side row; upright, from the second top bar; and a frame line far outside.
    drawn.DrawLine(centre + UcPoint{-225, 75}, centre + UcPoint{225, 75});
    drawn.DrawLine(centre + UcPoint{-75, 225}, centre + UcPoint{-75, -225});
    drawn.DrawLine(centre + UcPoint{-295, 295}, centre + UcPoint{295, 295});
    const std::optional<UcGridTable> table = drawn.Recognize();
    ASSERT_TRUE(table);
    MbColumnList columns;
    ScanColumnSchedule(*table, ColumnScanFormat::HeadingBlocks, {building.settings}, columns);

    ASSERT_EQ(columns.GetCount(), 1);
    std::vector<char16_t> letters;
    for (const SectionBarItem& item : columns[0].barItems)
        letters.push_back(item.letter);
    // Counted by letter, because the list may hold bar items other than ties.
    EXPECT_EQ(std::ranges::count(letters, bar_letter::kTieX), 1);
    EXPECT_EQ(std::ranges::count(letters, bar_letter::kTieY), 1);
    // The line that touches no bar is kept with the column as an extra line and not lost.
    EXPECT_EQ(columns[0].extraLines.GetCount(), 1);
}

TEST(ColumnScan, DotsOnACircleAreARoundSectionAsWideAsItsDrawnCircleWithItsTieAcross)
{
    constexpr int kBars = 12;
    constexpr double kOutline = 300;
    // Where a round column of that size has its bars: inside the cover.
    constexpr double kBarCircle = 264;
    TestBuilding building;
    DrawnSchedule drawn({kRow, kShapeRow, kRow, kRow}, {kHeadingWidth, kColumnWidth});
    drawn.WriteRows({{u"부호"_s, u"C1"_s}, {u"형상"_s}, {u"주근"_s, u"12-HD22"_s}, {u"대근"_s, u"HD10@300"_s}});
    const UcPoint centre = drawn.CellCenter(1, 1);
    drawn.maker.AddCircle(centre, kOutline);
    // Bar 0 is at the top, a quarter turn from the zero angle, and the others follow in steps of
    // 30 degrees, which puts bar 6 at the bottom. The dot radius of 11 is half of the 22 in the
    // bar text.
    for (int i = 0; i < kBars; ++i)
        drawn.maker.AddCircle(GetPolarPoint(centre, kTwoPi / kBars * i + kHalfPi, kBarCircle), 11);
    // From the top bar to the bottom one.
    drawn.DrawLine(centre + UcPoint{0, kBarCircle}, centre + UcPoint{0, -kBarCircle});
    const std::optional<UcGridTable> table = drawn.Recognize();
    ASSERT_TRUE(table);
    MbColumnList columns;
    const ScanReport report = ScanColumnSchedule(*table, ColumnScanFormat::HeadingBlocks, {building.settings}, columns);

    EXPECT_EQ(report.warning, QString());
    ASSERT_EQ(columns.GetCount(), 1);
    const MbColumnType& column = columns[0];
    EXPECT_TRUE(column.IsRound());
    // The size comes from the drawn circle, 2 * 300 = 600, and not from the ring of bars, which
    // would give 528.
    EXPECT_EQ(std::tuple(column.GetBarCount(0), column.sizeX, column.sizeY), std::tuple(kBars, 600, 600));
    // A tie across a circle is known by the bar it starts at.
    std::vector<int> ties;
    for (const SectionBarItem& item : column.barItems) {
        if (item.letter == bar_letter::kTieX)
            ties.push_back(item.from);
    }
    // The line starts at the top bar, which has index 0.
    EXPECT_EQ(ties, std::vector<int>{0});
}

TEST(ColumnScan, HeadingsAcrossTheTableStartATypeWhereTheFloorHeadingRepeats)
{
    TestBuilding building;
    DrawnSchedule drawn({kRow, kRow, kShapeRow, kRow, kRow, kRow, kShapeRow, kRow, kRow}, {kHeadingWidth, kColumnWidth});
    // The mark is written once, above both parts. The second floor heading begins a new type,
    // which takes over C1 and has its own floors, section, bars and hoops.
    drawn.WriteRows({{u"부호"_s, u"C1"_s},
                     {u"층"_s, u"1~3"_s},
                     {u"형상"_s},
                     {u"주근"_s, u"12-HD22"_s},
                     {u"대근"_s, u"HD10@300"_s},
                     {u"층"_s, u"4~5"_s},
                     {u"형상"_s},
                     {u"주근"_s, u"8-HD19"_s},
                     {u"대근"_s, u"HD10@200"_s}});
    drawn.DrawBoxSection(2, 1, 4, 4, 150);
    drawn.DrawBoxSection(6, 1, 3, 3, 150);
    const std::optional<UcGridTable> table = drawn.Recognize();
    ASSERT_TRUE(table);
    MbColumnList columns;
    const ScanReport report = ScanColumnSchedule(*table, ColumnScanFormat::HeadingsAcross, {building.settings}, columns);

    EXPECT_EQ(report.warning, QString());
    ASSERT_EQ(columns.GetCount(), 2);
    EXPECT_EQ(std::tuple(columns[0].mark, columns[0].floors, columns[0].GetBarCount(0), columns[0].hoopSpacing),
              std::tuple(u"C1"_s, FloorSet{{1, 3}, 1}, 4, 300));
    EXPECT_EQ(std::tuple(columns[1].mark, columns[1].floors, columns[1].GetBarCount(0), columns[1].hoopSpacing),
              std::tuple(u"C1"_s, FloorSet{{4, 5}, 1}, 3, 200));
}

TEST(ColumnScan, ASectionWithoutDotsIsReported)
{
    TestBuilding building;
    DrawnSchedule drawn({kRow, kShapeRow, kRow, kRow}, {kHeadingWidth, kColumnWidth});
    // All texts are there but no section is drawn. The bar text alone is not enough to make a
    // column.
    drawn.WriteRows({{u"부호"_s, u"C1"_s}, {u"형상"_s}, {u"주근"_s, u"12-HD22"_s}, {u"대근"_s, u"HD10@300"_s}});
    const std::optional<UcGridTable> table = drawn.Recognize();
    ASSERT_TRUE(table);
    MbColumnList columns;
    const ScanReport report = ScanColumnSchedule(*table, ColumnScanFormat::HeadingBlocks, {building.settings}, columns);
    EXPECT_FALSE(report.found);
    EXPECT_EQ(report.warning, u"Failed to detect. (3) - 점철근을 인식할 수 없습니다."_s);
}

TEST(ColumnScan, AScanThatReadsNoColumnNamesTheItemItCouldNotRead)
{
    struct Case {
        const char* name;
        ColumnScanFormat format;
        std::vector<QStringList> rows;
        QString warning;
    };
    // Each case lacks one thing: the cell beside the mark heading is empty, the row with the shape
    // heading is missing, or the section has no dots. The last uses a format without headings, and
    // its warning is the same as for a heading block.
    const Case cases[] = {
        {"no column with a mark", ColumnScanFormat::HeadingBlocks,
         {{u"부호"_s}, {u"형상"_s}, {u"주근"_s, u"12-HD22"_s}, {u"대근"_s, u"HD10@300"_s}},
         u"Failed to detect. (3) - [부호] 항목을 인식할 수 없습니다."_s},
        {"no shape heading", ColumnScanFormat::HeadingBlocks,
         {{u"부호"_s, u"C1"_s}, {u"층"_s, u"1~3"_s}, {u"주근"_s, u"12-HD22"_s}, {u"대근"_s, u"HD10@300"_s}},
         u"Failed to detect. (3) - [형상] 항목을 인식할 수 없습니다."_s},
        {"a section without dots in a fixed format", ColumnScanFormat::FiveRowGroups,
         {{u"C2"_s, u"1~2"_s}, {}, {{}, u"500X500"_s}, {{}, u"8-HD19"_s}, {{}, u"HD10@200"_s}},
         u"Failed to detect. (3) - 점철근을 인식할 수 없습니다."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBuilding building;
        // The grid gets as many rows as the case has, with the second one tall, also where no
        // shape heading stands in it.
        std::vector<double> rows(c.rows.size(), kRow);
        rows[1] = kShapeRow;
        DrawnSchedule drawn(rows, {kHeadingWidth, kColumnWidth});
        drawn.WriteRows(c.rows);
        const std::optional<UcGridTable> table = drawn.Recognize();
        ASSERT_TRUE(table);
        MbColumnList columns;
        const ScanReport report = ScanColumnSchedule(*table, c.format, {building.settings}, columns);
        EXPECT_FALSE(report.found);
        EXPECT_EQ(report.warning, c.warning);
    }
}

} // namespace
} // namespace kestrane
