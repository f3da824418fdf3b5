/*
 * Drives the system settings sheet through whole modal runs. A ModalScript holds the clicks to
 * play while the sheet is open, and Run then opens the sheet and returns once a click has closed
 * it, so the script and the prompt answers must be in place before Run is called. What was stored
 * is read afterwards from the fixture's host and environment and from the files on disk, which
 * tells stored values from ones that were only edited on a page.
 */
#include "core/commands.h"
#include "dialogs/system-settings/system_settings_sheet.h"
#include "platform/strings.h"
#include "settings/drawing/environment_paths.h"
#include "support/prompts/scripted_prompts.h"
#include "support/system/local_system_host.h"
#include "support/widgets/driver.h"
#include "widgets/dialogs/option_sheet.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

/// Shows the page of that caption, as a click in the tree does.
void ShowPage(QWidget& window, const QString& caption)
{
    // The cast is unchecked, so the window handed in must be the option sheet itself. A caption
    // that no page carries selects nothing and raises no failure here.
    auto& sheet = static_cast<COptionMainDlg&>(window);
    for (const OptionPageEntry& entry : sheet.Pages()) {
        if (entry.caption == caption)
            sheet.SelectPage(entry.treeItem);
    }
}

// GoogleTest builds a new fixture for each test, so options and defaults never carry over. Files
// under GetConfigPath are not part of it and do carry over.
struct SystemSheet : testing::Test {
    LocalSystemHost host;
    DrawingEnvironment environment;
    CommandTable commands;

    SystemSettingsRun Run() { return RunSystemSettingsSheet(host, environment, {}, commands, nullptr); }
};

TEST_F(SystemSheet, TheDrawingOptionsAreReachedAndConfirmed)
{
    // Starting from 0 gives the single click a visible effect: the box goes from clear to ticked
    // and the stored value from 0 to 1.
    environment.options.SetInt(DrawingOption::ScheduleMemberAttribute, 0);
    ModalScript script({[](QWidget& window) {
        ShowPage(window, u"도면설정"_s);
        ASSERT_TRUE(Find<QCheckBox>(window, "scheduleMemberAttribute")->isVisible());
        Click(window, "scheduleMemberAttribute");
        Click(window, "ok");
    }});
    EXPECT_EQ(Run().result, QDialog::Accepted);
    EXPECT_EQ(environment.options.GetInt(DrawingOption::ScheduleMemberAttribute), 1);
}

TEST_F(SystemSheet, TheViewerPreviewOfTheFirstPageStaysWhenTheDrawingPageIsChangedToo)
{
    // Both options live in one options object but are edited on different pages. A page that
    // stored a whole copy taken when the sheet opened would put the other page's option back from
    // 1 to 0.
    environment.options.SetInt(DrawingOption::PreviewWithViewer, 0);
    environment.options.SetInt(DrawingOption::ScheduleMemberAttribute, 0);
    ModalScript script({[](QWidget& window) {
        ShowPage(window, u"기본설정"_s);
        Click(window, "viewerPreview");
        ShowPage(window, u"도면설정"_s);
        Click(window, "scheduleMemberAttribute");
        Click(window, "ok");
    }});
    EXPECT_EQ(Run().result, QDialog::Accepted);
    EXPECT_EQ(environment.options.GetInt(DrawingOption::PreviewWithViewer), 1);
    EXPECT_EQ(environment.options.GetInt(DrawingOption::ScheduleMemberAttribute), 1);
}

TEST_F(SystemSheet, CancelLeavesTheEnvironmentAsItWas)
{
    environment.options.SetInt(DrawingOption::ScheduleMemberAttribute, 0);
    ScriptedPrompts prompts;
    // Queued before Run, because the question comes up while the cancel click is being handled.
    // With No the sheet closes as Rejected and the option keeps its 0.
    prompts.WillAnswer(Answer::No);
    ModalScript script({[](QWidget& window) {
        ShowPage(window, u"도면설정"_s);
        Click(window, "scheduleMemberAttribute");
        Click(window, "cancel");
    }});
    EXPECT_EQ(Run().result, QDialog::Rejected);
    EXPECT_EQ(prompts.Texts().size(), 1) << "the changes are not dropped unasked";
    EXPECT_EQ(environment.options.GetInt(DrawingOption::ScheduleMemberAttribute), 0);
}

TEST_F(SystemSheet, TheWorkFolderAgreedToIsMadeOnlyWhenEveryPageIsStored)
{
    QTemporaryDir work;
    // Two levels are absent, "new" and "work" inside it, so making the folder means making its
    // parent as well.
    const QString missing = work.filePath(u"new/work"_s);
    ScriptedPrompts prompts;
    prompts.WillAnswer(Answer::Yes); // make the folder, on the first OK
    prompts.WillAnswer(Answer::Yes); // and on the second
    // Carries the window's state out of the script, since the sheet has already closed when Run
    // returns.
    bool openAfterRefusal = false;
    ModalScript script({[&](QWidget& window) {
        ShowPage(window, u"기본설정"_s);
        Type(window, "workFolder", missing);
        ShowPage(window, u"도면설정"_s);
        // This text is no number, so the first OK is refused after the folder question was
        // answered Yes. A folder made right at that answer would remain although nothing had been
        // stored.
        Type(window, "tagScale", u"abc"_s);
        Click(window, "ok");
        openAfterRefusal = window.isVisible();
        EXPECT_FALSE(QDir(missing).exists()) << "the drawing page refused the scale";
        Type(window, "tagScale", u"50"_s);
        Click(window, "ok");
    }});
    EXPECT_EQ(Run().result, QDialog::Accepted);
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_TRUE(QDir(missing).exists());
    EXPECT_EQ(host.defaults.workFolder, missing);
    EXPECT_EQ(environment.options.GetInt(DrawingOption::TagScale), 50);
}

TEST_F(SystemSheet, HoldsItsFivePagesAndKeepsTheEnvironmentOnlyAfterOk)
{
    QTemporaryDir work;
    host.defaults.workFolder = work.path();
    environment.workFolder = work.path();
    // An earlier test or run may have left this file. The check after cancel needs it absent at
    // the start, and so does the one after OK to prove that OK wrote it.
    QFile::remove(GetConfigPath(kEnvironmentFileName));

    QStringList captions;
    {
        // The inner block ends this script's life before the OK script is made, so the two are
        // never alive together.
        ModalScript cancel({[&](QWidget& window) {
            for (const OptionPageEntry& entry : static_cast<COptionMainDlg&>(window).Pages())
                captions << entry.caption;
            CheckLooks(window, u"system_settings_sheet"_s);
            Click(window, "cancel");
        }});
        EXPECT_EQ(Run().result, QDialog::Rejected);
    }
    EXPECT_EQ(captions, (QStringList{u"System"_s, u"기본설정"_s, u"도면설정"_s, u"Color/Layer"_s, u"철근색상"_s,
                                     u"명령어 설정"_s}));
    EXPECT_FALSE(QFile::exists(GetConfigPath(kEnvironmentFileName)));

    ModalScript ok({[](QWidget& window) { Click(window, "ok"); }});
    // Kept in a variable because every call of Run opens the sheet anew, while the script plays a
    // single OK. With no edits made, OK still writes the environment file, both at the
    // configuration path and under cfg in the work folder.
    const SystemSettingsRun run = Run();
    EXPECT_EQ(run.result, QDialog::Accepted);
    EXPECT_FALSE(run.aliasesApplied);
    EXPECT_TRUE(QFile::exists(GetConfigPath(kEnvironmentFileName)));
    EXPECT_TRUE(QFile::exists(work.filePath(u"cfg/"_s + kEnvironmentFileName.toString())));
}

} // namespace
} // namespace kestrane
