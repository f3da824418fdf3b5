/// The machinery behind `messenger.h`: this process's endpoints, its channels to others, and the waiting.
#pragma once

#include "platform/message_channel.h"

#include <QDeadlineTimer>

#include <deque>
#include <map>

namespace kestrane {

/// A token is the address of its process followed by a serial number. The address is the process id
/// followed by a random number, so a token kept from a dead program never reaches a new one.
class MessageRouter {
public:
    static MessageRouter& Get();
    static qint64 ProcessOf(EndpointToken token);

    EndpointToken Add(Endpoint::Handler handler);
    void Remove(EndpointToken token);

    bool IsLocal(EndpointToken token) const;

    /// Whether a local endpoint exists, or the process of another is there to take messages.
    bool CanReach(EndpointToken token);

    /// Whether the token's process is certainly gone, not merely out of reach.
    bool HasEnded(EndpointToken token);

    /// Waits for the answer while serving what is sent here. A wait that lasts lets this program's windows
    /// paint, and nothing else: user input, timers, other sockets and posted messages wait for its end. A
    /// send that painting would make is refused, so that nothing reaches the other side in the middle of a
    /// call.
    std::optional<qint64> Send(EndpointToken to, const PeerMessage& message, QDeadlineTimer deadline);
    bool Post(EndpointToken to, const PeerMessage& message);

private:
    using Channel = std::shared_ptr<MessageChannel>;

    struct IncomingSend {
        Channel channel;
        MessageFrame frame;
    };

    struct IncomingPost {
        EndpointToken to;
        PeerMessage message;
    };

    MessageRouter();

    Channel ChannelTo(EndpointToken token);
    Channel Adopt(std::unique_ptr<LocalSocket> socket);

    /// Waits until `answer` has come over `channel`, serving what is sent here meanwhile.
    void AwaitAnswer(const Channel& channel, const std::optional<MessageFrame>& answer,
                     QDeadlineTimer deadline);
    /// Lets the windows paint what has been exposed or changed, and nothing else run.
    void PaintWindows();

    /// Waits for traffic until `deadline` and files what has come; runs no handler.
    void Exchange(QDeadlineTimer deadline);
    void File(const Channel& channel, MessageFrame frame);

    void OnSocketReady();
    void ServeNextSend();
    void ServeSendsSoon();
    void DeliverLater(EndpointToken to, const PeerMessage& message);
    void DeliverNextPost();
    /// Posts held back while the windows painted get their turn in the event loop again.
    void DeliverHeldPostsSoon();
    std::optional<qint64> Deliver(EndpointToken to, const PeerMessage& message);

    qint64 address_;
    qint64 lastSerial_ = 0;
    qint64 lastCall_ = 0;
    std::unique_ptr<LocalSocket> listener_;
    std::map<EndpointToken, std::shared_ptr<Endpoint::Handler>> handlers_;
    std::vector<Channel> channels_;
    std::map<qint64, Channel> channelByAddress_;
    std::deque<IncomingSend> incomingSends_;
    std::deque<IncomingPost> incomingPosts_;
    /// The deliveries of posts that found the windows painting, to be scheduled again.
    int heldPosts_ = 0;
    /// Whether the windows paint while a send waits; a handler that this program serves meanwhile does not.
    bool painting_ = false;
    std::map<qint64, std::optional<MessageFrame>> awaitedAnswers_;
};

} // namespace kestrane
