// The launcher's keywords against the real host, plug-in and main program.
#include "host_program.h"

#include "launchers/plugin/cad_hosts.h"
#include "launchers/plugin/install_dialog.h"
#include "launchers/plugin/launcher_actions.h"
#include "platform/processes.h"
#include "platform/user_folders.h"
#include "support/harness/paths.h"
#include "support/harness/slowdown.h"
#include "support/prompts/scripted_prompts.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane::test {
namespace {

QString ProgramFolder()
{
    return QFileInfo(ProgramPath(u"QoEditLauncher"_s)).absolutePath();
}

// Replaces any earlier note. The file is closed on return, so the launcher that reads it next
// finds the whole text. A failed open ends this helper, not the calling test.
void WriteNote(QStringView name, const QString& text)
{
    QFile note(GetPrivateFolder() + u'/' + name.toString());
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.write(text.toUtf8());
}

/// The main program beside the launcher, not another installation's.
std::vector<ProcessId> MainPrograms()
{
    // Matching by the full path keeps a main program from another folder out of the counts and out
    // of the checks on what was killed.
    return FindProcessesOfProgram(ProgramFolder() + u"/Kestrane"_s);
}

bool MainProgramRuns()
{
    return !MainPrograms().empty();
}

TEST(LauncherKeywords, RelayTheNotedCommandLoadUnloadAndEndTheMainProgram)
{
    // The steps build on each other: the plug-in is loaded first, the keywords then act on the
    // host whose window the note names, and the last step unregisters.
    ScriptedPrompts prompts;
    const HostProgram host;
    ASSERT_NE(host.Window(), EndpointToken::None);
    CLauncherDlg(1, ProgramFolder()).Install(true);
    ASSERT_TRUE(WaitUntil([&] { return FindPluginWindow(host.Window()) != EndpointToken::None; }));

    // The note holds a hash sign, the number of the host's window, an underscore and the command
    // to relay there.
    WriteNote(u"Qtv.start", u"#%1_qtv "_s.arg(ToNumber(host.Window())));
    RunPluginLauncher(u"&unload"_s, ProgramFolder());
    EXPECT_TRUE(WaitUntil([&] { return FindPluginWindow(host.Window()) == EndpointToken::None; }));
    EXPECT_EQ(CountPluginInAutoloadList(), 1) << "unloaded, not unregistered";
    RunPluginLauncher(u"&load"_s, ProgramFolder());
    // The absence has to last the whole wait. Loading is relayed through the plug-in's window,
    // which the unload has just taken away, so the dialog must install it again below.
    EXPECT_FALSE(WaitUntil([&] { return FindPluginWindow(host.Window()) != EndpointToken::None; }, 1500))
        << "without the plug-in's window the direct way reaches nothing";
    RunPluginLauncher(u"&other"_s, ProgramFolder());
    CLauncherDlg(1, ProgramFolder()).Install(true);
    ASSERT_TRUE(WaitUntil([&] { return FindPluginWindow(host.Window()) != EndpointToken::None; }));

    WriteNote(u"Qtv.start", u"#%1_qtv "_s.arg(ToNumber(host.Window())));
    // As the main program starts it: the program itself, with its argument in double quotes.
    QProcess launcher;
    // QProcess hands the argument over as it stands, quotes included, so the launcher itself has
    // to strip them.
    launcher.start(ProgramPath(u"QoEditLauncher"_s), {u"\"&start\""_s});
    EXPECT_TRUE(launcher.waitForFinished(Stretched(kHostLimitMs)));
    EXPECT_EQ(launcher.exitCode(), 0);
    ASSERT_TRUE(WaitUntil(MainProgramRuns)) << "the plug-in's qtv starts the main program";
    // The ids are kept because a count can't show the kill: a restarted main program has a new id,
    // and the wait ends when none of the old ids is left.
    const std::vector<ProcessId> running = MainPrograms();
    RunPluginLauncher(u"&kill"_s, ProgramFolder());
    // The plug-in starts a lost main program again; the one that ran is gone.
    EXPECT_TRUE(WaitUntil([&] {
        const std::vector<ProcessId> now = MainPrograms();
        return std::ranges::none_of(running, [&now](ProcessId id) { return std::ranges::find(now, id) != now.end(); });
    }));
    EXPECT_EQ(prompts.Texts(), QStringList{});
    // The host that goes at the end of the test takes its plug-in along, which ends the program it started.
    CLauncherDlg(1, ProgramFolder()).Install(false);
    EXPECT_TRUE(WaitUntil([] { return !MainProgramRuns(); }));
}

TEST(LauncherKeywords, StartTheNotedProgramOnlyWhenItDoesNotRun)
{
    const QTemporaryDir folder;
    const QString program = folder.filePath(u"noted-program"_s);
    const QString mark = folder.filePath(u"started"_s);
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Each run appends a line to the mark, so the mark's existence proves that the noted program
    // was started.
    script.write(u"#!/bin/sh\necho x >> \"%1\"\n"_s.arg(mark).toUtf8());
    // Closed before it is run, so that the script is complete on disk and not busy as a file open
    // for writing.
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    // A note without the leading hash sign names a program to start instead of a command to relay.
    WriteNote(u"Qtv.start", program + u'\n');
    RunPluginLauncher(u"&start"_s, ProgramFolder());
    EXPECT_TRUE(WaitUntil([&] { return QFile::exists(mark); }));

    // The host that the plug-in notes, while one runs: none is started beside it.
    const HostProgram host;
    const QString drafter = ProgramPath(u"Drafter"_s);
    // Taken after the host is up, so it holds at least that one process; a larger number later
    // would mean a second start.
    const std::vector<ProcessId> before = FindProcessesOfProgram(drafter);
    ASSERT_FALSE(before.empty());
    WriteNote(u"Qtv.start", drafter + u'\n');
    RunPluginLauncher(u"&start"_s, ProgramFolder());
    EXPECT_FALSE(WaitUntil([&] { return FindProcessesOfProgram(drafter).size() > before.size(); }, 1500));
    // Ends whatever host the launcher may have started after all, so a failed check leaves no
    // process behind for later tests. Those that ran before are spared.
    for (const ProcessId process : FindProcessesOfProgram(drafter))
        if (std::ranges::find(before, process) == before.end())
            TerminateProcessById(process);
}

TEST(LauncherKeywords, UpdateRunsNoProgramThatTheCheckDoesNotKnow)
{
    ScriptedPrompts prompts;
    const QTemporaryDir folder;
    const QString program = folder.filePath(u"qtv64_Update"_s);
    // An empty file is enough: it has to exist under that name, but is not meant to run.
    QFile(program).open(QIODevice::WriteOnly);
    WriteNote(u"Qtv.update", program);
    bool ranEnabled = false;
    QTimer press;
    // RunPluginLauncher blocks in the update dialog, so the button is pressed from a timer that
    // fires in the dialog's own loop. Ticks before the dialog shows, or while its button is
    // disabled, do nothing.
    QObject::connect(&press, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        auto* run = dialog ? dialog->findChild<QPushButton*>(u"run"_s) : nullptr;
        if (run && run->isEnabled()) {
            ranEnabled = true;
            run->click();
        }
    });
    press.start(50);
    RunPluginLauncher(u"&xgcad"_s, ProgramFolder());
    EXPECT_TRUE(ranEnabled) << "no host shows a drawing, so the first check enables 실행";
    // Exactly one message, ending in the program's path, shows that the press was answered with a
    // refusal.
    ASSERT_EQ(prompts.Texts().size(), 1);
    EXPECT_TRUE(prompts.Texts().front().endsWith(u" - "_s + program)) << prompts.Texts().front().toStdString();
}

} // namespace
} // namespace kestrane::test
