#include "drafting/report_table.h"
#include "platform/strings.h"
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
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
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
    EXPECT_EQ(table.GetDrawnWidth(), 7000);
    EXPECT_EQ(table.GetDrawnHeight(), 1000);
    constexpr double kScale = 2;
    const ReportTableBorder border = table.MakeEntities({100, 200}, kScale);
    EXPECT_EQ(border.topRight.x - border.topLeft.x, 14000);
    EXPECT_EQ(border.topLeft.z, 2000);

    std::map<QString, UcPoint> texts;
    for (const TextInfo& text : TextsOf(table.maker))
        texts[text.text] = text.point;
    ASSERT_EQ(texts.size(), 2u);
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

} // namespace
} // namespace kestrane
