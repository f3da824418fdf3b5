/*
 * Works the login window and the server dialog through their widgets, and the login window also
 * through the messages other programs send it. Its handlers are given at construction and note
 * their calls in local variables, which the tests compare after sending to the window's token.
 * After a local login the window is hidden but goes on receiving. The dialog is filled in by
 * keyboard alone, so the order of its fields is tested along with their contents.
 */
#include "app/login_window.h"
#include "app/server_dialog.h"
#include "records/nesting_link.h"
#include "server/site_server_data.h"
#include "support/widgets/driver.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

TEST(LoginWindow, TheLocalChoiceNeedsNoAccountAndLogsInWithoutAServer)
{
    // The handlers hold references to these, so they are declared before the window and outlive
    // it.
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
    // The handler does not get the value as sent: 2715 goes out with kValueMark and 715 arrives.
    // Its second argument is not looked at here.
    EXPECT_EQ(command, 715);
}

TEST(LoginWindow, TheNestingProgramsTableIsDrawnButItsGoodbyeIsNot)
{
    int tables = 0;
    MainWindowHandlers handlers;
    handlers.nestingTable = [&] { ++tables; };
    CAppMainDlg main(EndpointToken::None, handlers);
    // Passes on the window's answer, 1 for a message it recognises and 0 for one it does not.
    const auto say = [&](const QString& text, qint64 value) {
        PeerMessage message = MakeMessage(ProgramMessage::CopyData, value);
        message.text = text;
        return Send(main.Token(), message);
    };
    EXPECT_EQ(say(kNestingWord.toString(), kNestingTableReady), 1);
    // The goodbye is answered like the table but does not call the handler. The next line has the
    // table's value under another word and is not recognised, so one call remains out of three
    // messages.
    EXPECT_EQ(say(kNestingWord.toString(), kNestingEnded), 1);
    EXPECT_EQ(say(u"Login"_s, kNestingTableReady), 0);
    EXPECT_EQ(tables, 1);
}

TEST(ServerDialog, TypedAsAUserTabsThroughItEachFieldTakesItsOwnPart)
{
    CServerDlg dialog(ServerHost{});
    test::Show(dialog);
    // Key presses go to the focused field, which needs an active window and its events handled.
    dialog.activateWindow();
    QApplication::processEvents();
    // Name, address, port (which offers the usual one, taken whole by what is typed), database, as they
    // stand from the top.
    const auto typeAndTab = [&](const QString& text) {
        // The field is taken from the focus and not looked up by name, so the names returned prove
        // the tab order.
        QWidget* field = QApplication::focusWidget();
        EXPECT_TRUE(field);
        // The expectation above does not stop the test, so a missing field has to be left here
        // before keys are sent to it.
        if (!field)
            return QString();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
        return field->objectName();
    };
    EXPECT_EQ(typeAndTab(u"office"_s), u"serverName"_s);
    EXPECT_EQ(typeAndTab(u"192.168.0.10"_s), u"serverAddress"_s);
    EXPECT_EQ(typeAndTab(u"9090"_s), u"serverPort"_s);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"serverDatabase"_s);
    test::Click(dialog, "ok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The address and the port are typed into separate fields and come out as one text joined by a
    // colon.
    EXPECT_EQ(dialog.Server().host, u"192.168.0.10:9090"_s);
    EXPECT_EQ(dialog.Server().name, u"office"_s);
}

TEST(ServerDialog, ShowsTheAddressHintWhole)
{
    CServerDlg dialog(ServerHost{});
    test::Show(dialog);
    const auto* address = test::Find<QLineEdit>(dialog, "serverAddress");
    // The hint is shown while the field is empty, so the measurement makes sense in that state.
    ASSERT_TRUE(address->text().isEmpty());
    const int hint = address->fontMetrics().horizontalAdvance(address->placeholderText());
    // The frame is taken off on both sides: a frame width of 2 leaves the hint 4 pixels less.
    EXPECT_LE(hint, address->contentsRect().width() -
                        2 * address->style()->pixelMetric(QStyle::PM_DefaultFrameWidth))
        << address->placeholderText().toStdString();
}

} // namespace
} // namespace kestrane
