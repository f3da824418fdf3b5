#include "projectserver/http_server.h"

#include "projectserver/http_connection.h"

#include <openssl/ssl.h>

#include <QFile>
#include <QHostAddress>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace kestrane::projectserver {

namespace {

/// A body up to this size is read by the connections' thread before a worker takes the request.
constexpr qint64 kInlineBodyBytes = 64 * 1024;
/// How long a refused request's connection reads and drops what its client still sends, so that the client
/// reads the refusal before the connection closes.
constexpr auto kDrainTime = 2s;
/// The connections' thread looks at its deadlines at least this often.
constexpr auto kLongestPoll = 1000ms;
constexpr int kListenBacklog = 512;
/// Descriptors kept for the database, the store's files and the rest of the process.
constexpr int kKeptDescriptors = 128;
/// How long accepting waits when the process holds all the connections it may.
constexpr auto kAcceptPause = 100ms;
/// Reads of one connection in one turn of the connections' thread, so that a fast client does not hold it.
constexpr int kReadsPerTurn = 16;
constexpr qint64 kReadPiece = 64 * 1024;
/// A reply that is held back goes out in one write, which a socket always takes of this size.
constexpr qsizetype kHeldReplyBytes = 4096;
/// The bytes of replies that the connections' thread sends for clients that read slowly, at most; past
/// them a worker sends its reply itself, as its memory is the worker's to hold.
constexpr qint64 kLoopSendingBytes = 256 * 1024 * 1024;
/// A reply from a file is read this much at a time, as the socket takes what was read before; it is all
/// that such a reply holds in memory, however slowly its client reads.
constexpr qint64 kFilePieceBytes = 64 * 1024;
constexpr QByteArrayView kHeadEnd = "\r\n\r\n";
constexpr QByteArrayView kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr QByteArrayView kFormType = "application/x-www-form-urlencoded";

struct Page {
    QByteArray method;
    QString path;
    PageHandler handler;
    PageLimits limits;

    bool Serves(const HttpHead& head) const
    {
        if (head.method != method)
            return false;
        return path.endsWith(u'/') ? head.path.startsWith(path) && head.path.size() > path.size()
                                   : head.path == path;
    }
};

QString PeerText(const sockaddr_storage& address)
{
    QHostAddress host(reinterpret_cast<const sockaddr*>(&address));
    bool mapped = false;
    const quint32 ipv4 = host.toIPv4Address(&mapped);
    return mapped ? QHostAddress(ipv4).toString() : host.toString();
}

HttpReply Status(int status)
{
    return {status, "text/plain; charset=utf-8", QByteArray::number(status) + '\n'};
}

struct SslContextFree {
    void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
};

std::unique_ptr<SSL_CTX, SslContextFree> MakeTlsContext(const QString& certificate, const QString& key)
{
    std::unique_ptr<SSL_CTX, SslContextFree> context(SSL_CTX_new(TLS_server_method()));
    if (!context)
        return nullptr;
    SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
    SSL_CTX_set_mode(context.get(), SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    if (SSL_CTX_use_certificate_chain_file(context.get(), QFile::encodeName(certificate).constData()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context.get(), QFile::encodeName(key).constData(), SSL_FILETYPE_PEM) !=
            1 ||
        SSL_CTX_check_private_key(context.get()) != 1)
        return nullptr;
    return context;
}

} // namespace

HttpReply HttpReply::Text(const QString& text)
{
    return {200, "text/plain; charset=utf-8", text.toUtf8()};
}

HttpReply HttpReply::NotFound()
{
    return {404, "text/plain; charset=utf-8", "not found"};
}

class HttpServer::Impl {
public:
    explicit Impl(HttpSettings settings);
    ~Impl();

    int Bind(QString* error);
    bool Listen();
    void Stop();
    void Wake();

    HttpSettings settings;
    std::vector<Page> pages;
    std::thread thread;

private:
    using Owned = std::unique_ptr<HttpConnection>;

    // The connections' thread.
    void Accept();
    /// Whether the connection stays with the connections' thread.
    bool OnReadable(HttpConnection& connection);
    bool Advance(Owned& connection);
    bool StartRequest(Owned& connection);
    void Refuse(HttpConnection& connection, int status);
    void TakeBack();
    int PollTimeout() const;
    void ExpireDeadlines();
    void SendHeld(Owned connection);
    /// Whether the connection stays with the connections' thread.
    bool SendMore(Owned& connection);
    /// Whether the next piece of a file reply, when the last is out, read whole.
    bool ReadFilePiece(HttpConnection& connection) const;
    bool AfterSent(Owned& connection);

    // The workers.
    void Dispatch(Owned connection, bool bodyArrived);
    void Work();
    void Serve(Owned connection);
    Clock::time_point DeadlineFor(Clock::time_point start, qint64 bytes) const;
    void GiveBack(Owned connection);

    std::unique_ptr<SSL_CTX, SslContextFree> tls_;
    bool tlsFailed_ = false;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    std::atomic<bool> stopping_ = false;
    ConnectionRegistry registry_;
    std::vector<Owned> waiting_;
    /// The connections open at once, within the descriptors that the process may hold.
    int maxConnections_ = 0;
    Clock::time_point acceptAgain_;

    std::mutex mutex_;
    std::condition_variable jobsReady_;
    std::deque<Owned> arrived_;
    std::deque<Owned> arriving_;
    int workersReading_ = 0;
    std::atomic<qint64> loopSending_ = 0;
    std::deque<Owned> returned_;
    std::vector<std::thread> workers_;
};

HttpServer::Impl::Impl(HttpSettings settings) : settings(std::move(settings))
{
    if (!this->settings.tlsCertificate.isEmpty()) {
        tls_ = MakeTlsContext(this->settings.tlsCertificate, this->settings.tlsKey);
        tlsFailed_ = !tls_;
    }
    if (::pipe2(wake_, O_NONBLOCK | O_CLOEXEC) != 0)
        wake_[0] = wake_[1] = -1;
    rlimit descriptors{};
    const rlim_t allowed = ::getrlimit(RLIMIT_NOFILE, &descriptors) == 0 ? descriptors.rlim_cur : 1024;
    // A connection may hold the file that it sends as well as its socket.
    maxConnections_ =
        static_cast<int>(std::clamp<rlim_t>(allowed, 2 * kKeptDescriptors, 1 << 20) - kKeptDescriptors) / 2;
}

HttpServer::Impl::~Impl()
{
    for (const int descriptor : {listener_, wake_[0], wake_[1]})
        if (descriptor >= 0)
            ::close(descriptor);
}

int HttpServer::Impl::Bind(QString* error)
{
    if (tlsFailed_) {
        *error = u"the TLS certificate or key does not read"_s;
        return 0;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const QByteArray host = settings.address.toUtf8();
    const QByteArray port = QByteArray::number(settings.port);
    if (wake_[0] >= 0 && ::getaddrinfo(host.constData(), port.constData(), &hints, &found) == 0) {
        for (const addrinfo* address = found; address && listener_ < 0; address = address->ai_next) {
            const int descriptor =
                ::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                         address->ai_protocol);
            const int yes = 1;
            if (descriptor >= 0 &&
                ::setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
                ::bind(descriptor, address->ai_addr, address->ai_addrlen) == 0 &&
                ::listen(descriptor, kListenBacklog) == 0)
                listener_ = descriptor;
            else if (descriptor >= 0)
                ::close(descriptor);
        }
        ::freeaddrinfo(found);
    }
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    if (listener_ < 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&bound), &length) != 0) {
        *error = u"cannot listen on %1:%2"_s.arg(settings.address).arg(settings.port);
        return 0;
    }
    // IPv4 and IPv6 addresses keep the port at the same place.
    return ntohs(reinterpret_cast<const sockaddr_in*>(&bound)->sin_port);
}

void HttpServer::Impl::Stop()
{
    // Only what a signal handler may do: the loop sees the flag and the byte, and ends itself.
    stopping_ = true;
    Wake();
}

void HttpServer::Impl::Wake()
{
    if (wake_[1] >= 0) {
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = ::write(wake_[1], &byte, 1);
    }
}

bool HttpServer::Impl::Listen()
{
    if (listener_ < 0)
        return false;
    // TLS writes to a client that has gone would otherwise end the process.
    std::signal(SIGPIPE, SIG_IGN);
    const int threads = std::max(1, settings.threads);
    for (int i = 0; i < threads; ++i)
        workers_.emplace_back([this] { Work(); });
    while (!stopping_) {
        TakeBack();
        const short accepting = Clock::now() >= acceptAgain_ ? POLLIN : 0;
        std::vector<pollfd> polled{{wake_[0], POLLIN, 0}, {listener_, accepting, 0}};
        // A held or sending reply's connection is not read until its reply is out.
        for (const Owned& connection : waiting_)
            polled.push_back(
                {connection->Descriptor(),
                 connection->phase == HttpConnection::Phase::Held ? short(0) : connection->WaitEvents(), 0});
        if (::poll(polled.data(), polled.size(), PollTimeout()) < 0 && errno != EINTR)
            break;
        if (polled[0].revents != 0) {
            char bytes[64];
            while (::read(wake_[0], bytes, sizeof bytes) > 0) {
            }
        }
        if (polled[1].revents != 0)
            Accept();
        // Connections accepted just now sit beyond those polled.
        std::vector<Owned> staying;
        staying.reserve(waiting_.size());
        for (std::size_t i = 0; i < waiting_.size(); ++i) {
            Owned& connection = waiting_[i];
            const bool ready =
                connection->phase != HttpConnection::Phase::Held &&
                (i + 2 >= polled.size() || polled[i + 2].revents != 0 || connection->HoldsDecrypted());
            if (!ready)
                staying.push_back(std::move(connection));
            else if (connection->phase == HttpConnection::Phase::Sending
                         ? SendMore(connection) &&
                               (connection->phase != HttpConnection::Phase::Idle || Advance(connection))
                         : OnReadable(*connection) && Advance(connection))
                staying.push_back(std::move(connection));
        }
        waiting_ = std::move(staying);
        ExpireDeadlines();
    }
    waiting_.clear();
    registry_.CutAll();
    {
        const std::lock_guard lock(mutex_);
        arrived_.clear();
        arriving_.clear();
    }
    jobsReady_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
    workers_.clear();
    returned_.clear();
    return true;
}

void HttpServer::Impl::Accept()
{
    for (;;) {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (registry_.Count() >= maxConnections_) {
            acceptAgain_ = Clock::now() + kAcceptPause;
            return;
        }
        const int descriptor = ::accept4(listener_, reinterpret_cast<sockaddr*>(&address), &length,
                                         SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (descriptor < 0) {
            // Out of descriptors or memory: the waiting connections stay in the backlog a moment.
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR && errno != ECONNABORTED)
                acceptAgain_ = Clock::now() + kAcceptPause;
            return;
        }
        const QString peer = PeerText(address);
        // A client address that holds its share of connections gets no more until it closes some.
        if (!registry_.Take(peer, descriptor, settings.connectionsPerAddress)) {
            ::close(descriptor);
            continue;
        }
        const int yes = 1;
        ::setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        SSL* tls = nullptr;
        if (tls_) {
            tls = SSL_new(tls_.get());
            if (!tls || SSL_set_fd(tls, descriptor) != 1) {
                SSL_free(tls);
                registry_.Give(peer, descriptor);
                ::close(descriptor);
                continue;
            }
            SSL_set_accept_state(tls);
        }
        auto connection = std::make_unique<HttpConnection>(descriptor, tls, peer, registry_);
        connection->deadline = Clock::now() + std::chrono::seconds(settings.keepAliveSeconds);
        waiting_.push_back(std::move(connection));
    }
}

bool HttpServer::Impl::OnReadable(HttpConnection& connection)
{
    // A head and a small body are read at once; what follows them waits in the socket for its turn.
    constexpr qsizetype kHeld = kMaxHeadBytes + kInlineBodyBytes + kReadPiece;
    char piece[kReadPiece];
    for (int reads = 0; reads < kReadsPerTurn && (connection.phase == HttpConnection::Phase::Draining ||
                                                  connection.buffer.size() < kHeld);
         ++reads) {
        const qint64 read = connection.ReadSome(piece, sizeof piece);
        if (read < 0)
            return false;
        if (read == 0)
            break;
        if (connection.phase != HttpConnection::Phase::Draining)
            connection.buffer.append(piece, read);
    }
    return true;
}

bool HttpServer::Impl::Advance(Owned& connection)
{
    using Phase = HttpConnection::Phase;
    if (connection->phase == Phase::Idle && !connection->buffer.isEmpty()) {
        connection->phase = Phase::Head;
        connection->requestStart = Clock::now();
        connection->deadline = DeadlineFor(connection->requestStart, 0);
    }
    if (connection->phase == Phase::Head) {
        const qsizetype end = connection->buffer.indexOf(kHeadEnd);
        if (end < 0) {
            if (connection->buffer.size() > kMaxHeadBytes)
                Refuse(*connection, static_cast<int>(HeadError::TooLarge));
            return true;
        }
        return StartRequest(connection);
    }
    if (connection->phase == Phase::Body && connection->buffer.size() >= connection->head.contentLength) {
        Dispatch(std::move(connection), true);
        return false;
    }
    return true;
}

bool HttpServer::Impl::StartRequest(Owned& connection)
{
    HttpConnection& c = *connection;
    const qsizetype end = c.buffer.indexOf(kHeadEnd) + kHeadEnd.size();
    c.head = {};
    const HeadError error = ParseHead(QByteArrayView(c.buffer).first(end), c.head);
    c.buffer.remove(0, end);
    if (error != HeadError::None) {
        Refuse(c, static_cast<int>(error));
        return true;
    }
    const auto page = std::ranges::find_if(pages, [&](const Page& p) { return p.Serves(c.head); });
    if (page == pages.end()) {
        Refuse(c, 404);
        return true;
    }
    // Refused by its announced length alone: neither read nor asked to be sent.
    if (c.head.contentLength > page->limits.maxBodyBytes) {
        Refuse(c, 413);
        return true;
    }
    c.page = static_cast<int>(page - pages.begin());
    c.deadline = DeadlineFor(c.requestStart, c.head.contentLength);
    if (c.head.expectsContinue && c.buffer.size() < c.head.contentLength &&
        c.WriteSome(kContinue.data(), kContinue.size()) != kContinue.size()) {
        Refuse(c, 500);
        return true;
    }
    c.phase = HttpConnection::Phase::Body;
    if (c.head.contentLength > kInlineBodyBytes) {
        Dispatch(std::move(connection), false);
        return false;
    }
    return Advance(connection);
}

void HttpServer::Impl::Refuse(HttpConnection& connection, int status)
{
    const HttpReply reply = Status(status);
    const QByteArray bytes =
        FormatReplyHead(status, reply.contentType, reply.body.size(), false) + reply.body;
    connection.WriteSome(bytes.constData(), bytes.size());
    connection.EndWriting();
    connection.phase = HttpConnection::Phase::Draining;
    connection.buffer.clear();
    connection.deadline = Clock::now() + kDrainTime;
}

void HttpServer::Impl::ExpireDeadlines()
{
    const Clock::time_point now = Clock::now();
    std::vector<Owned> released;
    std::erase_if(waiting_, [&](Owned& connection) {
        if (connection->deadline > now)
            return false;
        if (connection->phase == HttpConnection::Phase::Held) {
            released.push_back(std::move(connection));
            return true;
        }
        // A request that did not arrive in time is told so; an idle or refused connection just ends.
        if (connection->phase == HttpConnection::Phase::Head ||
            connection->phase == HttpConnection::Phase::Body)
            Refuse(*connection, 408);
        return true;
    });
    for (Owned& connection : released)
        SendHeld(std::move(connection));
}

void HttpServer::Impl::SendHeld(Owned connection)
{
    // A held reply is small: what the socket does not take at once, the client does not get.
    const QByteArray reply = std::exchange(connection->held, {});
    if (connection->WriteSome(reply.constData(), reply.size()) != reply.size() || connection->closeAfterHeld)
        return;
    connection->phase = HttpConnection::Phase::Idle;
    connection->deadline = Clock::now() + std::chrono::seconds(settings.keepAliveSeconds);
    if (Advance(connection))
        waiting_.push_back(std::move(connection));
}

int HttpServer::Impl::PollTimeout() const
{
    const Clock::time_point now = Clock::now();
    Clock::time_point next = now + kLongestPoll;
    if (acceptAgain_ > now)
        next = std::min(next, acceptAgain_);
    for (const Owned& connection : waiting_)
        next = std::min(next, connection->deadline);
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - now).count();
    return static_cast<int>(std::max<qint64>(left, 0));
}

void HttpServer::Impl::TakeBack()
{
    std::deque<Owned> back;
    {
        const std::lock_guard lock(mutex_);
        back.swap(returned_);
    }
    for (Owned& connection : back) {
        if (connection->phase == HttpConnection::Phase::Held ||
            connection->phase == HttpConnection::Phase::Sending ||
            connection->phase == HttpConnection::Phase::Draining) {
            waiting_.push_back(std::move(connection));
            continue;
        }
        connection->phase = HttpConnection::Phase::Idle;
        connection->deadline = Clock::now() + std::chrono::seconds(settings.keepAliveSeconds);
        // A request sent right behind the last one is in the buffer already.
        if (Advance(connection))
            waiting_.push_back(std::move(connection));
    }
}

Clock::time_point HttpServer::Impl::DeadlineFor(Clock::time_point start, qint64 bytes) const
{
    const qint64 rate = std::max<qint64>(1, settings.slowestBytesPerSecond);
    return start + std::chrono::seconds(settings.requestSeconds) + std::chrono::seconds(bytes / rate);
}

void HttpServer::Impl::Dispatch(Owned connection, bool bodyArrived)
{
    {
        const std::lock_guard lock(mutex_);
        (bodyArrived ? arrived_ : arriving_).push_back(std::move(connection));
    }
    jobsReady_.notify_one();
}

void HttpServer::Impl::Work()
{
    // Requests whose body is still coming may take all workers but one, which is kept for the rest.
    const int readers = std::max(1, settings.threads - 1);
    for (;;) {
        Owned connection;
        bool reading = false;
        {
            std::unique_lock lock(mutex_);
            jobsReady_.wait(lock, [&] {
                return stopping_ || !arrived_.empty() || (!arriving_.empty() && workersReading_ < readers);
            });
            if (stopping_)
                return;
            reading = arrived_.empty();
            std::deque<Owned>& jobs = reading ? arriving_ : arrived_;
            connection = std::move(jobs.front());
            jobs.pop_front();
            workersReading_ += reading ? 1 : 0;
        }
        Serve(std::move(connection));
        if (reading) {
            {
                const std::lock_guard lock(mutex_);
                --workersReading_;
            }
            jobsReady_.notify_one();
        }
    }
}

/// A request's body as it arrives: what the connection holds already, then the socket, until the length
/// that the head announced, within the request's deadline.
class BodySource {
public:
    explicit BodySource(HttpConnection& connection)
        : connection_(connection), left_(connection.head.contentLength)
    {
    }

    qint64 operator()(char* data, qint64 size)
    {
        if (left_ == 0)
            return 0;
        const qint64 wanted = std::min(size, left_);
        qint64 read = 0;
        if (!connection_.buffer.isEmpty()) {
            read = std::min<qint64>(wanted, connection_.buffer.size());
            std::copy_n(connection_.buffer.constData(), read, data);
            connection_.buffer.remove(0, read);
        } else {
            read = connection_.ReadUntil(data, wanted, connection_.deadline);
        }
        if (read < 0)
            broken_ = true;
        left_ -= std::max<qint64>(read, 0);
        return read;
    }

    qint64 Left() const { return left_; }
    bool Broken() const { return broken_; }

    /// Reads the rest and drops it; whether it all came.
    bool Skip()
    {
        char piece[kReadPiece];
        while (left_ > 0 && !broken_)
            (*this)(piece, sizeof piece);
        return !broken_;
    }

private:
    HttpConnection& connection_;
    qint64 left_;
    bool broken_ = false;
};

namespace {

/// Whether the part is the page's streamed field and every field that the page judges it by has come.
bool Streams(const PageLimits& limits, const QString& part, const HttpRequest& request)
{
    return !limits.streamedField.isEmpty() && part.toUtf8() == limits.streamedField &&
           std::ranges::all_of(limits.fieldsBeforeStream, [&](const QByteArray& field) {
               return request.fields.contains(QString::fromUtf8(field));
           });
}

/// A part read whole; false when the body broke off.
bool ReadPart(MultipartReader& reader, QByteArray& value)
{
    char piece[kReadPiece];
    for (;;) {
        const qint64 read = reader.Read(piece, sizeof piece);
        if (read < 0)
            return false;
        if (read == 0)
            return true;
        value.append(piece, read);
    }
}

} // namespace

void HttpServer::Impl::Serve(Owned connection)
{
    HttpConnection& c = *connection;
    const Page& page = pages[static_cast<std::size_t>(c.page)];
    HttpRequest request;
    request.path = c.head.path;
    request.peer = c.Peer();
    ParseUrlFields(c.head.query, request.fields);
    BodySource body(c);
    bool readable = true;
    const QByteArray contentType = c.head.Header("content-type");
    std::optional<MultipartReader> parts;
    if (const QByteArray boundary = MultipartBoundary(contentType); !boundary.isEmpty()) {
        parts.emplace(boundary, std::ref(body));
        while (readable && parts->NextPart()) {
            if (Streams(page.limits, parts->PartName(), request)) {
                request.readStreamed = [&parts](char* data, qint64 size) { return parts->Read(data, size); };
                break;
            }
            readable = ReadPart(*parts, request.fields[parts->PartName()]);
        }
        readable = readable && !parts->Failed();
    } else if (contentType.toLower().startsWith(kFormType.toByteArray())) {
        QByteArray form(body.Left(), Qt::Uninitialized);
        for (qsizetype at = 0; readable && at < form.size();) {
            const qint64 read = body(form.data() + at, form.size() - at);
            readable = read > 0;
            at += std::max<qint64>(read, 0);
        }
        ParseUrlFields(form, request.fields);
    }
    const HttpReply reply = readable && !body.Broken() ? page.handler(request) : Status(400);
    // A large rest is not waited for: the connection closes once the reply is out.
    const bool bodyRead = !body.Broken() && body.Left() <= kInlineBodyBytes && body.Skip();
    const bool keepAlive = c.head.keepAlive && bodyRead;
    const qint64 fileBytes = reply.file ? std::max<qint64>(0, reply.file->size() - reply.file->pos()) : 0;
    const qint64 bodyBytes = reply.file ? fileBytes : reply.body.size();
    const QByteArray head = FormatReplyHead(reply.status, reply.contentType, bodyBytes, keepAlive);
    // Held for a client that closes after each reply as well, which would otherwise ask again at once.
    if (!reply.file && bodyRead && reply.holdBack.count() > 0 &&
        head.size() + reply.body.size() <= kHeldReplyBytes) {
        c.held = head + reply.body;
        c.closeAfterHeld = !keepAlive;
        c.phase = HttpConnection::Phase::Held;
        c.deadline = Clock::now() + reply.holdBack;
        GiveBack(std::move(connection));
        return;
    }
    // A slow reader holds no worker: what the socket does not take at once, the connections' thread sends.
    c.sending = reply.file ? head : head + reply.body;
    c.sendingAt = 0;
    c.sendingFile = fileBytes > 0 ? reply.file : nullptr;
    c.fileLeft = fileBytes;
    c.afterSending = keepAlive                           ? HttpConnection::AfterSending::KeepAlive
                     : !body.Broken() && body.Left() > 0 ? HttpConnection::AfterSending::Drain
                                                         : HttpConnection::AfterSending::Close;
    c.phase = HttpConnection::Phase::Sending;
    c.sendingEnd = DeadlineFor(Clock::now(), head.size() + bodyBytes);
    c.deadline = std::min(c.sendingEnd, Clock::now() + std::chrono::seconds(settings.requestSeconds));
    if (!SendMore(connection))
        return;
    // A file reply holds a piece of the file at a time, which the connections' thread always takes.
    if (c.phase == HttpConnection::Phase::Sending && !c.sendingFile) {
        if (loopSending_ + c.sending.size() <= kLoopSendingBytes) {
            c.CountSending(loopSending_);
        } else if (!c.WriteAll(QByteArrayView(c.sending).sliced(c.sendingAt), c.sendingEnd) ||
                   !AfterSent(connection)) {
            return;
        }
    }
    GiveBack(std::move(connection));
}

bool HttpServer::Impl::SendMore(Owned& connection)
{
    HttpConnection& c = *connection;
    for (int writes = 0; writes < kReadsPerTurn; ++writes) {
        if (!ReadFilePiece(c))
            return false;
        if (c.sendingAt == c.sending.size())
            break;
        const qint64 written =
            c.WriteSome(c.sending.constData() + c.sendingAt, c.sending.size() - c.sendingAt);
        if (written < 0)
            return false;
        if (written == 0)
            return true;
        c.sendingAt += written;
        // A reader that takes nothing for the request's time is gone, however long its reply may take.
        c.deadline = std::min(c.sendingEnd, Clock::now() + std::chrono::seconds(settings.requestSeconds));
    }
    if (!ReadFilePiece(c))
        return false;
    if (c.sendingAt < c.sending.size()) {
        // A turn's share is out; the rest goes once the socket has room again.
        c.WaitToWrite();
        return true;
    }
    return AfterSent(connection);
}

bool HttpServer::Impl::ReadFilePiece(HttpConnection& c) const
{
    if (c.sendingAt < c.sending.size() || c.fileLeft == 0)
        return true;
    const qint64 piece = std::min(kFilePieceBytes, c.fileLeft);
    c.sending.resize(piece);
    c.sendingAt = 0;
    // A file that shrank or broke cannot give the length that the head announced: the connection ends.
    if (c.sendingFile->read(c.sending.data(), piece) != piece)
        return false;
    c.fileLeft -= piece;
    if (c.fileLeft == 0)
        c.sendingFile.reset();
    return true;
}

bool HttpServer::Impl::AfterSent(Owned& connection)
{
    HttpConnection& c = *connection;
    c.ReleaseSending();
    c.sending = {};
    c.sendingAt = 0;
    c.sendingFile.reset();
    c.fileLeft = 0;
    switch (c.afterSending) {
    case HttpConnection::AfterSending::KeepAlive:
        c.phase = HttpConnection::Phase::Idle;
        c.deadline = Clock::now() + std::chrono::seconds(settings.keepAliveSeconds);
        return true;
    case HttpConnection::AfterSending::Drain:
        c.EndWriting();
        c.phase = HttpConnection::Phase::Draining;
        c.buffer.clear();
        c.deadline = Clock::now() + kDrainTime;
        return true;
    case HttpConnection::AfterSending::Close:
        break;
    }
    return false;
}

void HttpServer::Impl::GiveBack(Owned connection)
{
    {
        const std::lock_guard lock(mutex_);
        returned_.push_back(std::move(connection));
    }
    Wake();
}

HttpServer::HttpServer(HttpSettings settings) : impl_(std::make_unique<Impl>(std::move(settings))) {}

HttpServer::~HttpServer()
{
    Stop();
}

void HttpServer::Get(const QString& path, PageHandler handler)
{
    impl_->pages.push_back({"GET", path, std::move(handler), {}});
}

void HttpServer::Post(const QString& path, PageHandler handler, PageLimits limits)
{
    impl_->pages.push_back({"POST", path, std::move(handler), std::move(limits)});
}

int HttpServer::Start(QString* error)
{
    QString dummy;
    const int port = impl_->Bind(error ? error : &dummy);
    if (port > 0)
        impl_->thread = std::thread([this] { impl_->Listen(); });
    return port;
}

int HttpServer::Bind(QString* error)
{
    QString dummy;
    return impl_->Bind(error ? error : &dummy);
}

bool HttpServer::Listen()
{
    return impl_->Listen();
}

void HttpServer::Stop()
{
    impl_->Stop();
    if (impl_->thread.joinable() && impl_->thread.get_id() != std::this_thread::get_id())
        impl_->thread.join();
}

} // namespace kestrane::projectserver
