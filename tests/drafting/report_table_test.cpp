/*
 * Loads a report table from semicolon-separated text or from a workbook sheet, then draws it and
 * checks the texts and lines. Both sources fill the same table of widths, heights and cells, and
 * MakeEntities turns that into entities in the table's maker, scaled and hung from the point
 * given. The first column is a margin: it has a width but is not drawn. A unit of width or height
 * in the source becomes 100 in the drawing at scale 1.
 */
#include "drafting/report_table.h"
#include "platform/strings.h"
#include "platform/workbook/sheet.h"
#include "records/ent_forms.h"
#include "records/ent_kind.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

UcReportTable ReadTable(const QString& text)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"table.dat"_s);
    QFile file(path);
    // EXPECT is used here because a gtest ASSERT can stand only in a function that returns void.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    // Closing writes out what is still buffered, so ReadFile finds the whole text. The folder goes
    // when this function returns, and the table has to live on without it.
    file.close();
    UcReportTable table;
    EXPECT_TRUE(table.ReadFile(path));
    return table;
}

std::vector<TextInfo> TextsOf(const UcEntList& list)
{
    std::vector<TextInfo> texts;
    for (const UcEnt& ent : list)
        if (std::optional<TextInfo> text = ReadText(ent))
            texts.push_back(*text);
    return texts;
}

// The pointers lead into the list, which must outlive them and stay unchanged meanwhile.
std::vector<const UcEnt*> OfKind(const UcEntList& list, EntKind kind)
{
    std::vector<const UcEnt*> found;
    for (const UcEnt& ent : list)
        if (ent.kind == kind)
            found.push_back(&ent);
    return found;
}

TEST(ReportTable, DrawsTheRowsBelowTheTitlesWithoutTheMarginColumn)
{
    // Line 2 is a title line and never a row, whatever it holds.
    UcReportTable table = ReadTable(u"6;30;40\r\nTitle\r\n10;lost;lost\r\n\r\n10;A;B\r\n"_s);
    // 30 + 40 without the margin of 6 gives 7000, and the one row of 10 gives 1000. The rows begin
    // at the fifth line.
    EXPECT_EQ(table.GetDrawnWidth(), 7000);
    EXPECT_EQ(table.GetDrawnHeight(), 1000);
    constexpr double kScale = 2;
    const ReportTableBorder border = table.MakeEntities({100, 200}, kScale);
    EXPECT_EQ(border.topRight.x - border.topLeft.x, 14000);
    // Here z carries the height of the table at its scale, 1000 * 2.
    EXPECT_EQ(border.topLeft.z, 2000);

    std::map<QString, UcPoint> texts;
    for (const TextInfo& text : TextsOf(table.maker))
        texts[text.text] = text.point;
    ASSERT_EQ(texts.size(), 2u);
    // Texts stand in the middle of their cells: at scale 2 the first column is 6000 wide and the
    // second 8000, and the row is 2000 high. B is found by its bare name, so the carriage return
    // that ends its line is gone.
    EXPECT_EQ(texts[u"A"_s].x, 100 + 3000);
    EXPECT_EQ(texts[u"B"_s].x, 100 + 6000 + 4000);
    EXPECT_EQ(texts[u"A"_s].y, 200 - 1000);
    // The top and bottom borders, and one line before and after each column.
    EXPECT_EQ(OfKind(table.maker, EntKind::Line).size(), 2u + 3u);
}

TEST(ReportTable, ABackslashBreaksACellIntoLinesAboutTheRowsMiddle)
{
    UcReportTable table = ReadTable(u"6;30\n\n\n\n10;a\\b\n"_s);
    table.MakeEntities({0, 0}, 1);
    const std::vector<TextInfo> texts = TextsOf(table.maker);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, u"a"_s);
    // The row is 1000 high with its middle at -500, and two lines share it at 500 each, so they
    // lie 250 above and below.
    EXPECT_EQ(texts[0].point.y, -500 + 250);
    EXPECT_EQ(texts[0].justification, kMiddleCenter);
    EXPECT_EQ(texts[1].text, u"b"_s);
    EXPECT_EQ(texts[1].point.y, -500 - 250);
}

TEST(ReportTable, AMissingFileIsNotRead)
{
    UcReportTable table;
    EXPECT_FALSE(table.ReadFile(u"/nonexistent/Mollivar.dat"_s));
}

TEST(ReportTable, AReportSheetGivesItsWidthsAndItsRowsBelowTheTitle)
{
    KtXlsSheet sheet(u"Report"_s);
    // Sheet cells are addressed by column and then row, counted from 1. The table takes the row
    // first and counts columns from 0, so the sheet's (2, 4) is read back as (4, 1).
    sheet.GetCell(1, 1).columnWidth = 6;
    sheet.GetCell(2, 1).SetText(u"Title"_s);
    sheet.GetCell(2, 4).SetText(u"부호"_s);
    sheet.GetCell(2, 4).columnWidth = 30;
    sheet.GetCell(3, 4).SetText(u"철근"_s);
    sheet.GetCell(2, 5).SetText(u"G1"_s);
    sheet.GetCell(2, 5).rowHeight = 10;
    sheet.GetCell(3, 5).SetText(u"HD22\nHD10\n@200"_s);
    UcReportTable table;
    table.LoadFromSheet(sheet);

    // The third column has no width of its own.
    EXPECT_EQ(table.GetColumnWidthAt(0), 6);
    EXPECT_EQ(table.GetColumnWidthAt(1), 30);
    EXPECT_EQ(table.GetColumnWidthAt(2), 100);
    EXPECT_EQ(table.GetRowHeightAt(4), UcReportTable::kUsualRowHeight);
    // Three lines make three usual rows, whatever height the sheet recorded.
    EXPECT_EQ(table.GetRowHeightAt(5), 3 * UcReportTable::kUsualRowHeight);
    EXPECT_EQ(table.table.GetCell(4, 1)->text, u"부호"_s);
    // Line feeds become backslashes, so a sheet cell breaks into lines in the same way as one from
    // a text file.
    EXPECT_EQ(table.table.GetCell(5, 2)->text, u"HD22\\HD10\\@200"_s);

    table.MakeEntities({0, 0}, 1);
    QStringList drawn;
    for (const TextInfo& text : TextsOf(table.maker))
        drawn.append(text.text);
    EXPECT_EQ(drawn, (QStringList{u"부호"_s, u"철근"_s, u"G1"_s, u"HD22"_s, u"HD10"_s, u"@200"_s}));
}

} // namespace
} // namespace kestrane
