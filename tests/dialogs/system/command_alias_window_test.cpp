/*
 * Runs the command alias window against a table of three commands and real files at the
 * configuration paths. The fixture clears those files, registers the commands, writes a list that
 * gives 715 the alias ca, and opens the window on 712. The tests edit grid cells or press buttons,
 * then compare the grid, the OK button, the recorded prompts and the written files. Grid rows 1, 2
 * and 3 hold the commands 701, 712 and 715.
 */
#include "base/text_file.h"
#include "core/commands.h"
#include "dialogs/system/command_alias_window.h"
#include "platform/strings.h"
#include "settings/drawing/environment_paths.h"
#include "support/harness/paths.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/grid/grid.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;
using Column = CommandAliasEditor::Column;

constexpr int kUtilityGroup = 51;

// Opened without text mode, so the \r\n line ends stay in the result and are compared too. A file
// that cannot be opened reads as an empty string, which then fails the comparison with the
// expected text.
QString ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A failed ASSERT_TRUE leaves only this helper, and the caller carries on. The macro also needs a
// function returning void, which is why the constructor can use it through here but not directly.
void WriteLines(const QString& path, const QStringList& lines)
{
    UcTextFile file;
    ASSERT_TRUE(file.OpenWrite(path));
    for (const QString& line : lines)
        file.WriteString(line + u'\n');
    ASSERT_TRUE(file.Close());
}

struct AliasWindow : testing::Test {
    CommandTable commands;
    ScriptedPrompts prompts;
    QTemporaryDir folder;
    // Declared last and so destroyed first, while the command table it was built on still exists.
    std::unique_ptr<CUtilCommandAliasDlg> window;

    AliasWindow()
    {
        // Both files outlive a test. A loader left by an earlier one could satisfy a check that
        // this test's window had written it.
        QFile::remove(GetConfigPath(kAliasFileName));
        QFile::remove(GetConfigPath(kAliasLispFileName));
        commands.RegisterGroup(kUtilityGroup, u"[도면 유틸리티]"_s);
        const auto none = [](const CommandCall&) {};
        for (const auto& [number, name] : {std::pair{701, u"점철근 유틸리티"_s}, std::pair{712, u"도면 타이틀"_s},
                                           std::pair{715, u"명령어 설정"_s}})
            commands.Register({number, name, kUtilityGroup, CommandNeed::None, none});
        // Must be on disk before Open, as the tests expect the window to show ca in row 3 from the
        // start.
        WriteLines(GetConfigPath(kAliasFileName), {u"51:715:715:ca"_s});
        Open(712);
    }

    void Open(int select)
    {
        window = std::make_unique<CUtilCommandAliasDlg>(commands, SourcePath(u"data/utilities"_s), select);
        Show(*window);
    }

    // findChild gives null for a name it does not find, and the result is used unchecked here, so
    // the object name must match the window's.
    KtGridCtrl& Grid() const { return *window->findChild<KtGridCtrl*>(u"aliasGrid"_s); }
    bool OkEnabled() const { return window->findChild<QPushButton*>(u"ok"_s)->isEnabled(); }
};

TEST_F(AliasWindow, OpensOnTheAskedRowWithOkDisabledAndAnotherLetterCaseChangesNothing)
{
    CheckLooks(*window, u"command_alias_window"_s);
    EXPECT_EQ(window->windowTitle(), u"명령어 설정"_s);
    EXPECT_EQ(window->SelectedCommand(), 712);
    EXPECT_EQ(Grid().GetItemText(3, Column::AliasColumn), u"ca"_s);
    EXPECT_FALSE(OkEnabled());

    // Differs from the stored alias in letter case alone, so the cell goes back to "ca" and there
    // is still nothing to save.
    ASSERT_TRUE(EditGridCell(Grid(), 3, Column::AliasColumn, u"CA"_s));
    EXPECT_EQ(Grid().GetItemText(3, Column::AliasColumn), u"ca"_s);
    EXPECT_FALSE(OkEnabled());
    // Called directly because a click on the disabled OK button would do nothing.
    window->accept();
    EXPECT_TRUE(window->isVisible()) << "nothing to save";
}

TEST_F(AliasWindow, AWordThatIsNoNameIsRefusedWithAMessage)
{
    // Parentheses, quotes and semicolons have a meaning in LISP and would change the (defun C:...)
    // form that the loader is made of. The third text starts with a valid word, yet the whole edit
    // is refused and the cell stays empty.
    for (const QString& bad : {u"x()"_s, u"a\"b"_s, u"q (command \"ERASE\")"_s, u"a;b"_s}) {
        // Messages pile up over the loop, so each round counts from its own start and expects
        // exactly one more.
        const size_t messages = prompts.Messages().size();
        ASSERT_TRUE(EditGridCell(Grid(), 1, Column::AliasColumn, bad));
        EXPECT_EQ(Grid().GetItemText(1, Column::AliasColumn), QString()) << bad.toStdString();
        EXPECT_EQ(prompts.Messages().size(), messages + 1) << bad.toStdString();
        EXPECT_FALSE(OkEnabled());
    }
    ASSERT_TRUE(EditGridCell(Grid(), 1, Column::AliasColumn, u"p-1 p_2 점"_s));
    EXPECT_TRUE(OkEnabled());
}

TEST_F(AliasWindow, OkWritesBothFilesAndATwoWordAliasGetsItsThousands)
{
    // With two words, each gets its position in thousands added to 715: "a" runs 1715 and "b" runs
    // 2715. The list file keeps both words on one line.
    ASSERT_TRUE(EditGridCell(Grid(), 3, Column::AliasColumn, u"a b"_s));
    Click(*window, "ok");
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_EQ(ReadAll(GetConfigPath(kAliasFileName)), u"51:715:715:a b\r\n"_s);
    EXPECT_EQ(ReadAll(GetConfigPath(kAliasLispFileName)),
              u"(defun C:a() (LkFunc 1715))\r\n(defun C:b() (LkFunc 2715))\r\n"_s);
}

TEST_F(AliasWindow, AFailedWriteIsSaidAndTheWindowStaysOpen)
{
    ASSERT_TRUE(EditGridCell(Grid(), 1, Column::AliasColumn, u"pb"_s));
    // A folder where the list belongs cannot be written as a file.
    QFile::remove(GetConfigPath(kAliasFileName));
    // The file has to be removed first, since mkpath cannot make a folder where a file of that
    // name stands.
    ASSERT_TRUE(QDir().mkpath(GetConfigPath(kAliasFileName)));
    Click(*window, "ok");
    Click(*window, "reload");
    // Cleared before the checks, because a failed ASSERT would leave the folder behind and the
    // fixture's QFile::remove cannot delete a folder.
    QDir(GetConfigPath(kAliasFileName)).removeRecursively();
    EXPECT_TRUE(window->isVisible());
    // One message for each button: reload saves as OK does, so both meet the same failed write.
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_EQ(prompts.Messages()[0].text, u"DB 저장에 실패했습니다."_s);
    EXPECT_TRUE(OkEnabled());
}

TEST_F(AliasWindow, ReloadSavesAndEndsWithItsOwnResultOnTheSameRow)
{
    ASSERT_TRUE(EditGridCell(Grid(), 1, Column::AliasColumn, u"pb"_s));
    // Moves off 712, the row the window opened on, so that the 715 read below can only come from
    // this selection.
    Grid().SelectRow(3);
    Click(*window, "reload");
    EXPECT_EQ(window->result(), CUtilCommandAliasDlg::kReloadResult);
    EXPECT_EQ(window->SelectedCommand(), 715);
    EXPECT_TRUE(ReadAll(GetConfigPath(kAliasLispFileName)).contains(u"(defun C:pb() (LkFunc 701))"_s));
}

TEST_F(AliasWindow, ImportAppliesTheGoodLinesOfAListAndNamesTheRefusedWord)
{
    const QString list = folder.filePath(u"team.cmdDef"_s);
    // The refused word stands in the middle line, so the alias of 715 shows that the reading goes
    // on past it.
    WriteLines(list, {u"51:701:701:pb"_s, u"51:712:712:x()(command \"ERASE\" \"ALL\" \"\")"_s, u"51:715:715:al"_s});
    // The file prompt comes up during the click, so its answer is queued beforehand.
    prompts.WillChoose(list);
    Click(*window, "import");
    EXPECT_EQ(Grid().GetItemText(1, Column::AliasColumn), u"pb"_s);
    EXPECT_EQ(Grid().GetItemText(2, Column::AliasColumn), QString());
    EXPECT_EQ(Grid().GetItemText(3, Column::AliasColumn), u"al"_s);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages()[0].text.contains(u"x()(command"_s));
    EXPECT_TRUE(OkEnabled());
    ASSERT_EQ(prompts.FilePrompts().size(), 1u);
    EXPECT_EQ(prompts.FilePrompts()[0].filter, u"Command Def(*.cmdDef)|*.cmdDef||"_s);
}

TEST_F(AliasWindow, ExportLeavesTheWindowUnchangedAndResetTakesTheShippedNamesOnYes)
{
    const QString list = folder.filePath(u"mine.cmdDef"_s);
    prompts.WillChoose(list);
    Click(*window, "export");
    EXPECT_EQ(ReadAll(list), u"51:715:715:ca\r\n"_s);
    EXPECT_FALSE(OkEnabled());

    // No comes first, while the grid still holds "ca", to show that a declined reset changes
    // neither the grid nor the OK button.
    prompts.WillAnswer(Answer::No);
    Click(*window, "reset");
    EXPECT_EQ(Grid().GetItemText(3, Column::AliasColumn), u"ca"_s);
    EXPECT_FALSE(OkEnabled());
    prompts.WillAnswer(Answer::Yes);
    Click(*window, "reset");
    EXPECT_EQ(prompts.Messages().back().text, u"모든 데이터를 기본값으로 초기화합니다."_s);
    EXPECT_EQ(Grid().GetItemText(1, Column::AliasColumn), u"QPD"_s);
    EXPECT_EQ(Grid().GetItemText(3, Column::AliasColumn), u"QAL"_s);
    EXPECT_TRUE(OkEnabled());
}

} // namespace
} // namespace kestrane
