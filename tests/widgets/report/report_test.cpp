/*
 * Checks what leaves a grid as a workbook, a preview, a PDF or drawn report pages, and the dialog
 * that picks sheets. The GridOutput tests share a three-column grid, scripted prompts and a
 * temporary folder. Saved files are mostly read back by outside programs, Python with openpyxl for
 * workbooks and pdftotext for PDFs, so the checks rest on what another reader finds. The
 * ReportPages tests skip files and look at the page's recorded texts, lines and fills, with
 * positions measured downward from the starting cursor.
 */
#include "platform/shell.h"
#include "platform/strings.h"
#include "support/harness/paths.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/grid/grid.h"
#include "widgets/report/grid_workbook.h"
#include "widgets/report/print_preview.h"
#include "widgets/report/printing.h"
#include "widgets/report/report_manager.h"
#include "widgets/report/sheet_chooser.h"
#include "widgets/report/table_report.h"

#include <QPrinterInfo>

#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

// Blocks until the program ends, or until QProcess's default wait of 30 seconds runs out. Only
// standard output is returned, so a program that fails to start or stops with an error yields an
// empty or short string, and the caller's comparison fails.
QString OutputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAll());
}

class GridOutput : public testing::Test {
protected:
    GridOutput() { grid.CreateGrid({{u"부호"_s, 100}, {u"규격"_s, 100}, {u"중량"_s, 200}}); }

    // Numbering restarts at 1 on every call, so repeated calls add rows with the same names.
    void AddBars(int count)
    {
        for (int i = 1; i <= count; ++i)
            grid.AppendRow({u"주근%1"_s.arg(i), u"HD22"_s, u"12.5"_s});
    }

    ScriptedPrompts prompts;
    QTemporaryDir folder;
    KtGridCtrl grid;
};

TEST_F(GridOutput, SheetHasTitleMergesAndNumbersButNoInputRow)
{
    AddBars(2);
    // The blank row must not reach the sheet: the header is in row 4 and the two bars in rows 5
    // and 6, so max_row has to be 6.
    grid.AppendRow({});
    // Grid column 1 lands in sheet column C because the sheet begins one column in, and grid rows
    // 1 and 2 land in rows 5 and 6, hence C5:C6 below. The weight is appended as text but must
    // read back as the number 12.5.
    grid.MergeCellRange(1, 1, 2, 1);
    CMyExcelGridCtrl book;
    book.BuildSheet(grid, u"집계표"_s, 1, true);
    const QString path = folder.filePath(u"a.xlsx"_s);
    ASSERT_TRUE(book.Save(path));
    const QString script = u"import sys, openpyxl; s = openpyxl.load_workbook(sys.argv[1])['Report']\n"
                           "print(s['B2'].value, s['D2'].value[:4], s['B4'].value, [c.value for c in s[5]], "
                           "s.max_row, s.merged_cells)"_s;
    EXPECT_EQ(OutputOf(test::PythonPath(), {u"-c"_s, script, path}).toStdString(),
              "집계표 DATE 부호 [None, '주근1', 'HD22', 12.5] 6 C5:C6\n");

    // A cancelled export has to report failure and leave no file behind.
    prompts.WillCancelProgressAfter(2);
    EXPECT_FALSE(CReportManager().ExportGridToExcel(grid, {}, 0, true, folder.filePath(u"b.xlsx"_s)));
    EXPECT_FALSE(QFile::exists(folder.filePath(u"b.xlsx"_s)));
}

/// Keeps the bounds of every progress begun and the steps taken in each.
class BoundedSteps final : public Prompts {
public:
    // Installs itself for its own lifetime and puts the earlier prompts back at the end, so
    // instances must be destroyed in the reverse order of their creation.
    BoundedSteps() : previous_(InstallPrompts(this)) {}
    ~BoundedSteps() override { InstallPrompts(previous_); }
    BoundedSteps(const BoundedSteps&) = delete;
    BoundedSteps& operator=(const BoundedSteps&) = delete;

    Answer ShowMessage(const MessagePrompt& prompt) override { return prompt.CautiousAnswer(); }
    std::optional<QString> ChoosePath(const FilePrompt&) override { return std::nullopt; }
    std::unique_ptr<Progress> BeginProgress(const QString&, int steps) override
    {
        bounds.emplace_back(steps, 0);
        // The counter writes into the entry in bounds, so the count can still be read after the
        // export has destroyed its progress.
        return std::make_unique<Counter>(bounds.back().second);
    }

    std::vector<std::pair<int, int>> bounds;

private:
    class Counter final : public Progress {
    public:
        explicit Counter(int& steps) : steps_(steps) {}
        void SetText(const QString&) override {}
        // Counts the step, then returns true so that the export is not cancelled.
        bool Step() override { return ++steps_, true; }

    private:
        int& steps_;
    };

    Prompts* previous_;
};

TEST_F(GridOutput, ExportTakesNoMoreStepsThanItShows)
{
    // Stands in for the desktop while the exports run, so that a finished workbook is not opened
    // on screen.
    const DesktopOpener previous = ReplaceDesktopOpener([](const QUrl&) { return true; });
    for (const int rows : {2, 20, 500}) {
        // The grid is kept between rounds, so the exports see 2, 22 and then 522 bars.
        AddBars(rows);
        BoundedSteps steps;
        EXPECT_TRUE(CReportManager().ExportGridToExcel(grid, {}, 0, true, folder.filePath(u"c.xlsx"_s)))
            << rows;
        ASSERT_EQ(steps.bounds.size(), 1u) << rows;
        const auto [bound, taken] = steps.bounds[0];
        // Integer arithmetic: a bound of 10 gives 9, so all 10 steps must be taken, while a bound
        // of 100 needs at least 91. The bar thus nearly fills but never overruns.
        EXPECT_GT(taken, bound * 9 / 10) << rows;
        EXPECT_LE(taken, bound) << rows;
    }
    ReplaceDesktopOpener(previous);
}

// With the header as row 0, the blank rows fall at 3, 6 and 9. One blank row is passed over as a
// gap and the second ends the sheet, unless openEnd lets it run on.
TEST_F(GridOutput, SheetEndsAtTheSecondEmptyRow)
{
    for (int block = 0; block < 3; ++block) {
        AddBars(2);
        grid.AppendRow({});
    }
    EXPECT_EQ(CExcelGridCtrl().BuildSheet(grid, {}, 0, true).GetUsedSize(), QSize(2, 6));
    EXPECT_EQ(CMyExcelGridCtrl({.openEnd = true}).BuildSheet(grid, {}, 0, true).GetUsedSize(), QSize(3, 8));
}

TEST_F(GridOutput, PreviewHoldsItsOwnerAndWritesEveryRowToPdf)
{
    AddBars(60);
    CMyGridCtrlReport report;
    report.BuildFromGrid(grid, u"철근 집계표"_s);
    test::Show(grid);
    CReportManager manager;
    // While the preview is open its owner is disabled and the same manager refuses another print;
    // closing the frame enables the owner again.
    manager.PreviewReport(report, &grid);
    QWidget& frame = *manager.GetFrame();
    test::Show(frame);
    test::CheckLooks(frame, u"print_preview"_s);
    EXPECT_FALSE(grid.isEnabled());
    EXPECT_FALSE(manager.PrintGridReport(grid, {}));
    test::Click(frame, "next");
    EXPECT_EQ(test::TextOf(frame, "pageNumber"), u"2 / 3"_s);

    const QString path = folder.filePath(u"a.pdf"_s);
    // The answer must be queued before the click, which asks for the path at once.
    prompts.WillChoose(path);
    test::Click(frame, "pdf");
    const QString text = OutputOf(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    // Sixty bars fill three pages: the column heading is repeated on each, the title appears once.
    EXPECT_EQ(text.count(u"주근"), 60);
    EXPECT_EQ(text.count(u"부호"), 3);
    EXPECT_EQ(text.count(u"집계표"), 1);

    test::Click(frame, "close");
    EXPECT_TRUE(grid.isEnabled());
    EXPECT_TRUE(manager.CloseReport());

    QPrinter printer;
    printer.setOutputFileName(path);
    // Prints page 2 alone over the earlier PDF. It must keep its own number, -2-, and not be
    // counted from 1 again.
    printer.setFromTo(2, 2);
    ASSERT_TRUE(PrintReport(report, printer));
    const QString secondPage = OutputOf(u"pdftotext"_s, {path, u"-"_s});
    EXPECT_EQ(secondPage.count(u"부호"), 1);
    EXPECT_TRUE(secondPage.contains(u"-2-"));
}

TEST(ReportPages, WithoutAPrinterThePaperIsA4AndTurningSwapsIt)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a printer is installed";
    KtDrawReport report;
    EXPECT_EQ(report.GetPrintableSize(), QSize(210, 297));
    // Setting the orientation it already has must not swap the sides; only a real change does.
    report.SetOrientation(report.GetOrientation());
    EXPECT_EQ(report.GetPrintableSize(), QSize(210, 297));
    report.SetOrientation(QPageLayout::Landscape);
    EXPECT_EQ(report.GetPrintableSize(), QSize(297, 210));
    EXPECT_EQ(report.GetPage(0), nullptr);
}

TEST(ReportPages, RowsFollowTheGridAndALineFeedMakesATallerRow)
{
    KtGridCtrl grid;
    grid.CreateGrid({{u"부호"_s, 100, Qt::AlignLeft | Qt::AlignVCenter},
                     {u"규격"_s, 300, Qt::AlignRight | Qt::AlignVCenter},
                     {u"비고"_s, 50}});
    // Alignment is taken from the row or cell, not from the column: the second row gives none and
    // is drawn centred although its first column is declared left.
    grid.AppendRow({u"C1"_s, u"HD22"_s, u"-"_s}, Qt::AlignLeft | Qt::AlignVCenter);
    grid.PutTextFormat(1, 1, u"HD22"_s, Qt::AlignRight | Qt::AlignVCenter);
    grid.AppendRow({u"위\n아래"_s, u"HD10"_s, u"-"_s});

    KtGridCtrlReport report;
    KtDrawPage& page = report.NewPage();
    report.headerTexts = report.ReadRow(grid, 0);
    // The grid's last column is left out of the report, so two texts remain and the widths add up
    // to 100 + 300 = 400.
    EXPECT_EQ(report.headerTexts, (QStringList{u"부호"_s, u"규격"_s}));
    EXPECT_DOUBLE_EQ(report.SumColumnWidths(), 400);
    const double top = report.cursorLeft.y;
    report.DrawHeader();
    report.DrawRow(grid, 1);
    EXPECT_DOUBLE_EQ(report.cursorLeft.y, top - 16);
    report.DrawRow(grid, 2);
    EXPECT_DOUBLE_EQ(report.cursorLeft.y, top - 30);

    const auto& texts = page.figures.texts;
    // Two header texts, two for the first row, and three for the second, whose first cell is split
    // into two lines.
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_TRUE(texts[0].bold);
    EXPECT_EQ(texts[0].alignment, Keypad::MiddleCentre);
    EXPECT_EQ(texts[2].alignment, Keypad::MiddleLeft);
    EXPECT_DOUBLE_EQ(texts[2].position.x, 1.5);
    EXPECT_EQ(texts[3].alignment, Keypad::MiddleRight);
    EXPECT_DOUBLE_EQ(texts[3].position.x, page.sheetSize.width() - 1.5);
    // Two lines spread over the 14 mm row less a millimetre at each side, about the cell's middle.
    EXPECT_EQ(texts[4].text, u"위"_s);
    EXPECT_EQ(texts[4].alignment, Keypad::MiddleCentre);
    EXPECT_DOUBLE_EQ(texts[4].position.y, top - 16 - 1 - 3);
    EXPECT_DOUBLE_EQ(texts[5].position.y, top - 16 - 1 - 9);
    // The first column takes 100 of 400, a quarter of the sheet, so its middle is at an eighth.
    EXPECT_DOUBLE_EQ(texts[4].position.x, page.sheetSize.width() / 8);
    ASSERT_EQ(page.figures.fills.size(), 1u);
    EXPECT_EQ(page.figures.fills[0].colour, kCanvasGrey);

    EXPECT_DOUBLE_EQ(report.FinishPage(KtGridCtrlReport::Closing::Box, top), -30);
    const std::size_t lines = page.figures.lines.size();
    // From top - 30, empty rows of 8 reach top - 46, still within the limit of top - 50. The next
    // would end at top - 54, which is returned while the cursor stays at the last row that fits.
    EXPECT_DOUBLE_EQ(report.FinishPage(KtGridCtrlReport::Closing::EmptyRows, top - 50), top - 54);
    EXPECT_DOUBLE_EQ(report.cursorLeft.y, top - 46);
    EXPECT_GT(page.figures.lines.size(), lines);
}

TEST(SheetChooser, SingleChoiceKeepsOneCheckAndSeveralTakeAll)
{
    const QStringList names{u"벽체"_s, u"기둥"_s, u"보"_s};
    CXlsSheetDlg single(names, SheetChoice::Single);
    test::Show(single);
    test::CheckLooks(single, u"sheet_chooser"_s);
    QTreeWidgetItem* third = test::Find<QTreeWidget>(single, "sheets")->topLevelItem(2);
    third->setCheckState(0, Qt::Checked);
    // Checking the third sheet leaves it as the sole choice. Results are zero-based positions in
    // the list of names.
    EXPECT_EQ(single.GetChosenSheets(), std::vector{2});
    third->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(test::Find(single, "ok")->isEnabled());

    // Has to exist before the chooser is called, because that call runs the dialog modally and
    // returns only once the script has ended it.
    const test::ModalScript script({[](QWidget& dialog) {
        test::Click(dialog, "selectAll");
        test::Click(dialog, "ok");
    }});
    EXPECT_EQ(ChooseExcelSheets(SheetChoice::SeveralFirstChecked, nullptr)(names), (std::vector{0, 1, 2}));
}

} // namespace
} // namespace kestrane
