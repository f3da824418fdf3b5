/// The server's HTTP: pages by method and path, served on a pool of threads, over TLS when the settings
/// give a certificate and key (and then only over TLS). One thread reads every connection's request head
/// and small body as they arrive, so that slow and idle clients hold no worker; a request must arrive
/// whole within its deadline, a body larger than its page takes is refused before it is read, and one
/// worker is kept for requests whose body has arrived, so that a few large uploads never stop the rest.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace kestrane::projectserver {

struct HttpRequest {
    QString path;
    /// Multipart and form fields of a POST, and the query's parameters of any request.
    QMap<QString, QByteArray> fields;
    /// The peer as the server sees it (dotted IPv4 or IPv6 text).
    QString peer;

    /// The form field that the page streams, read as it arrives: up to the size asked for into the buffer,
    /// 0 at its end, below 0 when it broke off. Set when the field came, and then the fields after it are
    /// not read.
    std::function<qint64(char*, qint64)> readStreamed;

    QByteArray Field(const char* name) const { return fields.value(QString::fromLatin1(name)); }
};

/// What a page takes of a request body.
struct PageLimits {
    /// A larger body is refused as soon as its length is announced.
    qint64 maxBodyBytes = 64 * 1024;
    /// The multipart field that is handed to the page as it arrives rather than held, once the fields that
    /// the page needs to judge it have come; before them it is held as any other.
    QByteArray streamedField;
    QList<QByteArray> fieldsBeforeStream;
};

struct HttpReply {
    int status = 200;
    QByteArray contentType = "application/json; charset=utf-8";
    QByteArray body;
    /// How long the reply is held back before it goes out, while no worker waits for it: for a refusal
    /// that a client would otherwise ask again at once, over and over.
    std::chrono::milliseconds holdBack{0};
    /// An open file whose bytes, from where it stands to its end, are the body in place of `body`: sent in
    /// pieces as the client takes them, so that a large download holds neither a worker nor its size in
    /// memory.
    std::shared_ptr<QFile> file;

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
    int threads = 8;
    /// How long a client may take to send a request, head and body, or to read a reply, in seconds; a
    /// body or reply adds its size at the slowest rate that a client is allowed.
    int requestSeconds = 30;
    qint64 slowestBytesPerSecond = 64 * 1024;
    /// How long a connection may wait before it starts a request, in seconds.
    int keepAliveSeconds = 5;
    int connectionsPerAddress = 64;
};

class HttpServer {
public:
    explicit HttpServer(HttpSettings settings);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    /// Exact paths; a path that ends with "/" serves every path below it.
    void Get(const QString& path, PageHandler handler);
    void Post(const QString& path, PageHandler handler, PageLimits limits = {});

    /// Binds and serves on a thread of its own; the port, or 0 when the address, port or TLS files fail.
    int Start(QString* error);
    /// Binds without serving yet; the port, or 0 as `Start`.
    int Bind(QString* error);
    /// Serves what `Bind` bound on the calling thread until `Stop`.
    bool Listen();
    /// Safe to call from any thread, from a signal handler and more than once.
    void Stop();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace kestrane::projectserver
