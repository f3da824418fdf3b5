/// The messenger's wire: whole frames over a local socket between two processes of one user.
#pragma once

#include "platform/messenger.h"

#include <QByteArray>

#include <memory>
#include <vector>

class QSocketNotifier;

namespace kestrane {

struct MessageFrame {
    enum class Kind : qint32 { Send, Post, Answer, Failure };

    Kind kind = Kind::Send;
    qint64 sender = 0; ///< The sending process's address.
    qint64 call = 0;   ///< Pairs an answer with its send.
    EndpointToken to = EndpointToken::None;
    PeerMessage message{}; ///< An answer's value is its `lParam`.
};

/// A descriptor that never blocks, with the event-loop watches on it.
class LocalSocket {
public:
    /// These three give null on failure, and when the other side is another user.
    static std::unique_ptr<LocalSocket> Listen(qint64 address);
    static std::unique_ptr<LocalSocket> Connect(qint64 address);
    std::unique_ptr<LocalSocket> Accept() const;

    explicit LocalSocket(int descriptor);
    ~LocalSocket();

    int Descriptor() const { return descriptor_; }

    /// Has the event loop call `onReady` when there is something to read, or room again to write.
    void Watch(const std::function<void()>& onReady);
    void WatchForRoom(bool watch);

private:
    struct WatchDeleter {
        void operator()(QSocketNotifier* watch) const;
    };

    int descriptor_;
    std::unique_ptr<QSocketNotifier, WatchDeleter> readWatch_;
    std::unique_ptr<QSocketNotifier, WatchDeleter> writeWatch_;
};

class MessageChannel {
public:
    explicit MessageChannel(std::unique_ptr<LocalSocket> socket) : socket_(std::move(socket)) {}

    /// False once the peer has gone.
    bool IsOpen() const { return socket_ != nullptr; }
    int Descriptor() const { return socket_ ? socket_->Descriptor() : -1; }
    bool HasUnsentBytes() const { return !outgoing_.isEmpty(); }

    /// What a busy peer has no room for is kept for a later `Flush`.
    void Write(const MessageFrame& frame);
    void Flush();

    /// The frames that have arrived whole.
    std::vector<MessageFrame> Read();

private:
    std::unique_ptr<LocalSocket> socket_;
    QByteArray incoming_;
    QByteArray outgoing_;
};

} // namespace kestrane
