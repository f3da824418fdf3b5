#include "projectserver/http_connection.h"

#include "projectserver/form_body.h"
#include "projectserver/http_message.h"

#include <boost/asio/post.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/buffer_body.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

namespace kestrane::projectserver {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using boost::system::error_code;

namespace {

/// The largest request head that the server reads.
constexpr std::uint32_t kMaxHeadBytes = 16 * 1024;
/// A body is read this much at a time, as much as Beast reads at once, and a streamed field handed on in
/// pieces of at most this.
constexpr std::size_t kBodyPieceBytes = 64 * 1024;
/// A reply is written this much at a time, each piece within the time a client may take nothing.
constexpr qint64 kReplyPieceBytes = 64 * 1024;
/// What the first read of a request takes at most, before its head is parsed.
constexpr std::size_t kFirstReadBytes = 16 * 1024;
/// The rest of a body past its streamed field is read and dropped up to this, to keep the connection.
constexpr qint64 kSkippedRestBytes = 64 * 1024;
/// How long a refused request's connection reads and drops what its client still sends, so that the
/// client reads the refusal before the connection closes.
constexpr auto kDrainTime = std::chrono::seconds(2);
constexpr char kContinue[] = "100-continue";

HttpReply Status(int status)
{
    return {status, "text/plain; charset=utf-8", QByteArray::number(status) + '\n'};
}

QByteArrayView View(boost::beast::string_view text)
{
    return {text.data(), static_cast<qsizetype>(text.size())};
}

/// How a request's head failed to read, as the status that answers it; 0 when the client just went.
int HeadFailure(const error_code& error)
{
    if (error == http::error::header_limit)
        return 431;
    if (error.category() == http::make_error_code(http::error::bad_method).category())
        return error == http::error::end_of_stream || error == http::error::partial_message ? 0 : 400;
    return 0;
}

template <typename Stream>
tcp::socket& SocketOf(Stream& stream)
{
    if constexpr (std::is_same_v<Stream, tcp::socket>)
        return stream;
    else
        return stream.next_layer();
}

template <typename Stream>
class Connection : public std::enable_shared_from_this<Connection<Stream>> {
public:
    template <typename... StreamArguments>
    Connection(ServerContext& server, QString peer, StreamArguments&&... arguments)
        : server_(server), settings_(server.settings), stream_(std::forward<StreamArguments>(arguments)...),
          peer_(std::move(peer)), timer_(server.io), holdTimer_(server.io)
    {
        cut_ = [this] { Cut(); };
        server_.open.insert(&cut_);
    }

    ~Connection()
    {
        server_.open.erase(&cut_);
        server_.limits.Release(peer_);
    }

    void Start()
    {
        if constexpr (std::is_same_v<Stream, tcp::socket>) {
            WaitForRequest();
        } else {
            Arm(Clock::now() + std::chrono::seconds(settings_.requestSeconds));
            stream_.async_handshake(asio::ssl::stream_base::server, [self = Self()](const error_code& error) {
                if (self->Ended(error))
                    return;
                self->WaitForRequest();
            });
        }
    }

private:
    std::shared_ptr<Connection> Self() { return this->shared_from_this(); }
    tcp::socket& Socket() { return SocketOf(stream_); }

    // Deadlines: each operation arms its own; one that runs out cancels what waits on the socket.
    void Arm(Clock::time_point deadline)
    {
        timedOut_ = false;
        const unsigned armed = ++armed_;
        timer_.expires_at(deadline);
        timer_.async_wait([weak = this->weak_from_this(), armed](const error_code& error) {
            const std::shared_ptr<Connection> self = weak.lock();
            if (error || !self || self->armed_ != armed)
                return;
            self->timedOut_ = true;
            error_code ignored;
            self->Socket().cancel(ignored);
        });
    }

    void Disarm()
    {
        ++armed_;
        timer_.cancel();
    }

    /// Whether an operation's failure ended the connection: a client that went, or a server that stops.
    bool Ended(const error_code& error)
    {
        if (!error)
            return false;
        Close();
        return true;
    }

    void Close()
    {
        Disarm();
        holdTimer_.cancel();
        error_code ignored;
        Socket().shutdown(tcp::socket::shutdown_both, ignored);
        Socket().close(ignored);
    }

    void Cut()
    {
        cutting_ = true;
        Close();
    }

    Clock::time_point RequestDeadline(qint64 bytes) const
    {
        const qint64 rate = std::max<qint64>(1, settings_.slowestBytesPerSecond);
        return requestStart_ + std::chrono::seconds(settings_.requestSeconds) +
               std::chrono::seconds(bytes / rate);
    }

    /// The deadline of one read or write: the whole request's or reply's, and at most the time that a
    /// client may send or take nothing.
    Clock::time_point PieceDeadline(Clock::time_point whole) const
    {
        return std::min(whole, Clock::now() + std::chrono::seconds(settings_.requestSeconds));
    }

    // The request.
    void WaitForRequest()
    {
        ResetRequest();
        // A request sent right behind the last one is in the buffer already.
        if (buffer_.size() > 0) {
            ReadHead();
            return;
        }
        // A connection that waits holds no buffer.
        buffer_.shrink_to_fit();
        Arm(Clock::now() + std::chrono::seconds(settings_.keepAliveSeconds));
        WhenReadable(
            [this] {
                stream_.async_read_some(buffer_.prepare(kFirstReadBytes),
                                        [self = Self()](const error_code& error, std::size_t read) {
                                            if (self->Ended(error))
                                                return;
                                            self->buffer_.commit(read);
                                            self->ReadHead();
                                        });
            },
            [this](const error_code& error) { Ended(error); });
    }

    /// Runs `then` once the socket has bytes to read, so that a client that keeps still holds no buffer;
    /// over TLS at once, as TLS may hold bytes that the socket no longer shows. `failed` takes what ended
    /// the wait.
    template <typename Then, typename Failed>
    void WhenReadable(Then then, Failed failed)
    {
        if constexpr (std::is_same_v<Stream, tcp::socket>) {
            Socket().async_wait(tcp::socket::wait_read,
                                [self = Self(), then = std::move(then),
                                 failed = std::move(failed)](const error_code& error) mutable {
                                    if (error)
                                        failed(error);
                                    else
                                        then();
                                });
        } else {
            then();
        }
    }

    void ResetRequest()
    {
        parser_.reset();
        form_.reset();
        field_.reset();
        page_ = nullptr;
        request_ = {};
        streaming_ = false;
        bodyDone_ = false;
        reply_ = {};
        drain_ = false;
    }

    void ReadHead()
    {
        requestStart_ = Clock::now();
        parser_.emplace();
        parser_->header_limit(kMaxHeadBytes);
        // The page's limit is judged once the head names the page.
        parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
        Arm(RequestDeadline(0));
        http::async_read_header(
            stream_, buffer_, *parser_,
            [self = Self()](const error_code& error, std::size_t) { self->OnHead(error); });
    }

    void OnHead(const error_code& error)
    {
        if (error) {
            const int status = timedOut_ ? 408 : HeadFailure(error);
            if (status == 0 || cutting_)
                Close();
            else
                Refuse(status);
            return;
        }
        const auto& head = parser_->get();
        // A body is announced by its length; a chunked one could not be measured against the page's limit.
        if (head.count(http::field::transfer_encoding) > 0) {
            Refuse(411);
            return;
        }
        const QByteArrayView target = View(head.target());
        if (!target.startsWith('/')) {
            Refuse(400);
            return;
        }
        const qsizetype query = target.indexOf('?');
        request_.path = QString::fromUtf8(DecodeUrl(query < 0 ? target : target.first(query), false));
        request_.peer = peer_;
        if (query >= 0)
            ParseUrlFields(target.sliced(query + 1), request_.fields);
        onlyHead_ = head.method() == http::verb::head;
        const QByteArrayView method = onlyHead_ ? QByteArrayView("GET") : View(head.method_string());
        const auto page = std::ranges::find_if(
            server_.pages, [&](const Page& p) { return p.Serves(method, request_.path); });
        keepAlive_ = head.keep_alive();
        if (page == server_.pages.end()) {
            Refuse(404);
            return;
        }
        page_ = &*page;
        const qint64 length = static_cast<qint64>(parser_->content_length().value_or(0));
        // Refused by its announced length alone: neither read nor asked to be sent.
        if (length > page_->limits.maxBodyBytes) {
            Refuse(413);
            return;
        }
        if (length == 0) {
            Dispatch();
            return;
        }
        parser_->body_limit(static_cast<std::uint64_t>(length));
        bodyDeadline_ = RequestDeadline(length);
        form_.emplace(View(head[http::field::content_type]), page_->limits, request_.fields);
        if (boost::beast::iequals(head[http::field::expect], kContinue))
            SendContinue();
        else
            ReadBody();
    }

    void SendContinue()
    {
        auto reply = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
        Arm(PieceDeadline(bodyDeadline_));
        http::async_write(stream_, *reply, [self = Self(), reply](const error_code& error, std::size_t) {
            if (self->Ended(error))
                return;
            self->ReadBody();
        });
    }

    void ReadBody()
    {
        Arm(PieceDeadline(bodyDeadline_));
        if (buffer_.size() > 0) {
            ReadBodyPiece();
            return;
        }
        // A body that keeps still holds no piece of memory for it.
        std::vector<char>().swap(body_);
        buffer_.shrink_to_fit();
        WhenReadable([this] { ReadBodyPiece(); }, [this](const error_code& error) { OnBody(error); });
    }

    void ReadBodyPiece()
    {
        // Room for a whole piece: Beast reads as much as its buffer has room for.
        buffer_.reserve(kBodyPieceBytes);
        body_.resize(kBodyPieceBytes);
        auto& body = parser_->get().body();
        body.data = body_.data();
        body.size = body_.size();
        http::async_read_some(stream_, buffer_, *parser_, [self = Self()](error_code error, std::size_t) {
            if (error == http::error::need_buffer)
                error = {};
            self->OnBody(error);
        });
    }

    void OnBody(const error_code& error)
    {
        if (error) {
            // A body that stalls or breaks off: a field that streams learns it first.
            BreakOff(timedOut_ && !cutting_);
            return;
        }
        const std::size_t read = body_.size() - parser_->get().body().size;
        bodyDone_ = parser_->is_done();
        if (reply_) {
            // The reply is known already; what is left of a small body is read only to keep the connection.
            if (bodyDone_)
                Reply(*std::exchange(reply_, std::nullopt));
            else
                ReadBody();
            return;
        }
        FormBody::Fed fed =
            form_->Feed(QByteArrayView(body_.data(), static_cast<qsizetype>(read)), bodyDone_);
        if (fed.tooLong) {
            Refuse(413);
            return;
        }
        if (fed.failed) {
            if (streaming_)
                RunPiece({}, false, FieldEnd::Broken);
            else
                Refuse(400);
            return;
        }
        if (fed.streamStarts || !fed.streamed.isEmpty() || fed.streamEnds) {
            streaming_ = true;
            RunPiece(std::move(fed.streamed), fed.streamStarts,
                     fed.streamEnds ? FieldEnd::Whole : FieldEnd::Open);
            return;
        }
        if (!bodyDone_)
            ReadBody();
        else if (!streaming_)
            Dispatch();
    }

    void BreakOff(bool stalled)
    {
        if (!streaming_ || cutting_) {
            if (stalled)
                Refuse(408);
            else
                Close();
            return;
        }
        // The field's taker takes back what came of it before the connection ends.
        keepAlive_ = false;
        drain_ = stalled;
        Disarm();
        server_.workers.Run(WorkerPool::Kind::Piece, [self = Self(), stalled]() mutable {
            if (self->field_)
                self->field_->Finish(false);
            asio::io_context& io = self->server_.io;
            asio::post(io, [self = std::move(self), stalled] {
                if (stalled)
                    self->Reply(Status(408));
                else
                    self->Close();
            });
        });
    }

    // The work. A job hands the connection back to the I/O thread with what it did, so that the
    // connection always ends there.
    void Dispatch()
    {
        Disarm();
        server_.workers.Run(WorkerPool::Kind::Request, [self = Self()]() mutable {
            HttpReply reply = self->page_->handler(self->request_);
            asio::io_context& io = self->server_.io;
            asio::post(io, [self = std::move(self), reply = std::move(reply)]() mutable {
                self->Reply(std::move(reply));
            });
        });
    }

    /// How a piece leaves the streamed field.
    enum class FieldEnd { Open, Whole, Broken };

    /// Hands a piece of the streamed field to a worker: opening the field first, ending it last. The body
    /// is read on once the piece has been taken, so that no more than one piece waits.
    void RunPiece(QByteArray piece, bool opens, FieldEnd end)
    {
        Disarm();
        server_.workers.Run(WorkerPool::Kind::Piece,
                            [self = Self(), piece = std::move(piece), opens, end]() mutable {
                                std::optional<HttpReply> reply = self->TakePiece(piece, opens, end);
                                asio::io_context& io = self->server_.io;
                                asio::post(io, [self = std::move(self), reply = std::move(reply)]() mutable {
                                    self->AfterPiece(std::move(reply));
                                });
                            });
    }

    /// On a worker: the reply once the field is refused or ended.
    std::optional<HttpReply> TakePiece(const QByteArray& piece, bool opens, FieldEnd end)
    {
        if (opens) {
            HttpReply refusal;
            field_ = page_->stream(request_, refusal);
            if (!field_)
                return refusal;
        }
        if (!field_)
            return Status(400);
        if (!piece.isEmpty() && !field_->Take(piece))
            return field_->Finish(false);
        if (end == FieldEnd::Open)
            return std::nullopt;
        return field_->Finish(end == FieldEnd::Whole);
    }

    void AfterPiece(std::optional<HttpReply> reply)
    {
        if (!reply) {
            if (bodyDone_)
                Refuse(400);
            else
                ReadBody();
            return;
        }
        const qint64 left = static_cast<qint64>(parser_->content_length_remaining().value_or(0));
        if (bodyDone_ || !parser_) {
            Reply(std::move(*reply));
        } else if (left <= kSkippedRestBytes && keepAlive_) {
            reply_ = std::move(reply);
            ReadBody();
        } else {
            // A large rest is not waited for: the connection closes once the reply is out.
            keepAlive_ = false;
            drain_ = true;
            Reply(std::move(*reply));
        }
    }

    // The reply.
    void Refuse(int status)
    {
        keepAlive_ = false;
        drain_ = true;
        Reply(Status(status));
    }

    void Reply(HttpReply reply)
    {
        if (cutting_)
            return;
        sending_ = std::move(reply);
        sentBody_ = 0;
        if (sending_.holdBack.count() > 0) {
            // Held for a client that closes after each reply as well, which would otherwise ask again at
            // once.
            Disarm();
            holdTimer_.expires_after(sending_.holdBack);
            holdTimer_.async_wait([self = Self()](const error_code& error) {
                if (!error)
                    self->WriteHead();
            });
            return;
        }
        WriteHead();
    }

    qint64 ReplyBodyBytes() const
    {
        if (sending_.file)
            return std::max<qint64>(0, sending_.file->size() - sending_.file->pos());
        return sending_.body.size();
    }

    void WriteHead()
    {
        const qint64 bytes = ReplyBodyBytes();
        auto head = std::make_shared<http::response<http::empty_body>>(
            static_cast<http::status>(sending_.status), 11);
        if (!sending_.contentType.isEmpty())
            head->set(http::field::content_type, sending_.contentType.toStdString());
        head->set(http::field::content_length, std::to_string(bytes));
        head->set(http::field::cache_control, "no-store");
        head->set(http::field::connection, keepAlive_ ? "keep-alive" : "close");
        bodyLeft_ = onlyHead_ ? 0 : bytes;
        replyEnd_ = Clock::now() + std::chrono::seconds(settings_.requestSeconds) +
                    std::chrono::seconds(bytes / std::max<qint64>(1, settings_.slowestBytesPerSecond));
        Arm(PieceDeadline(replyEnd_));
        http::async_write(stream_, *head, [self = Self(), head](const error_code& error, std::size_t) {
            if (self->Ended(error))
                return;
            self->WriteBody();
        });
    }

    void WriteBody()
    {
        if (bodyLeft_ == 0) {
            AfterReply();
            return;
        }
        const qint64 piece = std::min(kReplyPieceBytes, bodyLeft_);
        asio::const_buffer bytes;
        if (sending_.file) {
            // A file that shrank or broke cannot give the length that the head announced: the connection
            // ends.
            filePiece_.resize(piece);
            if (sending_.file->read(filePiece_.data(), piece) != piece) {
                Close();
                return;
            }
            bytes = asio::buffer(filePiece_.constData(), static_cast<std::size_t>(piece));
        } else {
            bytes = asio::buffer(sending_.body.constData() + sentBody_, static_cast<std::size_t>(piece));
        }
        Arm(PieceDeadline(replyEnd_));
        asio::async_write(stream_, bytes, [self = Self(), piece](const error_code& error, std::size_t) {
            if (self->Ended(error))
                return;
            self->sentBody_ += piece;
            self->bodyLeft_ -= piece;
            self->WriteBody();
        });
    }

    void AfterReply()
    {
        sending_ = {};
        filePiece_ = {};
        body_ = {};
        if (keepAlive_ && !drain_ && (!parser_ || parser_->is_done() || bodyDone_)) {
            WaitForRequest();
            return;
        }
        if (drain_)
            Drain();
        else
            Close();
    }

    /// No more writing; what the client still sends is read and dropped for a moment, then it is closed.
    void Drain()
    {
        error_code ignored;
        Socket().shutdown(tcp::socket::shutdown_send, ignored);
        drainEnd_ = Clock::now() + kDrainTime;
        DrainMore();
    }

    void DrainMore()
    {
        Arm(drainEnd_);
        drainPiece_.resize(kReplyPieceBytes);
        Socket().async_read_some(asio::buffer(drainPiece_.data(), drainPiece_.size()),
                                 [self = Self()](const error_code& error, std::size_t) {
                                     if (self->Ended(error))
                                         return;
                                     self->DrainMore();
                                 });
    }

    ServerContext& server_;
    const HttpSettings& settings_;
    Stream stream_;
    const QString peer_;
    asio::steady_timer timer_;
    asio::steady_timer holdTimer_;
    std::function<void()> cut_;
    unsigned armed_ = 0;
    bool timedOut_ = false;
    bool cutting_ = false;

    boost::beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::buffer_body>> parser_;
    Clock::time_point requestStart_;
    Clock::time_point bodyDeadline_;
    std::vector<char> body_;
    const Page* page_ = nullptr;
    HttpRequest request_;
    std::optional<FormBody> form_;
    std::unique_ptr<StreamedField> field_;
    bool streaming_ = false;
    bool bodyDone_ = false;
    bool keepAlive_ = true;
    bool onlyHead_ = false;
    bool drain_ = false;
    /// A streamed field's reply, sent once the small rest of its body has been read.
    std::optional<HttpReply> reply_;

    HttpReply sending_;
    qint64 sentBody_ = 0;
    qint64 bodyLeft_ = 0;
    Clock::time_point replyEnd_;
    QByteArray filePiece_;
    std::vector<char> drainPiece_;
    Clock::time_point drainEnd_;
};

} // namespace

bool Page::Serves(QByteArrayView requestMethod, const QString& requestPath) const
{
    if (requestMethod != method)
        return false;
    return path.endsWith(u'/') ? requestPath.startsWith(path) && requestPath.size() > path.size()
                               : requestPath == path;
}

QString PeerText(const tcp::endpoint& endpoint)
{
    asio::ip::address address = endpoint.address();
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    return QString::fromStdString(address.to_string());
}

void ServeConnection(ServerContext& server, tcp::socket socket, const QString& peer, asio::ssl::context* tls)
{
    error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    if (tls)
        std::make_shared<Connection<asio::ssl::stream<tcp::socket>>>(server, peer, std::move(socket), *tls)
            ->Start();
    else
        std::make_shared<Connection<tcp::socket>>(server, peer, std::move(socket))->Start();
}

} // namespace kestrane::projectserver
