#include "peer_process.h"
#include "platform/messenger.h"
#include "support/harness/slowdown.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QRasterWindow>

#include <gmock/gmock.h>

namespace kestrane {
namespace {

/// How long a window may take to be shown or activated on an idle machine.
constexpr int kWindowMs = 5000;

using namespace std::chrono_literals;

constexpr int kPatienceMs = 30'000;
/// Long enough for a waiting program to start painting, as it does while the user picks in the host.
constexpr qint64 kPickMs = 1'500;

/// A window of the waiting program: it tells what reached it while a send waited.
class WaitingWindow final : public QRasterWindow {
public:
    bool waiting = false;
    int paintsWhileWaiting = 0;
    int inputWhileWaiting = 0;
    int input = 0;
    /// What a paint asks of the other program, when it asks.
    std::function<void()> onPaint;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(QRect(QPoint(), size()), Qt::white);
        paintsWhileWaiting += waiting;
        if (onPaint)
            onPaint();
    }

    void mousePressEvent(QMouseEvent*) override { Take(); }
    void keyPressEvent(QKeyEvent*) override { Take(); }

private:
    void Take()
    {
        ++input;
        inputWhileWaiting += waiting;
    }
};

/// A window of the waiting program that is open at first, and a dialog over it.
class Screen : public testing::Test {
protected:
    void SetUp() override
    {
        window.setGeometry(100, 100, 400, 300);
        dialog.setGeometry(150, 150, 200, 150);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, test::Stretched(kWindowMs)));
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, test::Stretched(kWindowMs)));
    }

    /// Closes the dialog, which leaves its place on the window to be painted again, and sends at once, as a
    /// manager asks for a pick when its dialog has closed.
    std::optional<qint64> CloseTheDialogAndSend(const PeerMessage& message)
    {
        dialog.hide();
        window.waiting = true;
        const std::optional<qint64> answer = Send(partner.token, message);
        window.waiting = false;
        return answer;
    }

    /// xdotool's words for a click in the middle of the window and a key.
    QString ClickAndKey() const
    {
        const QPoint middle = window.mapToGlobal(QPoint(window.width() / 2, window.height() / 2));
        return u"mousemove --sync %1 %2 click 1 key a"_s.arg(middle.x()).arg(middle.y());
    }

    PeerProcess partner;
    WaitingWindow window;
    QRasterWindow dialog;
};

TEST_F(Screen, AWaitingProgramRepaintsItsWindowsAndTakesTheUsersInputOnlyOnceTheAnswerCame)
{
    int posts = 0;
    partner.handler = [&](const PeerMessage&) { return ++posts; };
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, test::Stretched(kWindowMs)));

    const PeerMessage pick{peer::kDawdle, ToNumber(partner.own.Token()), kPickMs, ClickAndKey()};
    EXPECT_EQ(CloseTheDialogAndSend(pick), kPickMs);

    EXPECT_GE(window.paintsWhileWaiting, 1) << "the place of the closed dialog is painted during the pick";
    EXPECT_EQ(window.inputWhileWaiting, 0) << "no click or key starts anything while the first call waits";
    EXPECT_EQ(posts, 0) << "what the other program posted meanwhile waits for the event loop";
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.input == 2 && posts == 1; }, kPatienceMs))
        << "the click, the key and the post are held, not lost";
}

TEST_F(Screen, APaintThatWouldSendDuringAWaitIsRefusedAndSendsAgainAfterIt)
{
    std::vector<std::optional<qint64>> paintAnswers;
    window.onPaint = [&] { paintAnswers.push_back(Send(partner.token, {peer::kEcho, 0, 7})); };

    EXPECT_EQ(CloseTheDialogAndSend({peer::kDawdle, 0, kPickMs}), kPickMs);
    ASSERT_FALSE(paintAnswers.empty());
    EXPECT_EQ(paintAnswers.front(), std::nullopt) << "no second call reaches a program in the middle of ours";

    EXPECT_EQ(Send(partner.token, {peer::kEcho, 0, 7}), 7);
}

TEST_F(Screen, AHostThatDiesWhileTheWindowsRepaintEndsTheWaitAsBefore)
{
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(CloseTheDialogAndSend({peer::kDieAfter, 0, kPickMs}), std::nullopt);
    EXPECT_GE(window.paintsWhileWaiting, 1);
    EXPECT_LT(waited.elapsed(), kPatienceMs);
    partner.process.waitForFinished();
    EXPECT_FALSE(IsEndpointAlive(partner.token));
}

TEST_F(Screen, AWaitInsideAWaitRepaintsAndAnswersBothCalls)
{
    // The host, in the middle of our call, asks us for something that asks the host again, as a drag does
    // that previews what our program computes.
    int paintsBefore = -1;
    int paintsAfter = -1;
    partner.handler = [&](const PeerMessage& message) {
        paintsBefore = window.paintsWhileWaiting;
        const qint64 inner = Send(partner.token, {peer::kDawdle, 0, message.lParam}).value_or(-1);
        paintsAfter = window.paintsWhileWaiting;
        return inner;
    };
    EXPECT_EQ(CloseTheDialogAndSend({peer::kCountDown, ToNumber(partner.own.Token()), kPickMs}), kPickMs);
    EXPECT_GT(paintsAfter, paintsBefore) << "the inner wait paints";
}

} // namespace
} // namespace kestrane
