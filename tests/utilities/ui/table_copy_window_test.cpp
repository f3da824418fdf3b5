// "도표 엑셀출력" through the real host: a drawn table picked there, shown with worksheet letters, turned,
// copied and written to a workbook with its merged cells.
#include "platform/shell.h"
#include "platform/strings.h"
#include "support/cad/test_cad.h"
#include "support/harness/paths.h"
#include "support/harness/slowdown.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "utilities/ui/table_copy_command.h"
#include "utilities/ui/table_copy_window.h"
#include "widgets/application_services.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/window_prompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

/// How long a window may take to be shown or activated on an idle machine.
constexpr int kWindowMs = 5000;

using namespace test;

// The table, lines and texts are all derived from these four values. 27 columns are one more than
// the alphabet has letters, which forces a two-letter heading.
constexpr int kRows = 3;
constexpr int kColumns = 27;
constexpr double kCellWidth = 1000;
constexpr double kCellHeight = 400;

/// Three rows of 27 columns; the cell at row 0, column 1 covers two rows and three columns.
void DrawTable(TestCad& cad)
{
    // True for rows 0 and 1 of columns 1 to 3. It also accepts indexes just outside the table,
    // which the line loops produce at the borders, and returns false for a row or column left of
    // or below the merge.
    auto inMerge = [](int row, int column) { return row < 2 && column >= 1 && column < 4; };
    // A horizontal piece is left out only where the cells above and below it both belong to the
    // merge, which is at row 1 for columns 1 to 3. The outer borders are drawn unconditionally, so
    // the table stays closed.
    for (int row = 0; row <= kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            if (row == 0 || row == kRows || !(inMerge(row - 1, column) && inMerge(row, column)))
                cad.Add(drafter::Line{{column * kCellWidth, -row * kCellHeight},
                                      {(column + 1) * kCellWidth, -row * kCellHeight}});
    // The same rule for vertical pieces: those at columns 2 and 3 are missing in rows 0 and 1,
    // since the cells on both sides belong to the merge.
    for (int column = 0; column <= kColumns; ++column)
        for (int row = 0; row < kRows; ++row)
            if (column == 0 || column == kColumns || !(inMerge(row, column - 1) && inMerge(row, column)))
                cad.Add(drafter::Line{{column * kCellWidth, -row * kCellHeight},
                                      {column * kCellWidth, -(row + 1) * kCellHeight}});
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            // Of the six merged cells only the one at row 0, column 1 gets a text, so the merged
            // area holds the single value "0-1".
            if (inMerge(row, column) && (row != 0 || column != 1))
                continue;
            // The merge spans x from 1000 to 4000 and y from 0 to -800, so its middle is (2500,
            // -400). An ordinary cell such as row 2, column 5 gets its text at (5500, -1000).
            const double x = inMerge(row, column) ? 2.5 * kCellWidth : (column + 0.5) * kCellWidth;
            const double y = inMerge(row, column) ? -kCellHeight : -(row + 0.5) * kCellHeight;
            cad.Add(
                drafter::Text{.text = u"%1-%2"_s.arg(row).arg(column), .position = {x, y, 0}, .height = 100});
        }
}

CellRange MergeOf(const KtGridCtrl& grid, int row, int column)
{
    return grid.GetCellMergeRange(row, column);
}

// Each test gets its own drawing and recorded prompts, and opens the window through the real
// command rather than constructing it.
struct TableCopy : testing::Test {
    TestCad cad;
    ScriptedPrompts prompts;
    bool drawn = false;

    CUtilGridCopyDlg* Open()
    {
        // A test may open the window more than once. Drawing the table again would lay a second
        // set of lines and texts over the first.
        if (!drawn) {
            DrawTable(cad);
            drawn = true;
        }
        // Rows grow downwards from the origin, so the lower right corner has a negative y: (27000,
        // -1200).
        return OpenOver({kColumns * kCellWidth, -kRows * kCellHeight});
    }

    /// The window over the table drawn from the origin to `corner`, picked by a window round it.
    CUtilGridCopyDlg* OpenOver(const UcPoint& corner)
    {
        // The pick window reaches 200 beyond the table at the origin and 300 by 200 beyond its
        // corner, so the border lines lie wholly inside it. Enter ends the selection.
        cad.user.Click({-200, 200}).Click(corner + UcPoint(300, -200)).Enter();
        cad.InCommand([&] { OpenTableCopy(cad.link, u"도표 엑셀출력"_s, nullptr); });
        // The command hands back no window, so it is looked up among the application's top-level
        // widgets. Hidden ones are skipped, because a closed window can still exist as an object.
        // Null means that none was opened, and callers assert on that before using it.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* copy = qobject_cast<CUtilGridCopyDlg*>(window); copy && copy->isVisible())
                return copy;
        return nullptr;
    }
};

TEST_F(TableCopy, TheGridHasWorksheetLettersAndShowsAMergedCellOnceAlsoWhenTurned)
{
    CUtilGridCopyDlg* window = Open();
    ASSERT_TRUE(window);
    KtGridCtrl& grid = window->Grid();
    // The grid has one heading row and one heading column more than the table, so table cell (row,
    // column) is found at (row + 1, column + 1).
    ASSERT_EQ(grid.GetRowCount(), kRows + 1);
    ASSERT_EQ(grid.GetColumnCount(), kColumns + 1);
    EXPECT_EQ(grid.GetItemText(0, 1), u"A"_s);
    EXPECT_EQ(grid.GetItemText(0, 26), u"Z"_s);
    EXPECT_EQ(grid.GetItemText(0, 27), u"AA"_s);
    EXPECT_EQ(grid.GetItemText(3, 0), u"3"_s);
    EXPECT_EQ(grid.GetItemText(1, 2), u"0-1"_s);
    // The range reads first row, first column, last row, last column, with both ends included: two
    // rows from 1 and three columns from 2.
    EXPECT_EQ(MergeOf(grid, 1, 2), (CellRange{1, 2, 2, 4}));
    CheckLooks(*window, u"table_copy_window"_s);

    Click(*window, "transpose");
    ASSERT_EQ(grid.GetRowCount(), kColumns + 1);
    ASSERT_EQ(grid.GetColumnCount(), kRows + 1);
    EXPECT_EQ(grid.GetItemText(0, 3), u"C"_s);
    EXPECT_EQ(grid.GetItemText(2, 1), u"0-1"_s);
    // Turning swaps rows and columns, so {1, 2, 2, 4} becomes {2, 1, 4, 2}. The headings are not
    // turned with the cells: columns still carry letters, now up to C.
    EXPECT_EQ(MergeOf(grid, 2, 1), (CellRange{2, 1, 4, 2}));
    window->close();
}

TEST_F(TableCopy, CopyWantsASelectionAndTheWorkbookKeepsTheMerge)
{
    CUtilGridCopyDlg* window = Open();
    ASSERT_TRUE(window);
    // The selection is emptied explicitly, so the message does not depend on what the window
    // selects when it opens.
    window->Grid().clearSelection();
    Click(*window, "copy");
    EXPECT_TRUE(prompts.Texts().contains(u"먼저 아이템을 선택하십시오."_s))
        << prompts.Texts().join(u'|').toStdString();

    QTemporaryDir folder;
    const QString path = folder.filePath(u"table.xlsx"_s);
    ASSERT_TRUE(window->ExportToWorkbook(path));
    // The workbook is read back by openpyxl instead of the program's own code, so the check covers
    // what another reader finds in the file.
    QProcess python;
    python.start(PythonPath(),
                 {u"-c"_s,
                  u"import openpyxl,sys; s=openpyxl.load_workbook(sys.argv[1]).active; "
                  "print(';'.join(sorted(str(r) for r in s.merged_cells.ranges)), s.max_column)"_s,
                  path});
    ASSERT_TRUE(python.waitForFinished());
    // Table row 0, column 1 is written as B1, which shows that the grid's headings are left out of
    // the sheet. The merge of two rows and three columns ends at D2, and the last used column is
    // 27.
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(), u"B1:D2 27"_s)
        << python.readAllStandardError().toStdString();
    window->close();
}

TEST_F(TableCopy, ANarrowColumnOfTheDrawingShowsItsTextsWhole)
{
    // Two rows of a narrow column beside a wide one, as a schedule's length column beside its shape.
    constexpr double kNarrow = 500;
    // The wide column is six times the narrow one. Column widths taken in proportion to the
    // drawing alone could leave the narrow column's texts cut off.
    constexpr double kWide = 3000;
    for (const double y : {0.0, -kCellHeight, -2 * kCellHeight})
        cad.Add(drafter::Line{{0, y}, {kNarrow + kWide, y}});
    for (const double x : {0.0, kNarrow, kNarrow + kWide})
        cad.Add(drafter::Line{{x, 0}, {x, -2 * kCellHeight}});
    const QStringList texts = {u"길이 (mm)"_s, u"형상"_s, u"12,000"_s, u"A=1200 B=300 C=1200"_s};
    for (int i = 0; i < texts.size(); ++i) {
        // From a cell's left, small enough to fit in it.
        const double x = i % 2 == 0 ? 20 : kNarrow + 100;
        // i / 2 is an integer division that gives the row, and i % 2 gives the column. Text 2
        // therefore lands in row 1 at y = -1.5 * 400 = -600.
        cad.Add(
            drafter::Text{.text = texts[i], .position = {x, -(i / 2 + 0.5) * kCellHeight, 0}, .height = 40});
    }
    CUtilGridCopyDlg* window = OpenOver({kNarrow + kWide, -2 * kCellHeight});
    ASSERT_TRUE(window);
    const KtGridCtrl& grid = window->Grid();
    // Both loops start at 1 to skip the heading row and column, whose entries do not come from the
    // drawing.
    for (int row = 1; row < grid.GetRowCount(); ++row)
        for (int column = 1; column < grid.GetColumnCount(); ++column) {
            const QString text = grid.GetItemText(row, column);
            // The width has to exceed the text's advance in the grid's own font, not merely equal
            // it, because a cell also needs room beside its text.
            EXPECT_GT(grid.GetColumnWidth(column), grid.fontMetrics().horizontalAdvance(text))
                << text.toStdString();
        }
    EXPECT_EQ(grid.GetItemText(1, 1), u"길이 (mm)"_s);
    CheckLooks(*window, u"table_copy_narrow_column"_s);
    window->close();
}

TEST_F(TableCopy, TheWeightsOfADrawnScheduleGoIntoTheWorkbookAsNumbersThatAddUp)
{
    // One column of a drawn schedule's weights and its total, as the schedule writes them.
    const QStringList weights = {u"총중량 (Kg)"_s, u"125"_s, u"1,094"_s, u"1,910"_s, u"3,129"_s};
    // Five rows of 400 end at y = -2000.
    const double bottom = -kCellHeight * weights.size();
    for (int row = 0; row <= weights.size(); ++row)
        cad.Add(drafter::Line{{0, -row * kCellHeight}, {kCellWidth * 2, -row * kCellHeight}});
    for (const double x : {0.0, kCellWidth * 2})
        cad.Add(drafter::Line{{x, 0}, {x, bottom}});
    for (int row = 0; row < weights.size(); ++row)
        cad.Add(drafter::Text{
            .text = weights[row], .position = {100, -(row + 0.5) * kCellHeight, 0}, .height = 100});
    CUtilGridCopyDlg* window = OpenOver({kCellWidth * 2, bottom});
    ASSERT_TRUE(window);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"weights.xlsx"_s);
    ASSERT_TRUE(window->ExportToWorkbook(path));
    QProcess python;
    // Sheet row 1 holds the heading, so rows 2 to 5 are read. The sum leaves out the last of them,
    // the total: 125 + 1094 + 1910 = 3129. The type 'n' shows that "1,094" was stored as a number
    // and not as a text with a comma.
    python.start(PythonPath(), {u"-c"_s,
                                u"import openpyxl,sys; s=openpyxl.load_workbook(sys.argv[1]).active; "
                                "c=[s.cell(r, 1) for r in range(2, 6)]; "
                                "print([(x.value, x.data_type) for x in c], sum(x.value for x in c[:-1]))"_s,
                                path});
    ASSERT_TRUE(python.waitForFinished());
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
              u"[(125, 'n'), (1094, 'n'), (1910, 'n'), (3129, 'n')] 3129"_s)
        << python.readAllStandardError().toStdString();
    window->close();
}

TEST_F(TableCopy, AnEscapeAtThePickOpensNoWindow)
{
    DrawTable(cad);
    cad.user.Escape();
    cad.InCommand([&] { OpenTableCopy(cad.link, u"도표 엑셀출력"_s, nullptr); });
    // The check looks for a visible window and not for any instance, as an object that was never
    // shown would not trouble the user.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<CUtilGridCopyDlg*>(window) && window->isVisible());
}

/// The program's registry of windows of their own, as far as the window meets it.
struct Registry : ApplicationServices {
    std::vector<int> opened;
    std::vector<int> closed;

    // The id is noted and the call is passed on to the base, so the window still opens in the
    // ordinary way. CloseModeless only takes its note and passes nothing on.
    void OpenModeless(QWidget* window, int id) override
    {
        opened.push_back(id);
        ApplicationServices::OpenModeless(window, id);
    }
    void CloseModeless(int id) override { closed.push_back(id); }
};

TEST_F(TableCopy, TheWindowClosedByItsButtonOrEscapeGoesBackToTheRegistry)
{
    Registry registry;
    // The registry is a local object, so the previous services are kept here and must be put back
    // before it goes out of scope.
    ApplicationServices* before = InstallServices(&registry);
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "종료");
        // Cleared for each round, so the comparison below proves exactly one closing per way of
        // closing. The opened ids are left to add up to 2 over both rounds.
        registry.closed.clear();
        // QPointer turns null if the window is destroyed while closing or while events are
        // processed. The delete at the end of the round then acts on a null pointer, which does
        // nothing; otherwise it removes the closed window before the next round.
        const QPointer<CUtilGridCopyDlg> window = Open();
        ASSERT_TRUE(window);
        if (escape)
            QTest::keyClick(window, Qt::Key_Escape);
        else
            Click(*window, "close");
        QCoreApplication::processEvents();
        // While the registry holds it, the palette's commands stay off.
        EXPECT_EQ(registry.closed, std::vector<int>{CUtilGridCopyDlg::kWindowId});
        delete window.data();
    }
    EXPECT_EQ(registry.opened.size(), 2u);
    InstallServices(before);
}

/// The program's main window stands behind the dialogs, as the host's window that the palette docks in does.
struct MainWindowBehind : ApplicationServices {
    QWidget window;

    QWidget* MainWindow() override { return &window; }
};

TEST_F(TableCopy, TheMessageAfterTheWorkbookIsTheWindowsOwnInKoreanAndLeavesTheWindowInFront)
{
    MainWindowBehind main;
    ApplicationServices* before = InstallServices(&main);
    main.window.setWindowTitle(u"Drafter"_s);
    main.window.show();
    CUtilGridCopyDlg* window = Open();
    ASSERT_TRUE(window);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, Stretched(kWindowMs)));
    // An opener that returns false plays a desktop with no program for the workbook, which brings
    // up the message about the file being saved but not opened.
    const DesktopOpener opener = ReplaceDesktopOpener([](const QUrl&) { return false; });
    QString told;
    QWidget* boxOwner = nullptr;
    {
        const WindowPrompts boxes;
        // The steps answer the modal windows in the order they appear: first the file chooser is
        // accepted, then the message box is read. Text and owner are taken before OK is clicked,
        // while the box is still open. The script must exist before the button is clicked, since
        // that click does not return until both windows are dealt with.
        const ModalScript script({[&](QWidget& chooser) { QMetaObject::invokeMethod(&chooser, "accept"); },
                                  [&](QWidget& box) {
                                      told = static_cast<QMessageBox&>(box).text();
                                      // The box may be parented to a child widget, so the owner is
                                      // compared as its top-level window.
                                      boxOwner = box.parentWidget() ? box.parentWidget()->window() : nullptr;
                                      static_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click();
                                  }});
        Click(*window, "excel");
    }
    ReplaceDesktopOpener(opener);
    // The last line of the message is the path of the written file, so it can be checked on disk
    // without knowing the name beforehand.
    EXPECT_TRUE(QFile::exists(told.section(u'\n', -1))) << told.toStdString();
    EXPECT_EQ(boxOwner, window);
    EXPECT_TRUE(told.startsWith(u"통합 문서를 다음 파일로 저장했지만 여는 프로그램이 없어"_s))
        << told.toStdString();
    // The window system hands activation over asynchronously, so the state is waited for instead
    // of being read once.
    EXPECT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == window; }))
        << "the user is back in the window that raised the message, not in "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none");
    EXPECT_TRUE(window->isVisible());
    CheckLooks(*window, u"table_copy_window_after_workbook"_s);
    window->close();
    InstallServices(before);
}

TEST_F(TableCopy, ADrawingClosedUnderTheWindowLeavesItsTableToCopyTurnAndWrite)
{
    CUtilGridCopyDlg* window = Open();
    ASSERT_TRUE(window);
    // The document is closed while the window is still open, so everything after this line has to
    // work without a current drawing.
    cad.editor.Docs().Close(cad.editor.Doc());
    // The window holds the table it read; nothing of it goes back to a drawing.
    Click(*window, "transpose");
    EXPECT_EQ(window->Grid().GetColumnCount(), kRows + 1);
    QTemporaryDir folder;
    EXPECT_TRUE(window->ExportToWorkbook(folder.filePath(u"table.xlsx"_s)));
    EXPECT_EQ(cad.editor.Docs().Current(), nullptr);
    window->close();
}

} // namespace
} // namespace kestrane
