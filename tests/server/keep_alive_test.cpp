/*
 * Checks the request that KeepAlive sends again and again, and when it falls silent or stops.
 * SilentServer accepts connections without answering, so a request stays pending for as long as a
 * test needs. The function given to KeepAlive stands in for counting the sibling program, so a
 * test chooses whether one seems to run.
 */
#include "server/keep_alive.h"
#include "support/harness/slowdown.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

/// How long a state the test waits for may take on an idle machine.
constexpr int kStateLimitMs = 5000;

TEST(KeepAlive, TheQueryNamesTheWorkerSelectAndTheSession)
{
    const QUrl query = KeepAlive::MakeQuery(QUrl(u"http://127.0.0.1:8080/WkzDbAgent.php"_s), u"abc"_s);
    EXPECT_EQ(query.path(), u"/WkzDbAgent.php"_s);
    const QUrlQuery items(query);
    EXPECT_EQ(items.queryItemValue(u"cmd"_s), u"161"_s);
    EXPECT_EQ(items.queryItemValue(u"data"_s, QUrl::FullyDecoded), u"LOG_ID='test'"_s);
    EXPECT_EQ(items.queryItemValue(u"non"_s), u"abc"_s);
}

/// A server that takes every connection and never answers.
struct SilentServer {
    SilentServer()
    {
        server.listen(QHostAddress::LocalHost);
        // The sockets belong to the server, which deletes them; held merely shows that a
        // connection has arrived.
        QObject::connect(&server, &QTcpServer::newConnection, [this] { held.push_back(server.nextPendingConnection()); });
    }
    QUrl Query() const
    {
        // The system picks a free port on listening, so the address can be built only afterwards.
        return KeepAlive::MakeQuery(QUrl(u"http://127.0.0.1:%1/WkzDbAgent.php"_s.arg(server.serverPort())), u"x"_s);
    }
    QTcpServer server;
    std::vector<QTcpSocket*> held;
};

TEST(KeepAlive, StopsAtOnceWithAnAnswerPendingFromAServerThatNeverAnswers)
{
    SilentServer silent;
    ASSERT_TRUE(silent.server.isListening());
    KeepAlive keepAlive(silent.Query(), {}, [] { return 0; });
    keepAlive.Start(50);
    // Waiting runs the event loop and makes sure a connection is open before Stop is timed;
    // otherwise Stop might have nothing to give up.
    QTRY_VERIFY_WITH_TIMEOUT(!silent.held.empty(), test::Stretched(kStateLimitMs));
    QElapsedTimer clock;
    clock.start();
    keepAlive.Stop();
    EXPECT_LT(clock.elapsed(), 2500);
    EXPECT_FALSE(keepAlive.IsRunning());
}

TEST(KeepAlive, SaysNothingWhileTheSiblingProgramRunsFromItsFirstCount)
{
    SilentServer silent;
    int counts = 0;
    // Answering 1 says that a sibling runs. The counter shows when the first count has happened.
    KeepAlive keepAlive(silent.Query(), {}, [&counts] {
        ++counts;
        return 1;
    });
    keepAlive.Start(5);
    QTRY_VERIFY_WITH_TIMEOUT(counts >= 1, test::Stretched(kStateLimitMs));
    const int sent = keepAlive.SentCount();
    EXPECT_EQ(sent, kKeepAliveCountRounds) << "ten rounds before the first count";
    // At an interval of 5 ms this leaves room for about twenty more rounds, so further sending
    // would show in the count.
    QTest::qWait(100);
    EXPECT_EQ(keepAlive.SentCount(), sent) << "silent while the sibling runs";
    keepAlive.Stop();
}

} // namespace
} // namespace kestrane
