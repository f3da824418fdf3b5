/*
 * Drives the nesting window as a user would, from the import of a bar list through cutting to
 * printing, saving, exporting and the exchange with a host program. Answers to file prompts and
 * steps for modal dialogs are queued before the click or command that needs them, because that
 * call does not return until its dialogs are done. Results are read from the grids, and from the
 * written files with pdftotext and openpyxl, so that the program's own reader does not vouch for
 * its own writer. The desktop's opener is replaced, so an export is recorded instead of shown.
 */
#include "base/text_file.h"
#include "nesting/ui/main_window.h"
#include "nesting/workbook_import.h"
#include "platform/shell.h"
#include "platform/strings.h"
#include "platform/workbook/workbook.h"
#include "records/nesting_link.h"
#include "support/harness/decimal_comma.h"
#include "support/harness/paths.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/grid/grid.h"
#include "widgets/report/print_preview.h"
#include "widgets/windows/window_tools.h"

#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QTabBar>
#include <QTemporaryDir>
#include <QUrl>

namespace kestrane {
namespace {

using namespace test;
using testing::ElementsAre;

const QString kBarList = u"#Kestrane;1;0\n1_1;A;SD400;D16;3000;G1001;10;\n1_2;B;SD400;D16;5000;G1001;10;\n"_s;

// Has the form of a ModalScript step, so it can be passed on its own for a dialog that only needs
// its OK.
void Confirm(QWidget& dialog)
{
    Click(dialog, "ok");
}

// Empty cells leave no trace, since simplified() merges the blanks around them. A row of nothing
// but empty cells gives an empty string, and an expected text does not tell which column a value
// stands in.
QString RowText(const QWidget& window, const char* gridName, int row)
{
    const auto* grid = Find<KtGridCtrl>(window, gridName);
    QStringList cells;
    for (int column = 0; column < grid->GetColumnCount(); ++column)
        cells.append(grid->GetItemText(row, column));
    return cells.join(u' ').simplified();
}

/// Stands in for the desktop, so that no spreadsheet program is started, and keeps what it was given.
class RecordedDesktop {
public:
    // The opener holds this object's address, so the object must outlive its use; the destructor
    // puts back the opener that was there before.
    RecordedDesktop()
        : replaced_(ReplaceDesktopOpener([this](const QUrl& url) {
              // The path is kept even when the answer is false, so a test can still see which file
              // the program tried to open.
              opened_.push_back(url.toLocalFile());
              return hasPrograms_;
          }))
    {
    }
    ~RecordedDesktop() { ReplaceDesktopOpener(std::move(replaced_)); }
    // A copy would put the old opener back a second time, while the installed one would still
    // write to the first object.
    RecordedDesktop(const RecordedDesktop&) = delete;
    RecordedDesktop& operator=(const RecordedDesktop&) = delete;

    /// The files opened so far, and forgets them.
    QStringList TakeOpened() { return std::exchange(opened_, {}); }
    void RemovePrograms() { hasPrograms_ = false; }

private:
    DesktopOpener replaced_;
    QStringList opened_;
    bool hasPrograms_ = true;
};

/// The rows of a workbook's first sheet that hold something, as an independent reader sees them: the cells
/// between bars, and the lines of a cell between slashes.
QStringList ReadWorkbookRows(const QString& path)
{
    // The outer bars are stripped, so a row that starts in a later column reads the same as one
    // from column 1. Empty cells between filled ones stay, as in "Subtotal|||8|88".
    const QString script =
        u"import sys, openpyxl\n"
        "for row in openpyxl.load_workbook(sys.argv[1]).worksheets[0].iter_rows(values_only=True):\n"
        "    print('|'.join('' if v is None else str(v).replace('\\n', ' / ') for v in row).strip('|'))\n"_s;
    QProcess python;
    python.start(test::PythonPath(), {u"-c"_s, script, path});
    EXPECT_TRUE(python.waitForFinished());
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    // A blank worksheet row prints as an empty line and is dropped here, so indexes into the
    // result are not worksheet row numbers.
    return QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

class NestingWindowTest : public testing::Test {
protected:
    void SetUp() override { Show(window_); }
    void Run(const char* command) { Find<QAction>(window_, command)->trigger(); }

    // The steps are used up in the order in which the dialogs open. A text list needs one, the
    // import dialog; a workbook needs two, as it has another dialog before that. The script must
    // live until Click returns, because the dialogs run inside it.
    void Import(const QString& path, std::deque<ModalScript::Step> steps = {Confirm})
    {
        prompts_.WillChoose(path);
        const ModalScript script(std::move(steps));
        Click(window_, "addSheet");
    }

    QString WriteFile(const QString& name, const QString& text)
    {
        EXPECT_TRUE(WriteTextFile(folder_.filePath(name), text));
        return folder_.filePath(name);
    }

    QTemporaryDir folder_;
    RecordedDesktop desktop_;
    ScriptedPrompts prompts_;
    NestingWindow window_;
};

TEST_F(NestingWindowTest, AListIsImportedCutSavedAndOpenedAgain)
{
    Import(WriteFile(u"list.asc"_s, kBarList), {[](QWidget& dialog) {
               CheckLooks(dialog, u"nesting_import"_s);
               Confirm(dialog);
           }});
    CheckLooks(window_, u"nesting_bars"_s);
    // "8,x" is no list of lengths, so OK must leave the dialog open for another try. The 11 that
    // follows is in metres and comes back as 11,000 in the order table.
    const auto chooseSizes = [](QWidget& dialog) {
        Choose(dialog, "grade", u"SD400"_s);
        Click(dialog, "D16");
        Type(dialog, "lengths", u"8,x"_s);
        Confirm(dialog);
        EXPECT_TRUE(dialog.isVisible());
        Type(dialog, "lengths", u"11"_s);
        CheckLooks(dialog, u"nesting_sizes"_s);
        Confirm(dialog);
    };
    // The click on addSize opens the second dialog and returns only after chooseSizes has closed
    // it, so the new set is already in the list on the next line.
    const auto addSet = [](QWidget& dialog) {
        Click(dialog, "addSize");
        EXPECT_EQ(Find<QListWidget>(dialog, "sets")->item(1)->text(), u"SD400  <D16>");
        CheckLooks(dialog, u"nesting_lengths"_s);
        Confirm(dialog);
    };
    {
        // The order is that of opening, not of closing: addSet is still running when chooseSizes
        // gets its dialog.
        const ModalScript script({addSet, chooseSizes});
        Run("optimize");
    }
    // Eight bars of 11 m are 88 m, and 88 * 1.560 = 137.28 kg, shown as 0.137 t.
    const QString ordered = u"SD400 D16 11,000 8 88 0.137"_s;
    EXPECT_EQ(RowText(window_, "totalGrid", 1), ordered);
    CheckLooks(window_, u"nesting_orders"_s);
    Find<QTabBar>(window_, "tabs")->setCurrentIndex(2);
    CheckLooks(window_, u"nesting_layout"_s);

    // The tab in view goes to paper, here a PDF, with its caption as the title.
    Run("print");
    // Kept in a variable because the search returns an iterator into it, which must stay valid
    // until the preview is closed.
    const auto previews = QApplication::topLevelWidgets();
    const auto preview = std::ranges::find_if(previews, [](QWidget* widget) {
        return widget->isVisible() && qobject_cast<KtReportPrintPreview*>(widget);
    });
    ASSERT_NE(preview, previews.end());
    const QString pdf = folder_.filePath(u"layout.pdf"_s);
    prompts_.WillChoose(pdf);
    Click(**preview, "pdf");
    QProcess pdfText;
    pdfText.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    ASSERT_TRUE(pdfText.waitForFinished());
    // The PDF's text gives its word spaces in several ways.
    const QString printed = QString::fromUtf8(pdfText.readAll()).remove(u' ').remove(QChar(1));
    EXPECT_TRUE(printed.contains(u"Cutting-LayoutList"_s)) << printed.toStdString();
    // The loss is 8 m of the 88 m ordered, 9.09 percent.
    EXPECT_TRUE(printed.contains(u"lossrate=9.1%"_s)) << printed.toStdString();
    (*preview)->close();

    prompts_.WillChoose(folder_.filePath(u"plan.lkn"_s));
    Run("save");
    Run("new");
    // The grid has to be empty here, or the same row after opening would prove nothing about the
    // file.
    EXPECT_EQ(RowText(window_, "totalGrid", 1), QString());
    prompts_.WillChoose(folder_.filePath(u"plan.lkn"_s));
    Run("open");
    EXPECT_EQ(RowText(window_, "totalGrid", 1), ordered);
}

/// What openpyxl finds in a workbook: the texts that read as numbers, and of the rightmost column that holds
/// numbers, the sum over the rows of bars (those not headed by a subtotal or total) and its last number.
QString ReadWorkbookNumbers(const QString& path)
{
    // A length written as the text "3,000" would show up under texts. The column is chosen by its
    // numbers alone, so a text such as 단중=1.560 further right does not count. For the first tab
    // 0.047 + 0.078 gives the sum 0.125, and the last number is the total's 0.125.
    QProcess python;
    python.start(PythonPath(), {u"-c"_s, uR"(
import re, sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).active
looks = re.compile(r'-?[0-9]{1,3}(,[0-9]{3})+([.][0-9]+)?$|-?[0-9]+([.][0-9]+)?$')
rows = [[c for c in row if c.value is not None] for row in sheet.iter_rows()]
rows = [row for row in rows if row]
texts = [c.value for row in rows for c in row if isinstance(c.value, str) and looks.match(c.value)]
column = max(c.column for row in rows for c in row if isinstance(c.value, (int, float)))
summed = lambda row: not str(row[0].value).lower().startswith(('sub', 'total'))
numbers = [(summed(row), c.value) for row in rows for c in row
           if c.column == column and isinstance(c.value, (int, float))]
print('texts', texts, 'sum', round(sum(v for bar, v in numbers if bar), 3), 'last', numbers[-1][1])
)"_s,
                                path});
    python.waitForFinished();
    // Python's errors are joined to the output, so a failed script shows up as a mismatch with its
    // message in it.
    return QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError()).trimmed();
}

TEST_F(NestingWindowTest, EachResultTabIsExportedAsTheWorkbookOfItsRows)
{
    Import(WriteFile(u"list.asc"_s, kBarList));
    {
        // This step clicks addSize and stays inside that click while the second step fills in the
        // dialog it opens.
        const ModalScript script({[](QWidget& dialog) {
                                      Click(dialog, "addSize");
                                      Confirm(dialog);
                                  },
                                  [](QWidget& dialog) {
                                      Choose(dialog, "grade", u"SD400"_s);
                                      Click(dialog, "D16");
                                      Type(dialog, "lengths", u"11"_s);
                                      Confirm(dialog);
                                  }});
        Run("optimize");
    }
    // Ten bars of 3 m and ten of 5 m from bars of 11 m: five take two of 3 m and one of 5 m, two take two
    // of 5 m with 1 m over, and one takes the last with 6 m over; 8 m lost of 88.
    // The workbook holds the lengths as numbers, which the grid shows with their thousands separators.
    const QStringList tabRows[] = {
        {u"A|SD400|D16|3000|3000|10|30000|0.047"_s, u"B|SD400|D16|5000|5000|10|50000|0.078"_s,
         u"Subtotal|||||20|80000|0.125|단중=1.560"_s, u"Total|||||||0.125"_s},
        {u"SD400|D16|11000|8|88|0.137"_s, u"Subtotal|||8|88|0.137|단중=1.560"_s, u"Total|||||0.137"_s},
        {u"SD400|D16|11000|5|A (3,000) x 2 / B (5,000) x 1|0|0"_s, u"SD400|D16|11000|2|B (5,000) x 2|1|2"_s,
         u"SD400|D16|11000|1|B (5,000) x 1|6|6"_s, u"subtotal||||||8|loss rate=9.1%"_s},
    };
    // Read by another reader: no number is a text, and the tons and the loss add up to their totals.
    const QString tabNumbers[] = {u"texts [] sum 0.125 last 0.125"_s, u"texts [] sum 0.137 last 0.137"_s,
                                  u"texts [] sum 8 last 8"_s};
    for (int tab = 0; tab < std::ssize(tabRows); ++tab) {
        SCOPED_TRACE(tab);
        Find<QTabBar>(window_, "tabs")->setCurrentIndex(tab);
        CheckLooks(window_, u"nesting_result_%1"_s.arg(tab));
        const QString chosen = folder_.filePath(u"tab-%1.xlsx"_s.arg(tab));
        prompts_.WillChoose(chosen);
        Run("export");
        // Taking the list also empties it, so each turn sees only the file of its own export.
        const QStringList opened = desktop_.TakeOpened();
        ASSERT_EQ(opened, QStringList{chosen}) << "where the user chose";
        EXPECT_FALSE(prompts_.FilePrompts().back().fileName.contains(u'/'))
            << "an untitled one's in the documents";
        const QStringList rows = ReadWorkbookRows(opened[0]);
        ASSERT_FALSE(rows.isEmpty());
        // The first filled row starts with the caption of the tab, which ties the workbook to the
        // tab in view.
        EXPECT_TRUE(rows[0].startsWith(Find<QTabBar>(window_, "tabs")->tabText(tab) + u'|'));
        for (const QString& row : tabRows[tab])
            EXPECT_TRUE(rows.contains(row)) << row.toStdString() << " in\n" << rows.join(u'\n').toStdString();
        EXPECT_EQ(ReadWorkbookNumbers(opened[0]), tabNumbers[tab]) << rows.join(u'\n').toStdString();
    }

    // Without a program for workbooks, the workbook stays where the message says; the question starts
    // beside the saved document.
    prompts_.WillChoose(folder_.filePath(u"plan.lkn"_s));
    Run("save");
    desktop_.RemovePrograms();
    prompts_.WillChoose(folder_.filePath(u"unopened.xlsx"_s));
    Run("export");
    EXPECT_EQ(QFileInfo(prompts_.FilePrompts().back().fileName).dir(), QDir(folder_.path()))
        << prompts_.FilePrompts().back().fileName.toStdString();
    const QStringList opened = desktop_.TakeOpened();
    ASSERT_EQ(opened.size(), 1);
    const QString told = prompts_.Messages().back().text;
    EXPECT_TRUE(told.contains(opened[0]));
    EXPECT_TRUE(told.contains(u"여는 프로그램이 없어"_s)) << told.toStdString();
    // The layout tab is still the current one after the loop, so its last row must be in this
    // workbook too: the file is complete although nothing could open it.
    EXPECT_TRUE(ReadWorkbookRows(opened[0]).contains(tabRows[2].back()));
}

TEST_F(NestingWindowTest, BrokenFilesAreReportedAndLeaveTheProjectAlone)
{
    Import(WriteFile(u"list.asc"_s, kBarList));
    // The empty braces stand for no steps, not for the default Confirm: the file is refused before
    // an import dialog appears.
    Import(WriteFile(u"broken.asc"_s, u"nothing\nhere\n"_s), {});
    Import(WriteFile(u"broken.xlsx"_s, u"nothing"_s), {});
    // The imported list is not saved yet, so opening another document first asks about it; No lets
    // the opening go on.
    prompts_.WillAnswer(Answer::No);
    prompts_.WillChoose(WriteFile(u"broken.lkn"_s, u"nothing"_s));
    Run("open");
    prompts_.WillChoose(folder_.filePath(u"missing/plan.lkn"_s));
    Run("save");
    // Two refused imports, the question about unsaved work, the refused document and the failed
    // save make five.
    EXPECT_EQ(prompts_.Messages().size(), 5u);
    EXPECT_EQ(RowText(window_, "barGrid", 2), u"B SD400 D16 5,000 5,000 10 50,000 0.078");
}

TEST_F(NestingWindowTest, TheManualOpensWithTheDesktopsProgramOrSaysThatNoneOpensPdfFiles)
{
    Run("manual");
    const QStringList opened = desktop_.TakeOpened();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(opened[0])) << opened[0].toStdString();
    EXPECT_TRUE(prompts_.Messages().empty());

    desktop_.RemovePrograms();
    Run("manual");
    // The same file is tried again, so the message comes from the failed opening and not from a
    // missing manual.
    EXPECT_EQ(desktop_.TakeOpened(), opened);
    ASSERT_EQ(prompts_.Messages().size(), 1u);
    const QString told = prompts_.Messages()[0].text;
    EXPECT_TRUE(told.contains(u"PDF"_s)) << told.toStdString();
    EXPECT_FALSE(told.contains(u"not found"_s)) << told.toStdString();
    EXPECT_TRUE(told.contains(opened[0])) << told.toStdString();
}

TEST_F(NestingWindowTest, TheLinesOfAListAreSplitAtTheSeparatorChosen)
{
    const QString commas =
        u"#Kestrane;1;0\n1_1,A,SD400,D16,3000,G1001,10,\n1_2,B,SD400,D16,5000,G1001,4,\n"_s;
    Import(WriteFile(u"commas.asc"_s, commas), {[](QWidget& dialog) {
               EXPECT_EQ(TextOf(dialog, "separator"), u";"_s);
               // The dialog starts with the semicolon, at which these lines do not split. The
               // choice must reach the preview at once: only a split at the commas puts 3000 into
               // column 4, counted from 0.
               Choose(dialog, "separator", u","_s);
               const auto* preview = Find<KtGridCtrl>(dialog, "preview");
               EXPECT_EQ(preview->GetItemText(2, 4), u"3000"_s);
               CheckLooks(dialog, u"nesting_import_commas"_s);
               Confirm(dialog);
           }});
    EXPECT_EQ(RowText(window_, "barGrid", 2), u"B SD400 D16 5,000 5,000 4 20,000 0.031");
}

TEST_F(NestingWindowTest, TheDesignTabReadsTheSameUnderALocaleOfDecimalCommas)
{
    // Lives to the end of the test, so both the reading of the list and the writing of the grid
    // texts happen under it. A number formatted by the locale would read 0,014 instead of 0.014.
    const test::DecimalCommaLocale comma;
    Import(WriteFile(u"d13.asc"_s, u"#Kestrane;1;0\n1_1;A;SD400;D13;3500;G1001;4;\n"_s));
    // D13 weighs 0.995 kg/m: 14 m weigh 13.93 kg.
    EXPECT_EQ(RowText(window_, "barGrid", 1), u"A SD400 D13 3,500 3,500 4 14,000 0.014");
    EXPECT_EQ(RowText(window_, "barGrid", 2), u"Subtotal 4 14,000 0.014 단중=0.995");
}

TEST_F(NestingWindowTest, ScatteredBlankRowsDoNotEndAWorksheet)
{
    KtExcelLib2 workbook;
    KtXlsSheet& sheet = workbook.sheets.emplace_back(u"철근"_s);
    const auto putRow = [&](int row, const QString& texts) {
        for (int column = 1; const QString& text : texts.split(u' '))
            sheet.GetCell(column++, row).SetText(text);
    };
    // The columns stand in another order than in an exchange list, and 길이정보 begins like 길이. The
    // length must come from the latter, as the former holds only an x.
    putRow(1, u"수량 부호 강종 규격 길이정보 길이"_s);
    // The bars stand in rows 3, 6 and so on to 24, with two blank rows before each. Their marks
    // contain a semicolon, which must not split a cell as it would split a line of a text list.
    for (int bar = 1; bar <= 8; ++bar)
        putRow(bar * 3, u"2 B;%1 SD400 D16 x 1000"_s.arg(bar));
    ASSERT_TRUE(workbook.Save(folder_.filePath(u"bars.xlsx"_s)));
    Import(folder_.filePath(u"bars.xlsx"_s), {Confirm, Confirm});
    // Each bar's 2 m weigh 3.12 kg, rounded to 0.003 t, and the subtotal adds the rounded weights:
    // 8 * 0.003 = 0.024. The unrounded 24.96 kg would have given 0.025.
    EXPECT_EQ(RowText(window_, "barGrid", 9), u"Subtotal 16 16,000 0.024 단중=1.560");
}

/// A sheet of `rows`, each its cells parted by blanks from column `firstColumn` on, "-" for an empty cell.
void PutRows(KtXlsSheet& sheet, int firstColumn, const std::vector<std::pair<int, QString>>& rows)
{
    // A blank always starts a new cell, so no text may contain one. Rows that are not listed stay
    // untouched, which is how a gap below a title is made.
    for (const auto& [row, texts] : rows)
        for (int column = firstColumn; const QString& text : texts.split(u' '))
            sheet.GetCell(column++, row).SetText(text == u"-"_s ? QString() : text);
}

TEST_F(NestingWindowTest, TheProgramsOwnScheduleWorkbookIsReadBelowItsTitle)
{
    // As the bending schedule's 엑셀 출력 lays it out: its title above, the headings in row 4 from column 2,
    // the bars counted in 개수, and the total below them.
    KtExcelLib2 workbook;
    KtXlsSheet& sheet = workbook.sheets.emplace_back(u"Report"_s);
    PutRows(sheet, 2,
            {{1, u"철근집계표"_s},
             {4, u"No 부호 부재명 강종 규격 형번 형상 길이 개수 총길이 총중량"_s},
             {5, u"1 1 - SD400 13 G1001 - 9000 2 18.00 18"_s},
             {6, u"2 2 - SD400 16 G1001 - 3000 10 30.00 47"_s},
             {7, u"Total - - - - - - - - - 65"_s}});
    ASSERT_TRUE(workbook.Save(folder_.filePath(u"mat_schedule.xlsx"_s)));
    Import(folder_.filePath(u"mat_schedule.xlsx"_s), {Confirm, Confirm});
    EXPECT_TRUE(prompts_.Messages().empty()) << prompts_.Texts().join(u" | "_s).toStdString();
    // The bare size 13 is read as D13 and the quantity comes from 개수. Two bars of 9 m are 18 m, at
    // 0.995 kg/m 17.91 kg or 0.018 t.
    EXPECT_EQ(RowText(window_, "barGrid", 1), u"1 SD400 D13 9,000 9,000 2 18,000 0.018");
}

/// Has the program speak Korean, as on a Korean system, while it lives.
class KoreanSpoken {
public:
    KoreanSpoken() { QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea)); }
    ~KoreanSpoken() { QLocale::setDefault(spoken_); }
    KoreanSpoken(const KoreanSpoken&) = delete;
    KoreanSpoken& operator=(const KoreanSpoken&) = delete;

private:
    // A default-constructed QLocale is the default locale of that moment. As members are set up
    // before the constructor's body runs, this holds the earlier locale, which the destructor
    // restores.
    QLocale spoken_;
};

TEST_F(NestingWindowTest, ItsOwnDesignLengthsWorkbookIsReadBackInKoreanAsInEnglish)
{
    for (const bool korean : {true, false}) {
        SCOPED_TRACE(korean ? "Korean" : "English");
        // Declared before the window, so the locale is set when the window is built and changes
        // back only after it is gone. The fixture's own window_ was built before this and is not
        // used here.
        std::optional<KoreanSpoken> spoken;
        if (korean)
            spoken.emplace();
        NestingWindow window;
        Show(window);
        prompts_.WillChoose(WriteFile(u"list.asc"_s, kBarList));
        {
            const ModalScript script({Confirm});
            Click(window, "addSheet");
        }
        const QString book = folder_.filePath(korean ? u"design-ko.xlsx"_s : u"design-en.xlsx"_s);
        prompts_.WillChoose(book);
        Find<QAction>(window, "export")->trigger();
        // Also clears the record for the second turn.
        ASSERT_EQ(desktop_.TakeOpened(), QStringList{book});

        // The function stands in for the question which worksheets to read and picks the first.
        std::optional<WovImportSource> read = ReadExcel(book, [](const QStringList&) { return std::vector{0}; });
        ASSERT_TRUE(read.has_value());
        ASSERT_TRUE(read->map.IsMapComplete()) << DescribeMissingHeadings(read->map).toStdString();
        read->ParseRows(read->map);
        // Exactly two rows: the title, the subtotal and the total of the exported table must not
        // be taken for bars.
        ASSERT_EQ(read->rows.size(), 2u);
        EXPECT_EQ(read->rows[0].mark, u"A"_s);
        EXPECT_EQ(read->rows[0].length, 3000);
        EXPECT_EQ(read->rows[0].quantity, 10);
        EXPECT_EQ(read->rows[1].length, 5000);
    }
}

TEST_F(NestingWindowTest, AWorkbookWithoutTheHeadingsIsToldWhichItLacks)
{
    KtExcelLib2 workbook;
    KtXlsSheet& sheet = workbook.sheets.emplace_back(u"총물량"_s);
    PutRows(sheet, 1, {{1, u"도면명 구조물 HD13 HD16 TOTAL"_s}, {2, u"plan.dxf 기초 1.250 0.500 1.750"_s}});
    ASSERT_TRUE(workbook.Save(folder_.filePath(u"totals.xlsx"_s)));
    // One step is enough, since the import stops after the first dialog, before the one that would
    // show the rows.
    Import(folder_.filePath(u"totals.xlsx"_s), {Confirm});
    ASSERT_EQ(prompts_.Messages().size(), 1u);
    const QString told = prompts_.Messages()[0].text;
    // The test's desktop speaks English.
    EXPECT_TRUE(told.contains(u"must name the columns Mark, Grade, Size, Length and Quantity (or Count)"_s))
        << told.toStdString();
    EXPECT_TRUE(told.endsWith(u"Not found: Mark, Grade, Size, Length, Quantity or Count"_s))
        << told.toStdString();
}

TEST(NestingLink, TheExchangeFileIsCutAtOnceAndTheTableGoesBack)
{
    ScriptedPrompts prompts;
    // Declared before the endpoint whose handler writes to it, so it outlives that handler.
    std::vector<qint64> received;
    const Endpoint host({}, [](const PeerMessage&) { return 0; });
    const Endpoint program({.title = u"[Kestrane]"_s, .parent = host.Token()},
                           [&](const PeerMessage& message) {
                               received.push_back(message.wParam);
                               return 1;
                           });
    // The path follows from the host's token alone, so host and window arrive at the same file. It
    // must be written before the window is shown, which then reads it.
    const QString path = GetNestingExchangePath(host.Token());
    ASSERT_TRUE(WriteTextFile(path, kBarList));

    NestingWindow window(ParseNestingArgument(MakeNestingArgument(host.Token())));
    {
        // The script has to cover both calls, because the import may only begin once messages are
        // pumped.
        const ModalScript script({Confirm});
        Show(window);
        PumpMessages();
    }
    // The list is removed once it is read; the table for the host is later written to the same
    // path.
    EXPECT_FALSE(QFile::exists(path));
    Find<QTabBar>(window, "tabs")->setCurrentIndex(2);
    prompts.WillAnswer(Answer::Yes);
    Find<QAction>(window, "drawAtCad")->trigger();
    const QStringList lines = ReadTextFile(path).value().split(u'\n');
    EXPECT_TRUE(lines.at(4).startsWith(u"22;Grade;Size;Length (mm);"));
    // No order lengths were set in this run. Ten bars of 8 m each give one piece of 3 m and one of
    // 5 m, which uses up all twenty pieces with no loss.
    EXPECT_EQ(lines.at(5), u"44;SD400;D16;8,000;10;A (3,000) x 1\\B (5,000) x 1;0.000;0.000;");

    // The project was never saved, so closing asks about it, and No must still let the window
    // close.
    prompts.WillAnswer(Answer::No);
    EXPECT_TRUE(window.close());
    PumpMessages(50);
    // The host's side hears of the table first and of the end only after the window has closed,
    // with nothing else in between.
    EXPECT_THAT(received, ElementsAre(kNestingTableReady, kNestingEnded));
}

} // namespace
} // namespace kestrane
