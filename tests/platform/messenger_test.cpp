/*
 * Checks calls between endpoints, mostly with a partner in a process of its own. A test that
 * expects the partner to call back sets the handler first and passes its own token in wParam,
 * where the partner looks for the address. The handler then runs while a Send waits or when the
 * event loop turns, and records what came in captured variables.
 */
#include "platform/messenger.h"

#include "peer_process.h"
#include "platform/endpoint_directory.h"
#include "platform/files.h"
#include "platform/processes.h"
#include "platform/shared_page.h"

#include <gmock/gmock.h>

namespace kestrane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(Messenger, SendsNestBetweenTwoProcesses)
{
    PeerProcess partner;
    // Both sides take turns: the partner gets 6, 4, 2 and 0, this side 5, 3 and 1. Zero answers 0
    // and each of the six levels above adds one, which makes 6.
    const auto countDown = [&](qint64 depth) {
        return Send(partner.token, {peer::kCountDown, ToNumber(partner.own.Token()), depth});
    };
    std::vector<qint64> served;
    partner.handler = [&](const PeerMessage& message) {
        served.push_back(message.lParam);
        return 1 + countDown(message.lParam - 1).value();
    };
    EXPECT_EQ(countDown(6), 6);
    EXPECT_THAT(served, ElementsAre(5, 3, 1));
}

TEST(Messenger, PostsWaitForTheEventLoopAndKeepTheirOrderAndLongTexts)
{
    constexpr int kPosts = 20;
    PeerProcess partner;
    const QString text(300'000, u'철');
    int received = 0;
    partner.handler = [&](const PeerMessage& message) {
        EXPECT_EQ(message.lParam, received++);
        EXPECT_TRUE(message.text == text);
        return 0;
    };
    for (int i = 0; i < kPosts; ++i)
        EXPECT_EQ(Send(partner.token, {peer::kPostBack, ToNumber(partner.own.Token()), i, text}), 1);
    // The posts have been made by now, but no event loop has run here, so none was handled by the
    // sends in between.
    EXPECT_EQ(received, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return received == kPosts; }, 60'000));
}

TEST(Messenger, KillingThePeerFailsTheCallAndClearsItsTraces)
{
    PeerProcess partner;
    EXPECT_THAT(FindProcessesByName(u"MESSENGER_"_s, false), testing::Contains(partner.process.processId()));
    // The partner calls this handler in the middle of our send, so it dies while we still wait for
    // its answer.
    partner.handler = [&](const PeerMessage&) {
        return TerminateProcessById(GetWindowProcessId(partner.token));
    };

    EXPECT_EQ(Send(partner.token, {peer::kHang, ToNumber(partner.own.Token())}), std::nullopt);
    partner.process.waitForFinished();
    EXPECT_FALSE(IsEndpointAlive(partner.token));
    EXPECT_FALSE(Post(partner.token, {peer::kEcho}));
    EXPECT_EQ(FindChildWindow(partner.own.Token(), {}), EndpointToken::None);
    EXPECT_FALSE(FolderExists(GetEndpointFolder(partner.token)));
}

TEST(Messenger, ASilentPeerTimesOutButStaysAlive)
{
    PeerProcess partner;
    // Answering lets the partner go on to its long sleep: it lives but gives no answer.
    partner.handler = [](const PeerMessage&) { return 0; };
    EXPECT_EQ(SendWithin(partner.token, {peer::kHang, ToNumber(partner.own.Token())}, 50ms), std::nullopt);
    EXPECT_TRUE(IsEndpointAlive(partner.token));
    EXPECT_EQ(GetEndpointInfo(partner.token).value().title, u"Test Peer"_s);
}

TEST(Messenger, TwoHostsKeepTheirOwnChildrenAndPages)
{
    PeerProcess first;
    PeerProcess second;
    EXPECT_EQ(FindChildWindow(first.own.Token(), u"other\ntest*"_s), first.token);
    EXPECT_EQ(FindChildByTitle(second.own.Token(), u"peer"_s, TitleMatch::EndsWith), second.token);
    // The title is "Test Peer", so the match at the end ignores case while this one respects it.
    EXPECT_EQ(FindChildByTitle(second.own.Token(), u"peer"_s, TitleMatch::Contains), EndpointToken::None);

    const auto firstPage = SharedPage::Open(first.token);
    const auto secondPage = SharedPage::Open(second.token);
    firstPage->Bytes()[0] = 'a';
    secondPage->Bytes()[0] = 'b';
    EXPECT_EQ(Send(first.token, {peer::kShout}), 'A');
    EXPECT_EQ(firstPage->Bytes()[0], 'A');
    EXPECT_EQ(secondPage->Bytes()[0], 'b');
}

TEST(Messenger, WorksInsideOneProcess)
{
    std::vector<qint64> received;
    std::optional<Endpoint> endpoint;
    // The handler answers with the element just added, which is the lParam it was sent.
    endpoint.emplace(EndpointInfo{},
                     [&](const PeerMessage& message) { return received.emplace_back(message.lParam); });
    const EndpointToken token = endpoint->Token();

    EXPECT_TRUE(Post(token, {.lParam = 1}));
    // The send is handled at once and overtakes the earlier post, hence the order 2, 1.
    EXPECT_EQ(Send(token, {.lParam = 2}), 2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Post(token, {.lParam = 3}));
    // The third post is still queued here and goes with its endpoint.
    endpoint.reset();
    QCoreApplication::processEvents();

    EXPECT_THAT(received, ElementsAre(2, 1));
    EXPECT_EQ(Send(token, {}), std::nullopt);
    EXPECT_EQ(Send(EndpointToken::None, {}), std::nullopt);
    EXPECT_EQ(SharedPage::Open(token), nullptr);
}

} // namespace
} // namespace kestrane
