#include "app/login_window.h"
#include "records/nesting_link.h"
#include "server/site_server_data.h"
#include "support/widgets/driver.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

TEST(LoginWindow, TheLocalChoiceNeedsNoAccountAndLogsInWithoutAServer)
{
    int callBacks = 0;
    int command = 0;
    MainWindowHandlers handlers;
    handlers.callBack = [&] {
        ++callBacks;
        return true;
    };
    handlers.command = [&](int number, int) { command = number; };
    CAppMainDlg login(EndpointToken::None, handlers);
    test::Show(login);
    test::CheckLooks(login, u"login"_s);
    EXPECT_TRUE(login.windowTitle().endsWith(u"[Kestrane]"_s));
    EXPECT_EQ(test::TextOf(login, "server"), CAppMainDlg::kLocalChoice);
    EXPECT_FALSE(test::Find<QLineEdit>(login, "user")->isEnabled());

    QSignalSpy loggedIn(&login, &CAppMainDlg::LoggedIn);
    test::Click(login, "login");
    ASSERT_EQ(loggedIn.count(), 1);
    EXPECT_EQ(loggedIn[0][0].toInt(), kLocalServerIndex);
    EXPECT_FALSE(login.isVisible()) << "the login hides and owns the session";

    // What the plug-in sends: the host's call-back, and a command of an alias with its sub-number.
    ASSERT_TRUE(Send(login.Token(), MakeMessage(EndpointToken{7}, LinkNotice::CallBack)));
    ASSERT_TRUE(Send(login.Token(), MakeMessage(ProgramMessage::Command, kValueMark, 2715)));
    EXPECT_EQ(callBacks, 1);
    EXPECT_EQ(command, 715);
}

TEST(LoginWindow, TheNestingProgramsTableIsDrawnButItsGoodbyeIsNot)
{
    int tables = 0;
    MainWindowHandlers handlers;
    handlers.nestingTable = [&] { ++tables; };
    CAppMainDlg main(EndpointToken::None, handlers);
    const auto say = [&](const QString& text, qint64 value) {
        PeerMessage message = MakeMessage(ProgramMessage::CopyData, value);
        message.text = text;
        return Send(main.Token(), message);
    };
    EXPECT_EQ(say(kNestingWord.toString(), kNestingTableReady), 1);
    EXPECT_EQ(say(kNestingWord.toString(), kNestingEnded), 1);
    EXPECT_EQ(say(u"Login"_s, kNestingTableReady), 0);
    EXPECT_EQ(tables, 1);
}

} // namespace
} // namespace kestrane
