/*
 * Writes workbooks with the platform's code and reads them back with the Python library openpyxl,
 * or lets Python make a file for the import, so that writer and reader are not tested only against
 * each other. Each test gets a fresh folder, a file path in it, an empty book and scripted
 * prompts. It fills or imports the book, then compares what Python prints from the saved file, the
 * cells that were read, or the questions and messages the prompts recorded.
 */
#include "platform/safe_file.h"
#include "platform/shell.h"
#include "platform/strings.h"
#include "platform/workbook/workbook.h"
#include "support/harness/decimal_comma.h"
#include "support/harness/paths.h"
#include "support/prompts/scripted_prompts.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

class Workbook : public testing::Test {
protected:
    /// What the script prints; it finds the workbook at `path`.
    std::string Python(const char* script) const
    {
        QProcess python;
        // A Python error lands in the returned text, so it fails the comparison and shows its
        // traceback there, even where the script should print nothing.
        python.setProcessChannelMode(QProcess::MergedChannels);
        python.start(
            test::PythonPath(),
            {u"-c"_s, u"import sys, openpyxl\npath = sys.argv[1]\n"_s + QString::fromUtf8(script), path});
        python.waitForFinished();
        return python.readAll().toStdString();
    }

    ScriptedPrompts prompts;
    QTemporaryDir folder;
    // Built from folder, which therefore has to be declared above it.
    QString path = folder.filePath(u"철근.xlsx"_s);
    KtExcelLib2 book;
};

TEST_F(Workbook, OnlyPlainNumbersAreWrittenAsNumbers)
{
    KtXlsSheet& sheet = book.sheets.emplace_back(u"S"_s);
    int column = 0;
    // Only the first is a plain number. The others would change if they were converted: 007 loses
    // its zeros, 16 digits exceed the 15 that a spreadsheet keeps, =1+1 would be computed, and the
    // commas do not part groups of three behind a leading group of one to three digits without a
    // zero in front.
    for (const QString& text : {u"-12.5"_s, u"=1+1"_s, u"007"_s, u"1E3"_s, u"1234567890123456"_s, u"주근"_s,
                                u"1,23"_s, u"12,3456"_s, u",123"_s, u"0,123"_s})
        sheet.GetCell(++column, 1).SetText(text);
    // The format @ marks a cell as text, so even a plain number stays text in it.
    sheet.GetCell(++column, 1).SetText(u"10"_s).numberFormat = u"@"_s;
    sheet.GetCell(++column, 1).SetText(u"1,729"_s).numberFormat = u"@"_s;
    ASSERT_TRUE(book.Save(path));
    // r[1] is the cell with =1+1; its type s shows that it was stored as text and not as a
    // formula.
    EXPECT_EQ(
        Python("r = openpyxl.load_workbook(path).active[1]\nprint([c.value for c in r], r[1].data_type)"),
        "[-12.5, '=1+1', '007', '1E3', '1234567890123456', '주근', '1,23', '12,3456', ',123', '0,123', '10', "
        "'1,729'] s\n");
}

TEST_F(Workbook, NumbersWithThousandsSeparatorsAreNumbersThatShowTheirSeparators)
{
    KtXlsSheet& sheet = book.sheets.emplace_back(u"S"_s);
    const QStringList weights = {u"381.59"_s, u"1,729"_s, u"-12,345.60"_s, u"1,000,000"_s, u"15"_s};
    // GetCell takes the column first and then the row, so the weights run down column A.
    for (int row = 1; const QString& weight : weights)
        sheet.GetCell(1, row++).SetText(weight);
    // A format that the cell already has wins: the value becomes 2500 but is not given #,##0.
    sheet.GetCell(2, 1).SetText(u"2,500"_s).numberFormat = u"0.0"_s;
    ASSERT_TRUE(book.Save(path));
    // The decimals of the text choose the format: 1,729 gets #,##0 and -12,345.60 gets #,##0.00,
    // while numbers without separators stay General. The sum proves that they add up as numbers.
    EXPECT_EQ(Python(R"(
s = openpyxl.load_workbook(path).active
cells = [s.cell(row, 1) for row in range(1, 6)]
print([(c.value, c.data_type, c.number_format) for c in cells])
print(round(sum(c.value for c in cells), 2), s['B1'].value, s['B1'].number_format))"),
              "[(381.59, 'n', 'General'), (1729, 'n', '#,##0'), (-12345.6, 'n', '#,##0.00'), (1000000, 'n', "
              "'#,##0'), (15, 'n', 'General')]\n989779.99 2500 0.0\n");
}

TEST_F(Workbook, NumbersAreWrittenWithAPointUnderALocaleOfDecimalCommas)
{
    const test::DecimalCommaLocale comma;
    // Without such a locale the test would pass without having tried anything, so it is skipped.
    if (!comma.CoversTheCLibrary())
        GTEST_SKIP() << "the machine has no locale of decimal commas for the C library";
    KtXlsSheet& sheet = book.sheets.emplace_back(u"S"_s);
    sheet.GetCell(1, 1).SetText(u"57.12"_s);
    sheet.GetCell(2, 1).SetText(u"-0.995"_s);
    ASSERT_TRUE(book.Save(path));
    EXPECT_EQ(Python("print([c.value for c in openpyxl.load_workbook(path).active[1]])"),
              "[57.12, -0.995]\n");
}

TEST_F(Workbook, RangesLayOverEachOtherAndThePageSetupIsKept)
{
    // Added first but written last: the file lists S2 before S1.
    book.sheets.emplace_back(u"S1"_s);
    // The left margin of 2.54 cm is read back as 1.0 inch, and the title rows repeat rows 1 to 2
    // on each page.
    KtXlsSheet& sheet = book.sheets.emplace_back(
        u"S2"_s, Qt::white, 9, QString(),
        KtXlsPageSetup{
            .landscape = true, .leftMargin = 2.54, .centreHeader = u"머리"_s, .titleRows = u"$1:$2"_s});
    // The break comes before row 5, which the file stores as a break after row 4.
    sheet.pageBreakRows = {5};
    KtXlsCellContent& content = sheet.GetCell(2, 2).SetText(u"제목"_s, 12);
    content.picture.bitmap = QImage(8, 8, QImage::Format_RGB32);
    content.picture.bitmap.fill(Qt::red);
    sheet.GetCell(2, 2).rowHeight = 30;
    // The range runs from column 2, row 2 to column 4, row 3, which is B2:D3. It lies over the
    // single cell B2: the text and its size 12 come from the cell, the bold face and the red from
    // the range.
    KtXlsCell& block = sheet.GetCell({2, 2, 4, 3});
    block.merge = true;
    block.border = kXlsOutline;
    block.font = KtXlsFont{.bold = true, .colourIndex = 3};
    // D3:E3 shares D3 with the range above. Merged ranges must not overlap in a workbook, so only
    // the first is written.
    sheet.GetCell({4, 3, 5, 3}).merge = true;
    ASSERT_TRUE(book.Save(path));
    EXPECT_EQ(
        Python(R"(
b = openpyxl.load_workbook(path); s = b['S2']; c = s['B2']
print(b.sheetnames, s.merged_cells, c.value, c.font.b, c.font.sz, c.font.color.rgb, c.fill.fgColor.rgb)
print(s['D3'].border.right.style, s.row_dimensions[2].height, s.row_breaks.brk[0].id, s.page_setup.orientation)
print(s.page_margins.left, s.oddHeader.center.text, s.print_title_rows.replace('$', ''))
import zipfile; print('xl/media/image1.png' in zipfile.ZipFile(path).namelist()))"),
        "['S2', 'S1'] B2:D3 제목 True 12.0 FFFF0000 FFFFFFFF\nthin 30.0 4 landscape\n1.0 머리 1:2\nTrue\n");
}

TEST_F(Workbook, CancelAndFailureWriteNoFile)
{
    book.sheets.emplace_back(u"S"_s).GetCell(1, 1).SetText(u"1"_s);
    // The folder does not exist, so the save fails and leaves one message.
    EXPECT_FALSE(book.Save(folder.filePath(u"missing/a.xlsx"_s)));
    EXPECT_EQ(prompts.Messages().size(), 1u);

    int steps = 0;
    // The third call returns false and cancels the export. The message count below stays at one,
    // since a cancel is not reported as a failure.
    book.progress = [&](int, int) { return ++steps < 3; };
    EXPECT_FALSE(book.Export(path));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.FilePrompts().empty()) << "an export with its path asks nowhere";
}

/// The desktop's program for workbooks, or its absence, for one test.
class RecordedDesktop {
public:
    // The opener holds a pointer to this object, so the previous one is kept here and put back by
    // the destructor. The list is declared before replaced_ and so exists before the opener can be
    // called.
    explicit RecordedDesktop(bool hasProgram)
        : replaced_(ReplaceDesktopOpener([this, hasProgram](const QUrl& url) {
              opened.append(url.toLocalFile());
              return hasProgram;
          }))
    {
    }
    ~RecordedDesktop() { ReplaceDesktopOpener(std::move(replaced_)); }

    QStringList opened;

private:
    DesktopOpener replaced_;
};

TEST_F(Workbook, AnExportAsksWhereToSaveFromTheDrawingsFolderOpensTheFileAndSaysWhereItWent)
{
    const ExportFolderSource replaced = InstallExportFolder([this] { return folder.path(); });
    book.sheets.emplace_back(u"집계표 <2F>"_s).GetCell(1, 1).SetText(u"1"_s);
    for (const bool hasProgram : {true, false}) {
        SCOPED_TRACE(hasProgram ? "a program opens workbooks" : "no program opens workbooks");
        const QString chosen = folder.filePath(hasProgram ? u"열림.xlsx"_s : u"저장.xlsx"_s);
        prompts.WillChoose(chosen);
        const RecordedDesktop desktop(hasProgram);

        // Saving alone decides the result. A missing program changes only the message and its
        // icon.
        EXPECT_TRUE(book.Export());
        const FilePrompt& asked = prompts.FilePrompts().back();
        EXPECT_EQ(asked.kind, FilePrompt::Kind::Save);
        // The suggested name comes from the sheet's title, with the angle brackets, which file
        // names on Windows cannot hold, turned into underscores.
        EXPECT_EQ(asked.fileName, folder.filePath(u"집계표 _2F_.xlsx"_s));
        EXPECT_EQ(asked.caption, u"통합 문서 저장"_s);
        EXPECT_TRUE(QFile::exists(chosen));
        EXPECT_EQ(desktop.opened, QStringList{chosen});
        const MessagePrompt& told = prompts.Messages().back();
        EXPECT_TRUE(told.text.contains(chosen)) << told.text.toStdString();
        EXPECT_TRUE(told.text.contains(hasProgram ? u"저장하고 열었습니다"_s : u"여는 프로그램이 없어"_s));
        EXPECT_EQ(told.icon, hasProgram ? MessageIcon::Information : MessageIcon::Warning);
    }
    // The installed source refers to this fixture and must not outlive it.
    InstallExportFolder(replaced);
}

TEST_F(Workbook, AnExportThatTheUserCancelsSavesNothingAndSaysSo)
{
    book.sheets.emplace_back(u"S"_s).GetCell(1, 1).SetText(u"1"_s);
    const RecordedDesktop desktop(true);
    // No choice was scripted, so the file prompt counts as cancelled.
    EXPECT_FALSE(book.Export());
    EXPECT_EQ(prompts.FilePrompts().size(), 1u);
    EXPECT_EQ(prompts.FilePrompts().front().fileName, u"S.xlsx"_s)
        << "in the documents folder without a drawing";
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages().front().text, u"통합 문서를 저장하지 않았습니다."_s);
}

TEST_F(Workbook, CellsAreNumberedFromTheUsedCornerWithTheirOwnMergesAndSizes)
{
    ASSERT_EQ(Python(R"(
import datetime
b = openpyxl.Workbook(); s = b.create_sheet('벽체')
s['C3'] = '부호'; s['D4'] = 12.5; s['C6'] = 300.0; s['D6'] = datetime.date(2020, 1, 2); s['E6'] = 40
s['E6'].number_format = '0" mm"'
s.merge_cells('D4:F5'); s.column_dimensions['D'].width = 20.7109375; s.row_dimensions[4].height = 33
b.save(path))"),
              "");
    // A sheet name that the file lacks fails the import.
    EXPECT_FALSE(book.Import(path, u"none"_s));
    // Without a name the callback gets the names of the sheets and returns the indexes of those to
    // read.
    ASSERT_TRUE(book.Import(
        path, {}, [](const QStringList& names) { return std::vector{int(names.indexOf(u"벽체"))}; }));
    ASSERT_EQ(book.sheets.size(), 1u);
    KtXlsSheet& sheet = book.sheets[0];
    // The used area starts at C3, which becomes column 1, row 1. The merge D4:F5 stretches it to
    // column F and the last values to row 6, which makes four by four.
    EXPECT_EQ(sheet.GetUsedSize(), QSize(4, 4));
    // 300.0 loses its empty decimals, the date comes as empty text, and 40 comes without the unit
    // that its number format would show.
    EXPECT_EQ(
        (QStringList{sheet.GetText(1, 1), sheet.GetText(1, 4), sheet.GetText(2, 4), sheet.GetText(3, 4)}),
        (QStringList{u"부호"_s, u"300"_s, u""_s, u"40"_s}));
    EXPECT_EQ(sheet.GetCell({2, 2, 4, 3}).content.value().text, u"12.5"_s);
    // The stored width 20.7109375 comes back without its fraction.
    EXPECT_EQ(sheet.GetCell(2, 1).columnWidth, 20);
    EXPECT_EQ(sheet.GetCell(1, 2).rowHeight, 33);
}

TEST_F(Workbook, ReadsTheOldBinaryForm)
{
    // The script builds the file by hand from records, each a kind, the length of its body and the
    // body. One names code page 949, in which the label is stored. Rows and columns count from
    // zero there, so the number at row 0, column 1 is read as column 2, row 1.
    ASSERT_EQ(Python(R"(
from struct import pack
def record(kind, body): return pack('<HH', kind, len(body)) + body
open(path, 'wb').write(record(9, pack('<HH', 2, 16)) + record(0x42, pack('<H', 949))
    + record(0, pack('<4H', 0, 1, 0, 2)) + record(4, pack('<HH3xB', 0, 0, 4) + '벽체'.encode('cp949'))
    + record(3, pack('<HH3xd', 0, 1, 12.5)) + record(10, b'')))"),
              "");
    ASSERT_TRUE(book.Import(path));
    EXPECT_EQ(book.sheets[0].GetText(1, 1), u"벽체"_s);
    EXPECT_EQ(book.sheets[0].GetText(2, 1), u"12.5"_s);
}

TEST_F(Workbook, BrokenFileGivesAnErrorAndNoSheets)
{
    // Only the second sheet loses its last 20 bytes. The first is whole, so this shows that one
    // broken sheet leaves none of the others behind.
    ASSERT_EQ(Python(R"(
import zipfile
b = openpyxl.Workbook(); b.create_sheet('2'); b.save(path + '.whole')
whole = zipfile.ZipFile(path + '.whole')
with zipfile.ZipFile(path, 'w') as cut:
    for name in whole.namelist(): cut.writestr(name, whole.read(name)[:-20 if 'sheet2' in name else None]))"),
              "");
    EXPECT_FALSE(book.Import(path));
    // The list is built before the loop overwrites the file. A zip archive keeps its directory at
    // the end, so the first 900 bytes alone cannot be opened.
    for (const QByteArray& bytes :
         {ReadWholeFile(path)->left(900), QByteArray("no workbook"), QByteArray()}) {
        ASSERT_TRUE(WriteFileSafely(path, bytes));
        EXPECT_FALSE(book.Import(path));
    }
    // One message for the cut sheet and one for each of the three contents in the loop.
    EXPECT_EQ(prompts.Messages().size(), 4u);
    EXPECT_TRUE(book.sheets.empty());
}

TEST(CellAddress, RunsThroughTheLetters)
{
    // Row 0 leaves the number out and gives the bare column letters.
    EXPECT_EQ(CellAddress(26, 0), u"Z"_s);
    // 53 is 2 * 26 + 1, hence B and A; in the same way ZZ below is 26 * 26 + 26 = 702.
    EXPECT_EQ(CellAddress(53, 7), u"BA7"_s);
    EXPECT_EQ(ParseCellRange(u"B2:ZZ3"), (XlsRange{2, 2, 702, 3}));
    // Nine letters would exceed a 32-bit column number, so the text is refused instead of wrapping
    // round to some other column.
    EXPECT_FALSE(ParseCellRange(u"ZZZZZZZZZ1"));
}

} // namespace
} // namespace kestrane
