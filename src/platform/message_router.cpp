#include "platform/message_router.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <cerrno>
#include <csignal>

#include <poll.h>

namespace kestrane {
namespace {

using Kind = MessageFrame::Kind;

constexpr int kSerialBits = 20;
constexpr int kRandomBits = 20;

/// A quick answer leaves the windows as they are; a longer wait, for the user's pick say, repaints them.
constexpr std::chrono::milliseconds kPaintAfter{100};
/// How long a waiting program may leave an exposed window unpainted.
constexpr std::chrono::milliseconds kPaintInterval{25};

/// Painting and the window system's own events; the user's clicks and keys, timers and sockets wait.
constexpr QEventLoop::ProcessEventsFlags kPaintingOnly =
    QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers;

QDeadlineTimer Earlier(QDeadlineTimer first, QDeadlineTimer second)
{
    return second < first ? second : first;
}

qint64 AddressOf(EndpointToken token)
{
    return ToNumber(token) >> kSerialBits;
}

void RunFromEventLoop(std::function<void()> work)
{
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, std::move(work), Qt::QueuedConnection);
}

} // namespace

MessageRouter& MessageRouter::Get()
{
    // Never destroyed: endpoints may outlive the application object, and the system closes the sockets.
    static MessageRouter* const router = new MessageRouter;
    return *router;
}

qint64 MessageRouter::ProcessOf(EndpointToken token)
{
    return AddressOf(token) >> kRandomBits;
}

MessageRouter::MessageRouter()
    : address_(QCoreApplication::applicationPid() << kRandomBits |
               QRandomGenerator::system()->bounded(1 << kRandomBits)),
      listener_(LocalSocket::Listen(address_))
{
    if (listener_)
        listener_->Watch([this] { OnSocketReady(); });
    else
        qWarning("Other programs cannot reach this one: its local socket could not be opened.");
}

EndpointToken MessageRouter::Add(Endpoint::Handler handler)
{
    EndpointToken token{};
    do {
        lastSerial_ = (lastSerial_ + 1) % (1 << kSerialBits);
        token = EndpointToken{address_ << kSerialBits | lastSerial_};
    } while (handlers_.contains(token));
    handlers_[token] = std::make_shared<Endpoint::Handler>(std::move(handler));
    return token;
}

void MessageRouter::Remove(EndpointToken token)
{
    handlers_.erase(token);
}

bool MessageRouter::IsLocal(EndpointToken token) const
{
    return AddressOf(token) == address_;
}

bool MessageRouter::CanReach(EndpointToken token)
{
    if (IsLocal(token))
        return handlers_.contains(token);
    const Channel channel = ChannelTo(token);
    pollfd state{channel ? channel->Descriptor() : -1, POLLRDHUP, 0};
    return channel && poll(&state, 1, 0) <= 0;
}

bool MessageRouter::HasEnded(EndpointToken token)
{
    const auto process = static_cast<pid_t>(ProcessOf(token));
    return process > 0 && kill(process, 0) != 0 && errno == ESRCH && !CanReach(token);
}

std::optional<qint64> MessageRouter::Send(EndpointToken to, const PeerMessage& message,
                                          QDeadlineTimer deadline)
{
    if (painting_) {
        // The other side is in the middle of our call, perhaps asking the user; a window's paint or a step
        // left for later must not reach it there.
        qWarning("A call to another program made while this one waited for an answer was refused.");
        return std::nullopt;
    }
    if (IsLocal(to))
        return Deliver(to, message);
    const Channel channel = ChannelTo(to);
    if (!channel)
        return std::nullopt;

    const qint64 call = ++lastCall_;
    const std::optional<MessageFrame>& answer = awaitedAnswers_[call];
    const auto stopWaiting = qScopeGuard([&] {
        awaitedAnswers_.erase(call);
        ServeSendsSoon();
        DeliverHeldPostsSoon();
    });
    channel->Write({Kind::Send, address_, call, to, message});
    AwaitAnswer(channel, answer, deadline);
    return answer && answer->kind == Kind::Answer ? std::optional(answer->message.lParam) : std::nullopt;
}

void MessageRouter::AwaitAnswer(const Channel& channel, const std::optional<MessageFrame>& answer,
                                QDeadlineTimer deadline)
{
    const QDeadlineTimer paintFrom(kPaintAfter);
    while (!answer && channel->IsOpen() && !deadline.hasExpired()) {
        if (!incomingSends_.empty()) {
            ServeNextSend();
        } else if (!paintFrom.hasExpired()) {
            Exchange(Earlier(deadline, paintFrom));
        } else {
            PaintWindows();
            Exchange(Earlier(deadline, QDeadlineTimer(kPaintInterval)));
        }
    }
}

void MessageRouter::PaintWindows()
{
    if (!QCoreApplication::instance())
        return;
    painting_ = true;
    const auto done = qScopeGuard([this] { painting_ = false; });
    QCoreApplication::processEvents(kPaintingOnly);
}

bool MessageRouter::Post(EndpointToken to, const PeerMessage& message)
{
    if (IsLocal(to)) {
        DeliverLater(to, message);
        return true;
    }
    const Channel channel = ChannelTo(to);
    if (channel)
        channel->Write({Kind::Post, address_, 0, to, message});
    return channel != nullptr;
}

MessageRouter::Channel MessageRouter::ChannelTo(EndpointToken token)
{
    const qint64 address = AddressOf(token);
    if (const auto known = channelByAddress_.find(address); known != channelByAddress_.end())
        return known->second;
    std::unique_ptr<LocalSocket> socket = LocalSocket::Connect(address);
    return socket ? channelByAddress_[address] = Adopt(std::move(socket)) : nullptr;
}

MessageRouter::Channel MessageRouter::Adopt(std::unique_ptr<LocalSocket> socket)
{
    socket->Watch([this] { OnSocketReady(); });
    return channels_.emplace_back(std::make_shared<MessageChannel>(std::move(socket)));
}

void MessageRouter::Exchange(QDeadlineTimer deadline)
{
    std::vector<pollfd> states;
    for (const Channel& channel : channels_) {
        const short events = channel->HasUnsentBytes() ? POLLIN | POLLOUT : POLLIN;
        states.push_back({channel->Descriptor(), events, 0});
    }
    states.push_back({listener_ ? listener_->Descriptor() : -1, POLLIN, 0});
    if (poll(states.data(), states.size(), static_cast<int>(deadline.remainingTime())) <= 0)
        return;

    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (states[i].revents == 0)
            continue;
        channels_[i]->Flush();
        for (MessageFrame& frame : channels_[i]->Read())
            File(channels_[i], std::move(frame));
    }
    std::erase_if(channels_, [](const Channel& channel) { return !channel->IsOpen(); });
    std::erase_if(channelByAddress_, [](const auto& entry) { return !entry.second->IsOpen(); });
    if (std::unique_ptr<LocalSocket> caller = states.back().revents ? listener_->Accept() : nullptr)
        Adopt(std::move(caller));
}

void MessageRouter::File(const Channel& channel, MessageFrame frame)
{
    // One channel for both directions keeps a peer's answers and its own sends in their order.
    channelByAddress_.try_emplace(frame.sender, channel);
    if (frame.kind == Kind::Send)
        incomingSends_.push_back({channel, std::move(frame)});
    else if (frame.kind == Kind::Post)
        DeliverLater(frame.to, frame.message);
    else if (const auto awaited = awaitedAnswers_.find(frame.call); awaited != awaitedAnswers_.end())
        awaited->second = std::move(frame);
}

void MessageRouter::OnSocketReady()
{
    Exchange(QDeadlineTimer(0));
    ServeNextSend();
}

void MessageRouter::ServeNextSend()
{
    // While the windows paint, the waiting send serves it itself once they are done.
    if (incomingSends_.empty() || painting_)
        return;
    const IncomingSend send = std::move(incomingSends_.front());
    incomingSends_.pop_front();
    // The handler may run an event loop for long, as a prompt does; the other senders must not starve.
    ServeSendsSoon();

    // Even a handler that throws must let the sender go on.
    std::optional<qint64> result;
    const auto answer = qScopeGuard([&] {
        send.channel->Write({result ? Kind::Answer : Kind::Failure, address_, send.frame.call,
                             EndpointToken::None, PeerMessage{.lParam = result.value_or(0)}});
    });
    result = Deliver(send.frame.to, send.frame.message);
}

void MessageRouter::ServeSendsSoon()
{
    if (!incomingSends_.empty())
        RunFromEventLoop([this] { ServeNextSend(); });
}

void MessageRouter::DeliverLater(EndpointToken to, const PeerMessage& message)
{
    // One queue keeps the posts in their order, those held back while the windows painted among them.
    incomingPosts_.push_back({to, message});
    RunFromEventLoop([this] { DeliverNextPost(); });
}

void MessageRouter::DeliverNextPost()
{
    if (painting_) {
        ++heldPosts_;
        return;
    }
    if (incomingPosts_.empty())
        return;
    const IncomingPost post = std::move(incomingPosts_.front());
    incomingPosts_.pop_front();
    Deliver(post.to, post.message);
}

void MessageRouter::DeliverHeldPostsSoon()
{
    for (; heldPosts_ > 0; --heldPosts_)
        RunFromEventLoop([this] { DeliverNextPost(); });
}

std::optional<qint64> MessageRouter::Deliver(EndpointToken to, const PeerMessage& message)
{
    const auto found = handlers_.find(to);
    if (found == handlers_.end())
        return std::nullopt;
    // Held here because a handler may destroy its own endpoint.
    const std::shared_ptr<Endpoint::Handler> handler = found->second;
    return *handler ? (*handler)(message) : 0;
}

} // namespace kestrane
