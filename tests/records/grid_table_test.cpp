/*
 * Builds small tables by hand and checks how cells share positions, how typical sizes are chosen,
 * how loose pieces of text become a cell's text, and how a table passes through its exchange file.
 * SquareWidth replaces real font measuring, so a character is 10 by 10 and the expected places can
 * be worked out on paper. Rows are counted downwards from the top edge while y grows upwards.
 */
#include "records/grid_table.h"

#include "base/text_file.h"
#include "geometry/outlines.h"
#include "platform/strings.h"
#include "records/exchange_folder.h"
#include "records/grid_table_file.h"

#include <gmock/gmock.h>

namespace kestrane {
namespace {

constexpr double kHeight = 10;

/// Every character is as wide as it is high.
double SquareWidth(const QString& text, double height)
{
    return static_cast<double>(text.size()) * height;
}

UcEnt TextAt(const QString& text, double x, double y)
{
    return {.points = MakeRectPolygon({x, y}, {x + SquareWidth(text, kHeight), y + kHeight}),
            .kind = EntKind::Text,
            .text = text};
}

// The box is turned a quarter about its own first corner, so the text keeps its start at (x, y)
// and runs along y.
UcEnt UprightTextAt(const QString& text, double x, double y)
{
    UcEnt ent = TextAt(text, x, y);
    RotatePointList(ent.points, {x, y}, kHalfPi);
    return ent;
}

/// Three columns of 100, and rows of 10, 15, 20 and 25, with the top left corner at (1000, 500).
UcGridTable MakeGrid()
{
    UcGridTable table;
    // The corners have to agree with the sizes appended below: 10 + 15 + 20 + 25 makes the height
    // of 70, and three columns make the width of 300.
    table.minCorner = {1000, 430};
    table.maxCorner = {1300, 500};
    for (const double height : {10, 15, 20, 25})
        table.AppendRow(height);
    for (int column = 0; column < 3; ++column)
        table.AppendColumn(100);
    return table;
}

TEST(GridTable, AMergedCellHoldsAllItsPositions)
{
    UcGridTable table = MakeGrid();
    // The pointer is used after more cells are added, so the table must not move the cells it
    // already has.
    UcGridCell* merged = table.AddMergedCell({2, 1, 2, 2}, u"kept"_s);
    table.AddCell(3, 2);
    // Growing by one row makes the cell cover rows 2 and 3, so it takes over the position of the
    // cell just added at (3, 2).
    table.GrowCell(*merged, 1, 0);
    // Such a range cannot be stored position by position. It also overlaps the merged cell, which
    // came first and still answers for (3, 2) below.
    const UcGridCell& vast = table.AppendCell({0, 0, 2'000'000'000, 2'000'000'000});

    EXPECT_EQ(table.AddCell(3, 2, u"new"_s), merged);
    EXPECT_EQ(merged->text, u"kept"_s);
    EXPECT_EQ(table.GetCell(1, 1), &vast);
    EXPECT_EQ(table.GetCell(-1, 1), nullptr);
    // Row 2 starts at 500 - 10 - 15 = 475 and ends 20 lower, at 455; column 1 ends at 1000 + 200.
    EXPECT_EQ(table.GetCellRect(2, 1).value().bottomRight, UcPoint(1200, 455));
    EXPECT_EQ(table.GetCellBounds(merged).value().topLeft, UcPoint(1100, 475));
    EXPECT_EQ(table.GetCellBounds(merged).value().bottomRight, UcPoint(1300, 430));
    EXPECT_FALSE(table.GetCellRect(4, 0));
    EXPECT_EQ(table.GetRowHeight(1), 15);
}

TEST(GridTable, RowSpansAlignWhenNoCellStraddlesAnother)
{
    const auto aligned = [](std::initializer_list<GridRange> ranges) {
        UcGridTable table = MakeGrid();
        for (const GridRange& range : ranges)
            table.AddMergedCell(range);
        return table.AreRowSpansAligned();
    };
    EXPECT_TRUE(aligned({{0, 0, 2, 0}, {0, 1, 0, 1}, {1, 1, 2, 1}}));
    // Rows 0 to 1 on the left and rows 1 to 2 on the right share row 1, and neither span holds the
    // other. In the case above, the span of rows 0 to 2 holds both of its neighbours.
    EXPECT_FALSE(aligned({{0, 0, 1, 0}, {2, 0, 2, 0}, {0, 1, 0, 1}, {1, 1, 2, 1}}));
}

TEST(GridTable, TypicalSizesIgnoreOutliers)
{
    UcGridTable table;
    EXPECT_EQ(table.GetTypicalDotSize(), 0);
    table.dotSizes = {10, 10, 22, 22, 25};
    EXPECT_EQ(table.GetTypicalDotSize(), 22);
    table.dotSizes = {10, 25, 10};
    // The results fit a median over the different sizes: 10, 22 and 25 give 22, while 10 and 25
    // give the middle, 17.5. Counting repeats would give 10 here.
    EXPECT_EQ(table.GetTypicalDotSize(), 17.5);

    int column = 0;
    // Height 0 is the most frequent but does not count. 3 and 2.5 come twice each, and 3, which is
    // both met first and greater, is taken.
    for (const double height : {0.0, 0.0, 0.0, 3.0, 2.5, 2.5, 3.0})
        table.AddCell(0, column++)->textHeight = height;
    EXPECT_EQ(table.GetCommonTextHeight(), 3);

    UcGridCell section;
    // From the corner (0, 0) the next dot is 40 away and from (100, 0) it is 60; the upper corners
    // are 100 apart, so 40 is the smallest gap.
    section.dots = {{0, 0}, {40, 0}, {100, 0}, {0, 300}, {100, 300}};
    EXPECT_EQ(section.GetCornerDotGap(), 40);
}

TEST(GridCell, PiecesComposeInReadingOrder)
{
    // HD13 ends at 40, so @200 at 50 joins with a blank and at 70, after a gap of 30, with a bar.
    // A twin shifted by 0.1 is dropped, but one on another line stays. The 13 at 25 falls into the
    // blanks of the longer text, which cover 20 to 50. Upright pieces with the same x form a line,
    // and the greater x comes first.
    const std::pair<std::vector<UcEnt>, QString> cases[] = {
        {{TextAt(u"@200"_s, 70, 0), TextAt(u"HD13"_s, 0, 0)}, u"HD13|@200"_s},
        {{TextAt(u"HD13"_s, 0, 0), TextAt(u"@200"_s, 50, 2)}, u"HD13 @200"_s},
        {{TextAt(u"two"_s, 0, 0), TextAt(u"one"_s, 0, 20)}, u"one\n two"_s},
        {{TextAt(u"4-D22"_s, 0, 0), TextAt(u"4-D22"_s, 0.1, 0)}, u"4-D22"_s},
        {{TextAt(u"4-D22"_s, 0, 0), TextAt(u"4-D22"_s, 0, 20)}, u"4-D22\n 4-D22"_s},
        {{TextAt(u"HD   @"_s, 0, 0), TextAt(u"13"_s, 25, 0)}, u"HD 13 @"_s},
        {{TextAt(u"4-   EA"_s, 0, 0), TextAt(u"22"_s, 25, 0)}, u"4-22EA"_s},
        {{TextAt(u"%%C22 100%%%"_s, 0, 0)}, u"ø22 100%"_s},
        {{UprightTextAt(u"B"_s, 20, 0), UprightTextAt(u"2"_s, 40, 20), UprightTextAt(u"A"_s, 40, 0)},
         u"A2\nB"_s},
        {{TextAt(u"outside"_s, 500, 0)}, u""_s},
    };
    for (const auto& [ents, expected] : cases) {
        UcGridCell cell;
        for (const UcEnt& ent : ents)
            cell.ents.Add(ent);
        // The rectangle runs from (0, 100) to (200, 0), so the piece at x = 500 is left out; with
        // nothing composed the result is false.
        EXPECT_EQ(cell.ComposeText({{0, 100}, {200, 0}}, SquareWidth), !expected.isEmpty());
        EXPECT_EQ(cell.text.toStdString(), expected.toStdString());
    }
}

TEST(GridCell, ASpacedTextFallsIntoItsParts)
{
    UcGridCell cell;
    cell.ents.Add(TextAt(u"AB     C"_s, 0, 0));
    cell.SplitSpacedTexts(SquareWidth);
    ASSERT_EQ(cell.ents.GetCount(), 2);
    // The parts do not keep their plain widths: AB would measure 20 but ends at 15, and C starts
    // at 35 instead of 70.
    EXPECT_EQ(cell.ents[0].points[2], UcPoint(15, 10));
    EXPECT_EQ(cell.ents[1].text, u"C"_s);
    EXPECT_EQ(cell.ents[1].points[0], UcPoint(15 + 12.5 + 7.5, 0));
}

TEST(GridTable, ComesThroughItsExchangeFile)
{
    UcGridTable table = MakeGrid();
    table.looseLines = {UcCurve({0, 0}, {5, 5})};
    table.outsideTexts.Add(TextAt(u"note"_s, 1010, 490), u"text"_s);
    UcGridCell* cell = table.AddMergedCell({1, 0, 2, 1}, u"one\n two"_s);
    cell->dots = {{1, 2}};
    cell->ents.Add(TextAt(u"one"_s, 1000, 460), u"mark"_s);
    const ScopedExchangeFile stored(
        CreateExchangeFile(kShareFileName, [&](UcTextFile& file) { WriteGridTableFile(file, table); }));

    UcTextFile file;
    UcGridTable read;
    ASSERT_TRUE(file.OpenRead(stored.Path()) && ReadGridTableFile(file, read));
    // The first read used up the file, so a second one must fail and not give an empty table.
    EXPECT_FALSE(ReadGridTableFile(file, read));
    // The position is the far corner of the merged cell, so its whole range must have come
    // through, not only its start.
    const UcGridCell* readCell = read.GetCell(2, 1);
    ASSERT_NE(readCell, nullptr);
    EXPECT_EQ(readCell->text, cell->text);
    EXPECT_EQ(readCell->dots, cell->dots);
    // The layer was given as "mark" and comes back in capitals, so a comparison with the name as
    // typed would fail.
    EXPECT_EQ(readCell->ents.GetEntLayer(readCell->ents[0]), u"MARK"_s);
    EXPECT_EQ(read.rowTops, table.rowTops);
    EXPECT_EQ(read.looseLines[0].end, UcPoint(5, 5));
    // The note covers y from 490 to 500, which is row 0, and x from 1010 to 1050, which is column
    // 0. It is found there although it belongs to no cell.
    EXPECT_EQ(read.FindEntInCell(0, 0), &read.outsideTexts[0]);
    EXPECT_EQ(read.GetCellText(1, 0, true), u"one"_s);
}

} // namespace
} // namespace kestrane
