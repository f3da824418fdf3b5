/// The server's HTTP: pages by method and path, served on a pool of threads, over TLS when the settings
/// give a certificate and key (and then only over TLS). Boost.Beast frames the requests and replies on one
/// thread that waits for every connection's bytes, so that no worker ever waits on a client: a page's
/// handler runs once its request has come, and the field that a page streams reaches it a piece at a time
/// as the pieces arrive. Every read and write has its own deadline, a body larger than its page takes is
/// refused before it is read, and one worker is kept for requests whose body has come, so that uploads
/// never stop the rest.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace kestrane::projectserver {

struct HttpRequest {
    QString path;
    /// The query's parameters, and the fields of a POST's form that its page reads.
    QMap<QString, QByteArray> fields;
    /// The peer as the server sees it (dotted IPv4 or IPv6 text).
    QString peer;

    QByteArray Field(const char* name) const { return fields.value(QString::fromLatin1(name)); }
};

/// What a page takes of a request body.
struct PageLimits {
    /// A larger body is refused as soon as its length is announced.
    qint64 maxBodyBytes = 64 * 1024;
    /// The form fields that the page reads; the others are dropped as they arrive.
    QList<QByteArray> fields;
    /// The multipart field that is handed to the page as it arrives rather than held, once the fields that
    /// the page needs to judge it have come; before them it is held as any other.
    QByteArray streamedField;
    QList<QByteArray> fieldsBeforeStream;
    /// The most bytes that a field may hold, told by the fields before it; below 0, as many as the body. A
    /// request with a longer field is refused as too large as soon as the field has grown past it.
    std::function<qint64(const QMap<QString, QByteArray>& before, const QByteArray& name)> fieldBytes;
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

/// The taker of a page's streamed field, fed its bytes on a worker a piece at a time as they arrive.
class StreamedField {
public:
    virtual ~StreamedField() = default;
    /// Takes the field's next bytes; false when it refuses the field, which `Finish` then tells.
    virtual bool Take(QByteArrayView piece) = 0;
    /// The reply, once the field has ended (`whole`), broken off or been refused.
    virtual HttpReply Finish(bool whole) = 0;
};

/// Opens a streamed field for a request of the fields before it; null, with the reply that refuses it.
using StreamOpener = std::function<std::unique_ptr<StreamedField>(const HttpRequest&, HttpReply& refusal)>;

struct HttpSettings {
    QString address = QStringLiteral("127.0.0.1");
    /// 0 takes a free port.
    int port = 0;
    QString tlsCertificate;
    QString tlsKey;
    int threads = 8;
    /// How long a client may take to send a request, head and body, or to read a reply, in seconds; a
    /// body or reply adds its size at the slowest rate that a client is allowed. A client that sends or
    /// takes nothing for this long is closed, however much time its request or reply has left.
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

    /// Exact paths; a path that ends with "/" serves every path below it. A GET page answers HEAD too.
    void Get(const QString& path, PageHandler handler);
    /// With `stream`, the page's streamed field goes to what it opens, and the handler serves the requests
    /// that do not stream it.
    void Post(const QString& path, PageHandler handler, PageLimits limits = {}, StreamOpener stream = {});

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
