/*
 * Runs the HTTP client against real sockets on the loopback interface, so no outside network is
 * needed. The canned server lives in the test's own thread and can accept, read and reply only
 * while events are processed there, which has to happen inside the client's blocking calls. A test
 * builds the server first, asks it for its address, and looks at the received bytes after the
 * call.
 */
#include "platform/network/http_client.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

constexpr int kShortTimeout = 300;

/// A server on loopback that accepts connections and answers each with `reply`, or never when empty.
class LoopbackServer {
public:
    explicit LoopbackServer(QByteArray reply) : reply_(std::move(reply))
    {
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    received_ += socket->readAll();
                    // A request may arrive in pieces, so the bytes pile up and the answer waits
                    // for the whole of it. The buffer is shared by the connections, so one server
                    // serves one request.
                    if (reply_.isEmpty() || !received_.contains("\r\n\r\n") || !IsComplete())
                        return;
                    socket->write(reply_);
                    // Closing in this way still sends the bytes that are waiting to be written.
                    socket->disconnectFromHost();
                });
            }
        });
        // Without a port the system picks a free one, which Url reads back.
        server_.listen(QHostAddress::LocalHost);
    }

    QUrl Url(const QString& path = u"/page"_s) const
    {
        return QUrl(u"http://127.0.0.1:%1%2"_s.arg(server_.serverPort()).arg(path));
    }
    const QByteArray& Received() const { return received_; }

private:
    bool IsComplete() const
    {
        // The caller has found the blank line already; four bytes further the body begins.
        const qsizetype end = received_.indexOf("\r\n\r\n") + 4;
        const QByteArray head = received_.left(end).toLower();
        const qsizetype at = head.indexOf("content-length:");
        if (at < 0)
            return true;
        const qsizetype lineEnd = head.indexOf("\r\n", at);
        // 15 is the length of "content-length:", so "content-length: 42" leaves " 42", which is
        // trimmed to 42.
        const qint64 length = head.mid(at + 15, lineEnd - at - 15).trimmed().toLongLong();
        return received_.size() - end >= length;
    }

    QTcpServer server_;
    QByteArray reply_;
    QByteArray received_;
};

QByteArray Reply(int status, const QByteArray& body)
{
    return "HTTP/1.1 " + QByteArray::number(status) +
           " X\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

TEST(HttpClient, AFormIsPostedAsMultipartAndItsAnswerRead)
{
    LoopbackServer server(Reply(200, "Kestrane\nstamp\n"));
    const HttpFormField fields[] = {{"NON", "", {}}, {"CMD", "161", {}}, {"CHUNK", "bytes", u"a\"b.dbf"_s}};
    const HttpResponse response = HttpClient({.timeoutMilliseconds = 5000}).PostForm(server.Url(), fields);
    ASSERT_TRUE(response.IsOk()) << response.error.toStdString();
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "Kestrane\nstamp\n");
    EXPECT_TRUE(server.Received().contains("multipart/form-data"));
    EXPECT_TRUE(server.Received().contains("name=\"CMD\"\r\n\r\n161"));
    EXPECT_TRUE(server.Received().contains("filename=\"ab.dbf\""))
        << "a quote cannot end the file name early";
}

TEST(HttpClient, FailuresAreToldApart)
{
    LoopbackServer missing(Reply(404, "no"));
    EXPECT_EQ(HttpClient({.timeoutMilliseconds = 5000}).Get(missing.Url()).failure, HttpFailure::Status);

    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // The port is read while the server still listens. Once it is closed, nothing accepts there
    // and the connection is refused.
    const QUrl refused(u"http://127.0.0.1:%1/"_s.arg(closed.serverPort()));
    closed.close();
    const HttpResponse none = HttpClient({.timeoutMilliseconds = 5000}).Get(refused);
    EXPECT_EQ(none.failure, HttpFailure::Unreachable);
    EXPECT_FALSE(none.Reached());
    EXPECT_EQ(HttpGetText(refused), std::nullopt);
}

TEST(HttpClient, AServerThatNeverAnswersEndsTheRequestAtItsTimeOut)
{
    LoopbackServer silent({});
    QElapsedTimer clock;
    clock.start();
    const HttpResponse response = HttpClient({.timeoutMilliseconds = kShortTimeout}).Get(silent.Url());
    EXPECT_EQ(response.failure, HttpFailure::TimedOut);
    // Ten times 300 ms leaves a slow machine room and still tells a time-out from an endless wait.
    EXPECT_LT(clock.elapsed(), 10 * kShortTimeout) << "the time-out bounds the wait";
}

} // namespace
} // namespace kestrane
