// The launcher against the real host and plug-in: registering, registering again and unregistering, and
// what the user is told when there is no host to register with.
#include "host_program.h"

#include "launchers/plugin/cad_hosts.h"
#include "launchers/plugin/install_dialog.h"
#include "launchers/plugin/launcher_actions.h"
#include "platform/messenger.h"
#include "platform/processes.h"
#include "platform/user_folders.h"
#include "widgets/windows/update_ready_dialog.h"
#include "support/harness/paths.h"
#include "support/prompts/scripted_prompts.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane::test {
namespace {

// The row of the host list that stands for the test host, shown there as "Drafter"; passing it to
// the dialog replaces choosing the row by hand.
constexpr CadHostKind kDrafter = 1;

QString ProgramFolder()
{
    return QFileInfo(ProgramPath(u"QoEditLauncher"_s)).absolutePath();
}

// None while the plug-in is not loaded in that host, which is how these tests tell loading from
// unloading.
EndpointToken PluginWindowOf(const HostProgram& host)
{
    return FindPluginWindow(host.Window());
}

TEST(InstallDialog, RegistersThePluginOnceAndTakesItOutAgain)
{
    // One host stays up for the whole test, while the short-lived ones in the inner scopes show
    // what the autoload list does to a fresh start.
    const HostProgram host;
    ASSERT_NE(host.Window(), EndpointToken::None);
    ASSERT_EQ(PluginWindowOf(host), EndpointToken::None);
    EXPECT_EQ(Send(host.Window(), {.id = kRaiseWindowMessage}), 1) << "the host raises its window on request";
    ScriptedPrompts prompts;

    CLauncherDlg choose(kNoCadHost, ProgramFolder());
    ASSERT_EQ(choose.HostList()->count(), 1);
    EXPECT_EQ(choose.HostList()->itemText(0), u"Drafter"_s);
    EXPECT_FALSE(choose.RegisterButton()->isEnabled());
    choose.HostList()->setCurrentIndex(0);
    // QComboBox emits activated for a user's choice, not for setCurrentIndex, so the test sends it
    // itself to have the buttons enabled.
    emit choose.HostList()->activated(0);
    EXPECT_TRUE(choose.RegisterButton()->isEnabled());
    EXPECT_TRUE(choose.UnregisterButton()->isEnabled());

    choose.Install(true);
    EXPECT_EQ(choose.result(), QDialog::Accepted);
    // Install returns before the host has necessarily loaded the plug-in, so both the window and
    // the list are polled.
    ASSERT_TRUE(WaitUntil([&] { return PluginWindowOf(host) != EndpointToken::None; }));
    EXPECT_TRUE(WaitUntil([] { return CountPluginInAutoloadList() == 1; }));
    const EndpointToken first = PluginWindowOf(host);
    {
        // The scope ends this host before the next Install, which is turned down while two hosts
        // run.
        const HostProgram started;
        EXPECT_TRUE(WaitUntil([&] { return PluginWindowOf(started) != EndpointToken::None; }))
            << "a host started now loads the plug-in from its list";
    }

    CLauncherDlg again(kDrafter, ProgramFolder());
    again.Install(true);
    // Registering again must replace the loaded plug-in: a window equal to the first would mean
    // that it was left in place. The list still has to name it once, not twice.
    ASSERT_TRUE(WaitUntil([&] {
        const EndpointToken now = PluginWindowOf(host);
        return now != EndpointToken::None && now != first;
    })) << "unloaded and loaded anew";
    EXPECT_TRUE(WaitUntil([] { return CountPluginInAutoloadList() == 1; }));

    CLauncherDlg release(kDrafter, ProgramFolder());
    release.Install(false);
    EXPECT_TRUE(WaitUntil([&] { return PluginWindowOf(host) == EndpointToken::None; }));
    EXPECT_TRUE(WaitUntil([] { return CountPluginInAutoloadList() == 0; }));
    {
        const HostProgram started;
        // Absence can't be waited for, so the whole 2000 ms, stretched by the build's slowdown,
        // must pass without a plug-in window.
        EXPECT_FALSE(WaitUntil([&] { return PluginWindowOf(started) != EndpointToken::None; }, 2000));
    }
    EXPECT_EQ(prompts.Texts(), QStringList{}) << "every step went the direct way or through the command line";
}

TEST(InstallDialog, SaysWhyItCannotRegister)
{
    // Four calls fail for four reasons, each adding one text to the prompts: no host, two hosts, a
    // host without a drawing, and a temp file that can't be written. The list further down depends
    // on this order.
    ScriptedPrompts prompts;
    const auto install = [] {
        CLauncherDlg dialog(kDrafter, ProgramFolder());
        dialog.Install(true);
        return dialog.result();
    };
    EXPECT_EQ(install(), QDialog::Rejected);
    {
        const HostProgram first;
        const HostProgram second;
        EXPECT_EQ(install(), QDialog::Rejected);
    }
    {
        const HostProgram empty(false);
        EXPECT_EQ(install(), QDialog::Rejected);
    }
    // The tests may run with rights that no folder's permissions stop, but nobody can write below a file.
    const QTemporaryDir elsewhere;
    const QString blocked = elsewhere.filePath(u"file"_s);
    QFile(blocked).open(QIODevice::WriteOnly);
    QString unwritable;
    {
        // Started before the variable changes, so the host keeps the usual configuration folder
        // and the failure is the launcher's own.
        const HostProgram host;
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", (blocked + u"/config"_s).toLocal8Bit());
        // Worked out while the variable points below the file, so it is the very path that the
        // message will name.
        unwritable = GetConfigFolder() + u"/LkLaucher.run"_s;
        EXPECT_EQ(install(), QDialog::Rejected);
        qputenv("XDG_CONFIG_HOME", config);
    }
    EXPECT_EQ(prompts.Texts(),
              (QStringList{u"[Drafter] 실행 후 다시 하십시오."_s,
                           u"[Drafter] 프로그램이 2개 이상 실행되고 있습니다. 1개만 실행하시고 종료하십시오."_s,
                           u"도면탭에서 다시 실행하십시오."_s,
                           u"Fail to create temp file - "_s + unwritable}));

    // A kind outside the list still gets a row, named by its number. Installing adds no text, so
    // the count stays at the 4 from above.
    CLauncherDlg foreign(3, ProgramFolder());
    EXPECT_EQ(foreign.HostList()->itemText(0), u"CAD 3"_s);
    foreign.Install(true);
    EXPECT_EQ(prompts.Texts().size(), 4) << "a kind that no row carries finds no host, silently";
}

/// Into the folder that KESTRANE_SCREENSHOTS names, when it is set.
void SaveScreenshot(QWidget& window, const QString& name)
{
    const QString shots = qEnvironmentVariable("KESTRANE_SCREENSHOTS");
    if (shots.isEmpty())
        return;
    window.show();
    // The condition never holds, which makes this a pause of 300 ms that keeps events going, so
    // the window is laid out and painted before it is grabbed.
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(window.grab().save(shots + u'/' + name));
    window.hide();
}

TEST(InstallDialog, ShowsItsTextsAndTheUpdateWindowWaitsForOpenDrawings)
{
    CLauncherDlg dialog(kNoCadHost, ProgramFolder());
    EXPECT_EQ(dialog.windowTitle(), u"CAD PLUGIN 설치"_s);
    SaveScreenshot(dialog, u"install_dialog.png"_s);

    const HostProgram host;
    // Stays -1 until the dialog first asks for the count, so the check for at least 1 also proves
    // that it asked.
    int open = -1;
    // With the picture that the launcher shows in it.
    const QPixmap picture(GetDataFolder() + u"/image/update.svg"_s);
    EXPECT_FALSE(picture.isNull());
    CAppUpdateDlg update(
        [&open] {
            // Counts the host processes that have a .dxf among their arguments; the host above was
            // started with plan.dxf, which keeps the run button disabled.
            open = static_cast<int>(FindProcessesByName(u"Drafter"_s, true, u".dxf"_s).size());
            return open;
        },
        picture);
    bool waited = false;
    // Fires inside the loop of exec after two polling periods and a margin, so the button is
    // judged after repeated checks. Its reject is what ends exec.
    QTimer::singleShot(2 * CAppUpdateDlg::kPollMilliseconds + 200, &update, [&] {
        waited = true;
        EXPECT_GE(open, 1);
        EXPECT_FALSE(update.findChild<QPushButton*>(u"run"_s)->isEnabled()) << "a host shows a drawing";
        const QString shots = qEnvironmentVariable("KESTRANE_SCREENSHOTS");
        if (!shots.isEmpty()) {
            EXPECT_TRUE(update.grab().save(shots + u"/update_dialog.png"_s));
        }
        update.reject();
    });
    update.exec();
    EXPECT_TRUE(waited) << "the window stays while it waits";
}

TEST(InstallDialog, TakesTheKindFromTheSettingsFileBeforeTheArgument)
{
    const QTemporaryDir folder;
    const QString settings = folder.filePath(u"QoEditLauncher.ini"_s);
    // The settings file does not exist yet, so the argument decides: "@1" and "1" style numbers
    // count with or without the sign, and a bare "@" or nothing gives no host.
    EXPECT_EQ(GetPreselectedHostKind(u"@1"_s, settings), 1);
    EXPECT_EQ(GetPreselectedHostKind(u"4"_s, settings), 4);
    EXPECT_EQ(GetPreselectedHostKind(u""_s, settings), kNoCadHost);
    EXPECT_EQ(GetPreselectedHostKind(u"@"_s, settings), kNoCadHost);
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first line alone counts. It is empty, so the result is 0, neither the 2 of the second
    // line nor the 1 of the argument.
    file.write("\n2\n");
    file.close();
    EXPECT_EQ(GetPreselectedHostKind(u"@1"_s, settings), 0) << "an empty first line is kind 0";
}

} // namespace
} // namespace kestrane::test
