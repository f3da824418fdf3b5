/*
 * Drives the command alias page against a small command table and real files in the configuration
 * folder. The fixture writes an alias file, loads the page from it and shows it; the tests then
 * edit the grid and apply. Applying writes two files, the alias list and a Lisp file with one
 * function for an alias, and the tests read both back from disk. An edit that changes nothing must
 * leave the page unmodified and write nothing.
 */
#include "base/text_file.h"
#include "core/commands.h"
#include "dialogs/system-settings/alias_page.h"
#include "platform/strings.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/drawing/environment_paths.h"
#include "support/widgets/driver.h"
#include "widgets/grid/grid.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;
using Column = CommandAliasEditor::Column;

constexpr int kProjectGroup = 10;
constexpr int kUtilityGroup = 70;

QString ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Four commands in two groups, three of them with an alias on disk. The groups, commands and alias
// file must be in place before the page is created and loaded, since the grid is filled from them.
struct AliasPage : testing::Test {
    CommandTable commands;
    DrawingEnvironment environment;
    std::unique_ptr<CSetSysAliasDlg> page;

    AliasPage()
    {
        // Both files sit at fixed paths, so what an earlier test wrote would otherwise carry over
        // into this one.
        QFile::remove(GetConfigPath(kAliasFileName));
        QFile::remove(GetConfigPath(kAliasLispFileName));
        commands.RegisterGroup(kProjectGroup, u"[프로젝트]"_s);
        commands.RegisterGroup(kUtilityGroup, u"[유틸리티]"_s);
        const auto none = [](const CommandCall&) {};
        for (const auto& [number, name, group] : {std::tuple{101, u"프로젝트 관리"_s, kProjectGroup},
                                                  std::tuple{102, u"빌딩 관리"_s, kProjectGroup},
                                                  std::tuple{715, u"명령어 설정"_s, kUtilityGroup},
                                                  std::tuple{716, u"폰트 변환"_s, kUtilityGroup}})
            commands.Register({number, name, group, CommandNeed::None, none});
        UcTextFile list;
        list.OpenWrite(GetConfigPath(kAliasFileName));
        // A line holds the group, the command number twice and the alias, as in 10:101:101:pm.
        // Command 102 gets no line, so its alias cell starts empty.
        list.WriteFormat(u"%d:%d:%d:%s\n", kProjectGroup, 101, 101, u"pm"_s);
        list.WriteFormat(u"%d:%d:%d:%s\n", kUtilityGroup, 715, 715, u"ca"_s);
        list.WriteFormat(u"%d:%d:%d:%s\n", kUtilityGroup, 716, 716, u"ft"_s);
        list.Close();
        page = std::make_unique<CSetSysAliasDlg>(commands, environment);
        page->Load({}, 0);
        page->resize(640, 360);
        Show(*page);
    }

    KtGridCtrl& Grid() const { return *page->Editor().Grid(); }
};

TEST_F(AliasPage, ShowsEveryCommandWithItsAliasUnderItsGroup)
{
    CheckLooks(*page, u"alias_page"_s);
    // One heading row and four commands; the groups take a column and not rows of their own.
    ASSERT_EQ(Grid().GetRowCount(), 5);
    EXPECT_EQ(Grid().GetItemText(1, Column::GroupColumn), u"[프로젝트]"_s);
    EXPECT_EQ(Grid().GetItemText(3, Column::NameColumn), u"명령어 설정"_s);
    EXPECT_EQ(Grid().GetItemText(3, Column::AliasColumn), u"ca"_s);
    EXPECT_EQ(Grid().GetItemText(2, Column::AliasColumn), QString());
}

// The cell accepts the typed "PM" but goes back to the stored "pm", so the page has no change to
// report.
TEST_F(AliasPage, AnotherLetterCaseIsNoChange)
{
    ASSERT_TRUE(EditGridCell(Grid(), 1, Column::AliasColumn, u"PM"_s));
    EXPECT_EQ(Grid().GetItemText(1, Column::AliasColumn), u"pm"_s);
    EXPECT_FALSE(page->IsModified());

    // Applying an unmodified page still succeeds; `AliasesApplied` tells whether anything was
    // written.
    ASSERT_TRUE(page->Apply());
    EXPECT_FALSE(page->AliasesApplied()) << "nothing to write";
}

TEST_F(AliasPage, DeletedAliasesAreLeftOutOfBothFiles)
{
    // Selects rows 1 to 3, that is "pm", the command without an alias, and "ca". Only "ft" in row
    // 4 is left for the files.
    Grid().SelectRow(1);
    Grid().SelectRow(2, true, true);
    Grid().SelectRow(3, true, true);
    Grid().setFocus();
    QTest::keyClick(&Grid(), Qt::Key_Delete);
    EXPECT_EQ(Grid().GetItemText(1, Column::AliasColumn), QString());
    EXPECT_EQ(Grid().GetItemText(3, Column::AliasColumn), QString());
    ASSERT_TRUE(page->IsModified());

    ASSERT_TRUE(page->Apply());
    EXPECT_TRUE(page->AliasesApplied());
    EXPECT_FALSE(page->IsModified());
    // `ReadAll` opens the file without text translation, so the line ends on disk have to match as
    // well.
    EXPECT_EQ(ReadAll(GetConfigPath(kAliasFileName)), u"70:716:716:ft\r\n"_s);
    EXPECT_EQ(ReadAll(GetConfigPath(kAliasLispFileName)), u"(defun C:ft() (LkFunc 716))\r\n"_s);
}

TEST_F(AliasPage, ATypedAliasIsWrittenOnApply)
{
    // A blank separates two aliases for one command. The list keeps them together on one line,
    // while the Lisp file defines a function for "bb" by itself.
    ASSERT_TRUE(EditGridCell(Grid(), 2, Column::AliasColumn, u"bm bb"_s));
    ASSERT_TRUE(page->IsModified());
    ASSERT_TRUE(page->Apply());
    EXPECT_TRUE(ReadAll(GetConfigPath(kAliasFileName)).contains(u"10:102:102:bm bb\r\n"_s));
    // The second alias is expected to call with 2102, which is the command's number 102 plus 2000;
    // a first alias such as "ft" calls with the plain number.
    EXPECT_TRUE(ReadAll(GetConfigPath(kAliasLispFileName)).contains(u"(defun C:bb() (LkFunc 2102))"_s));
}

} // namespace
} // namespace kestrane
