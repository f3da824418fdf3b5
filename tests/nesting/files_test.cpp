/*
 * Takes nesting projects through files without a window: an exchange list is read from bytes, cut,
 * turned into tables, saved and opened again, and bar weights are loaded from text. ImportAndCut
 * builds the project that several tests share, and Texts flattens its tables so that whole results
 * compare as plain strings. Inputs go through real files in a temporary folder, which goes away
 * with the test.
 */
#include "nesting/cut_run.h"
#include "nesting/document_file.h"
#include "nesting/import_source.h"
#include "nesting/result_tables.h"
#include "platform/code_page.h"
#include "platform/safe_file.h"
#include "platform/strings.h"

#include <gmock/gmock.h>

#include <QTemporaryDir>

namespace kestrane {
namespace {

class NestingFiles : public testing::Test {
protected:
    QString Write(const QByteArray& bytes)
    {
        // The name is the same each time, so a second call replaces the first file.
        const QString path = folder_.filePath(u"input"_s);
        EXPECT_TRUE(WriteFileSafely(path, bytes));
        return path;
    }

    WovProjectData ImportAndCut()
    {
        WovProjectData project;
        AddSheets(project, ReadExchange(Write(ToCp949(u"#Kestrane;2;3\r\n"
                                                      u"Sheet;Mark;Grade;Size;Length;Code;Quantity;Cut\r\n"
                                                      u"1_1;보1;SD400;D16;3,000;G1001;10;2950\r\n"
                                                      u"1_2;B2;SD500S;HD13;L=5400;G1001;3;\r\n"
                                                      u"1_3;B3;SD400;D16;4000;G1001;0;\r\n"
                                                      u"2_1;보1;SD400W;D16;9000;G1001;2;0\r\n"))));
        project.settings.orderLengths.lengthSets.push_back({.keys = {{0, 13}}, .lengths = {6000, 12000}});
        EXPECT_TRUE(WovCutRun(project).RunStep().empty());
        return project;
    }

    static QStringList Texts(const WovProjectData& project)
    {
        QStringList texts;
        // The rows follow each other in the order bar list, orders, layout, so a difference in any
        // of the three shows in one comparison.
        for (const WovResultTable& table : {MakeBarListTable(project, {}, 0, false),
                                            MakeOrderTable(project, {}), MakeLayoutTable(project)}) {
            for (const WovResultRow& row : table.rows)
                texts.append(row.cells.join(u'|'));
        }
        return texts;
    }

    QTemporaryDir folder_;
    // Built from folder_, so it must stay declared after it.
    QString document_ = folder_.filePath(u"plan.lkn"_s);
};

TEST_F(NestingFiles, TheExchangeFileGivesSheetsWithUniqueMarks)
{
    const WovProjectData project = ImportAndCut();
    EXPECT_EQ(project.sheets.size(), 2u);
    EXPECT_EQ(project.GetStandardText(), u"JIS");
    // The second 보1 becomes 보1a, HD13 is read as D13 and SD400W as SD400. The cut length 2950 is
    // used as given, while an empty one or 0 falls back to the full length: 5,400 and 9,000.
    EXPECT_THAT(Texts(project), testing::IsSupersetOf({u"보1|SD400|D16|3,000|2,950|10|30,000|0.060"_s,
                                                       u"보1a|SD400|D16|9,000|9,000|2|18,000|0.036"_s,
                                                       u"B2|SD500S|D13|5,400|5,400|3|16,200|0.032"_s}));
}

TEST_F(NestingFiles, ForeignListsAreRefused)
{
    for (const char* text : {"", "#Kestrane;1;0\n", "#Other;1;0\n1;A;SD400;D16;1;;1;1\n", "#Kestrane;1\nx\n"})
        EXPECT_FALSE(ReadBarList(Write(text))) << text;
}

TEST_F(NestingFiles, ManyEqualMarksStayApartThroughASave)
{
    WovProjectData project;
    WovDB& sheet = project.AddSheet();
    for (int i = 0; i < 300; ++i)
        sheet.AddBar(i % 2 ? u"A"_s : u"a"_s, {}, 2000000 + i, 0, 2000);
    ASSERT_TRUE(SaveProjectAs(project, document_));
    const WovProjectData opened = OpenProject(document_).value();
    EXPECT_TRUE(opened.sheets[0].renames.isEmpty());
    // The numbers 0 to 299 add up to 299 * 150 = 44,850, so the total is 2000 * 600,044,850 =
    // 1,200,089,700,000. That is beyond 32 bits, hence the 64-bit factor.
    EXPECT_EQ(opened.combined.FindStep(WovDB::kTotalStep)->classes.at({}).totalLength,
              2000 * (300 * std::int64_t{2000000} + 299 * 150));
}

TEST_F(NestingFiles, ADocumentReadsBackWithItsResults)
{
    WovProjectData project = ImportAndCut();
    EXPECT_FALSE(SaveProjectAs(project, folder_.filePath(u"missing/plan.lkn"_s)));
    EXPECT_TRUE(project.modified);
    ASSERT_TRUE(SaveProjectAs(project, document_));
    EXPECT_TRUE(ReadWholeFile(document_)->startsWith("\x0b$STR_WORKS$\x01"));

    const WovProjectData opened = OpenProject(document_).value();
    EXPECT_EQ(Texts(opened), Texts(project));
    EXPECT_EQ(opened.settings.orderLengths, project.settings.orderLengths);
}

TEST_F(NestingFiles, ADamagedDocumentIsRefusedOrHarmless)
{
    WovProjectData project = ImportAndCut();
    ASSERT_TRUE(SaveProjectAs(project, document_));
    const QByteArray bytes = ReadWholeFile(document_).value();
    // The position stays below the size, so each shortened file lacks at least its last byte, and
    // the first one is empty.
    for (qsizetype at = 0; at < bytes.size(); at += 3) {
        EXPECT_FALSE(OpenProject(Write(bytes.first(at)))) << at;
        QByteArray damaged = bytes;
        damaged[at] = static_cast<char>(damaged[at] ^ 0xC1);
        // A changed byte may still leave a readable document. Then the tables must only build
        // without a crash; their contents are not compared.
        if (const std::optional<WovProjectData> opened = OpenProject(Write(damaged)))
            Texts(*opened);
    }
}

TEST_F(NestingFiles, ASizeFileReplacesTheBuiltInWeights)
{
    CBarDB sizes;
    ASSERT_TRUE(sizes.Load(Write("* sizes\n0 0\n10 9 9 0 0 0 0 0 0 0\n0 0 * again\n"
                                 "12 12 1 0 0 0 0 0 0 0\n16  16 3 0 0 0 0 0 0 0\n19 19\t5\n")));
    EXPECT_THAT(sizes.GetSizes(WovStandard::KS), testing::ElementsAre(12, 16));
    // There is no size 14, so the next larger one, 16, answers with its 3.
    EXPECT_EQ(sizes.UnitWeight(14, WovStandard::KS, WovUnits::Metric), 3);
    EXPECT_EQ(sizes.UnitWeight(12, WovStandard::KS, WovUnits::SI), 9.80665);
    EXPECT_EQ(sizes.UnitWeight(12, WovStandard::BS, WovUnits::Metric), 2);
}

} // namespace
} // namespace kestrane
