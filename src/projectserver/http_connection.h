/// One client's connection to the server, over TCP or TLS, read and written without blocking; the
/// waiting variants wait until a deadline. The connection counts against its client address's share of
/// the server's connections while it is open.
#pragma once

#include "projectserver/http_message.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QString>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

#include <poll.h>

struct ssl_st;

namespace kestrane::projectserver {

using Clock = std::chrono::steady_clock;

/// The open connections of a server, by client address, which a stopping server can cut.
class ConnectionRegistry {
public:
    /// Whether the address may open one more; counts it when so.
    bool Take(const QString& address, int descriptor, int perAddress);
    void Give(const QString& address, int descriptor);
    /// Ends every connection's waiting at once.
    void CutAll();
    int Count();

private:
    std::mutex mutex_;
    QHash<QString, int> byAddress_;
    QSet<int> descriptors_;
};

class HttpConnection {
public:
    /// Takes the socket and the TLS session (null for TCP); both are freed with the connection.
    HttpConnection(int descriptor, ssl_st* tls, QString peer, ConnectionRegistry& registry);
    ~HttpConnection();
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    /// What is there now: the bytes read, 0 when none are yet, below 0 when the connection has ended.
    qint64 ReadSome(char* data, qint64 size);
    qint64 WriteSome(const char* data, qint64 size);
    /// The same, waiting for bytes until the deadline; below 0 past it or when the connection ends.
    qint64 ReadUntil(char* data, qint64 size, Clock::time_point deadline);
    bool WriteAll(QByteArrayView bytes, Clock::time_point deadline);
    /// The poll events that the last call that found nothing waits for.
    short WaitEvents() const { return wantsWrite_ ? POLLOUT : POLLIN; }
    /// The next wait is for room to write, as after a write that the socket did not take.
    void WaitToWrite() { wantsWrite_ = true; }
    /// No more writing: the client reads the end after what it was sent.
    void EndWriting();

    /// Whether TLS holds bytes that it read from the socket and no read took yet, which no poll shows.
    bool HoldsDecrypted() const;

    int Descriptor() const { return descriptor_; }
    const QString& Peer() const { return peer_; }

    /// Where the connection is in its request, as the server's loop keeps it.
    enum class Phase { Idle, Head, Body, Held, Sending, Draining };
    Phase phase = Phase::Idle;
    Clock::time_point deadline;
    Clock::time_point requestStart;
    HttpHead head;
    /// Bytes read beyond what the request has taken.
    QByteArray buffer;
    /// A reply held back until the deadline, and whether the connection ends once it is out.
    QByteArray held;
    bool closeAfterHeld = false;
    /// What the connections' thread still writes of a reply that the socket did not take at once, from
    /// `sendingAt` on; then the connection waits for the next request, drains, or ends.
    QByteArray sending;
    qsizetype sendingAt = 0;
    /// The file whose next `fileLeft` bytes follow `sending`, read a piece at a time as the socket takes
    /// them; and when the whole reply must be out, while each piece must go within the request's time.
    std::shared_ptr<QFile> sendingFile;
    qint64 fileLeft = 0;
    Clock::time_point sendingEnd;
    enum class AfterSending { Close, KeepAlive, Drain };
    AfterSending afterSending = AfterSending::Close;
    /// Counts the bytes of `sending` among those that the connections' thread holds for all, until they
    /// are out or the connection ends.
    void CountSending(std::atomic<qint64>& held);
    void ReleaseSending();
    /// The page that serves the request, an index in the server's pages.
    int page = -1;

private:
    qint64 Finish(int result, bool reading);
    bool Wait(Clock::time_point deadline) const;

    int descriptor_;
    ssl_st* tls_;
    QString peer_;
    ConnectionRegistry& registry_;
    bool wantsWrite_ = false;
    std::atomic<qint64>* sendingHeld_ = nullptr;
    qint64 sendingCounted_ = 0;
};

} // namespace kestrane::projectserver
