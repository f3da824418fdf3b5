/*
 * Takes tables out to tab text and workbooks and back again, comparing texts, merged ranges and
 * sizes. Files go to the fixture's temporary folder, and what is written is checked both in its
 * raw form and through a second table that reads it. Failures must show in the return value, and
 * for an export in the scripted prompts too.
 */
#include "base/text_file.h"
#include "platform/strings.h"
#include "platform/workbook/workbook.h"
#include "records/grid_table.h"
#include "support/prompts/scripted_prompts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

// GoogleTest builds a new fixture for each case, so the folder and the collected messages do not
// carry over from one to the next.
class GridTableExchange : public ::testing::Test {
protected:
    QTemporaryDir folder;
    ScriptedPrompts prompts;

    QString PathOf(const QString& name) const { return folder.filePath(name); }
};

TEST_F(GridTableExchange, TabTextGivesACellForEachFieldAndAnEmptyOneBelow)
{
    const QString path = PathOf(u"table.tab"_s);
    // The blanks before b are to be trimmed. The text ends without a line end, and still the table
    // gets a third row below c.
    ASSERT_TRUE(WriteTextFile(path, u"a\t  b\nc"));
    UcGridTable table;
    ASSERT_TRUE(table.ReadTextFile(path));
    EXPECT_EQ(table.GetCell(0, 0)->text, u"a"_s);
    EXPECT_EQ(table.GetCell(0, 1)->text, u"b"_s);
    EXPECT_EQ(table.GetCell(1, 0)->text, u"c"_s);
    ASSERT_NE(table.GetCell(2, 0), nullptr);
    EXPECT_EQ(table.GetCell(2, 0)->text, QString());

    const QString written = PathOf(u"written.tab"_s);
    ASSERT_TRUE(table.WriteTextFile(written));
    // Each cell is followed by a tab, and the rows are parted by line feeds with none at the end.
    // The row of c is filled up to two columns, which gives its second tab.
    EXPECT_EQ(ReadTextFile(written), u"a\tb\t\nc\t\t\n\t\t"_s);
    EXPECT_FALSE(UcGridTable().ReadTextFile(PathOf(u"missing.tab"_s)));
}

TEST_F(GridTableExchange, AMergedCellRepeatsItsTextInTabTextAndInAnUnmergedSheet)
{
    UcGridTable table;
    table.AddMergedCell({0, 0, 1, 1}, u"W1"_s);
    table.AddCell(0, 2, u"x"_s);
    const QString tab = PathOf(u"merged.tab"_s);
    ASSERT_TRUE(table.WriteTextFile(tab));
    // The merged cell covers two rows and two columns, so W1 appears four times; the empty place
    // below x keeps its tab.
    EXPECT_EQ(ReadTextFile(tab), u"W1\tW1\tx\t\nW1\tW1\t\t"_s);

    for (const bool merge : {true, false}) {
        const QString path = PathOf(merge ? u"merged.xlsx"_s : u"unmerged.xlsx"_s);
        ASSERT_TRUE(table.ExportExcel(path, u"WALL"_s, 0, merge));
        KtExcelLib2 book;
        ASSERT_TRUE(book.Import(path));
        ASSERT_EQ(book.sheets.size(), 1u);
        const KtXlsSheet& sheet = book.sheets.front();
        EXPECT_EQ(sheet.name, u"WALL"_s);
        // The sheet counts from 1 and takes the column first, while the table counts from 0 and
        // takes the row first.
        for (const auto& [column, row] : {std::pair{1, 1}, {2, 1}, {1, 2}, {2, 2}}) {
            const bool corner = column == 1 && row == 1;
            EXPECT_EQ(sheet.GetText(column, row), merge && !corner ? QString() : u"W1"_s)
                << column << "," << row << (merge ? " merged" : " unmerged");
        }

        UcGridTable read;
        ASSERT_TRUE(read.LoadSheet(sheet));
        EXPECT_EQ(read.sheetName, u"WALL"_s);
        const UcGridCell* corner = read.GetCell(1, 1);
        ASSERT_NE(corner, nullptr);
        EXPECT_EQ(corner->text, u"W1"_s);
        // The merged sheet gives one cell over both rows and columns, found here through its far
        // corner; the unmerged one gives a separate cell at that position.
        EXPECT_EQ(corner->Range() == (GridRange{0, 0, 1, 1}), merge);
        EXPECT_EQ(read.GetCell(0, 2)->text, u"x"_s);
    }
}

TEST_F(GridTableExchange, AWorkbookThatCannotBeWrittenIsAFailure)
{
    UcGridTable table;
    table.AddCell(0, 0, u"G1"_s);
    // The folder does not exist, so the write fails, and the user has to be told as well as the
    // caller.
    EXPECT_FALSE(table.ExportExcel(PathOf(u"no/such/folder/table.xlsx"_s), u"Sheet1"_s));
    EXPECT_FALSE(prompts.Messages().empty());
    EXPECT_FALSE(UcGridTable().ReadExcel(PathOf(u"missing.xlsx"_s)));
}

TEST_F(GridTableExchange, SheetSizesFollowTheDrawnTextHeight)
{
    // Texts 5 high make a sheet's sizes twice those of the usual height of 10.
    UcGridTable table;
    table.AppendRow(50);
    table.AppendColumn(300);
    table.AppendColumn(100);
    table.AddCell(0, 0, u"1F"_s)->textHeight = 5;
    table.AddCell(0, 1, u"2F"_s)->textHeight = 5;
    const QString path = PathOf(u"sized.xlsx"_s);
    ASSERT_TRUE(table.ExportExcel(path, u"Sheet1"_s));

    UcGridTable read;
    ASSERT_TRUE(read.ReadExcel(path));
    ASSERT_EQ(read.GetRowCount(), 1);
    ASSERT_EQ(read.GetColumnCount(), 2);
    // Exact widths are not compared. The drawn columns stand at 300 to 100, and of that ratio of 3
    // more than 2 must be left after the trip through the sheet's units.
    EXPECT_GT(read.GetColumnWidth(0), 2 * read.GetColumnWidth(1));
    EXPECT_EQ(read.GetCell(0, 1)->text, u"2F"_s);
}

} // namespace
} // namespace kestrane
