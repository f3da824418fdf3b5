/*
 * Checks the scan of girder schedules, from the drawn section and its texts to the girder's size,
 * bar counts, stirrups, ties and floors. HeadingSchedule draws the common layout, while the Draw
 * functions lay out the other formats for a test that runs through a table of cases. The
 * GirderScan fixture recognizes a drawing and scans it into its own girder list, which lasts for
 * the whole test, so tests that scan repeatedly clear it between cases. The failing cases pin the
 * exact warning texts, and one shows that a failed scan leaves earlier girders in place.
 */
#include "drawn_schedule.h"

#include "schedule/girder_list.h"
#include "schedule/scan/schedule_scan.h"
#include "support/building/test_building.h"

#include "settings/floor_text.h"

#include <gtest/gtest.h>

#include <functional>

namespace kestrane {
namespace {

constexpr double kHeadingWidth = 1000;
constexpr double kGirderWidth = 1600;
constexpr double kRow = 400;
// Four times an ordinary row, so that two rows of dots 500 apart, reaching 250 above and below the
// centre, stay well inside the cell.
constexpr double kShapeRow = 1600;

/// Headings in the first column and one girder beside them, as engineers draw the usual schedule.
struct HeadingSchedule {
    // Draws the headings and, if asked, the dots as soon as it is built. A merge made afterwards
    // does not move them: they stay about the centre of column 1 as it was at this point.
    explicit HeadingSchedule(bool withDots, std::vector<double> widths = {kHeadingWidth, kGirderWidth})
        : drawn({kRow, kRow, kShapeRow, kRow, kRow, kRow}, std::move(widths))
    {
        const QString headings[] = {u"부호"_s, u"크기"_s, u"형상"_s, u"상부근"_s, u"하부근"_s, u"스터럽"_s};
        for (int row = 0; row < 6; ++row)
            drawn.Write(row, 0, headings[row]);
        // Two rows of three dots, at -100, 0 and 100 from the centre, which agree with the
        // "3-HD22" texts used beside them.
        if (withDots)
            drawn.DrawSection(2, 1, {3, 3}, 100, 500);
    }
    void WriteGirder(int column, const QString& mark, const QString& size, const QString& top,
                     const QString& bottom, const QString& stirrups)
    {
        // Rows 0, 1 and 3 to 5 are filled; row 2 is left to the section's dots.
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
        // A table that was not recognized fails the test here but does not end it; the caller gets
        // an empty report.
        EXPECT_TRUE(table);
        return table ? ScanGirderSchedule(*table, request, {building.settings}, girders) : ScanReport{};
    }

    TestBuilding building;
    MbGirderList girders;
};

// The plain case: every part of the girder can be traced to one text, such as "400X700" to width
// 400 and depth 700, and "HD10@200" to stirrups of diameter 10 at 200.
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
    // The girder keeps where it was read, though its table is gone: its column, from top to bottom.
    const std::optional<Extents> region = GetScannedRegion(g1);
    ASSERT_TRUE(region);
    // Column 1 lies between x 1000 and 2600, after the heading column of 1000 and with its own
    // width of 1600. The schedule's upper edge is at y 0.
    EXPECT_DOUBLE_EQ(region->min.x, kHeadingWidth);
    EXPECT_DOUBLE_EQ(region->max.x, kHeadingWidth + kGirderWidth);
    EXPECT_DOUBLE_EQ(region->max.y, 0);
}

TEST_F(GirderScan, AnUprightLineAmongTheBarsIsATieAndOneAtTheOutermostBarsIsNot)
{
    // The constructor's dots are left out because they would mix rows of three with the rows of
    // four drawn below.
    HeadingSchedule schedule(false);
    schedule.WriteGirder(1, u"G1"_s, u"400X700"_s, u"4-HD22"_s, u"4-HD22"_s, u"HD10@200"_s);
    // The dots stand at -150, -50, 50 and 150 from the centre, 250 above and below it. A line at
    // -50 thus joins two inner bars, and one at -150 joins the outermost pair.
    schedule.drawn.DrawSection(2, 1, {4, 4}, 100, 500);
    const UcPoint centre = schedule.drawn.CellCenter(2, 1);
    // Drawn in two halves that meet, from the second top bar down.
    schedule.drawn.DrawLine(centre + UcPoint{-50, 250}, centre + UcPoint{-50, 0});
    schedule.drawn.DrawLine(centre + UcPoint{-50, 0}, centre + UcPoint{-50, -250});
    // Through the outermost bars: a leg of the stirrup.
    schedule.drawn.DrawLine(centre + UcPoint{-150, 250}, centre + UcPoint{-150, -250});
    Scan(schedule.drawn);

    ASSERT_EQ(girders.GetCount(), 1);
    int ties = 0;
    for (const SectionBarItem& item : girders[0].bars)
        ties += item.letter == bar_letter::kTieY ? 1 : 0;
    // The two halves at -50 count as a single tie, and the line at -150 adds none.
    EXPECT_EQ(ties, 1);
}

// The texts alone state the bar counts, yet without dots in the shape cell no girder is made and
// the report says that the dots are missing.
TEST_F(GirderScan, ASectionWithoutDotsIsReportedAndReadsNothing)
{
    HeadingSchedule schedule(false);
    schedule.WriteGirder(1, u"G1"_s, u"400X700"_s, u"3-HD22"_s, u"3-HD22"_s, u"HD10@200"_s);
    const ScanReport report = Scan(schedule.drawn);

    EXPECT_FALSE(report.found);
    EXPECT_EQ(report.warning, u"Failed to detect. (3) - 점철근을 인식할 수 없습니다."_s);
    EXPECT_EQ(girders.GetCount(), 0);
}

TEST_F(GirderScan, AScanThatReadsNoGirderNamesWhatItCouldNotRead)
{
    const struct {
        const char* name;
        std::function<void(HeadingSchedule&)> draw;
        const char16_t* warning;
    } cases[] = {
        {"no girder has a mark",
         [](HeadingSchedule& schedule) {
             schedule.WriteGirder(1, {}, u"400X700"_s, u"3-HD22"_s, u"3-HD22"_s, u"HD10@200"_s);
         },
         u"Failed to detect. (3) - [부호] 항목을 인식할 수 없습니다."},
        {"the shape cell is wider than the girder",
         [](HeadingSchedule& schedule) {
             // The shape cell now covers columns 1 and 2, from x 1000 to 4200, while the mark and
             // the other texts keep to column 1. The dots were drawn before this merge and stay
             // about x 1800, still inside the wider cell.
             schedule.drawn.Merge({2, 1, 2, 2});
             schedule.WriteGirder(1, u"G1"_s, u"400X700"_s, u"3-HD22"_s, u"3-HD22"_s, u"HD10@200"_s);
         },
         u"Failed to detect. (3) - [형상] 항목을 인식할 수 없습니다."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A second girder column is there for the merge to reach into; in the case without a mark
        // it simply stays empty.
        HeadingSchedule schedule(true, {kHeadingWidth, kGirderWidth, kGirderWidth});
        c.draw(schedule);
        girders.Clear();
        const ScanReport report = Scan(schedule.drawn);
        EXPECT_FALSE(report.found);
        EXPECT_EQ(report.warning, QString::fromUtf16(c.warning));
    }
}

TEST_F(GirderScan, ATableWithoutHeadingsChangesNothingAndSaysSo)
{
    DrawnSchedule drawn({kRow, kRow}, {kHeadingWidth, kHeadingWidth});
    drawn.Write(0, 0, u"NOTE"_s);
    drawn.Write(1, 1, u"1234"_s);
    // A girder put in beforehand shows that a failed scan does not empty the list: the count must
    // still be 1 at the end.
    girders.AddCopy(MbGirderType());
    const ScanReport report = Scan(drawn);

    EXPECT_FALSE(report.found);
    EXPECT_EQ(report.warning, u"Failed to detect. (2-1)"_s);
    EXPECT_EQ(girders.GetCount(), 1);
}

TEST_F(GirderScan, TextsWithoutRulingsAreNoTable)
{
    // With no rows and no columns Recognize draws no ruling, so the text is the only entity for
    // the reader to look at.
    DrawnSchedule drawn({}, {});
    drawn.maker.AddText({u"G1"_s, {0, 0}, 100, kMiddleCenter, 0, {}});
    EXPECT_FALSE(drawn.Recognize());
}

/// What a drawn format must give: the girder's size and, for each of its positions, the top and bottom bars.
struct FormatCase {
    const char* name;
    GirderScanFormat format;
    std::function<void(DrawnSchedule&)> draw;
    std::vector<double> rows;
    std::vector<double> columns;
    GirderArrangement arrangement;
    // Top and bottom counts for each position, in order. For ends and centre the first pair
    // belongs to the ends and the second to the centre.
    std::vector<std::pair<int, int>> bars;
    // Checked only as far as it goes, so an empty list leaves the stirrups unchecked.
    std::vector<int> stirrupSpacings;
};

void DrawEndsAndCentre(DrawnSchedule& drawn)
{
    const QString headings[] = {u"부호"_s, u"크기"_s, u"형상"_s, u"상부근"_s, u"하부근"_s, u"스터럽"_s};
    for (int row = 0; row < 6; ++row)
        drawn.Write(row, 0, headings[row]);
    // The mark and size cells are merged before they are written, so that their texts are centred
    // over both girder columns.
    drawn.Merge({0, 1, 0, 2});
    drawn.Merge({1, 1, 1, 2});
    drawn.Write(0, 1, u"G2"_s);
    drawn.Write(1, 1, u"500X800"_s);
    // The ends have 4 bars above and 3 below and the centre the reverse, so exchanged positions or
    // exchanged faces would give wrong counts. The texts below agree with the dots.
    drawn.DrawSection(2, 1, {4, 3}, 100, 500);
    drawn.DrawSection(2, 2, {3, 4}, 100, 500);
    // The three pairs go into rows 3 to 5, hence the index row - 3; the first of a pair is for the
    // ends and the second for the centre.
    const QString texts[][2] = {{u"4-HD22"_s, u"3-HD22"_s}, {u"3-HD22"_s, u"4-HD22"_s}, {u"HD10@150"_s, u"HD10@300"_s}};
    for (int row = 3; row < 6; ++row) {
        drawn.Write(row, 1, texts[row - 3][0]);
        drawn.Write(row, 2, texts[row - 3][1]);
    }
}

void DrawTitledBlock(DrawnSchedule& drawn)
{
    // The stirrups are given at both ends and the centre, which parts the columns.
    for (int row = 0; row < 4; ++row)
        drawn.Merge({row, 1, row, 3});
    drawn.Write(0, 0, u"NO."_s);
    drawn.Write(0, 1, u"GIRDER"_s);
    drawn.Write(1, 0, u"G3"_s);
    // The size shares the shape cell with the dots. Row 1 is 2000 high, so 600 above the centre is
    // 400 below its upper edge and well clear of the dots, which reach only 200 from the centre.
    drawn.maker.AddText({u"400X600"_s, drawn.CellCenter(1, 1) + UcPoint{0, 600}, 100, kMiddleCenter, 0, {}});
    // Three rows at 200, 0 and -200 from the centre. The first and last, with 2 and 4 dots, agree
    // with the texts "2-HD19" and "4-HD19" and with the expected counts.
    drawn.DrawSection(1, 1, {2, 2, 4}, 100, 200);
    drawn.Write(2, 1, u"2-HD19"_s);
    drawn.Write(3, 1, u"4-HD19"_s);
    // The same stirrups stand in all three columns, and the girder is expected to have one full
    // arrangement with a spacing of 250.
    for (int column = 1; column <= 3; ++column)
        drawn.Write(4, column, u"HD10@250"_s);
}

void DrawThreeRowBlock(DrawnSchedule& drawn)
{
    // The size column has a row of its own for each row of the block.
    drawn.Merge({1, 0, 3, 0});
    // One shape cell under END, CENTER and END. Its rows are 400, 800 and 400 high, 1600 in all,
    // so it reaches 800 above and below its centre.
    drawn.Merge({1, 2, 3, 4});
    const QString titles[] = {u"MARK"_s, u"SIZE"_s, u"END"_s, u"CENTER"_s, u"END"_s};
    for (int column = 0; column < 5; ++column)
        drawn.Write(0, column, titles[column]);
    drawn.Write(1, 0, u"B1"_s);
    drawn.Write(1, 1, u"300X500"_s);
    const UcPoint centre = drawn.CellCenter(1, 2);
    // The bar texts stand inside the shape cell, 500 above and below the centre, outside the dots
    // at 150. The upper one gives the top bars and the lower one the bottom bars.
    drawn.maker.AddText({u"2-HD16"_s, centre + UcPoint{0, 500}, 80, kMiddleCenter, 0, {}});
    drawn.maker.AddText({u"2-HD16"_s, centre - UcPoint{0, 500}, 80, kMiddleCenter, 0, {}});
    drawn.DrawSection(1, 2, {2, 2}, 100, 300);
}

TEST_F(GirderScan, EachDrawnFormatGivesItsGirder)
{
    // Row heights and column widths belong to the draw function of the same case, since its merges
    // and offsets are worked out for that grid. No stirrups are drawn in the three-row block, so
    // none are expected.
    const FormatCase cases[] = {
        {"ends and centre", GirderScanFormat::HeadingBlocks, DrawEndsAndCentre,
         {kRow, kRow, kShapeRow, kRow, kRow, kRow}, {kHeadingWidth, kGirderWidth / 2, kGirderWidth / 2},
         GirderArrangement::EndsAndCentre, {{4, 3}, {3, 4}}, {150, 300}},
        {"titled block", GirderScanFormat::TitledBlocks, DrawTitledBlock,
         {kRow, 2000, kRow, kRow, kRow}, {kHeadingWidth, 500, 500, 500},
         GirderArrangement::Full, {{2, 4}}, {250}},
        {"three-row block", GirderScanFormat::ThreeRowBlocks, DrawThreeRowBlock,
         {kRow, kRow, 800, kRow}, {kHeadingWidth, kHeadingWidth, 400, 400, 400},
         GirderArrangement::Full, {{2, 2}}, {}},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        DrawnSchedule drawn(c.rows, c.columns);
        c.draw(drawn);
        // The list belongs to the fixture and would otherwise carry the girder of the previous
        // case into the count below.
        girders.Clear();
        const ScanReport report = Scan(drawn, {c.format});
        EXPECT_EQ(report.warning, QString());
        ASSERT_EQ(girders.GetCount(), 1);
        const MbGirderType& girder = girders[0];
        EXPECT_EQ(girder.GetBarArrangement(), c.arrangement);
        for (int p = 0; p < static_cast<int>(c.bars.size()); ++p) {
            EXPECT_EQ(girder.GetBarCount(p, kTopRow1), c.bars[p].first) << p;
            EXPECT_EQ(girder.GetBarCount(p, kBottomRow1), c.bars[p].second) << p;
        }
        for (int p = 0; p < static_cast<int>(c.stirrupSpacings.size()); ++p)
            EXPECT_EQ(girder.GetStirrupSpacing(p), c.stirrupSpacings[p]) << p;
    }
}

TEST_F(GirderScan, AMarkWithFloorsInTheFloorRowOfAScheduleWithoutMarkRow)
{
    DrawnSchedule drawn({kRow, kRow, kShapeRow, kRow, kRow, kRow}, {kHeadingWidth, kGirderWidth});
    // The first heading is the one for floors, 층, and no row is headed as the mark. The scan has
    // to take the mark from the floor cell.
    const QString headings[] = {u"층"_s, u"크기"_s, u"형상"_s, u"상부근"_s, u"하부근"_s, u"스터럽"_s};
    for (int row = 0; row < 6; ++row)
        drawn.Write(row, 0, headings[row]);
    // One text holds both parts: "2~4" gives the floors and "G1" the mark.
    drawn.Write(0, 1, u"2~4G1"_s);
    drawn.Write(1, 1, u"400X700"_s);
    drawn.DrawSection(2, 1, {3, 3}, 100, 500);
    drawn.Write(3, 1, u"3-HD22"_s);
    drawn.Write(4, 1, u"3-HD22"_s);
    drawn.Write(5, 1, u"HD10@200"_s);
    Scan(drawn);
    ASSERT_EQ(girders.GetCount(), 1);
    EXPECT_EQ(girders[0].mark, u"G1"_s);
    EXPECT_EQ(girders[0].floors, (FloorSet{{2, 4}, 1}));
}

} // namespace
} // namespace kestrane
