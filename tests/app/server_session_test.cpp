/*
 * Runs the program, from its login window to its workspace, against a real server process and
 * checks what both sides hold afterwards. A Program writes its settings into a temporary home, and
 * the tests then type into its windows, post messages to it or signal it. What the server recorded
 * is read through the separate admin_ session, so a check does not depend on the tested program
 * still being logged in. Homes carry the state between starts: a second Program on the same home
 * finds the first one's settings, saved login and computer key, while another home stands for
 * another computer. ScriptedPrompts collects the messages that a user would see and gives the
 * answers queued beforehand.
 */
#include "app/command_palette.h"
#include "app/core_system_defaults.h"
#include "app/login_window.h"
#include "app/palette_window.h"
#include "app/server_catalogs.h"
#include "app/shell.h"
#include "app/workspace_window.h"
#include "base/messages.h"
#include "base/text_file.h"
#include "core/app_core.h"
#include "core/commands.h"
#include "core/progress_displays.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "dialogs/system-settings/system_default_page.h"
#include "model/building_object.h"
#include "model/building_record.h"
#include "platform/messenger.h"
#include "platform/safe_file.h"
#include "records/program_message.h"
#include "server/computer_key.h"
#include "server/login_file.h"
#include "server/server_rows.h"
#include "server/table_record.h"
#include "settings/drawing/drawing_environment.h"
#include "support/members/test_member.h"
#include "support/prompts/scripted_prompts.h"
#include "support/server_program/server_program.h"
#include "support/widgets/driver.h"
#include "widgets/progress/progress_windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>

#include <array>
#include <csignal>
#include <cstring>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane {
namespace {

// Korean text with a space in it, so that the list test also shows that such a name passes
// unchanged from the settings file to the login window.
const QString kServerName = u"시험 서버"_s;

/// The program as a user starts it alone, with a home of its own and a program folder whose settings name
/// the running server as server 0.
struct Program {
    /// Without `deployed` the program folder names no server, as a fresh build's does not.
    Program(const QString& home, int port, const QString& argument = u"@0_$1"_s, bool deployed = true)
        : core(RunMode::StandAlone, 0),
          shell((Prepare(core, home, deployed ? port : 0), core), StartArguments::Parse(argument))
    {
        // With several Programs alive, theCore points to the core of the one made last. Locals are
        // destroyed in reverse order, so the newest goes first and leaves the pointer null.
        theCore = &core;
        shell.SetLoginFolder(home);
    }
    ~Program() { theCore = nullptr; }

    // Runs inside the initializer of shell, through a comma expression: the core is already
    // constructed, and the shell is built only after both settings files and folders are in place.
    // It is static because the Program itself is still being constructed then.
    static void Prepare(CAppCore& core, const QString& home, int port)
    {
        // Both folders have to exist first, because opening a file for writing does not create its
        // folder.
        QDir().mkpath(home + u"/program"_s);
        QDir().mkpath(home + u"/cfg"_s);
        if (port > 0) [[maybe_unused]]
            const bool written =
                WriteTextFile(home + u"/program/Kestrane.cfg"_s,
                              u"[Server0]\nNAME=%1\nURL=127.0.0.1:%2\n"_s.arg(kServerName).arg(port));
        // Written only when the file is missing. A second Program on the same home thus keeps what
        // the first one saved, such as a server added by the user or the last site; overwriting it
        // would break the tests that start twice.
        QFile settings(home + u"/cfg/Kestrane.cfg"_s);
        if (!settings.exists() && settings.open(QIODevice::WriteOnly))
            settings.write(u"[Main]\nLocal=%1/sites\nSvThread=1\n"_s.arg(home).toUtf8());
        core.SetProgramFolder(home + u"/program"_s);
        core.SetSettingsFolder(home + u"/cfg"_s);
    }

    // Must stay declared before shell: members are constructed in this order and destroyed in the
    // reverse one, so the core is there for as long as the shell that refers to it.
    CAppCore core;
    KestraneShell shell;
};

// The base class supplies the running server, its port_, the admin_ session and the ids of the
// accounts. The helpers here add the steps that the tests share.
class ServerSession : public test::ServerProgramOnBoth {
protected:
    QString Home(const QString& name) const { return FolderPath(name); }

    // A refused request and an unknown id both give nullopt. Tests that dereference the result
    // directly rely on the worker being one of the fixture's own.
    std::optional<protocol::Row> ReadWorker(qint64 id)
    {
        const AgentReply reply =
            admin_->Agent().SendTable(Table::Worker, TableOperation::ReadById, {{u"ID"_s, id}});
        if (!reply.IsOk() || reply.answer.rows.empty())
            return std::nullopt;
        return reply.answer.rows.front();
    }

    // One row stands for one session, and a LOGOUT_TIME above 0 means that it was ended. The query
    // asks for no order, so a test with several rows must not count on the last one being the
    // newest.
    std::vector<protocol::Row> LoginRows(qint64 worker)
    {
        Query query;
        query.conditions.push_back(
            {FindColumn(GetTableSpec(Table::WorkerLog), u"WORKER_ID"), ConditionOperator::Equal, worker});
        // The sessions' rows, not those of the wrong passwords, which the server logs too.
        query.conditions.push_back(
            {FindColumn(GetTableSpec(Table::WorkerLog), u"LOGIN_TIME"), ConditionOperator::Greater, 0});
        // The reply's status is not passed on. Callers therefore assert the number of rows before
        // they index into them.
        return admin_->Agent().Select(Table::WorkerLog, query).answer.rows;
    }

    qint64 mgr01Id() const { return mgr01_; }

    // Sets the three inputs whatever they held before, since a saved login or an earlier attempt
    // may have filled them. Tests look at the outcome straight after this returns, so the click
    // has to carry the whole login through, including the questions it asks.
    void TypeLogin(CAppMainDlg& login, const QString& id, const QString& password, bool autoLogin)
    {
        test::Type(login, "user", id);
        test::Type(login, "password", password);
        test::Find<QCheckBox>(login, "autoLogin")->setChecked(autoLogin);
        test::Click(login, "login");
    }

    /// S1 made on the server and opened, with the building `name` on `basements` and `floors`, current.
    static BuildingObject* MakeServerSite(Program& program, const QString& name, int basements, int floors)
    {
        ServerSiteCatalog sites(program.core);
        // The catalog returns an error text, and an empty one means success. EXPECT is used
        // because ASSERT returns from a void function and cannot stand in one that returns a
        // pointer; callers assert on the result instead.
        EXPECT_EQ(sites.AddSite({.name = u"S1"_s, .classDepth = 4, .barStandard = 0, .shapeCodeSet = 0}),
                  QString());
        EXPECT_EQ(sites.OpenSite(u"S1"_s), QString());
        BuildingRecord record;
        // With a class depth of 4 the levels have the indexes 0 to 3, and the building takes its
        // name from the last one, which is why index 3 is filled.
        record.levelNames[3] = name;
        record.schedule.SetCounts(basements, floors, 0);
        BuildingObject* building = program.core.CreateBuilding(record);
        // Null when the building could not be made or could not be made current, so one assertion
        // by the caller covers both.
        return building && program.core.SelectBuilding(building) ? building : nullptr;
    }

    /// Starts the program and logs the manager in with his password; whether the login went in.
    bool StartAndLogInManager(Program& program) { return StartAndLogIn(program, u"mgr01"_s, u"pwmgr01x"_s); }

    /// Starts the program and logs in with that ID and password; whether the login went in.
    bool StartAndLogIn(Program& program, const QString& id, const QString& password)
    {
        program.shell.Start();
        TypeLogin(program.shell.MainWindow(), id, password, false);
        // Taken from the core and not from the window. After a refusal this is false, and the
        // reason is left in the caller's ScriptedPrompts, which the callers print with their
        // failed assertion.
        return program.core.siteData.loggedIn;
    }
};

// Follows one session from the list of servers to the logout. The manager's rows are read after
// the refused password, after the login and after the logout: 0, 1 and 1, so the logout completes
// the login's row and adds none.
TEST_P(ServerSession, TheLoginListsTheServerAndAManagersLoginIsRecordedUntilHeLogsOut)
{
    // Declared before the Program so that it outlives it: a message raised while the program is
    // being torn down would still be caught here.
    ScriptedPrompts prompts;
    Program program(Home(u"home1"_s), port_);
    program.shell.Start();
    CAppMainDlg& login = program.shell.MainWindow();
    test::Show(login);
    const auto* servers = test::Find<QComboBox>(login, "server");
    // One server from the program folder plus the local choice, which stands last in the list.
    ASSERT_EQ(servers->count(), 2);
    EXPECT_EQ(servers->itemText(0), kServerName);
    EXPECT_EQ(servers->itemText(1), CAppMainDlg::kLocalChoice);
    EXPECT_TRUE(test::Find<QCheckBox>(login, "autoLogin")->isEnabled());
    test::Type(login, "user", u"mgr01"_s);
    test::CheckLooks(login, u"login-server"_s);

    TypeLogin(login, u"mgr01"_s, u"wrong99"_s, false);
    ASSERT_EQ(prompts.Texts().size(), 1);
    EXPECT_EQ(prompts.Texts()[0], GetMessageText(Message::LoginFailed));
    EXPECT_TRUE(login.isVisible()) << "a refused login stays on the login";
    EXPECT_TRUE(LoginRows(mgr01_).empty());

    // The process window shows while the server is checked, which waits for its answer.
    QStringList processTexts;
    // The process window exists only while the click on the login is being handled, so the test
    // cannot look at it between two statements. A timer gets its turn when the program runs the
    // event loop as it waits for the server's answer.
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        KtProcessWnd* process = GetProgressDisplays().GetProcessWindow();
        // Only the first sighting is recorded. Ticks without a process window, before it opens or
        // after it closes, do nothing.
        if (!process || !processTexts.isEmpty())
            return;
        for (const QLabel* label : process->findChildren<QLabel*>())
            processTexts << label->text();
        processTexts << process->windowTitle();
        test::CheckLooks(*process, u"process-window"_s);
    });
    watch.start();
    TypeLogin(login, u"mgr01"_s, u"pwmgr01x"_s, false);
    watch.stop();
    // Labels and title are joined into one text because the check asks whether the messages were
    // shown, not in which part of the window.
    const QString shown = processTexts.join(u'\n');
    EXPECT_TRUE(shown.contains(GetMessageText(Message::SystemInitializing))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(GetMessageText(Message::ConnectingToServer))) << shown.toStdString();
    ASSERT_TRUE(program.core.siteData.loggedIn) << prompts.Texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(program.core.siteData.IsServerMode());
    EXPECT_FALSE(login.isVisible());
    EXPECT_EQ(program.core.siteData.user.loginId, u"mgr01"_s);
    ASSERT_NE(program.core.GetKeepAlive(), nullptr) << "SvThread=1 starts the keep-alive";
    EXPECT_TRUE(program.core.GetKeepAlive()->IsRunning());
    std::vector<protocol::Row> rows = LoginRows(mgr01_);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_GT(RowInteger(rows[0], u"LOGIN_TIME"), 0);

    // The saved login keeps the server and the ID, readable by the user alone, and no password.
    const QString saved = GetLoginFilePath(0, Home(u"home1"_s));
    // The mask leaves the read bits of the group and of others. A file with mode 0600 gives 0; one
    // with 0644 keeps both bits and fails.
    EXPECT_EQ(QFileInfo(saved).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    const std::optional<SavedLogin> file = ReadLoginFile(saved);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->serverIndex, 0);
    EXPECT_EQ(file->loginId, u"mgr01"_s);
    EXPECT_TRUE(file->token.isEmpty()) << "no token without the automatic login";
    // Searches the raw bytes of the file and not the parsed login, so the password would be found
    // under whatever key it had been written.
    EXPECT_FALSE(ReadWholeFile(saved)->contains("pwmgr01x"));

    program.shell.LogOut();
    EXPECT_EQ(program.core.GetKeepAlive(), nullptr);
    EXPECT_TRUE(login.isVisible());
    rows = LoginRows(mgr01_);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_GT(RowInteger(rows[0], u"LOGOUT_TIME"), 0);
}

TEST_P(ServerSession, ClosingTheWorkspaceWindowEndsTheSessionOnTheServer)
{
    ScriptedPrompts prompts;
    Program program(Home(u"home1"_s), port_);
    ASSERT_TRUE(StartAndLogInManager(program)) << prompts.Texts().join(u" | "_s).toStdString();
    WorkspaceWindow* workspace = program.shell.Workspace();
    ASSERT_TRUE(workspace);
    QSignalSpy finished(&program.shell, &KestraneShell::Finished);
    workspace->close();
    // wait() counts only signals that arrive while it runs. Finished therefore has to come from
    // the event loop after close() has returned; one sent from within close() would let this time
    // out.
    ASSERT_TRUE(finished.wait(test::kStartMilliseconds));
    const std::vector<protocol::Row> rows = LoginRows(mgr01_);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_GT(RowInteger(rows[0], u"LOGOUT_TIME"), 0);
    EXPECT_TRUE(prompts.Texts().isEmpty()) << "a closed window asks nothing";
}

TEST_P(ServerSession, AServerAddedInTheLoginWindowIsKeptInTheUsersSettingsAndLoggedInOn)
{
    ScriptedPrompts prompts;
    const QString home = Home(u"home1"_s);
    {
        // With `deployed` false the program folder names no server, so a server in the list can
        // come only from the user's own settings in this home.
        Program program(home, port_, u"@0_$1"_s, false);
        program.shell.Start();
        CAppMainDlg& login = program.shell.MainWindow();
        EXPECT_EQ(test::TextOf(login, "server"), CAppMainDlg::kLocalChoice) << "no server yet";
        EXPECT_FALSE(test::Find<QPushButton>(login, "removeServer")->isEnabled());

        // A port that is no number is refused on its field; the address typed with its port fills both.
        const test::ModalScript script({[&](QWidget& dialog) {
            test::Type(dialog, "serverName", u"본사"_s);
            test::Type(dialog, "serverAddress", u"127.0.0.1"_s);
            test::Type(dialog, "serverPort", u"abc"_s);
            test::Click(dialog, "ok");
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_TRUE(test::Find<QLineEdit>(dialog, "serverPort")->hasFocus());
            test::CheckLooks(dialog, u"login_server"_s);
            // The port field still holds abc from the refused try. The port typed after the colon
            // replaces it, so the second OK goes through without the field being typed again.
            test::Type(dialog, "serverAddress", u"127.0.0.1:%1"_s.arg(port_));
            test::Click(dialog, "ok");
        }});
        // The dialog is modal, and the click returns once it has closed. The script has to exist
        // before the click, because it works the dialog from inside that call.
        test::Click(login, "addServer");
        // value(0) gives an empty string when nothing was asked, so a missing message fails the
        // comparison instead of reading past the end of the list.
        EXPECT_EQ(prompts.Texts().value(0), u"포트: 1~65535 사이의 정수를 입력하십시오."_s)
            << prompts.Texts().join(u" | "_s).toStdString();
        EXPECT_EQ(test::TextOf(login, "server"), u"본사"_s);
        EXPECT_TRUE(test::Find<QPushButton>(login, "removeServer")->isEnabled());
        test::CheckLooks(login, u"login_with_server"_s);
        TypeLogin(login, u"mgr01"_s, u"pwmgr01x"_s, false);
        ASSERT_TRUE(program.core.siteData.loggedIn) << prompts.Texts().join(u" | "_s).toStdString();
        // Queued before the exit, because the question is asked and answered within the call to
        // ExitProgram.
        prompts.WillAnswer(Answer::Yes);
        program.shell.ExitProgram(nullptr);
    }
    const QString settings = ReadTextFile(home + u"/cfg/Kestrane.cfg"_s).value_or(QString());
    // Prepare wrote nothing but a [Main] section to this file, so the server's section must come
    // from the program itself. Name and address are compared together, which also checks that they
    // stand under the same section.
    EXPECT_TRUE(settings.contains(u"[Server0]\nNAME=본사\nURL=127.0.0.1:%1"_s.arg(port_)))
        << settings.toStdString();
    EXPECT_TRUE(settings.contains(u"LastSite="_s)) << "the program's own settings beside it";

    // The next start lists it; removed, only the local choice is left, and the file forgets it.
    Program again(home, port_, u"@0_$1"_s, false);
    again.shell.Start();
    CAppMainDlg& login = again.shell.MainWindow();
    EXPECT_EQ(test::TextOf(login, "server"), u"본사"_s);
    prompts.WillAnswer(Answer::Yes);
    test::Click(login, "removeServer");
    EXPECT_EQ(test::TextOf(login, "server"), CAppMainDlg::kLocalChoice);
    EXPECT_FALSE(ReadTextFile(home + u"/cfg/Kestrane.cfg"_s).value_or(QString()).contains(u"[Server0]"_s));
}

TEST_P(ServerSession, TheCloseThatThePluginSendsEndsTheSessionSoThatTheNextLoginGoesInAtOnce)
{
    ScriptedPrompts prompts;
    {
        Program program(Home(u"home1"_s), port_, u"@0"_s);
        ASSERT_TRUE(StartAndLogInManager(program)) << prompts.Texts().join(u" | "_s).toStdString();
        // The spy has to be connected before the event loop runs again, since that is when the
        // posted close takes effect.
        QSignalSpy finished(&program.shell, &KestraneShell::Finished);
        // As the plug-in closes the program when the host ends.
        ASSERT_TRUE(Post(program.shell.MainWindow().Token(), MakeMessage(ProgramMessage::Close)));
        ASSERT_TRUE(finished.wait(test::Stretched(test::kStartMilliseconds)));
        const std::vector<protocol::Row> rows = LoginRows(mgr01_);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_GT(RowInteger(rows[0], u"LOGOUT_TIME"), 0);
    }
    // Another home has another computer key. On the first home the login would go in even with the
    // old session still open; here it goes in without a question only because that session was
    // ended on the server.
    Program again(Home(u"home2"_s), port_, u"@0"_s);
    EXPECT_TRUE(StartAndLogInManager(again)) << prompts.Texts().join(u" | "_s).toStdString();
}

TEST_P(ServerSession, EndedByTheSystemTheProgramLogsOutSoThatTheNextLoginGoesInAtOnce)
{
    // What the desktop sends at log-off and shutdown, what `kill` sends, and the terminal's Ctrl+C.
    constexpr std::array kEndSignals{SIGTERM, SIGHUP, SIGINT};
    // The server keeps its rows from round to round, so the counter serves as the expected number
    // of rows too: 1 after SIGTERM, 2 after SIGHUP and 3 after SIGINT. The signal's index is one
    // less.
    for (std::size_t sessions = 1; sessions <= kEndSignals.size(); ++sessions) {
        const int endSignal = kEndSignals[sessions - 1];
        SCOPED_TRACE(strsignal(endSignal));
        ScriptedPrompts prompts;
        Program program(Home(u"home1"_s), port_, u"@0"_s);
        ASSERT_TRUE(StartAndLogInManager(program)) << prompts.Texts().join(u" | "_s).toStdString();
        QSignalSpy finished(&program.shell, &KestraneShell::Finished);
        // The signal goes to the test's own process, and the default action of all three signals
        // is to end it. The run goes on only because the started program handles them.
        ASSERT_EQ(raise(endSignal), 0);
        ASSERT_TRUE(finished.wait(test::Stretched(test::kStartMilliseconds)));
        EXPECT_EQ(finished.count(), 1);
        EXPECT_TRUE(prompts.Texts().isEmpty()) << "nobody is there to answer";
        const std::vector<protocol::Row> rows = LoginRows(mgr01_);
        ASSERT_EQ(rows.size(), sessions);
        // The rows come in no set order, so the logout time is checked on each of them, not just
        // on the newest.
        for (const protocol::Row& row : rows)
            EXPECT_GT(RowInteger(row, u"LOGOUT_TIME"), 0);
    }
    ScriptedPrompts prompts;
    Program again(Home(u"home2"_s), port_, u"@0"_s);
    EXPECT_TRUE(StartAndLogInManager(again)) << prompts.Texts().join(u" | "_s).toStdString();
}

TEST_P(ServerSession, ClosedAgainWhileItsLogoutWaitsTheProgramEndsOnceTheServerHasEndedTheSession)
{
    constexpr int kLateAnswerMilliseconds = 1000;
    ScriptedPrompts prompts;
    Program program(Home(u"home1"_s), port_, u"@0"_s);
    ASSERT_TRUE(StartAndLogInManager(program)) << prompts.Texts().join(u" | "_s).toStdString();

    // The server answers late, and the plug-in closes the program twice, at the host's quit and as it
    // unloads, the second close while the first one's logout waits for the answer.
    const pid_t server = static_cast<pid_t>(server_->processId());
    // Set right before the server is continued, so its value at the moment of Finished tells
    // whether the program waited for the logout's answer.
    bool answering = false;
    // Gets one entry for each Finished. A single true is the wanted result; a single false would
    // mean that the program ended without waiting, and two entries that it ended twice.
    std::vector<bool> answeredAtEachEnd;
    // Continues the server even if an assertion leaves the test early; a process left stopped
    // could not answer or shut down for the fixture. SIGCONT does nothing to a process that is
    // already running.
    const auto answer = qScopeGuard([&] { kill(server, SIGCONT); });
    // SIGSTOP freezes the server without closing its connections, so the logout request is left
    // waiting and does not fail at once.
    ASSERT_EQ(kill(server, SIGSTOP), 0);
    // Fires from the event loop, which runs while the test waits for Finished below.
    QTimer::singleShot(kLateAnswerMilliseconds, [&] {
        answering = true;
        kill(server, SIGCONT);
    });
    QSignalSpy finished(&program.shell, &KestraneShell::Finished);
    QObject::connect(&program.shell, &KestraneShell::Finished,
                     [&] { answeredAtEachEnd.push_back(answering); });
    // Both closes are posted before the wait below starts, so the second is there long before the
    // server can answer the first one's logout.
    for (int close = 0; close < 2; ++close)
        ASSERT_TRUE(Post(program.shell.MainWindow().Token(), MakeMessage(ProgramMessage::Close)));
    ASSERT_TRUE(finished.wait(test::Stretched(test::kStartMilliseconds)));
    EXPECT_EQ(answeredAtEachEnd, std::vector<bool>{true}) << "one end, once the server could end the session";
    // Can be read only now: the admin's session talks to the same server, which answered nobody
    // while it was stopped.
    const std::vector<protocol::Row> rows = LoginRows(mgr01_);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_GT(RowInteger(rows[0], u"LOGOUT_TIME"), 0);
}

/// What a list of the palette shows: its current entry, else what it says is missing, and its entries.
QString Shown(const CAppCommandDlg& palette, const char* list)
{
    const auto* box = test::Find<QComboBox>(palette, list);
    QStringList entries;
    for (int row = 0; row < box->count(); ++row)
        entries << box->itemText(row);
    // A filled list gives its current entry, a space and its entries, as in "S1 S1". An empty one
    // gives the placeholder in parentheses and a trailing space, so expected texts that end in a
    // space also say that there are no entries.
    const QString shown =
        box->currentIndex() < 0 ? u"(%1)"_s.arg(box->placeholderText()) : box->currentText();
    return shown + u" "_s + entries.join(u',');
}

/// What an empty list of the palette says fits its field at the palette's width, unclipped.
void ExpectPlaceholdersFit(CAppCommandDlg& palette)
{
    for (const char* list : {"siteCombo", "buildingCombo", "floorCombo"}) {
        auto* box = test::Find<QComboBox>(palette, list);
        // A list with a current entry does not show its placeholder, so there is nothing to
        // measure.
        if (box->currentIndex() >= 0)
            continue;
        QStyleOptionComboBox option;
        // Takes over the widget's size, state and font, without which the style would compute the
        // rectangle for a field of no size.
        option.initFrom(box);
        // The part of the box that holds the text, without the arrow button. The widget's full
        // width would let through a placeholder that runs under the arrow.
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, box);
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->placeholderText()), field.width())
            << list << ": " << box->placeholderText().toStdString();
    }
}

// Goes from local work to a server session and back to the local sites on one home. The lists must
// follow the mode: the local site is missing from the first server list, and S1 is missing once
// the program works locally.
TEST_P(ServerSession, LoggedInAgainWithoutTheServerThePaletteListsTheLocalSites)
{
    ScriptedPrompts prompts;
    const QString home = Home(u"home1"_s);
    {
        // The local site of an earlier day, with its building.
        Program local(home, port_);
        // Needs no account and no server. The site and its building are left in the home's files,
        // where the next Program finds them.
        ASSERT_TRUE(local.shell.LogInLocal());
        SiteRow* site = local.core.siteData.AddLocalSite({u"로컬 현장"_s, 4, 0, 0});
        ASSERT_TRUE(site && local.core.OpenSite(site));
        BuildingRecord record;
        record.levelNames[3] = u"101동"_s;
        record.schedule.SetCounts(1, 3, 0);
        ASSERT_TRUE(local.core.CreateBuilding(record));
    }
    Program program(home, port_);
    ASSERT_TRUE(StartAndLogInManager(program)) << prompts.Texts().join(u" | "_s).toStdString();
    ASSERT_TRUE(program.shell.Palette());
    EXPECT_EQ(Shown(program.shell.Palette()->Palette(), "siteCombo"), u"(이 계정에 열린 현장 없음) "_s);
    EXPECT_EQ(Shown(program.shell.Palette()->Palette(), "buildingCombo"), u"(현장을 먼저 고르십시오) "_s);
    EXPECT_EQ(Shown(program.shell.Palette()->Palette(), "floorCombo"), u"(현장을 먼저 고르십시오) "_s);
    ExpectPlaceholdersFit(program.shell.Palette()->Palette());
    // The day's work on a site of the server.
    ASSERT_TRUE(MakeServerSite(program, u"201동"_s, 1, 2));
    program.core.SelectFloor(2);
    // The site was made through the catalog and not through the palette, so the lists are told to
    // read it.
    program.shell.Palette()->RefreshLists();
    EXPECT_EQ(Shown(program.shell.Palette()->Palette(), "siteCombo"), u"S1 S1"_s);
    CAppMainDlg& login = program.shell.MainWindow();
    program.shell.LogOut();
    ASSERT_TRUE(login.isVisible());

    // The server's site is no local one: the palette lists the local sites and asks for one.
    ASSERT_TRUE(login.ChooseServer(kLocalServerIndex));
    // The button alone is pressed and nothing is typed, since the local choice asks for no
    // account.
    test::Click(login, "login");
    ASSERT_TRUE(program.core.siteData.loggedIn) << prompts.Texts().join(u" | "_s).toStdString();
    ASSERT_TRUE(program.shell.Palette());
    CAppCommandDlg& palette = program.shell.Palette()->Palette();
    EXPECT_EQ(Shown(palette, "siteCombo"), u"(현장을 고르십시오) 로컬 현장"_s);
    EXPECT_EQ(Shown(palette, "buildingCombo"), u"(현장을 먼저 고르십시오) "_s);
    EXPECT_EQ(Shown(palette, "floorCombo"), u"(현장을 먼저 고르십시오) "_s);
    ExpectPlaceholdersFit(palette);
    test::CheckLooks(palette, u"palette-choose-site"_s);

    auto* sites = test::Find<QComboBox>(palette, "siteCombo");
    sites->setCurrentIndex(0);
    // Qt sends activated() only when a user picks an entry; setCurrentIndex() does not. Without
    // this line the palette would show the site but not open it.
    emit sites->activated(0);
    EXPECT_EQ(Shown(palette, "siteCombo"), u"로컬 현장 로컬 현장"_s);
    EXPECT_EQ(Shown(palette, "buildingCombo"), u"101동 101동"_s);
    EXPECT_NE(test::Find<QComboBox>(palette, "floorCombo")->currentIndex(), -1);
    EXPECT_TRUE(prompts.Texts().isEmpty()) << prompts.Texts().join(u" | "_s).toStdString();
}

// Three starts on one home: the first saves a token, the second goes in with it and the third is
// refused. The second also reopens the building and floor where the first one stopped.
TEST_P(ServerSession, TheAutomaticLoginUsesTheSavedTokenUntilThePasswordChanges)
{
    ScriptedPrompts prompts;
    {
        Program first(Home(u"home2"_s), port_);
        first.shell.Start();
        TypeLogin(first.shell.MainWindow(), u"mgr01"_s, u"pwmgr01x"_s, true);
        ASSERT_TRUE(first.core.siteData.loggedIn);
        const std::optional<SavedLogin> file = ReadLoginFile(GetLoginFilePath(0, Home(u"home2"_s)));
        ASSERT_TRUE(file);
        EXPECT_FALSE(file->token.isEmpty());
        // A site with 101동, on whose 2F the manager stops.
        ServerSiteCatalog sites(first.core);
        ASSERT_EQ(sites.AddSite({.name = u"S1"_s, .classDepth = 4}), QString());
        ASSERT_EQ(sites.OpenSite(u"S1"_s), QString());
        BuildingRecord record;
        record.levelNames[3] = u"101동"_s;
        record.schedule.SetCounts(1, 3, 0);
        BuildingObject* building = first.core.CreateBuilding(record);
        ASSERT_TRUE(building && first.core.SelectBuilding(building) && first.core.SelectFloor(2));
        EXPECT_TRUE(prompts.Texts().isEmpty()) << prompts.Texts().join(u" | "_s).toStdString();
        first.shell.EndProgram(false);
    }
    {
        Program again(Home(u"home2"_s), port_, u"@0_$1_*1"_s);
        again.shell.Start();
        ASSERT_TRUE(again.shell.LogInAutomatically()) << "no question asked";
        EXPECT_EQ(again.core.siteData.user.loginId, u"mgr01"_s);
        EXPECT_TRUE(prompts.Texts().isEmpty()) << prompts.Texts().join(u" | "_s).toStdString();
        // Nothing in this test opened a site or building in the second program, so a current
        // building can come only from the automatic login.
        const BuildingObject* reopened = again.core.project.GetCurrentBuilding();
        ASSERT_TRUE(reopened);
        EXPECT_EQ(reopened->GetName(), u"101동"_s);
        EXPECT_EQ(reopened->GetCurrentFloorNo(), 2);
        again.shell.EndProgram(false);
    }
    // A new password revokes the saved token: the login shows.
    ASSERT_TRUE(WorkerTable(admin_->Agent()).ChangePassword(mgr01Id(), u"newpw55x"_s));
    // The password was changed from the admin's session while no program was running, so the home
    // still holds the old token. It is the server's refusal that brings up the login window.
    Program third(Home(u"home2"_s), port_, u"@0_$1_*1"_s);
    third.shell.Start();
    EXPECT_FALSE(third.shell.LogInAutomatically());
    EXPECT_FALSE(third.core.siteData.loggedIn);
    EXPECT_TRUE(third.shell.MainWindow().isVisible());
    EXPECT_FALSE(test::Find<QCheckBox>(third.shell.MainWindow(), "autoLogin")->isChecked());
}

// Three programs with homes of their own act as three computers that want the same account. The
// second is refused, then gets in after the wait, and the third takes the session over with its
// owner's consent.
TEST_P(ServerSession, AnAccountInUseElsewhereIsOfferedToItsOwnerOrWaitsFiveMinutesWithoutARequest)
{
    ScriptedPrompts prompts;
    Program first(Home(u"home10"_s), port_);
    first.shell.Start();
    TypeLogin(first.shell.MainWindow(), u"mem01"_s, u"pwmem01x"_s, false);
    ASSERT_TRUE(first.core.siteData.loggedIn);
    // The keep-alive would go on sending requests and so renew the hold on the account. Stopped,
    // it leaves the last request at the login.
    first.core.StopKeepAlive();
    // Two minutes, which is under the limit of five, so the account still counts as in use.
    MoveServerClock(120);
    Program second(Home(u"home11"_s), port_);
    second.shell.Start();
    prompts.WillAnswer(Answer::No);
    TypeLogin(second.shell.MainWindow(), u"mem01"_s, u"pwmem01x"_s, false);
    // The No leads to two messages: first the question whether to end the other session, then the
    // refusal.
    ASSERT_EQ(prompts.Texts().size(), 2);
    EXPECT_TRUE(prompts.Texts()[0].startsWith(u"이 아이디가 다른 PC 또는 끝나지 않은 프로그램에서"_s));
    EXPECT_EQ(prompts.Messages()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(prompts.Texts()[1], GetMessageText(Message::IdInUseElsewhere));
    EXPECT_FALSE(second.core.siteData.loggedIn);
    // The first program's last request now lies at least five minutes back. The refused attempt in
    // between did not renew its hold.
    MoveServerClock(300);
    TypeLogin(second.shell.MainWindow(), u"mem01"_s, u"pwmem01x"_s, false);
    EXPECT_TRUE(second.core.siteData.loggedIn) << "five minutes without a request free the account";
    second.core.StopKeepAlive();

    // Offered the account again, as after his program was killed, its owner ends the session that holds it.
    Program third(Home(u"home12"_s), port_);
    third.shell.Start();
    prompts.WillAnswer(Answer::Yes);
    TypeLogin(third.shell.MainWindow(), u"mem01"_s, u"pwmem01x"_s, false);
    EXPECT_TRUE(third.core.siteData.loggedIn);
    // The prompts add up over the whole test: the question and the refusal from the second
    // program's first try, and the question just answered. The login after the five minutes added
    // none.
    EXPECT_EQ(prompts.Texts().size(), 3) << "the question, and no refusal";
    // Asked of the second program, because it held the account when the third took over. Its
    // session is gone on the server, so its request fails.
    EXPECT_FALSE(second.core.siteData.ReloadUserData()) << "the session taken over has ended";
}

TEST_P(ServerSession, AProgramLeftOnThisComputerDoesNotHoldTheAccountAgainstTheNextStartHere)
{
    // The guest account is tied to a site, so the site is inserted first and its result passed on.
    InsertGuest(u"guest1"_s, InsertSite(u"S1"_s));
    struct Account {
        QString id;
        QString password;
        QString home;
    };
    // Every kind of account: a worker's and a guest's.
    for (const Account& account : {Account{u"mem01"_s, u"pwmem01x"_s, u"home13"_s},
                                   Account{u"guest1"_s, u"guestpw1"_s, u"home14"_s}}) {
        SCOPED_TRACE(account.id.toStdString());
        ScriptedPrompts prompts;
        Program first(Home(account.home), port_);
        ASSERT_TRUE(StartAndLogIn(first, account.id, account.password));
        // As a killed program leaves it: in use a moment ago, and never logged out. Another computer is
        // asked whether to end it, as above; this one is not.
        first.core.StopKeepAlive();
        // One minute keeps the old session well inside the five minutes in which an account counts
        // as in use, so the login below cannot succeed just because the session ran out.
        MoveServerClock(60);
        // The same home as the first program, and therefore the same computer key, which is what
        // spares the owner the question.
        Program again(Home(account.home), port_);
        EXPECT_FALSE(StartAndLogIn(again, account.id, u"wrong99"_s)) << "the computer's key is no password";
        TypeLogin(again.shell.MainWindow(), account.id, account.password, false);
        EXPECT_TRUE(again.core.siteData.loggedIn) << "the same computer goes in at once";
        // The one message is the refusal of the wrong password. A second one would mean that the
        // user had been asked about the session left behind.
        EXPECT_EQ(prompts.Texts().size(), 1) << prompts.Texts().join(u'|').toStdString();
        EXPECT_FALSE(first.core.siteData.ReloadUserData()) << "the session left behind has ended";
        again.core.StopKeepAlive();
        const QFileInfo key(GetComputerKeyPath(Home(account.home)));
        EXPECT_TRUE(key.exists());
        EXPECT_EQ(key.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0)
            << "its user's alone";
    }
}

TEST_P(ServerSession, AStoppedServerKeepsTheProgramOnTheLogin)
{
    ScriptedPrompts prompts;
    Program program(Home(u"home3"_s), port_);
    program.shell.Start();
    // Stopped only after the program has started and listed the server, so the failure falls on
    // the login itself and is reported as a missing connection, not as a wrong password.
    Stop();
    TypeLogin(program.shell.MainWindow(), u"mgr01"_s, u"pwmgr01x"_s, false);
    ASSERT_EQ(prompts.Texts().size(), 1);
    EXPECT_EQ(prompts.Texts()[0], GetMessageText(Message::NoInternet));
    EXPECT_FALSE(program.core.siteData.loggedIn);
    EXPECT_TRUE(program.shell.MainWindow().isVisible());
}

// Takes the steps of a login one by one on the core instead of through the window, so that the
// server can be stopped between the login and the check that Initialize makes.
TEST_P(ServerSession, AFailedServerCheckAfterTheLoginSuspendsUploadsButNotTheSetting)
{
    ScriptedPrompts prompts;
    Program program(Home(u"home4"_s), port_);
    SiteServerData& data = program.core.siteData;
    ASSERT_TRUE(program.core.PrepareSettings());
    data.workMode = test::kServerWorkMode;
    ASSERT_TRUE(data.SelectServer(0));
    // LogIn gives the message of the refusal, and nullopt when it succeeded.
    ASSERT_EQ(data.LogIn(u"mgr01"_s, u"pwmgr01x"_s), std::nullopt);
    Stop();
    EXPECT_TRUE(program.core.Initialize(nullptr)) << "the program goes on";
    ASSERT_FALSE(prompts.Texts().isEmpty());
    EXPECT_EQ(prompts.Texts()[0], GetMessageText(Message::FileServerUnreachable));
    // The suspension holds in memory for this run. The settings file written next still says 1, so
    // the user's own choice is not lost through an unreachable server.
    EXPECT_EQ(data.settings.svUpload, kUploadSuspended);
    ASSERT_TRUE(program.core.WriteSettings());
    EXPECT_TRUE(ReadWholeFile(program.core.GetSettingsFilePath())->contains("svUpload=1"));
    program.core.StopKeepAlive();
}

TEST_P(ServerSession, AServerThatTakesNoProgramThisOldStopsIt)
{
    ScriptedPrompts prompts;
    Stop();
    // Written while the server is stopped, so that the new start reads it. The date lies far in
    // the future, so that no build of the program is new enough.
    WriteConfig(u"oldestClientBuild=2999-01-01T00:00:00\n"_s);
    // The new start may give another port, so port_ is set again before the Program is made, which
    // copies it into its settings.
    port_ = Start();
    Program program(Home(u"home5"_s), port_);
    QSignalSpy finished(&program.shell, &KestraneShell::Finished);
    program.shell.Start();
    TypeLogin(program.shell.MainWindow(), u"mgr01"_s, u"pwmgr01x"_s, false);
    // Other messages may come before the one about the disabled program, so the last one is looked
    // at.
    ASSERT_FALSE(prompts.Messages().empty());
    EXPECT_EQ(prompts.Messages().back().text, GetMessageText(Message::ProgramDisabled));
    EXPECT_EQ(prompts.Messages().back().caption, u"Qtv"_s);
    // Counted and not waited for: the program has to finish while the click on the login is still
    // being handled.
    EXPECT_EQ(finished.count(), 1) << "the program stops";
    EXPECT_FALSE(program.core.siteData.loggedIn);
}

TEST_P(ServerSession, TheKeepAliveMovesTheAccountsCheckTime)
{
    ScriptedPrompts prompts;
    Program program(Home(u"home6"_s), port_);
    SiteServerData& data = program.core.siteData;
    ASSERT_TRUE(program.core.PrepareSettings());
    data.workMode = test::kServerWorkMode;
    ASSERT_TRUE(data.SelectServer(0));
    ASSERT_EQ(data.LogIn(u"mem01"_s, u"pwmem01x"_s), std::nullopt);
    const qint64 before = RowInteger(*ReadWorker(mem01_), u"CHK_TIME");
    // Puts the server's time clearly past the login, so that the next check time is greater even
    // if the keep-alive comes within the same second.
    MoveServerClock(60);
    KeepAlive* keepAlive = program.core.StartKeepAlive(100);
    // The keep-alive sends in its own time, so the row is read again until the time has moved or
    // the wait runs out.
    EXPECT_TRUE(test::WaitUntil([&] { return RowInteger(*ReadWorker(mem01_), u"CHK_TIME") > before; }));
    EXPECT_GE(keepAlive->SentCount(), 1);
    program.core.StopKeepAlive();
}

// The server's REG_END carries an instruction to the program: 999 turns its update check off, and
// 1 asks for an update and is set back to 0 by the login that takes it.
TEST_P(ServerSession, AnOperatorsRegistrationEndIsTakenOnceAtTheLogin)
{
    ScriptedPrompts prompts;
    WorkerTable workers(admin_->Agent());
    std::optional<WorkerRow> member = workers.ReadWorker(mem01_);
    ASSERT_TRUE(member);
    member->regEnd = 999;
    ASSERT_TRUE(workers.Update(*member));
    {
        Program program(Home(u"home7"_s), port_);
        program.shell.Start();
        TypeLogin(program.shell.MainWindow(), u"mem01"_s, u"pwmem01x"_s, false);
        ASSERT_TRUE(program.core.siteData.loggedIn);
        EXPECT_EQ(program.core.settings.updateSwitch, 0) << "999 turns the update check off";
        EXPECT_TRUE(ReadWholeFile(program.core.GetSettingsFilePath())->contains("qtvUpdate=0"));
        program.shell.EndProgram(false);
    }
    member->regEnd = 1;
    ASSERT_TRUE(workers.Update(*member));
    // A fresh home, so that the update check turned off in the first part is not carried over
    // through the settings file.
    Program program(Home(u"home8"_s), port_);
    program.shell.Start();
    TypeLogin(program.shell.MainWindow(), u"mem01"_s, u"pwmem01x"_s, false);
    ASSERT_TRUE(program.core.siteData.loggedIn);
    EXPECT_EQ(RowInteger(*ReadWorker(mem01_), u"REG_END"), 0) << "an asked update is acknowledged";
    EXPECT_EQ(program.core.siteData.user.regEnd, 0);

    // What the account may not do itself: set its REG_END to anything else.
    WorkerRow own = program.core.siteData.user;
    // The same value that the admin's session wrote above. Sent through the member's own session
    // it is refused, so the right depends on who asks and not on the value alone.
    own.regEnd = 1;
    EXPECT_FALSE(WorkerTable(program.core.siteData.Agent()).Update(own));
}

/// Answers an input box with `text`.
test::ModalScript::Step Enter(const QString& text)
{
    // The text is copied into the step, which runs later, when the argument passed to Enter no
    // longer exists.
    return [text](QWidget& box) {
        test::Type(box, "value", text);
        test::Click(box, "ok");
    };
}

// Tries the refused cases before the accepted one for both the ID and the password, and counts the
// messages on the way. The password reaches the server at once, while the name waits for Apply.
TEST_P(ServerSession, TheSystemDefaultPageChangesTheManagersOwnAccountOnTheServer)
{
    ScriptedPrompts prompts;
    Program program(Home(u"home9"_s), port_);
    ASSERT_TRUE(StartAndLogInManager(program));
    CoreSystemDefaults host(program.core, {});
    DrawingEnvironment environment;
    CSetSysDefaultDlg page(host, environment);
    page.Load({}, 0);
    test::Show(page);
    test::CheckLooks(page, u"system-default-server"_s);
    EXPECT_EQ(test::TextOf(page, "userName"), u"mgr01"_s);
    EXPECT_EQ(test::TextOf(page, "loginId"), u"mgr01"_s);
    EXPECT_EQ(test::TextOf(page, "password"), u"******"_s);

    {
        // Each refused ID brings the input box up again, so there are three steps for three boxes.
        // The last enters the manager's present ID, which ends the loop without a message; hence
        // two messages for three entries.
        test::ModalScript script({Enter(u"mem01"_s), Enter(u"ab"_s), Enter(u"mgr01"_s)});
        test::Click(page, "changeLoginId");
    }
    ASSERT_EQ(prompts.Texts().size(), 2);
    EXPECT_EQ(prompts.Texts()[0], GetMessageText(Message::IdUnavailable)) << "mem01 holds that ID";
    EXPECT_EQ(prompts.Texts()[1], GetMessageText(Message::IdRule));
    {
        const auto tryPassword = [](QWidget& box, const QString& current, const QString& password) {
            test::Type(box, "current", current);
            test::Type(box, "password", password);
            test::Type(box, "confirm", password);
            test::Click(box, "ok");
        };
        // One step makes all three tries, because the password box stays open after a refusal. The
        // first breaks the rule for new passwords, the second keeps it but gives a wrong current
        // password, and the third is right in both.
        test::ModalScript script({[&](QWidget& box) {
            tryPassword(box, u"pwmgr01x"_s, u"abc123456"_s);
            tryPassword(box, u"pwmgr01z"_s, u"newpw77x"_s);
            tryPassword(box, u"pwmgr01x"_s, u"newpw77x"_s);
        }});
        test::Click(page, "changePassword");
    }
    // Two messages from the ID and one from each of the three password tries.
    ASSERT_EQ(prompts.Texts().size(), 5);
    EXPECT_EQ(prompts.Texts()[2], GetMessageText(Message::PasswordRule));
    EXPECT_EQ(prompts.Texts()[3], u"현재 암호가 틀렸습니다."_s) << "the server refused the wrong current password";
    EXPECT_EQ(prompts.Texts()[4], u"변경했습니다."_s);
    {
        // A second client with a session of its own. The old password fails for it although Apply
        // has not yet been called on the page.
        const auto other = MakeSiteData();
        EXPECT_EQ(other->LogIn(u"mgr01"_s, u"pwmgr01x"_s), Message::LoginFailed)
            << "the change is stored before the settings' OK";
    }
    test::Type(page, "userName", u"관리자"_s);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(program.core.siteData.user.name, u"관리자"_s);
    // Ends the manager's session first, so that the login below finds the account free.
    program.shell.EndProgram(false);

    const auto next = MakeSiteData();
    EXPECT_EQ(next->LogIn(u"mgr01"_s, u"pwmgr01x"_s), Message::LoginFailed);
    ASSERT_EQ(next->LogIn(u"mgr01"_s, u"newpw77x"_s), std::nullopt);
    EXPECT_EQ(next->user.name, u"관리자"_s);
}

// The member manager refers to the building that is current, and a reload replaces the buildings.
// The dialog therefore has to be gone first, and the same place must be open again afterwards.
TEST_P(ServerSession, ReloadingTheServersDataClosesTheMemberManagerBeforeItsBuildingGoes)
{
    ScriptedPrompts prompts;
    // Kept for the whole test and declared before the Program, so that the member kind outlives
    // the program whose editor command uses it.
    TestMemberKind kind;
    Program program(Home(u"home10"_s), port_);
    ASSERT_TRUE(StartAndLogInManager(program));
    BuildingObject* building = MakeServerSite(program, u"101동"_s, 0, 2);
    ASSERT_TRUE(building && program.core.SelectFloor(2));

    program.shell.RunCommand({.number = MemberEditorCommand(kTestKind)});
    // QPointer turns null when the widget is destroyed, so it can be tested after the reload; a
    // plain pointer would dangle.
    const QPointer<QWidget> manager = program.core.FindModelessDialog(CObjectManagerDlg::kDialogId);
    ASSERT_TRUE(manager);
    program.shell.RunCommand({.number = static_cast<int>(ShellCommand::ReloadSiteData)});
    EXPECT_FALSE(manager) << "the manager worked on the building that the reload dropped";
    ASSERT_TRUE(program.core.project.GetCurrentBuilding()) << "the site and its building open again";
    EXPECT_EQ(program.core.project.GetCurrentBuilding()->GetCurrentFloorNo(), 2);
    program.shell.EndProgram(false);
}

// Runs each test above once for each server database, with the database's name in the name of the
// test. Without this line the TEST_P bodies would be compiled but not run.
INSTANTIATE_TEST_SUITE_P(, ServerSession, test::kBothServerDatabases, test::ServerDatabaseName);

} // namespace
} // namespace kestrane
