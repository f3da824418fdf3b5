#include "projectserver/http_server.h"

#include "platform/open_files.h"
#include "projectserver/http_connection.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <openssl/ssl.h>

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

using namespace Qt::StringLiterals;

namespace kestrane::projectserver {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using boost::system::error_code;

namespace {

constexpr int kListenBacklog = 512;
/// How long accepting waits when the process holds all the descriptors it may.
constexpr auto kAcceptPause = std::chrono::milliseconds(100);

std::unique_ptr<asio::ssl::context> MakeTlsContext(const QString& certificate, const QString& key)
{
    auto context = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(context->native_handle(), TLS1_2_VERSION);
    error_code error;
    context->use_certificate_chain_file(QFile::encodeName(certificate).toStdString(), error);
    if (!error)
        context->use_private_key_file(QFile::encodeName(key).toStdString(), asio::ssl::context::pem, error);
    if (error || SSL_CTX_check_private_key(context->native_handle()) != 1)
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

    HttpSettings settings;
    std::vector<Page> pages;
    std::thread thread;

private:
    void Accept();
    void OnAccepted(const error_code& error, tcp::socket socket);
    void WaitForStop();
    void Shutdown();

    asio::io_context io_;
    tcp::acceptor acceptor_{io_};
    asio::steady_timer acceptPause_{io_};
    std::unique_ptr<asio::ssl::context> tls_;
    bool tlsFailed_ = false;
    /// A byte written here stops the server: all that a signal handler may do.
    int wake_[2] = {-1, -1};
    std::optional<asio::posix::stream_descriptor> woken_;
    char wakeByte_ = 0;
    std::atomic<bool> stopping_ = false;
    std::optional<ConnectionLimits> limits_;
    std::optional<WorkerPool> workers_;
    std::optional<ServerContext> context_;
};

HttpServer::Impl::Impl(HttpSettings settings) : settings(std::move(settings))
{
    if (!this->settings.tlsCertificate.isEmpty()) {
        tls_ = MakeTlsContext(this->settings.tlsCertificate, this->settings.tlsKey);
        tlsFailed_ = !tls_;
    }
    if (::pipe2(wake_, O_NONBLOCK | O_CLOEXEC) != 0)
        wake_[0] = wake_[1] = -1;
}

HttpServer::Impl::~Impl()
{
    woken_.reset();
    for (const int descriptor : wake_)
        if (descriptor >= 0)
            ::close(descriptor);
}

int HttpServer::Impl::Bind(QString* error)
{
    if (tlsFailed_) {
        *error = u"the TLS certificate or key does not read"_s;
        return 0;
    }
    const auto cannotListen = [&] {
        *error = u"cannot listen on %1:%2"_s.arg(settings.address).arg(settings.port);
        return 0;
    };
    if (wake_[0] < 0)
        return cannotListen();
    error_code failed;
    tcp::resolver resolver(io_);
    const auto found = resolver.resolve(settings.address.toStdString(), std::to_string(settings.port),
                                        tcp::resolver::passive | tcp::resolver::numeric_service, failed);
    for (auto it = found.begin(); !failed && it != found.end() && !acceptor_.is_open(); ++it) {
        error_code tried;
        acceptor_.open(it->endpoint().protocol(), tried);
        if (!tried)
            acceptor_.set_option(tcp::acceptor::reuse_address(true), tried);
        if (!tried)
            acceptor_.bind(it->endpoint(), tried);
        if (!tried)
            acceptor_.listen(kListenBacklog, tried);
        if (tried)
            acceptor_.close(tried);
    }
    error_code bound;
    const tcp::endpoint local = acceptor_.is_open() ? acceptor_.local_endpoint(bound) : tcp::endpoint();
    if (!acceptor_.is_open() || bound)
        return cannotListen();
    return local.port();
}

bool HttpServer::Impl::Listen()
{
    if (!acceptor_.is_open())
        return false;
    // TLS writes to a client that has gone would otherwise end the process.
    std::signal(SIGPIPE, SIG_IGN);
    limits_.emplace(ConnectionLimits::ForDescriptors(OpenFileLimit()), settings.connectionsPerAddress);
    workers_.emplace(settings.threads);
    context_.emplace(ServerContext{settings, pages, *workers_, *limits_, io_, {}});
    woken_.emplace(io_, ::dup(wake_[0]));
    WaitForStop();
    Accept();
    io_.run();
    workers_.reset();
    return true;
}

void HttpServer::Impl::WaitForStop()
{
    woken_->async_read_some(asio::buffer(&wakeByte_, 1), [this](const error_code& error, std::size_t) {
        if (stopping_ || error)
            Shutdown();
        else
            WaitForStop();
    });
}

void HttpServer::Impl::Shutdown()
{
    error_code ignored;
    acceptor_.close(ignored);
    acceptPause_.cancel();
    woken_->close(ignored);
    // Each cut ends its connection's waiting; the connection goes once its last handler has run.
    const std::set<std::function<void()>*> open = context_->open;
    for (std::function<void()>* cut : open)
        if (context_->open.contains(cut))
            (*cut)();
    // The running jobs end and hand their connections back, which end in turn; then nothing is left to run.
    workers_->Stop();
}

void HttpServer::Impl::Accept()
{
    acceptor_.async_accept(
        [this](const error_code& error, tcp::socket socket) { OnAccepted(error, std::move(socket)); });
}

void HttpServer::Impl::OnAccepted(const error_code& error, tcp::socket socket)
{
    if (stopping_ || !acceptor_.is_open())
        return;
    if (error) {
        // Out of descriptors or memory: the waiting connections stay in the backlog a moment.
        if (error == asio::error::no_descriptors || error == asio::error::no_memory ||
            error == asio::error::no_buffer_space) {
            acceptPause_.expires_after(kAcceptPause);
            acceptPause_.async_wait([this](const error_code& waited) {
                if (!waited)
                    Accept();
            });
            return;
        }
        Accept();
        return;
    }
    error_code unknown;
    const tcp::endpoint remote = socket.remote_endpoint(unknown);
    const QString peer = unknown ? QString() : PeerText(remote);
    // Past the server's room or the address's share, a connection is closed as it comes.
    if (unknown || !limits_->Admit(peer)) {
        error_code ignored;
        socket.close(ignored);
    } else {
        ServeConnection(*context_, std::move(socket), peer, tls_.get());
    }
    Accept();
}

void HttpServer::Impl::Stop()
{
    // Only what a signal handler may do: the loop sees the flag and the byte, and ends itself.
    stopping_ = true;
    if (wake_[1] >= 0) {
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = ::write(wake_[1], &byte, 1);
    }
}

HttpServer::HttpServer(HttpSettings settings) : impl_(std::make_unique<Impl>(std::move(settings))) {}

HttpServer::~HttpServer()
{
    Stop();
}

void HttpServer::Get(const QString& path, PageHandler handler)
{
    impl_->pages.push_back({"GET", path, std::move(handler), {}, {}});
}

void HttpServer::Post(const QString& path, PageHandler handler, PageLimits limits, StreamOpener stream)
{
    impl_->pages.push_back({"POST", path, std::move(handler), std::move(limits), std::move(stream)});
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
