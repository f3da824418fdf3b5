/*
 * Runs an HttpServer on a real port and checks, byte by byte over raw sockets, how it bounds
 * bodies, time, connections and workers. Each test first calls Start with the settings it needs,
 * which registers the same set of pages and fills port_; the clients and ProbeAnswers depend on
 * that port. The probe page is the common measure: while other clients stall, idle or wait, it
 * must still be answered. The upload page reports as JSON what reached it, so that a test can tell
 * a streamed field from one held in memory.
 */
#include "projectserver/http_server.h"
#include "raw_client.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

#include <sys/socket.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace kestrane::projectserver::test {
namespace {

/// More than a socket takes at once, so that a client that does not read holds the rest back.
constexpr qsizetype kLargeReplyBytes = 32 * 1024 * 1024;

// Both ways into the upload page answer through this. A streamed chunk shows in `bytes` and not
// among `fields`; a chunk held as a plain field shows in `fields`, with `bytes` at 0.
HttpReply CountedReply(const HttpRequest& request, qint64 bytes, qint64 largestPiece, bool whole)
{
    const QJsonObject answer{{u"bytes"_s, bytes},
                             {u"piece"_s, largestPiece},
                             {u"whole"_s, whole},
                             {u"fields"_s, QStringList(request.fields.keys()).join(u',')}};
    return {200, "application/json", QJsonDocument(answer).toJson(QJsonDocument::Compact)};
}

/// A streamed field that counts what it is given.
class CountedField : public StreamedField {
public:
    // Keeps a request of its own, as it stood when the streamed field began. Fields that come
    // later in the body are therefore not in the reply that Finish builds from it.
    explicit CountedField(HttpRequest request) : request_(std::move(request)) {}

    bool Take(QByteArrayView piece) override
    {
        bytes_ += piece.size();
        // The type is spelled out because piece.size() is a qsizetype, which need not be the same
        // type as qint64 on every platform.
        largestPiece_ = std::max<qint64>(largestPiece_, piece.size());
        return true;
    }

    HttpReply Finish(bool whole) override { return CountedReply(request_, bytes_, largestPiece_, whole); }

private:
    HttpRequest request_;
    qint64 bytes_ = 0;
    qint64 largestPiece_ = 0;
};

class HttpLimits : public ::testing::Test {
protected:
    // Not part of SetUp, because the tests differ in their settings. The pages are registered
    // before the server starts, so no request can come in ahead of its page.
    void Start(HttpSettings settings)
    {
        server_ = std::make_unique<HttpServer>(std::move(settings));
        server_->Get(u"/probe"_s, [](const HttpRequest&) { return HttpReply::Text(u"ok"_s); });
        server_->Post(
            u"/small"_s,
            [](const HttpRequest& request) { return HttpReply::Text(QString::fromUtf8(request.Field("A"))); },
            {1024, {"A"}});
        // The handler returns at once and leaves the wait of half a second to the server, so no
        // worker has to sleep in it.
        server_->Get(u"/held"_s, [](const HttpRequest&) {
            HttpReply reply = HttpReply::Text(u"held"_s);
            reply.holdBack = std::chrono::milliseconds(500);
            return reply;
        });
        server_->Get(u"/large"_s, [](const HttpRequest&) {
            return HttpReply{200, "application/octet-stream", QByteArray(kLargeReplyBytes, 'r')};
        });
        // Each request opens the file anew under the same name, so that two replies sent at the
        // same time have separate read positions. The reply shares ownership of the QFile, which
        // therefore outlives the handler.
        server_->Get(u"/file"_s, [this](const HttpRequest&) {
            auto file = std::make_shared<QFile>(largeFile_.fileName());
            file->open(QIODevice::ReadOnly);
            return HttpReply{200, "application/octet-stream", {}, {}, std::move(file)};
        });
        // CHUNK is streamed to a CountedField once NON has been read. When CHUNK comes before NON,
        // the first handler answers instead, with the chunk among the request's fields.
        server_->Post(
            u"/upload"_s, [](const HttpRequest& request) { return CountedReply(request, 0, 0, true); },
            {64 * 1024 * 1024, {"NON", "PATH", "CHUNK", "AFTER"}, "CHUNK", {"NON"}},
            [](const HttpRequest& request, HttpReply&) { return std::make_unique<CountedField>(request); });
        port_ = server_->Start(nullptr);
        ASSERT_GT(port_, 0);
    }

    // The default address differs from that of clients made without one, so the probe does not
    // count against their share of connections. A failure comes back as false, and the caller's
    // message says what it meant.
    bool ProbeAnswers(const char* from = "127.0.0.2") const
    {
        const RawClient probe(port_, from);
        return probe.Send("GET /probe HTTP/1.1\r\nHost: x\r\n\r\n") && probe.Read().ends_with("\r\n\r\nok");
    }

    void SetUp() override
    {
        ASSERT_TRUE(largeFile_.open());
        ASSERT_EQ(largeFile_.write(QByteArray(kLargeReplyBytes, 'f')), kLargeReplyBytes);
        // Closing writes out what is still buffered, so that the file page's own QFile sees the
        // full length. The temporary file stays on disk until largeFile_ is destroyed.
        largeFile_.close();
    }

    // Declared before server_ and so destroyed after it: the file outlasts the server whose page
    // reads it.
    QTemporaryFile largeFile_;
    std::unique_ptr<HttpServer> server_;
    int port_ = 0;
};

TEST_F(HttpLimits, AnAnnouncedBodyPastItsPageLimitIsRefusedBeforeItIsSentAndNeverContinued)
{
    Start({});
    // The sizes lie one byte past their limits, 1025 against 1024 and 67108865 against 67108864,
    // so a comparison that is off by one shows.
    const struct {
        const char* why;
        std::string head;
        const char* status;
    } cases[] = {
        {"a small page's limit", Post("/small", 1025), "HTTP/1.1 413 "},
        {"the same, asking to continue", Post("/small", 1025, "Expect: 100-continue\r\n"), "HTTP/1.1 413 "},
        {"an upload page's limit", Post("/upload", 64LL * 1024 * 1024 + 1), "HTTP/1.1 413 "},
        {"a GET's body", "GET /probe HTTP/1.1\r\nContent-Length: 100000\r\n\r\n", "HTTP/1.1 413 "},
        {"no page", Post("/nothing", 10), "HTTP/1.1 404 "},
        {"a body without a length", "POST /small HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n",
         "HTTP/1.1 411 "},
        {"a length that is no number", Post("/small", 0, "Content-Length: -5\r\n"), "HTTP/1.1 400 "},
    };
    for (const auto& c : cases) {
        const RawClient client(port_);
        ASSERT_TRUE(client.Send(c.head)) << c.why;
        // Only the head went out: a server that waited for the body would answer nothing.
        const std::string reply = client.Read();
        EXPECT_TRUE(reply.starts_with(c.status)) << c.why << ": " << reply;
        // An interim 100 would invite the client to send the very body that is being refused.
        EXPECT_EQ(reply.find("100 Continue"), std::string::npos) << c.why;
        // The connection has to end: body bytes sent after the refusal would otherwise be read as
        // the start of a next request.
        EXPECT_TRUE(client.Closed()) << c.why;
    }
}

TEST_F(HttpLimits, ABodyWithinItsLimitIsAskedForAndServedOnTheSameConnection)
{
    Start({});
    const RawClient client(port_);
    const std::string body = Form({{"A", "first"}});
    // Sends the head alone and holds the body back until the server has asked for it.
    ASSERT_TRUE(client.Send(Post("/small", static_cast<qint64>(body.size()), "Expect: 100-continue\r\n")));
    const std::string continued = client.ReadOnce();
    EXPECT_TRUE(continued.starts_with("HTTP/1.1 100 Continue\r\n\r\n")) << continued;
    ASSERT_TRUE(client.Send(body));
    EXPECT_TRUE(client.Read().ends_with("\r\n\r\nfirst"));
    const std::string second = Form({{"A", "second"}});
    ASSERT_TRUE(client.Send(Post("/small", static_cast<qint64>(second.size())) + second));
    EXPECT_TRUE(client.Read().ends_with("\r\n\r\nsecond")) << "kept alive";
}

TEST_F(HttpLimits, AHeldBackReplyHoldsNoWorkerAndKeepsItsConnection)
{
    // With a single worker, a held reply that kept its worker would stand in the way of the probe.
    Start({.threads = 1});
    const RawClient held(port_);
    ASSERT_TRUE(held.Send("GET /held HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_TRUE(ProbeAnswers()) << "the one worker serves on";
    EXPECT_TRUE(held.Read().ends_with("\r\n\r\nheld"));
    // The same connection takes another request after the held reply, so holding it back did not
    // cost the connection.
    ASSERT_TRUE(held.Send("GET /probe HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_TRUE(held.Read().ends_with("\r\n\r\nok"));

    const RawClient closing(port_);
    ASSERT_TRUE(closing.Send("GET /held HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
    EXPECT_TRUE(ProbeAnswers()) << "held for a client that closes after it, too";
    EXPECT_TRUE(closing.Read().ends_with("\r\n\r\nheld"));
    EXPECT_TRUE(closing.Closed());
}

TEST_F(HttpLimits, TheStreamedFieldReachesThePageInPiecesAfterTheFieldsBeforeIt)
{
    Start({});
    constexpr qint64 kChunkBytes = 8 * 1024 * 1024;
    std::string chunk(kChunkBytes, 'x');
    // Bytes that begin like the boundary but are not it stay data.
    const std::string likeBoundary = std::string("\r\n--") + "b0und";
    // Replaces as many bytes as it puts in, so the chunk stays exactly 8 MiB long and the byte
    // count below still holds.
    chunk.replace(1000, likeBoundary.size(), likeBoundary);
    const std::string body = Form({{"NON", "s"}, {"PATH", "a/b"}, {"CHUNK", chunk}, {"AFTER", "z"}});
    const RawClient client(port_);
    ASSERT_TRUE(client.Send(Post("/upload", static_cast<qint64>(body.size())) + body));
    const std::string reply = client.Read();
    const QJsonObject answer =
        QJsonDocument::fromJson(QByteArray::fromStdString(reply.substr(reply.find("\r\n\r\n") + 4))).object();
    EXPECT_EQ(answer.value(u"bytes"_s).toInteger(), kChunkBytes);
    EXPECT_TRUE(answer.value(u"whole"_s).toBool());
    // At no more than 65536 bytes a piece, the 8388608 bytes must have come in at least 128
    // pieces.
    EXPECT_LE(answer.value(u"piece"_s).toInteger(), 64 * 1024) << "read as it arrives, not held whole";
    // AFTER is missing because the page took over the request when CHUNK began.
    EXPECT_EQ(answer.value(u"fields"_s).toString(), u"NON,PATH"_s);

    // Before the field that the page needs to judge it, the chunk is held as any other field.
    const std::string early = Form({{"CHUNK", "abc"}, {"NON", "s"}});
    ASSERT_TRUE(client.Send(Post("/upload", static_cast<qint64>(early.size())) + early));
    const std::string held = client.Read();
    EXPECT_NE(held.find(R"("fields":"CHUNK,NON")"), std::string::npos) << held;
}

TEST_F(HttpLimits, SlowAndIdleClientsLeaveTheProbeAnswered)
{
    // The 216 slow and idle connections stay below the 400 that one address may hold, so only the
    // three workers could run short here.
    Start({.threads = 3, .connectionsPerAddress = 400});
    // Eight trickle heads, eight trickle large bodies, and 200 sit idle, all from one address.
    std::vector<std::unique_ptr<RawClient>> clients;
    for (int i = 0; i < 8; ++i) {
        // This one stops inside a header name, the next one after the first field of an announced
        // 32 MiB body: one waits in its head, the other in its body.
        clients.push_back(std::make_unique<RawClient>(port_));
        ASSERT_TRUE(clients.back()->Send("POST /small HTTP/1.1\r\nHo"));
        clients.push_back(std::make_unique<RawClient>(port_));
        ASSERT_TRUE(clients.back()->Send(Post("/upload", 32 * 1024 * 1024) + Part("NON", "s")));
    }
    for (int i = 0; i < 200; ++i)
        clients.push_back(std::make_unique<RawClient>(port_));
    EXPECT_TRUE(ProbeAnswers());
    EXPECT_TRUE(ProbeAnswers("127.0.0.1")) << "the address's share is not taken";
}

TEST_F(HttpLimits, ClientsThatDoNotReadTheirLargeRepliesHoldNoWorker)
{
    Start({.threads = 3});
    // More clients than workers ask for a large reply, each from an address of its own, and read none of it;
    // twice, so that the replies of the first, gone, leave their room to the second.
    for (int round = 0; round < 2; ++round) {
        std::vector<std::unique_ptr<RawClient>> stalled;
        for (int i = 0; i < 6; ++i) {
            const std::string from = "127.0.5." + std::to_string(i + 1);
            stalled.push_back(std::make_unique<RawClient>(port_, from.c_str()));
            ASSERT_TRUE(stalled.back()->Send("GET /large HTTP/1.1\r\nHost: x\r\n\r\n"));
        }
        // Gives the server time to fill the sockets and run into clients that do not read. The
        // probe is sent while all six are still connected; they go when `stalled` leaves its
        // scope.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_TRUE(ProbeAnswers()) << "round " << round;
    }

    // One that reads gets the whole reply, and its connection serves the next request.
    const RawClient reader(port_, "127.0.5.100");
    ASSERT_TRUE(reader.Send("GET /large HTTP/1.1\r\nHost: x\r\n\r\n"));
    const std::string reply = reader.Read();
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 200 "));
    // What follows the blank line must be the full 33554432 bytes, with nothing cut off or added.
    EXPECT_EQ(reply.size() - (reply.find("\r\n\r\n") + 4), static_cast<std::size_t>(kLargeReplyBytes));
    ASSERT_TRUE(reader.Send("GET /probe HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_TRUE(reader.Read().ends_with("\r\n\r\nok"));
}

TEST_F(HttpLimits, AReaderThatTakesNothingOfAFileForTheRequestTimeIsClosed)
{
    // The whole reply may take far longer than the request time at the slowest rate.
    Start({.requestSeconds = 1});
    const RawClient stalled(port_);
    ASSERT_TRUE(stalled.Send("GET /file HTTP/1.1\r\nHost: x\r\n\r\n"));
    const RawClient reader(port_);
    ASSERT_TRUE(reader.Send("GET /file HTTP/1.1\r\nHost: x\r\n\r\n"));
    const std::string whole = reader.Read();
    EXPECT_EQ(whole.size() - (whole.find("\r\n\r\n") + 4), static_cast<std::size_t>(kLargeReplyBytes));
    // Finds no byte other than f from the start of the body on, so the file's content arrived
    // unmixed as well as complete.
    EXPECT_EQ(whole.find_first_not_of('f', whole.find("\r\n\r\n") + 4), std::string::npos);

    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    // The stalled client begins to read only now, well after the one second. It still gets what
    // the sockets had taken before the close, hence a proper head but fewer than 32 MiB.
    const std::string cut = stalled.Read();
    EXPECT_TRUE(cut.starts_with("HTTP/1.1 200 OK\r\n"));
    EXPECT_LT(cut.size(), static_cast<std::size_t>(kLargeReplyBytes)) << "the stalled reader was closed";
}

TEST_F(HttpLimits, ARequestThatDoesNotArriveInTimeAndAnIdleConnectionAreEnded)
{
    Start({.requestSeconds = 1, .slowestBytesPerSecond = 1024 * 1024, .keepAliveSeconds = 1});
    const RawClient trickler(port_);
    std::atomic<bool> stop = false;
    std::thread trickle([&] {
        const std::string head = "GET /probe HTTP/1.1\r\nHost: x\r\nX-Slow: ";
        for (std::size_t i = 0; !stop && i < head.size() * 100; ++i) {
            // Sends the 38 bytes of the head one at a time, then repeats the last one, a space,
            // because the index stays at 37. The head thus never ends, though bytes keep arriving,
            // and only a limit on its whole time can stop it.
            trickler.Send(std::string(1, head[std::min(i, head.size() - 1)]));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    // An EXPECT and not an ASSERT, so that a failure still reaches the join: destroying a thread
    // that was not joined ends the whole process.
    EXPECT_TRUE(trickler.Read().starts_with("HTTP/1.1 408 "));
    stop = true;
    trickle.join();

    const RawClient idle(port_);
    EXPECT_TRUE(idle.Closed()) << "no request began";
    const RawClient kept(port_);
    ASSERT_TRUE(kept.Send("GET /probe HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_TRUE(kept.Read().ends_with("ok"));
    EXPECT_TRUE(kept.Closed()) << "no second request began";
}

TEST_F(HttpLimits, AnAddressHoldsItsShareOfConnectionsAndNoMore)
{
    // The three held clients use up the share; the fourth from the same address is closed without
    // having sent a request.
    Start({.connectionsPerAddress = 3});
    std::vector<std::unique_ptr<RawClient>> held;
    for (int i = 0; i < 3; ++i)
        held.push_back(std::make_unique<RawClient>(port_));
    EXPECT_TRUE(ProbeAnswers()) << "another address";
    // The accepting loop takes the held ones first.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const RawClient fourth(port_);
    EXPECT_TRUE(fourth.Closed());
    held.pop_back();
    // The server needs a moment to notice that the client has gone before its place is free again.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(ProbeAnswers("127.0.0.1")) << "once one of them has gone";
}

TEST_F(HttpLimits, StalledBodiesHoldNoWorkerAndAreEndedOnceTheyStall)
{
    // Two workers, and a body's whole time far beyond the test: only its stalling can end it.
    Start({.threads = 2, .requestSeconds = 1, .slowestBytesPerSecond = 1, .keepAliveSeconds = 30});
    std::vector<std::unique_ptr<RawClient>> stalled;
    for (int i = 0; i < 7; ++i) {
        const std::string from = "127.0.6." + std::to_string(i + 1);
        stalled.push_back(std::make_unique<RawClient>(port_, from.c_str()));
        // The three bytes of CHUNK come after NON, so the page has already begun to take the
        // streamed field when the client falls silent.
        ASSERT_TRUE(stalled.back()->Send(Post("/upload", 60 * 1024 * 1024) + Part("NON", "s") + "--" +
                                         kBoundary +
                                         "\r\nContent-Disposition: form-data; name=\"CHUNK\"\r\n\r\nabc"));
    }
    // Another client's upload and a probe are served while the stalled ones wait.
    const std::string body = Form({{"NON", "s"}, {"CHUNK", std::string(1024 * 1024, 'u')}});
    const RawClient uploader(port_, "127.0.6.100");
    ASSERT_TRUE(uploader.Send(Post("/upload", static_cast<qint64>(body.size())) + body));
    const std::string uploaded = uploader.Read();
    EXPECT_NE(uploaded.find(R"("bytes":1048576)"), std::string::npos) << uploaded;
    EXPECT_TRUE(ProbeAnswers());
    for (const auto& client : stalled)
        EXPECT_TRUE(client->Read().starts_with("HTTP/1.1 408 ")) << "ended after a second of nothing";
}

TEST_F(HttpLimits, AHeadThatCouldSmuggleALengthIsRefusedAndTheNextRequestIsNotSwallowed)
{
    Start({});
    // The probe is 32 bytes long. A server that believed a Content-Length of 35 would swallow all
    // of it as a body, wait for three more bytes and leave it unanswered.
    const std::string probe = "GET /probe HTTP/1.1\r\nHost: x\r\n\r\n";
    const struct {
        const char* why;
        std::string head;
    } cases[] = {
        {"white space before the colon", "GET /probe HTTP/1.1\r\nHost: x\r\nContent-Length : 35\r\n\r\n"},
        {"a folded line after the request line",
         "GET /probe HTTP/1.1\r\n Content-Length: 35\r\nHost: x\r\n\r\n"},
        {"a folded length after a field", "GET /probe HTTP/1.1\r\nHost: x\r\n Content-Length: 35\r\n\r\n"},
        {"two lengths", "GET /probe HTTP/1.1\r\nHost: x\r\nContent-Length: 35\r\nContent-Length: 0\r\n\r\n"},
    };
    for (const auto& c : cases) {
        const RawClient client(port_);
        ASSERT_TRUE(client.Send(c.head + probe)) << c.why;
        const std::string reply = client.Read();
        // Refused, or the line folded into the one before it: never a body that takes the next request.
        if (reply.starts_with("HTTP/1.1 400 ")) {
            // After a refusal the probe that was sent along must not be answered, which the closed
            // connection ensures.
            EXPECT_TRUE(client.Closed()) << c.why;
            continue;
        }
        EXPECT_TRUE(reply.ends_with("\r\n\r\nok")) << c.why << ": " << reply;
        EXPECT_TRUE(client.Read().ends_with("\r\n\r\nok")) << c.why << ": the next request is answered";
    }
}

TEST_F(HttpLimits, AHeadRequestOfAGetPageIsAnsweredWithItsHeadAlone)
{
    Start({});
    const RawClient client(port_);
    ASSERT_TRUE(client.Send("HEAD /probe HTTP/1.1\r\nHost: x\r\n\r\n"));
    // The head announces the two bytes of "ok" as a GET would, but they must not follow.
    const std::string head = client.ReadOnce();
    EXPECT_TRUE(head.starts_with("HTTP/1.1 200 ")) << head;
    EXPECT_NE(head.find("Content-Length: 2\r\n"), std::string::npos) << head;
    EXPECT_TRUE(head.ends_with("\r\n\r\n")) << "no body: " << head;
    // Stray body bytes from the HEAD reply would show up in front of this answer.
    ASSERT_TRUE(client.Send("GET /probe HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_TRUE(client.Read().ends_with("\r\n\r\nok")) << "the connection serves on";
    const RawClient none(port_);
    ASSERT_TRUE(none.Send("HEAD /nothing HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_TRUE(none.ReadOnce().starts_with("HTTP/1.1 404 "));
}

} // namespace
} // namespace kestrane::projectserver::test
