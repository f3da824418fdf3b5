/*
 * Draws a small ruled table into a drawing database and checks what the reader makes of it: merged
 * cells, texts, drawing inside a cell and the effect of a window. The fixture draws before each
 * test body, so a test adds its extras first and then calls Read, which hands over the entities
 * present at that moment. The last test feeds RulingGrid its lines directly.
 */
#include "plugin/cad/entity_maker.h"
#include "plugin/table/grid_table_reader.h"
#include "plugin/table/ruling_grid.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

/// Three rows and columns of 1000. The top row is one cell, and so are the two lower ones on the left.
struct DrawnTable : testing::Test {
    // The order counts: seven ruling entities come first and four texts last, because one test
    // cuts the entity list by these numbers.
    DrawnTable()
    {
        maker.AddClosedPolyline(PointList{{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}});
        maker.AddLine({0, 2000}, {3000, 2000});
        // It lies 8 to 12 above the ruling at 2000. Taken for a ruling of its own it would make a
        // fourth row.
        maker.AddLine({0, 2008}, {3000, 2012}); // The same ruling, drawn again and carelessly.
        // Both uprights stop at 2000, which leaves the top row undivided from 0 to 3000.
        maker.AddLine({1000, 0}, {1000, 2000});
        maker.AddLine({2000, 0}, {2000, 2000});
        maker.AddLine({1000, 1000}, {2000, 1000}); // Reaches the frame only through the next.
        maker.AddLine({2000, 1000}, {3000, 1000});
        Write(u"TITLE"_s, {1500, 2500});
        Write(u"C1"_s, {500, 1000});
        Write(u"4-D22"_s, {1500, 1500});
        Write(u"1"_s, {2500, 1500});
    }

    void Write(const QString& text, const UcPoint& at)
    {
        maker.AddText({text, at, 100, kMiddleCenter, 0, {}});
    }
    // The table is a member, so a second Read in one test fills the same object again and nothing
    // of the first may show through.
    bool Read(const std::optional<LineSegment>& window = {})
    {
        return GridTableReader(db, table).ReadFromDrawing(db.Entities(), window);
    }

    Database db;
    CadEntityMaker maker{db};
    UcGridTable table;
};

TEST_F(DrawnTable, MergedCellsAreReadBackCellByCell)
{
    // The formatting code must be gone from the cell text, and the position, 2200 by 600, falls
    // into the lowest row of the last column.
    drafter::MText note;
    note.text = u"{\\C1;NOTE}"_s;
    note.position = {2200, 600};
    note.height = 100;
    db.Append({note});
    Write(u"outside"_s, {5000, 0});
    ASSERT_TRUE(Read());

    const std::pair<GridRange, QString> expected[] = {{{0, 0, 0, 2}, u"TITLE"_s}, {{1, 0, 2, 0}, u"C1"_s},
                                                      {{1, 1, 1, 1}, u"4-D22"_s}, {{1, 2, 1, 2}, u"1"_s},
                                                      {{2, 1, 2, 1}, {}},         {{2, 2, 2, 2}, u"NOTE"_s}};
    ASSERT_EQ(table.Cells().size(), std::size(expected));
    for (const auto& [range, text] : expected) {
        // The range is asked for at the cell's last corner and the text at its first, so a merged
        // cell has to answer from both ends: C1 at (2, 0) and at (1, 0).
        EXPECT_EQ(table.GetCell(range.lastRow, range.lastColumn)->Range(), range);
        EXPECT_EQ(table.GetCellText(range.firstRow, range.firstColumn, true), text);
    }
    EXPECT_EQ(table.outsideTexts.GetCount(), 1);
}

TEST_F(DrawnTable, ASectionInACellGivesLinesAndDotsButNoRulings)
{
    maker.AddClosedPolyline(PointList{{1200, 200}, {1800, 200}, {1800, 800}, {1200, 800}});
    maker.AddLine({1200, 200}, {1800, 800});
    maker.AddCircle({1300, 300}, 10);
    maker.AddCircle({1300, 300}, 15);
    maker.AddPolyline(PointList{{1690, 300}, {1710, 300}}, BulgeList{1, 1}, true);
    ASSERT_TRUE(Read());
    EXPECT_EQ(table.Cells().size(), 6u);
    // Four sides of the square and its diagonal make five; the circles are not among them.
    EXPECT_EQ(table.GetCell(2, 1)->curves.GetCount(), 5);
    // The third number is the diameter. Of the two circles round one centre the larger is kept,
    // radius 15 giving 30. The two half-circle bulges from 1690 to 1710 close to a ring 20 across,
    // centred at 1700.
    EXPECT_EQ(table.GetCell(2, 1)->dots, (PointList{{1300, 300, 30}, {1700, 300, 20}}));
}

TEST_F(DrawnTable, AWindowOnTheAxesIsHonoured)
{
    // The corners come in falling order and lie exactly on rulings, which must still count as the
    // table's edges.
    ASSERT_TRUE(Read(LineSegment{{2000, 2000}, {0, 0}}));
    EXPECT_EQ(table.GetRowCount(), 2);
    EXPECT_EQ(table.GetColumnCount(), 2);
    EXPECT_EQ(table.GetCellText(0, 1, true), u"4-D22"_s);
}

TEST_F(DrawnTable, AWindowWithRoomRoundTheTableFramesTheTableWhereItsLinesEnd)
{
    ASSERT_TRUE(Read(LineSegment{{-500, -400}, {3600, 3300}}));
    EXPECT_EQ(table.minCorner, UcPoint(0, 0));
    EXPECT_EQ(table.maxCorner, UcPoint(3000, 3000));
    EXPECT_EQ(table.GetRowCount(), 3);
    EXPECT_EQ(table.GetColumnCount(), 3);
    EXPECT_EQ(table.GetCellText(1, 0, true), u"C1"_s);

    // Cut on the left and at the top, with room below and on the right.
    ASSERT_TRUE(Read(LineSegment{{1000, -300}, {3400, 2000}}));
    // The cut sides take the window's 1000 and 2000, the roomy sides the line ends at 0 and 3000.
    EXPECT_EQ(table.minCorner, UcPoint(1000, 0));
    EXPECT_EQ(table.maxCorner, UcPoint(3000, 2000));
    EXPECT_EQ(table.GetRowCount(), 2);
    EXPECT_EQ(table.GetColumnCount(), 2);
    EXPECT_EQ(table.GetCellText(0, 0, true), u"4-D22"_s);
}

TEST_F(DrawnTable, LinesAloneOrTextsAloneAreNoTable)
{
    const ObjectIds ids = db.Entities();
    EXPECT_FALSE(GridTableReader(db, table).ReadFromDrawing(IdSpan(ids).first(7)));
    EXPECT_FALSE(GridTableReader(db, table).ReadFromDrawing(IdSpan(ids).last(4)));
}

TEST(RulingGrid, TheLinesOfACellBeginAndEndTogether)
{
    // One upright stands at 0 and none on the right, so the cell's right edge can come only from
    // the level lines ending together at 200. Starting 15 too early or ending 50 too late spoils
    // the cell.
    const auto cells = [](double left, double right) {
        return RulingGrid{{{{0, 0}, {200, 0}}, {{left, 100}, {right, 100}}}, {UcCurve({0, 0}, {0, 100})}}
            .FindCells();
    };
    ASSERT_EQ(cells(0, 200).size(), 1u);
    EXPECT_EQ(cells(0, 200)[0].topLeft, UcPoint(0, 100));
    EXPECT_EQ(cells(0, 200)[0].bottomRight, UcPoint(200, 0));
    EXPECT_TRUE(cells(-15, 200).empty());
    EXPECT_TRUE(cells(0, 250).empty());
}

} // namespace
} // namespace kestrane
