/// The server's HTTP: pages by method and path, served on a pool of threads, over TLS when the settings
/// give a certificate and key (and then only over TLS). Handlers see our own request and reply, not the
/// library's.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>

namespace kestrane::projectserver {

struct HttpRequest {
    QString path;
    /// Multipart and form fields of a POST, and the query's parameters of any request.
    QMap<QString, QByteArray> fields;
    /// The peer as the server sees it (dotted IPv4 or IPv6 text).
    QString peer;

    QByteArray Field(const char* name) const { return fields.value(QString::fromLatin1(name)); }
};

struct HttpReply {
    int status = 200;
    QByteArray contentType = "application/json; charset=utf-8";
    QByteArray body;

    static HttpReply Text(const QString& text);
    static HttpReply NotFound();
};

using PageHandler = std::function<HttpReply(const HttpRequest&)>;

struct HttpSettings {
    QString address = QStringLiteral("127.0.0.1");
    /// 0 takes a free port.
    int port = 0;
    QString tlsCertificate;
    QString tlsKey;
    /// The largest request body, in bytes.
    qint64 maxBodyBytes = 0;
    int threads = 8;
    /// How long a client may take to send a request or read a reply, in seconds.
    int timeoutSeconds = 60;
};

class HttpServer {
public:
    explicit HttpServer(HttpSettings settings);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    /// Exact paths; a path that ends with "/" serves every path below it.
    void Get(const QString& path, PageHandler handler);
    void Post(const QString& path, PageHandler handler);

    /// Binds and serves on a thread of its own; the port, or 0 when the address, port or TLS files fail.
    int Start(QString* error);
    /// Binds without serving yet; the port, or 0 as `Start`.
    int Bind(QString* error);
    /// Serves what `Bind` bound on the calling thread until `Stop`.
    bool Listen();
    /// Safe to call from any thread and more than once.
    void Stop();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace kestrane::projectserver
