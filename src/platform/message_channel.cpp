/*
 * Carries message frames between processes of one user over Linux abstract sockets that do not
 * block. A `LocalSocket` owns one descriptor, made by listening, connecting or accepting, and can
 * hang event-loop watches on it. A `MessageChannel` puts a queue of bytes on each side of such a
 * socket: `Write` adds a frame and `Flush` sends what fits, while `Read` drains the socket and
 * cuts whole frames out of what has gathered. A lost connection shows as a null socket, which
 * `Read` alone brings about.
 */
#include "platform/message_channel.h"

#include <QAbstractEventDispatcher>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace kestrane {
namespace {

// Close-on-exec keeps the descriptors out of programs this one starts; a copy held there would
// keep a connection open after this process had gone.
constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;
constexpr std::size_t kReadChunkSize = 4096;

/// Followed by `textSize` UTF-16 units.
struct FrameHeader {
    // The struct goes over the wire as raw memory, so both processes must agree on the order, size
    // and alignment of its fields.
    MessageFrame::Kind kind;
    qint32 id;
    qint64 sender;
    qint64 call;
    EndpointToken to;
    qint64 wParam;
    qint64 lParam;
    quint64 textSize;
};

/// A name without a file, so it is gone with its process however that ends.
sockaddr_un SocketName(qint64 address)
{
    sockaddr_un name{};
    name.sun_family = AF_UNIX;
    // Byte 0 of the path stays zero, which makes the name abstract on Linux. The trailing zeros
    // count as part of it, so both `bind` and `connect` must pass the full structure size.
    qsnprintf(name.sun_path + 1, sizeof name.sun_path - 1, "kestrane-%u-%lld", geteuid(), address);
    return name;
}

// An abstract name has no file permissions to keep other users out, so the kernel's record of the
// peer is compared instead. A descriptor of -1 fails here too, which covers a failed `accept4`.
bool IsSameUser(int descriptor)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

// Reads `errno`, so it must follow the failed call directly, with nothing between that could
// change it.
bool ShouldTryLater()
{
    return errno == EAGAIN || errno == EINTR;
}

} // namespace

std::unique_ptr<LocalSocket> LocalSocket::Listen(qint64 address)
{
    auto local = std::make_unique<LocalSocket>(socket(AF_UNIX, SOCK_STREAM | kSocketFlags, 0));
    const sockaddr_un name = SocketName(address);
    const bool listening =
        bind(local->descriptor_, reinterpret_cast<const sockaddr*>(&name), sizeof name) == 0 &&
        listen(local->descriptor_, SOMAXCONN) == 0;
    // On failure `local` still owns the descriptor and closes it on return.
    return listening ? std::move(local) : nullptr;
}

std::unique_ptr<LocalSocket> LocalSocket::Connect(qint64 address)
{
    auto local = std::make_unique<LocalSocket>(socket(AF_UNIX, SOCK_STREAM | kSocketFlags, 0));
    const sockaddr_un name = SocketName(address);
    const bool connected =
        connect(local->descriptor_, reinterpret_cast<const sockaddr*>(&name), sizeof name) == 0;
    // A connection that cannot be completed at once, as with a full backlog, counts as failed;
    // nothing waits for it.
    return connected && IsSameUser(local->descriptor_) ? std::move(local) : nullptr;
}

std::unique_ptr<LocalSocket> LocalSocket::Accept() const
{
    auto local = std::make_unique<LocalSocket>(accept4(descriptor_, nullptr, nullptr, kSocketFlags));
    return IsSameUser(local->descriptor_) ? std::move(local) : nullptr;
}

LocalSocket::LocalSocket(int descriptor) : descriptor_(descriptor) {}

LocalSocket::~LocalSocket()
{
    // The watches go before the descriptor closes, as its number may be reused at once and they
    // would then watch a stranger's file.
    readWatch_.reset();
    writeWatch_.reset();
    if (descriptor_ >= 0)
        close(descriptor_);
}

void LocalSocket::WatchDeleter::operator()(QSocketNotifier* watch) const
{
    // A socket usually closes inside the signal of its own watch.
    watch->setEnabled(false);
    watch->deleteLater();
}

void LocalSocket::Watch(const std::function<void()>& onReady)
{
    // Socket notifiers need an event dispatcher. Without one the socket still works for a caller
    // that polls `Descriptor()` itself.
    if (!QAbstractEventDispatcher::instance())
        return;
    readWatch_.reset(new QSocketNotifier(descriptor_, QSocketNotifier::Read));
    writeWatch_.reset(new QSocketNotifier(descriptor_, QSocketNotifier::Write));
    // A socket is writable nearly all the time, so this watch would fire without end if it were on
    // while nothing is queued.
    writeWatch_->setEnabled(false);
    for (QSocketNotifier* watch : {readWatch_.get(), writeWatch_.get()})
        QObject::connect(watch, &QSocketNotifier::activated, watch, onReady);
}

void LocalSocket::WatchForRoom(bool watch)
{
    if (writeWatch_)
        writeWatch_->setEnabled(watch);
}

void MessageChannel::Write(const MessageFrame& frame)
{
    const PeerMessage& message = frame.message;
    const FrameHeader header{
        frame.kind, message.id,     frame.sender,   frame.call,
        frame.to,   message.wParam, message.lParam, static_cast<quint64>(message.text.size())};
    // Queued behind bytes still unsent, so frames leave in the order they were written and a
    // half-sent one is finished first.
    outgoing_.append(reinterpret_cast<const char*>(&header), sizeof header);
    outgoing_.append(reinterpret_cast<const char*>(message.text.constData()),
                     message.text.size() * sizeof(QChar));
    Flush();
}

void MessageChannel::Flush()
{
    if (!socket_ || outgoing_.isEmpty())
        return;
    // `MSG_NOSIGNAL` turns a write to a closed peer into an error; otherwise SIGPIPE would by
    // default end the process.
    const ssize_t sent = send(Descriptor(), outgoing_.constData(), outgoing_.size(), MSG_NOSIGNAL);
    if (sent >= 0)
        outgoing_.remove(0, sent);
    else if (!ShouldTryLater())
        outgoing_.clear(); // The peer has gone; reading closes the channel once its last frames are in.
    socket_->WatchForRoom(HasUnsentBytes());
}

std::vector<MessageFrame> MessageChannel::Read()
{
    char chunk[kReadChunkSize];
    // A full chunk suggests that more is waiting, a short one ends the loop: 9000 bytes come as
    // 4096, 4096 and 808. Closing the socket ends it too, and the bytes gathered before are still
    // parsed below.
    for (ssize_t size = sizeof chunk; socket_ && size == sizeof chunk;) {
        size = recv(Descriptor(), chunk, sizeof chunk, 0);
        if (size > 0)
            incoming_.append(chunk, size);
        else if (size == 0 || !ShouldTryLater())
            socket_.reset();
    }

    std::vector<MessageFrame> frames;
    FrameHeader header{};
    while (static_cast<std::size_t>(incoming_.size()) >= sizeof header) {
        // Copied out because the bytes in the buffer need not be aligned for a `FrameHeader`.
        std::memcpy(&header, incoming_.constData(), sizeof header);
        // Dividing the bytes at hand avoids the overflow that multiplying a huge `textSize` could
        // cause. With 5 bytes after the header, 5 / 2 gives 2 units, so a text of 3 units stays in
        // the buffer until a later read.
        if (header.textSize > (incoming_.size() - sizeof header) / sizeof(QChar))
            break;
        QString text(static_cast<qsizetype>(header.textSize), Qt::Uninitialized);
        const std::size_t textBytes = header.textSize * sizeof(QChar);
        std::memcpy(static_cast<void*>(text.data()), incoming_.constData() + sizeof header, textBytes);
        incoming_.remove(0, static_cast<qsizetype>(sizeof header + textBytes));
        frames.push_back({header.kind,
                          header.sender,
                          header.call,
                          header.to,
                          {header.id, header.wParam, header.lParam, text}});
    }
    return frames;
}

} // namespace kestrane
