#include "projectserver/http_server.h"

#include <httplib.h>

#include <QRegularExpression>

#include <thread>

using namespace Qt::StringLiterals;

namespace kestrane::projectserver {

namespace {

HttpRequest ToRequest(const httplib::Request& request)
{
    HttpRequest ours;
    ours.path = QString::fromStdString(request.path);
    ours.peer = QString::fromStdString(request.remote_addr);
    for (const auto& [name, value] : request.params)
        ours.fields.insert(QString::fromStdString(name), QByteArray::fromStdString(value));
    for (const auto& [name, file] : request.files)
        ours.fields.insert(QString::fromStdString(name), QByteArray::fromStdString(file.content));
    return ours;
}

void Reply(const HttpReply& reply, httplib::Response& response)
{
    response.status = reply.status;
    response.set_content(reply.body.toStdString(), reply.contentType.toStdString());
    response.set_header("Cache-Control", "no-store");
}

/// A pattern that matches the path exactly, or every path below one that ends with "/".
std::string PathPattern(const QString& path)
{
    const QString escaped = QRegularExpression::escape(path);
    return (path.endsWith(u'/') ? escaped + u"(.+)"_s : escaped).toStdString();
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
    explicit Impl(HttpSettings settings) : settings(std::move(settings))
    {
        if (UsesTls())
            server =
                std::make_unique<httplib::SSLServer>(this->settings.tlsCertificate.toLocal8Bit().constData(),
                                                     this->settings.tlsKey.toLocal8Bit().constData());
        else
            server = std::make_unique<httplib::Server>();
        const int threads = this->settings.threads;
        server->new_task_queue = [threads] {
            return new httplib::ThreadPool(static_cast<std::size_t>(threads));
        };
        // Small answers go out at once rather than waiting for the client's acknowledgement.
        server->set_tcp_nodelay(true);
        server->set_read_timeout(this->settings.timeoutSeconds, 0);
        server->set_write_timeout(this->settings.timeoutSeconds, 0);
        if (this->settings.maxBodyBytes > 0)
            server->set_payload_max_length(static_cast<std::size_t>(this->settings.maxBodyBytes));
    }

    bool UsesTls() const { return !settings.tlsCertificate.isEmpty(); }

    int Bind(QString* error)
    {
        if (!server->is_valid()) {
            *error = u"the TLS certificate or key does not read"_s;
            return 0;
        }
        const std::string address = settings.address.toStdString();
        const int port = settings.port == 0
                             ? server->bind_to_any_port(address)
                             : (server->bind_to_port(address, settings.port) ? settings.port : -1);
        if (port <= 0) {
            *error = u"cannot listen on %1:%2"_s.arg(settings.address).arg(settings.port);
            return 0;
        }
        return port;
    }

    HttpSettings settings;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
};

HttpServer::HttpServer(HttpSettings settings) : impl_(std::make_unique<Impl>(std::move(settings))) {}

HttpServer::~HttpServer()
{
    Stop();
}

void HttpServer::Get(const QString& path, PageHandler handler)
{
    impl_->server->Get(PathPattern(path), [handler = std::move(handler)](const httplib::Request& request,
                                                                         httplib::Response& response) {
        Reply(handler(ToRequest(request)), response);
    });
}

void HttpServer::Post(const QString& path, PageHandler handler)
{
    impl_->server->Post(PathPattern(path), [handler = std::move(handler)](const httplib::Request& request,
                                                                          httplib::Response& response) {
        Reply(handler(ToRequest(request)), response);
    });
}

int HttpServer::Start(QString* error)
{
    QString dummy;
    const int port = impl_->Bind(error ? error : &dummy);
    if (port > 0)
        impl_->thread = std::thread([this] { impl_->server->listen_after_bind(); });
    return port;
}

int HttpServer::Bind(QString* error)
{
    QString dummy;
    return impl_->Bind(error ? error : &dummy);
}

bool HttpServer::Listen()
{
    return impl_->server->listen_after_bind();
}

void HttpServer::Stop()
{
    impl_->server->stop();
    if (impl_->thread.joinable())
        impl_->thread.join();
}

} // namespace kestrane::projectserver
