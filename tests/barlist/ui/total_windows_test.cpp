/*
 * Runs the totals windows from a folder of small drawings to the finished table and its workbook.
 * WriteScheduledDrawing puts a drawing and its sheet file on disk, CTotalFilePathDlg lists them,
 * and its "ok" button hands a CTotalManager to the showTotals callback, where the tests read the
 * grid. ScriptedPrompts collects the messages and does not forget them within a test, so the
 * expected counts add up. SetSettingsPath comes before any other use of a window, which keeps its
 * settings in the test's own folder.
 */
#include "barlist/sheet_file.h"
#include "barlist/ui/grid_texts.h"
#include "barlist/ui/total_bom_view.h"
#include "barlist/ui/total_file_window.h"
#include "platform/safe_file.h"
#include "platform/strings.h"
#include "support/building/test_building.h"
#include "support/harness/paths.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/grid/grid.h"

#include <QCheckBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrane::test {
namespace {

// A bar of a single segment, of diameter 13 unless told otherwise.
UcRebar Straight(int length, int count, int diameter = 13)
{
    UcRebar bar({}, {kGradeSD400, diameter}, kShapeStraight, count);
    bar.segments = {length};
    return bar;
}

/// The drawing of the must-show schedule, with its sheet file beside it.
QString WriteScheduledDrawing(const QString& folder, const QString& name, int memberKind)
{
    // The drawing holds nothing but its end mark, so the tons in the tests can come only from the
    // sheet file beside it.
    const QString drawing = QDir(folder).filePath(name);
    EXPECT_TRUE(WriteFileSafely(drawing, "0\r\nEOF\r\n"));
    UcBarList list;
    list.settings.colorMemberKind = memberKind;
    // Diameter 13 adds up to 4 x 6000 + 6 x 6000 + 2 x 9000 = 78000 and diameter 16 to 10 x 3000 =
    // 30000. In millimetres that is 78 m and 30 m, which the tables show as 0.078 t and 0.047 t.
    // The two entries of 6000 differ only in their count, and the tons are the same whether or not
    // they merge.
    for (const UcRebar& bar :
         {Straight(6000, 4), Straight(6000, 6), Straight(9000, 2), Straight(3000, 10, 16)})
        list.AddRebar(bar, MergeMode::Like);
    list.Distribute(true);
    // The sheets are passed as pointers, so the list has to live until the file is written.
    const std::vector<const UcBarList*> sheets{&list};
    EXPECT_TRUE(WriteSheetFile(sheets, SheetFilePathOf(drawing)));
    return drawing;
}

// Every test gets a new temporary folder, which is deleted with the fixture, and a message record
// that starts empty.
class TotalWindows : public testing::Test {
protected:
    TestBuilding building;
    ScriptedPrompts prompts;
    QTemporaryDir folder;
    // Built from folder, so it has to be declared after it: members are initialized in the order
    // of their declaration.
    QString settingsPath = folder.filePath(u"totalfile.cfg"_s);
};

TEST_F(TotalWindows, ShowTheTonsOfTheDrawingsOfAFolder)
{
    const QString plan = WriteScheduledDrawing(folder.path(), u"plan.dxf"_s, 5);
    QDir(folder.path()).mkdir(u"sub"_s);
    WriteScheduledDrawing(folder.filePath(u"sub"_s), u"other.dxf"_s, 6);
    CTotalFilePathDlg window;
    window.SetSettingsPath(settingsPath);
    // Choosing the same folder twice must not list its drawings twice: the list below still has
    // two files, one from the folder and one from its subfolder.
    window.ChooseFolder(folder.path());
    window.ChooseFolder(folder.path());
    Show(window);
    CheckLooks(window, u"total_files"_s);
    ASSERT_EQ(window.GetList().GetFiles().size(), 2);
    EXPECT_EQ(window.GetList().GetFiles()[0], plan);

    // The list as the user edited it: only the plan.
    Find<QPlainTextEdit>(window, "files")->setPlainText(plan);
    // These stay empty unless the callback runs, so a totals window that never came up fails the
    // ASSERT below instead of passing unnoticed.
    std::optional<QStringList> header, first, summation;
    // The callback fills the locals by reference and runs within the click on "ok", while they are
    // still alive.
    window.showTotals = [&](QDialog& shown) {
        auto& totals = static_cast<CTotalManager&>(shown);
        Show(totals);
        CheckLooks(totals, u"total_bom"_s);
        // Excel keeps to the top-right corner and Close to the bottom-right one, at any size.
        for (const QSize size : {totals.size(), totals.size() + QSize(300, 200)}) {
            totals.resize(size);
            // The new size reaches the buttons through the layout, so pending events are handled
            // before the positions are read.
            QCoreApplication::processEvents();
            // A widget's own position is relative to its parent; mapTo turns it into the dialog's
            // coordinates, which the size limits below are measured in.
            const QRect excel(Find(totals, "excel")->mapTo(&totals, QPoint()), Find(totals, "excel")->size());
            const QRect close(Find(totals, "close")->mapTo(&totals, QPoint()), Find(totals, "close")->size());
            EXPECT_LT(excel.top(), totals.height() / 10);
            EXPECT_GT(close.top(), totals.height() * 9 / 10);
            EXPECT_NEAR(excel.right(), totals.width(), 30);
            EXPECT_NEAR(close.right(), totals.width(), 30);
        }
        const KtGridCtrl& grid = totals.View().Grid();
        header = GridRowTexts(grid, 0);
        first = GridRowTexts(grid, 1);
        summation = GridRowTexts(grid, 2);
        const QString workbook = folder.filePath(u"totals.xlsx"_s);
        // An ASSERT leaves only this lambda, not the test, so the three rows are copied before it
        // and can still be checked afterwards.
        ASSERT_TRUE(totals.OnExcel(workbook));
        const QString printed = ReadWorkbookRows(workbook);
        EXPECT_TRUE(printed.contains(u"'plan.dxf', '보', 0.078, 0.047, 0.125"_s)) << printed.toStdString();
        // The total is the sum of the figures as shown: 0.078 + 0.047 = 0.125.
        EXPECT_TRUE(printed.contains(u"'TOTAL SUMMATION', 0.078, 0.047, 0.125"_s)) << printed.toStdString();
    };
    Click(window, "ok");
    EXPECT_TRUE(std::ranges::none_of(prompts.Messages(), [&](const MessagePrompt& said) {
        return said.text.contains(plan);
    })) << "every listed drawing was read";
    // Guards the dereferences that follow.
    ASSERT_TRUE(header && first && summation);
    EXPECT_EQ(header->mid(0, 6),
              (QStringList{u"No."_s, u"도면명"_s, u"구조물"_s, u"HD13 (t)"_s, u"HD16 (t)"_s, u"TOTAL (t)"_s}));
    EXPECT_EQ(first->mid(0, 6),
              (QStringList{u"1"_s, u"plan.dxf"_s, u"보"_s, u"0.078"_s, u"0.047"_s, u"0.125"_s}));
    // The text after the caption is empty because the sum row names no structure.
    EXPECT_EQ(summation->mid(1, 5),
              (QStringList{u"TOTAL SUMMATION"_s, QString(), u"0.078"_s, u"0.047"_s, u"0.125"_s}));
}

TEST_F(TotalWindows, SayWhichListedDrawingsTheyCouldNotRead)
{
    const QString plan = WriteScheduledDrawing(folder.path(), u"plan.dxf"_s, 5);
    const QString mistyped = folder.filePath(u"plam.dxf"_s);
    CTotalFilePathDlg window;
    window.SetSettingsPath(settingsPath);
    Show(window);
    // The list takes one path to a line. The second differs from the real file by one letter and
    // does not exist.
    Find<QPlainTextEdit>(window, "files")->setPlainText(plan + u"\n"_s + mistyped);
    std::optional<QStringList> first;
    window.showTotals = [&](QDialog& shown) {
        first = GridRowTexts(static_cast<CTotalManager&>(shown).View().Grid(), 1);
    };
    Click(window, "ok");
    // One warning is all that is said, and the totals still open with what could be read.
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(prompts.Messages()[0].text.contains(mistyped)) << prompts.Messages()[0].text.toStdString();
    EXPECT_FALSE(prompts.Messages()[0].text.contains(plan + u"\n"_s));
    ASSERT_TRUE(first);
    // value(1) gives an empty text where the row is too short, so a missing column fails the test
    // without an index fault.
    EXPECT_EQ(first->value(1), u"plan.dxf"_s) << "the drawings that were read are totalled";
}

TEST_F(TotalWindows, KeepTheFolderAndChoicesPerBuilding)
{
    {
        // The first window is destroyed before the second is made, so the choices have to get from
        // one to the other through the settings file.
        CTotalFilePathDlg window;
        window.SetSettingsPath(settingsPath);
        EXPECT_TRUE(window.GetSettings().byStructure);
        // The choice starts switched on, so one click switches it off.
        Click(window, "byStructure");
        window.ChooseFolder(folder.path());
    }
    CTotalFilePathDlg again;
    again.SetSettingsPath(settingsPath);
    EXPECT_EQ(again.GetSettings().folder, folder.path());
    EXPECT_FALSE(again.GetSettings().byStructure);
    // A choice that was not touched keeps its value.
    EXPECT_TRUE(again.GetSettings().includeSubfolders);

    // A drawing without a sheet file is left out and counted.
    const QString bare = folder.filePath(u"bare.dxf"_s);
    ASSERT_TRUE(WriteFileSafely(bare, "0\r\nEOF\r\n"));
    // Files added by hand go through the check for a sheet file as well, so the list stays empty
    // and the one message gives the count, 1.
    again.AddFiles({bare});
    EXPECT_TRUE(again.GetList().GetFiles().isEmpty());
    EXPECT_EQ(prompts.Texts(), QStringList{u"1개의 파일이 제외 되었습니다."_s});
}

TEST_F(TotalWindows, TakeATypedFolderOnEnterAndSayWhatIsMissing)
{
    const QString plan = WriteScheduledDrawing(folder.path(), u"plan.dxf"_s, 5);
    CTotalFilePathDlg window;
    window.SetSettingsPath(settingsPath);
    Show(window);
    bool totalled = false;
    window.showTotals = [&](QDialog&) { totalled = true; };

    // With nothing listed, OK says so and the window stays.
    Click(window, "ok");
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(totalled);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages()[0].text.startsWith(u"집계할 물량파일이 없습니다."_s));

    // A folder that is not there is named, and Enter neither searches nor runs the totals.
    const QString missing = folder.filePath(u"nowhere"_s);
    Type(window, "folder", missing);
    // In a dialog Enter usually presses the default button. The test holds that in this field it
    // only takes the folder: the window stays and no totals run.
    QTest::keyClick(Find(window, "folder"), Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(TextOf(window, "folder"), missing) << "what was typed shows";
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_TRUE(prompts.Messages()[1].text.contains(missing));
    // The focus stays in the field, so the path can be corrected straight away.
    EXPECT_TRUE(Find(window, "folder")->hasFocus());

    Type(window, "folder", folder.path());
    QTest::keyClick(Find(window, "folder"), Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(totalled);
    EXPECT_EQ(window.GetSettings().folder, folder.path());
    EXPECT_EQ(window.GetList().GetFiles(), QStringList{plan});
    // Still two messages: a folder that is found is taken without a word.
    EXPECT_EQ(prompts.Messages().size(), 2u);
    CheckLooks(window, u"total_files_typed"_s);

    // A folder typed without Enter is the one that "리스트 재갱신" lists.
    QTemporaryDir other;
    const QString wall = WriteScheduledDrawing(other.path(), u"wall.dxf"_s, 4);
    Type(window, "folder", other.path());
    Click(window, "refresh");
    EXPECT_EQ(window.GetSettings().folder, other.path());
    // The list is exactly the new folder's drawing, so a refresh replaces the earlier files and
    // does not add to them.
    EXPECT_EQ(window.GetList().GetFiles(), QStringList{wall});
    // One that is not there is named, and the list stays as it was.
    Type(window, "folder", missing);
    Click(window, "refresh");
    EXPECT_EQ(window.GetList().GetFiles(), QStringList{wall});
    ASSERT_EQ(prompts.Messages().size(), 3u);
    EXPECT_TRUE(prompts.Messages()[2].text.contains(missing));
}

} // namespace
} // namespace kestrane::test
